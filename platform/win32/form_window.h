// The window of one form. Its window procedure and the subclass procedure of its controls
// report to the form what happens (keys before the focused control sees them, mouse presses,
// focus arriving, the window becoming active, clicks) and carry out what the form decides.
// It decides nothing about focus, keys or events itself.
#pragma once

#include "base_window.h"
#include "errors.h"
#include "focus_keeper.h"
#include "fonts.h"
#include "form.h"
#include "gdi_handles.h"
#include "placement.h"
#include "win32_api.h"

#include <functional>
#include <unordered_map>

namespace forms::win32 {

class FormWindow : public BaseWindow<FormWindow> {
public:
    // owner: the application's window, which carries the title in the task bar. reporter
    // receives an exception that escapes into a window procedure; onClose runs when the user
    // closes the window.
    FormWindow(TForm& form, HWND owner, ErrorReporter reporter, std::function<void()> onClose);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND WindowOf(const TControl& control) const { return windows_.at(&control); }
    TControl* ControlOf(HWND window) const;

    // Shows the window with its outer top-left corner at corner, in desktop pixels; showCommand
    // is the start request (SW_SHOWMAXIMIZED, SW_SHOWMINNOACTIVE, ...), honoured the first time.
    void ShowAt(POINT corner, int showCommand);
    // Gives a control the focus, or, while the form's window is not the active one, keeps it
    // for when the window is next active.
    void FocusControl(TControl& control, bool selectAll);
    // Places a control anew (a label whose text changed fits it again).
    void Relayout(const TControl& control);
    POINT ScrollPosition() const { return scroll_; }

private:
    friend class BaseWindow<FormWindow>;
    static constexpr wchar_t kClassName[] = L"PozmodForm";
    static void DescribeClass(WNDCLASSEXW& windowClass);
    static constexpr UINT_PTR kSubclassId = 1;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        return Guarded([&] { return OnMessage(message, wParam, lParam); });
    }
    static LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR self);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnControlMessage(TControl& control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Guarded(const std::function<LRESULT()>& handler);

    void CreateControls();
    void OnActivate(WPARAM wParam);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnControlColour(HDC dc, HWND control);
    bool OnKeyDown(HWND control, WPARAM virtualKey);
    void OnChar(HWND control, WPARAM wParam, LPARAM lParam);
    HBRUSH Background() const;

    // Scrolling and density (form_scroll.cpp).
    void Layout();
    // Widens the area the controls take to hold control's window.
    void AddToExtent(HWND control);
    void UpdateScrollBars();
    void ScrollTo(int x, int y);
    void OnScroll(int bar, WORD request);
    void OnWheel(int bar, int delta);
    void ScrollIntoView(HWND control);
    void OnDpiChanged(int dpi, const RECT& suggested);

    TForm& form_;
    ErrorReporter reporter_;
    std::function<void()> onClose_;
    int dpi_ = 96;
    Fonts fonts_;
    int background_ = COLOR_BTNFACE; // the system colour the window wears
    std::unordered_map<const TControl*, HWND> windows_;
    std::unordered_map<HWND, TControl*> controls_;
    FocusKeeper focus_;
    bool shown_ = false;
    wchar_t highSurrogate_ = 0;
    POINT scroll_{0, 0};
    SIZE extent_{0, 0};
    SIZE wheel_{0, 0}; // parts of a notch not yet scrolled, in pixels times WHEEL_DELTA
    int fittingScrollBars_ = 0;
};

} // namespace forms::win32
