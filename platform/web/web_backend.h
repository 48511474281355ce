// The browser backend: one FormPage per form, the controls' state read from and written to
// their elements, the error dialog. It makes no decision of its own about focus, keys or
// events; the form does.
#pragma once

#include "backend.h"

#include <map>
#include <memory>

namespace forms::web {

class FormPage;

class WebBackend final : public Backend {
public:
    WebBackend();
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    void SetTitle(const std::string& title) override;
    void SetErrorReporter(ErrorReporter reporter) override;

    void CreateFormWindow(TForm& form) override;
    void DestroyFormWindow(TForm& form) override;
    std::vector<Screen> Screens() const override;
    void ShowFormWindow(TForm& form, Point place) override;
    int RunLoop() override;

    std::string Text(const TControl& control) const override;
    void SetText(TControl& control, const std::string& text) override;
    bool Enabled(const TControl& control) const override;
    void SetEnabled(TControl& control, bool enabled) override;
    bool Visible(const TControl& control) const override;
    void SetVisible(TControl& control, bool visible) override;
    void SetFocus(TControl& control, bool selectAll) override;
    int ItemIndex(const TControl& group) const override;
    void SetItemIndex(TControl& group, int index) override;

    std::string ProgramFile() const override;
    void ShowErrorBox(const std::string& title, const std::string& message) override;

private:
    FormPage& Page(const TControl& control) const;

    std::map<const TForm*, std::unique_ptr<FormPage>> pages_;
};

} // namespace forms::web
