// The application object: starts the backend, creates the main form, runs the event loop,
// and reports an error that escapes a handler in the standard error box.
#pragma once

#include "form.h"
#include "title.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

class Backend;

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Starts the backend this program was linked with (MakeBackend), unless one is in use.
    void Initialize();
    // Creates a form of class T, constructed as T(TApplication&); the first one created is the
    // main form. The application owns it.
    template <class T> void CreateForm(T*& reference) {
        auto form = std::make_unique<T>(*this);
        reference = form.get();
        AddForm(std::move(form));
    }
    // Shows the main form and runs the event loop until the main form is closed; then releases
    // the forms and the backend, so nothing of the toolkit outlives the loop.
    int Run();

    TForm* MainForm() const;
    // The program file's name as TitleFromProgramFile makes it; empty before the backend starts.
    std::string Title() const;
    // The backend in use; the linked one is started if there is none yet.
    Backend& GetBackend();

    // Runs a handler; an exception that escapes it is shown in the error box, and the program
    // goes on. True when the handler returned normally.
    bool Guard(const std::function<void()>& handler);
    // The error box, captioned with the title and carrying the error's text.
    void ShowException(const std::exception& error);

    // Lets a test or another host use a backend of its own instead of the linked one; before
    // any form is created.
    void UseBackend(std::unique_ptr<Backend> backend);

private:
    void AddForm(std::unique_ptr<TForm> form);
    std::unique_ptr<Backend> backend_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

// The one application object of the program.
TApplication& Application();

} // namespace forms
