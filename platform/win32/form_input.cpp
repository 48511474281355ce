// What the user does to the controls, seen by their subclass procedure before the controls act:
// keys, typed characters, mouse presses and the focus arriving, each reported to the form.
#include "form_window.h"

#include "control_windows.h"
#include "key_translation.h"

#include "utf.h"

namespace forms::win32 {

namespace {

MouseButton MouseButtonOf(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        return MouseButton::Primary;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        return MouseButton::Secondary;
    default:
        return MouseButton::Other;
    }
}

// Any press or release of a mouse button, double clicks included.
bool IsMouseButton(UINT message) {
    return (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) ||
           (message >= WM_XBUTTONDOWN && message <= WM_XBUTTONDBLCLK);
}

bool IsMousePress(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

} // namespace

LRESULT CALLBACK FormWindow::ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR /*id*/, DWORD_PTR self) {
    auto* form = reinterpret_cast<FormWindow*>(self);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, &FormWindow::ControlProc, kSubclassId);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    TControl* control = form->ControlOf(window);
    if (control == nullptr) {
        return DefSubclassProc(window, message, wParam, lParam);
    }
    return form->Guarded([&] { return form->OnControlMessage(*control, window, message, wParam, lParam); });
}

LRESULT FormWindow::OnControlMessage(TControl& control, HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) {
    // A result field shows its text and nothing more: no button of the mouse, no context menu
    // and no one else's SetFocus (an accessibility action's) focuses or selects in it.
    const bool lockedEdit = LockedResult(control, window);
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (OnKeyDown(window, wParam)) {
            return 0;
        }
        break;
    case WM_CHAR:
        OnChar(window, wParam, lParam);
        return 0;
    case WM_SETFOCUS: {
        if (lockedEdit) {
            // The focus goes back where it came from, if that can hold it: never to another
            // result field, which would hand it back again.
            const auto previous = reinterpret_cast<HWND>(wParam);
            const TControl* from = previous != nullptr ? ControlOf(previous) : nullptr;
            ::SetFocus(from != nullptr && !LockedResult(*from, previous) ? previous : window_);
            return 0;
        }
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        ScrollIntoView(window);
        form_.FocusReceived(control);
        return result;
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        // The controls are one line each, with nothing to scroll: the wheel scrolls the window
        // (an edit would swallow it).
        return SendMessageW(window_, message, wParam, lParam);
    case WM_NCCALCSIZE:
        if (control.Kind() == ControlKind::Edit) {
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            CentreLine(window, wParam != FALSE ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                                               : *reinterpret_cast<RECT*>(lParam));
            return result;
        }
        break;
    case WM_NCPAINT:
        if (control.Kind() == ControlKind::Edit) {
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            PaintAroundLine(window, window_);
            return result;
        }
        break;
    case WM_NCHITTEST:
        if (control.Kind() == ControlKind::Edit) {
            // Above and below the line is still the field's text area; its border is not, and a
            // press there does what it does on any edit's border: nothing.
            const LRESULT hit = DefSubclassProc(window, message, wParam, lParam);
            if (hit != HTNOWHERE) {
                return hit;
            }
            const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            const RECT inside = InsideBorder(window);
            return PtInRect(&inside, point) ? HTCLIENT : HTBORDER;
        }
        break;
    case WM_CONTEXTMENU:
        if (lockedEdit) {
            return 0;
        }
        break;
    case WM_SETCURSOR:
        if (lockedEdit) {
            SetCursor(LoadCursorW(nullptr, IDC_ARROW));
            return TRUE;
        }
        break;
    default:
        if (lockedEdit && IsMouseButton(message)) {
            return 0;
        }
        if (!IsMousePress(message)) {
            break;
        }
        // Before the control acts on the press (which may focus it); the form decides which
        // button moves the focus where.
        form_.MousePressed(control, MouseButtonOf(message));
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// True when the form took the key: the control never sees it, nor the character it types.
bool FormWindow::OnKeyDown(HWND control, WPARAM virtualKey) {
    if (!form_.KeyDown(TranslateKey(virtualKey), CurrentShiftState())) {
        return false;
    }
    // TranslateMessage has already queued the key's character; it goes with the key.
    MSG typed;
    while (PeekMessageW(&typed, control, WM_CHAR, WM_DEADCHAR, PM_REMOVE) ||
           PeekMessageW(&typed, control, WM_SYSCHAR, WM_SYSDEADCHAR, PM_REMOVE)) {
    }
    return true;
}

// Key preview: the form sees each typed character first; it may replace it, and 0 swallows it.
void FormWindow::OnChar(HWND control, WPARAM wParam, LPARAM lParam) {
    const auto unit = static_cast<wchar_t>(wParam);
    if (utf::IsHighSurrogate(unit)) {
        highSurrogate_ = unit; // the character is whole with the next unit
        return;
    }
    char32_t typed = unit;
    if (utf::IsLowSurrogate(unit) && highSurrogate_ != 0) {
        typed = utf::FromSurrogates(highSurrogate_, unit);
    }
    highSurrogate_ = 0;
    char32_t key = typed;
    form_.KeyPress(key);
    if (key == 0) {
        return;
    }
    if (key >= 0x10000) {
        DefSubclassProc(control, WM_CHAR, utf::HighSurrogateOf(key), lParam);
        DefSubclassProc(control, WM_CHAR, utf::LowSurrogateOf(key), lParam);
    } else {
        DefSubclassProc(control, WM_CHAR, key, lParam);
    }
}

} // namespace forms::win32
