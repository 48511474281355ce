#include "control_windows.h"

#include "dpi.h"
#include "gdi_handles.h"
#include "utf16.h"
#include "window_plan.h"

namespace forms::win32 {

namespace {

struct WindowKind {
    const wchar_t* className;
    DWORD style;
};

WindowKind KindOf(const TControl& control) {
    switch (control.Kind()) {
    case ControlKind::Label:
    case ControlKind::StaticText:
        return {WC_STATICW, SS_LEFT | SS_NOPREFIX};
    case ControlKind::Edit:
        return {WC_EDITW, ES_LEFT | ES_AUTOHSCROLL};
    case ControlKind::Button:
        // Not a default button: Enter presses only the focused button, as the form decides.
        return {WC_BUTTONW, BS_PUSHBUTTON};
    case ControlKind::RadioGroup:
        return {WC_BUTTONW, BS_GROUPBOX};
    case ControlKind::RadioItem:
        // Not an automatic one: the form decides which item is selected.
        return {WC_BUTTONW, BS_RADIOBUTTON};
    }
    return {WC_STATICW, SS_LEFT};
}

// Measured on a memory DC, which needs no window and asks nothing of the window system.
SIZE TextSize(const std::wstring& text, HFONT font) {
    const MemoryDc memory(CreateCompatibleDC(nullptr));
    HDC dc = memory.get();
    HGDIOBJ old = SelectObject(dc, font);
    RECT rect{0, 0, 0, 0};
    if (text.empty()) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        rect.bottom = metrics.tmHeight;
    } else {
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
                  DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    }
    SelectObject(dc, old);
    return {rect.right, rect.bottom};
}

// Where the control's window stands with text shown in font.
RECT ControlRect(const TControl& control, const std::wstring& text, HFONT font, int dpi, POINT origin) {
    const SIZE size = SizedByText(control.Kind()) ? TextSize(text, font) : SIZE{0, 0};
    const PlanRect rect = win32::ControlRect(control, {size.cx, size.cy}, dpi, {origin.x, origin.y});
    return {rect.left, rect.top, rect.right, rect.bottom};
}

void SetControlFont(const TControl& control, HWND window, HFONT font, int dpi) {
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (control.Kind() == ControlKind::Edit) {
        // Narrow fixed margins: the layout's narrowest field, the model's 25 pixels, must show
        // "97" whole whatever margins the font would suggest.
        const int margin = Scaled(2, dpi);
        SendMessageW(window, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
    }
}

} // namespace

bool ShowsResult(const TControl& control) {
    return control.Kind() == ControlKind::Edit && !control.Description().enabled;
}

bool ControlEnabled(const TControl& control, HWND window) {
    if (ShowsResult(control)) {
        return (GetWindowLongPtrW(window, GWL_STYLE) & ES_READONLY) == 0;
    }
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_DISABLED) == 0;
}

bool LockedResult(const TControl& control, HWND window) {
    return ShowsResult(control) && !ControlEnabled(control, window);
}

void SetControlEnabled(const TControl& control, HWND window, bool enabled) {
    if (ShowsResult(control)) {
        SendMessageW(window, EM_SETREADONLY, enabled ? FALSE : TRUE, 0);
    } else {
        EnableWindow(window, enabled ? TRUE : FALSE);
    }
    // An edit's background reaches above and below its line (CentreLine), outside its client area.
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

HWND CreateControlWindow(const TControl& control, HWND parent, HFONT font, int dpi, POINT origin) {
    const ControlDescription& d = control.Description();
    const std::wstring text = Widen(d.text);
    // Made where it stands: moving many windows after they exist costs the window system a
    // round of messages each.
    const RECT rect = ControlRect(control, text, font, dpi, origin);
    const WindowKind kind = KindOf(control);
    DWORD style = WS_CHILD | WS_VISIBLE | kind.style;
    DWORD exStyle = 0;
    if (control.Kind() == ControlKind::Edit) {
        exStyle = WS_EX_CLIENTEDGE;
    }
    if (!d.enabled && !ShowsResult(control)) {
        style |= WS_DISABLED;
    }
    HWND window = CreateWindowExW(exStyle, kind.className, text.c_str(), style, rect.left, rect.top,
                                  rect.right - rect.left, rect.bottom - rect.top, parent, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) {
        return nullptr;
    }
    SetControlFont(control, window, font, dpi);
    if (control.Kind() == ControlKind::Edit) {
        SendMessageW(window, EM_SETLIMITTEXT,
                     d.maxLength > 0 ? static_cast<WPARAM>(d.maxLength) : kNoTextLimit, 0);
        SendMessageW(window, EM_SETREADONLY, ShowsResult(control) ? TRUE : FALSE, 0);
    }
    if (auto* item = dynamic_cast<const TRadioItem*>(&control)) {
        SendMessageW(window, BM_SETCHECK,
                     item->Group().Description().itemIndex == item->Index() ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return window;
}

HWND CreateNameLabel(const std::string& name, HWND parent) {
    return CreateWindowExW(0, WC_STATICW, Widen(name).c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                           0, 0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void PlaceControl(const TControl& control, HWND window, HFONT font, int dpi, POINT origin) {
    SetControlFont(control, window, font, dpi);
    const RECT rect = ControlRect(control, WindowText(window), font, dpi, origin);
    // The frame is computed anew for the new font: an edit centres its line in its height.
    SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    InvalidateRect(window, nullptr, TRUE);
}

void CentreLine(HWND edit, RECT& client) {
    TEXTMETRICW metrics{};
    {
        const WindowDc dc = WindowDc::Client(edit);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
    }
    const LONG spare = client.bottom - client.top - metrics.tmHeight;
    if (spare > 1) {
        client.top += spare / 2;
        client.bottom = client.top + metrics.tmHeight;
    }
}

void PaintAroundLine(HWND edit, HWND parent) {
    RECT window;
    RECT client;
    GetWindowRect(edit, &window);
    GetClientRect(edit, &client);
    MapWindowPoints(edit, nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT inside = InsideBorder(edit);
    OffsetRect(&client, -window.left, -window.top);
    OffsetRect(&inside, -window.left, -window.top);
    const RECT above{inside.left, inside.top, inside.right, client.top};
    const RECT below{inside.left, client.bottom, inside.right, inside.bottom};
    const WindowDc dc = WindowDc::Whole(edit);
    // The brush the edit itself paints its background with, as its parent gives it.
    const bool plain = IsWindowEnabled(edit) && (GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY) == 0;
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(parent, plain ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(static_cast<HDC>(dc)),
                                                       reinterpret_cast<LPARAM>(edit)));
    if (brush == nullptr) {
        brush = GetSysColorBrush(plain ? COLOR_WINDOW : COLOR_BTNFACE);
    }
    FillRect(dc, &above, brush);
    FillRect(dc, &below, brush);
}

RECT InsideBorder(HWND edit) {
    RECT window;
    RECT client;
    GetWindowRect(edit, &window);
    GetClientRect(edit, &client);
    MapWindowPoints(edit, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // The border is as high as it is wide; CentreLine narrowed the client area only in height.
    const LONG border = client.left - window.left;
    return {window.left + border, window.top + border, window.right - border, window.bottom - border};
}

} // namespace forms::win32
