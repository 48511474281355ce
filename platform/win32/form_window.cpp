#include "form_window.h"

#include "control_windows.h"
#include "dpi.h"
#include "errors.h"
#include "utf16.h"

#include <optional>
#include <stdexcept>

namespace forms::win32 {

namespace {

DWORD StyleFor(int borderIcons) {
    // A sizeable frame; the border icons as described. Not clipping the children: a group box
    // leaves its inside to the window's background, as in a dialog.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME;
    if ((borderIcons & static_cast<int>(BorderIcon::SystemMenu)) != 0) {
        style |= WS_SYSMENU;
    }
    if ((borderIcons & static_cast<int>(BorderIcon::Minimize)) != 0) {
        style |= WS_MINIMIZEBOX;
    }
    if ((borderIcons & static_cast<int>(BorderIcon::Maximize)) != 0) {
        style |= WS_MAXIMIZEBOX;
    }
    return style;
}

bool IsEdit(const TControl* control) {
    return control != nullptr && control->Kind() == ControlKind::Edit;
}

} // namespace

void FormWindow::DescribeClass(WNDCLASSEXW& windowClass) {
    windowClass.style = CS_DBLCLKS;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
}

FormWindow::FormWindow(TForm& form, HWND owner, ErrorReporter reporter, std::function<void()> onClose)
    : form_(form), reporter_(std::move(reporter)), onClose_(std::move(onClose)), fonts_(form.Description()) {
    const FormDescription& d = form.Description();
    // The system's own colours follow the user's theme, high contrast included.
    background_ = d.colour == SystemColour::ButtonFace ? COLOR_BTNFACE : COLOR_WINDOW;
    if (Create(WS_EX_CONTROLPARENT, Widen(d.caption).c_str(), StyleFor(d.borderIcons), CW_USEDEFAULT,
               CW_USEDEFAULT, d.width, d.height, owner) == nullptr) {
        throw std::runtime_error("Cannot create the window " + d.className);
    }
    dpi_ = DpiOf(window_);
    (void)fonts_.SetDpi(dpi_); // no font made yet
    try {
        CreateControls();
    } catch (...) {
        window_.Destroy(); // before the fonts its controls show go
        throw;
    }
    SetWindowPos(window_, nullptr, 0, 0, Scaled(d.width, dpi_), Scaled(d.height, dpi_),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateScrollBars();
    // The program is worked with the keyboard: focus rectangles show from the start.
    SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
}

FormWindow::~FormWindow() {
    window_.Destroy(); // before the fonts its controls show go
}

void FormWindow::CreateControls() {
    for (TControl* control : form_.Controls()) {
        const std::string& name = control->Description().accessibleName;
        if (control->Kind() == ControlKind::Edit && !name.empty()) {
            CreateNameLabel(name, window_);
        }
        HWND window = CreateControlWindow(*control, window_, fonts_.For(control->Description().fontHeight),
                                          dpi_, {0, 0});
        if (window == nullptr) {
            throw std::runtime_error("Cannot create the control " + control->Name());
        }
        AddToExtent(window);
        windows_.emplace(control, window);
        controls_.emplace(window, control);
        SetWindowSubclass(window, &FormWindow::ControlProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
        if (control->Kind() == ControlKind::Edit) {
            // The frame computed anew by the subclass, which centres the edit's line.
            SetWindowPos(window, nullptr, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        }
    }
}

TControl* FormWindow::ControlOf(HWND window) const {
    const auto it = controls_.find(window);
    return it == controls_.end() ? nullptr : it->second;
}

void FormWindow::ShowAt(POINT corner, int showCommand) {
    SetWindowPos(window_, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    HWND owner = GetWindow(window_, GW_OWNER);
    if (shown_) {
        ::ShowWindow(window_, SW_SHOW);
        SetForegroundWindow(window_);
        return;
    }
    shown_ = true;
    switch (showCommand) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        // Minimised, the program is its task bar button: the application's window is minimised
        // and the form hidden with it until the user restores it.
        ::ShowWindow(window_, SW_SHOWNOACTIVATE);
        if (owner != nullptr) {
            ::ShowWindow(owner, SW_SHOWMINNOACTIVE);
        } else {
            ::ShowWindow(window_, SW_SHOWMINNOACTIVE);
        }
        break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
        ::ShowWindow(window_, SW_SHOWNOACTIVATE);
        break;
    case SW_SHOWMAXIMIZED:
        // Asked for, the window opens maximised although it offers no maximise button.
        ::ShowWindow(window_, SW_SHOWMAXIMIZED);
        SetForegroundWindow(window_);
        break;
    default:
        ::ShowWindow(window_, SW_SHOWNORMAL);
        SetForegroundWindow(window_);
        break;
    }
}

// The focus waits for the window's activation: given to a child of an inactive window it would
// activate the window, taking the activation from the program the user is in; a minimised
// window shows no control to hold it.
void FormWindow::FocusControl(TControl& control, bool selectAll) {
    if (!focus_.Ask(control, selectAll, GetActiveWindow() == window_ && !IsIconic(window_))) {
        return;
    }
    HWND window = WindowOf(control);
    ::SetFocus(window);
    if (selectAll && IsEdit(&control)) {
        SendMessageW(window, EM_SETSEL, 0, -1);
    }
}

// No C++ exception may cross into user32: one that escapes is reported, and the message counts
// as handled.
LRESULT FormWindow::Guarded(const std::function<LRESULT()>& handler) {
    try {
        return handler();
    } catch (...) {
        ReportCurrentException(reporter_);
    }
    return 0;
}

LRESULT FormWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        OnActivate(wParam);
        return 0;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, Background());
        return 1;
    }
    case WM_SIZE:
        UpdateScrollBars();
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (lParam == 0) {
            OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
            return 0;
        }
        break;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        OnWheel(message == WM_MOUSEWHEEL ? SB_VERT : SB_HORZ, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_DPICHANGED:
        OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SYSCOMMAND:
        // Minimised, the program is its task bar button, which belongs to the application's
        // window: that one is minimised, and the form hidden with it.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            if (HWND owner = GetWindow(window_, GW_OWNER)) {
                ::ShowWindow(owner, SW_MINIMIZE);
                return 0;
            }
        }
        break;
    case WM_CLOSE:
        if (onClose_) {
            onClose_();
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// As a dialog does: the control that had the focus when the window lost the activation has it
// again when the window is back (a window forgets it). Losing the activation is no move inside
// the form, so the form hears nothing of it.
void FormWindow::OnActivate(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        // Every child that can hold the focus is a control's window; another window is none.
        focus_.Deactivating(ControlOf(GetFocus()));
        return;
    }
    if (HIWORD(wParam) != 0) {
        return; // activated while minimised: no control is to be seen
    }
    const std::optional<FocusKeeper::Request> kept = focus_.Activated();
    if (kept && IsWindowEnabled(WindowOf(*kept->control))) {
        FocusControl(*kept->control, kept->selectAll);
    } else {
        ::SetFocus(window_);
    }
    form_.Activated();
}

void FormWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    const WORD code = HIWORD(wParam);
    if ((code != BN_CLICKED && code != BN_DOUBLECLICKED) || lParam == 0) {
        return;
    }
    TControl* control = ControlOf(reinterpret_cast<HWND>(lParam));
    if (auto* button = dynamic_cast<TButton*>(control); button != nullptr && code == BN_CLICKED) {
        form_.ButtonClicked(*button);
    } else if (auto* item = dynamic_cast<TRadioItem*>(control)) {
        // A radio button reports a click soon after another there as a double click and acts on
        // neither; the user clicked it all the same, so it counts as a click.
        form_.RadioClicked(*item);
    }
}

HBRUSH FormWindow::Background() const {
    return GetSysColorBrush(background_);
}

LRESULT FormWindow::OnControlColour(HDC dc, HWND control) {
    if (IsEdit(ControlOf(control))) {
        // A read-only or disabled edit: the text in the window text colour on the button face, as Windows
        // draws one by default; the pair every theme keeps legible.
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(Background());
}

} // namespace forms::win32
