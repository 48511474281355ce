/*
 * Holds the forms and the one toolkit backend they run on. The backend is started on first need or
 * installed through UseBackend; Run shows the first form added, loops, then releases everything.
 * Errors from Guard and from the backend's own reporter both end in ShowException.
 */
#include "application.h"

#include "backend.h"

#include "errors.h"

namespace forms {

TApplication::TApplication() = default;

// The forms go first: their windows belong to the backend.
TApplication::~TApplication() {
    forms_.clear();
}

void TApplication::Initialize() {
    if (!backend_) {
        UseBackend(MakeBackend());
    }
}

void TApplication::UseBackend(std::unique_ptr<Backend> backend) {
    if (!forms_.empty()) {
        throw EInvalidOperation("The backend cannot change once a form exists");
    }
    backend_ = std::move(backend);
    backend_->SetErrorReporter([this](const std::exception& error) { ShowException(error); });
    // Title reads the program file from backend_, so this must follow the move above.
    backend_->SetTitle(Title());
}

Backend& TApplication::GetBackend() {
    Initialize();
    return *backend_;
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
    forms_.push_back(std::move(form));
}

TForm* TApplication::MainForm() const {
    return forms_.empty() ? nullptr : forms_.front().get();
}

std::string TApplication::Title() const {
    return backend_ ? TitleFromProgramFile(backend_->ProgramFile()) : "";
}

int TApplication::Run() {
    if (MainForm() == nullptr) {
        throw EInvalidOperation("The application has no main form");
    }
    MainForm()->Show();
    const int code = backend_->RunLoop();
    // Same order as in the destructor: forms go while their backend still exists.
    forms_.clear();
    backend_.reset();
    return code;
}

bool TApplication::Guard(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (...) {
        // Must be called inside the catch block, where the exception is still current.
        ReportCurrentException([this](const std::exception& error) { ShowException(error); });
    }
    return false;
}

void TApplication::ShowException(const std::exception& error) {
    // The box is the last resort: if even it fails (no memory left), the loop must still go on.
    try {
        // GetBackend starts a backend if none is in use, so an early error can still be shown.
        GetBackend().ShowErrorBox(Title(), error.what());
    } catch (...) {
    }
}

TApplication& Application() {
    static TApplication application;
    return application;
}

} // namespace forms
