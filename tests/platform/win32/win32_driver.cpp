/*
 * Turns a test's keys, text and clicks into system input and reads the controls back through
 * window messages and accessibility. Key, Click and ClickAt end in Send, which pumps the thread's
 * messages before it returns, so a check may follow at once. It has to run on the thread that owns
 * the form's windows, because messages and focus are looked up for the calling thread. The form
 * and the backend are held by reference and must outlive the driver.
 */
#include "win32_driver.h"

#include "utf16.h"

#include <oleacc.h>

#include <vector>

namespace {

INPUT KeyInput(WORD virtualKey, WORD scan, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    return input;
}

// One SendInput call carries the whole batch, so no other input can slip in between a press and
// its release.
void Send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Win32Driver::Pump();
}

// Lists the keys in the order Key presses them: ssShift with ssCtrl gives VK_SHIFT, VK_CONTROL.
std::vector<WORD> Modifiers(int shift) {
    std::vector<WORD> keys;
    if ((shift & forms::ssShift) != 0) {
        keys.push_back(VK_SHIFT);
    }
    if ((shift & forms::ssCtrl) != 0) {
        keys.push_back(VK_CONTROL);
    }
    if ((shift & forms::ssAlt) != 0) {
        keys.push_back(VK_MENU);
    }
    return keys;
}

} // namespace

void Win32Driver::Pump() {
    // Input goes through the server before it is queued: the queue counts as empty only after
    // a few rounds without a message.
    for (int idle = 0; idle < 3;) {
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // Posts the WM_CHAR that belongs to a key press; a later round picks it up. Without
            // this step typed keys would put no text in an edit.
            TranslateMessage(&message);
            // A handler that opens a message box holds this call until the box is closed; the box
            // runs a message loop of its own meanwhile.
            DispatchMessageW(&message);
            idle = 0;
        } else {
            ++idle;
            Sleep(1);
        }
    }
}

void Win32Driver::Key(unsigned short virtualKey, int shift) {
    std::vector<INPUT> inputs;
    const std::vector<WORD> modifiers = Modifiers(shift);
    for (WORD modifier : modifiers) {
        inputs.push_back(KeyInput(modifier, 0, 0));
    }
    inputs.push_back(KeyInput(virtualKey, 0, 0));
    inputs.push_back(KeyInput(virtualKey, 0, KEYEVENTF_KEYUP));
    // Modifiers are released in reverse, after the key: Ctrl+V is sent as Ctrl down, V down, V up,
    // Ctrl up.
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
        inputs.push_back(KeyInput(*it, 0, KEYEVENTF_KEYUP));
    }
    Send(inputs);
}

void Win32Driver::Type(const std::string& utf8) {
    // Works by UTF-16 unit, so a character above U+FFFF goes out as two WM_CHAR messages, one for
    // each surrogate.
    for (wchar_t unit : forms::win32::Widen(utf8)) {
        if (unit < 0x80) {
            Send({KeyInput(0, unit, KEYEVENTF_UNICODE),
                  KeyInput(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)});
        } else {
            // The focus is looked up again for each unit, as the one before may have moved it.
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            GetGUIThreadInfo(GetCurrentThreadId(), &info);
            PostMessageW(info.hwndFocus, WM_CHAR, unit, 1);
            Pump();
        }
    }
}

bool Win32Driver::SetClipboard(const std::string& utf8) {
    const std::wstring text = forms::win32::Widen(utf8);
    // The clipboard takes only movable memory, and CF_UNICODETEXT ends with a null: three
    // characters need (3 + 1) * 2 = 8 bytes.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* data = static_cast<wchar_t*>(GlobalLock(memory));
    text.copy(data, text.size());
    data[text.size()] = L'\0';
    GlobalUnlock(memory);
    // Opened for the form's window: with no owner, the system may refuse the data.
    if (!OpenClipboard(backend_.WindowOf(form_))) {
        // The clipboard never received the block, so it is still ours to free.
        GlobalFree(memory);
        return false;
    }
    // Makes the form's window the clipboard's owner, so it has to come between opening and setting
    // the data.
    EmptyClipboard();
    // Once this succeeds the system owns the memory, which must then be neither freed nor written.
    const bool taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    return taken;
}

void Win32Driver::Paste(const std::string& utf8) {
    SetClipboard(utf8);
    Key('V', forms::ssCtrl);
}

void Win32Driver::Click(const std::string& name, bool secondary) {
    RECT rect;
    GetWindowRect(Window(name), &rect);
    ClickOnScreen({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, secondary);
}

void Win32Driver::ClickAt(const std::string& name, POINT offset) {
    RECT rect;
    GetWindowRect(Window(name), &rect);
    ClickOnScreen({rect.left + offset.x, rect.top + offset.y}, false);
}

// The cursor is put on the pixel itself: absolute mouse input is scaled to 65,536 steps and may
// land a pixel off, which matters on a field's narrow border.
void Win32Driver::ClickOnScreen(POINT point, bool secondary) {
    // The button events below carry no position and act wherever the cursor is, so it has to be
    // moved first.
    SetCursorPos(point.x, point.y);
    INPUT down{};
    down.type = INPUT_MOUSE;
    down.mi.dwFlags = secondary ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    INPUT up = down;
    up.mi.dwFlags = secondary ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    Send({down, up});
}

HWND Win32Driver::Window(const std::string& name) const {
    return backend_.WindowOf(*form_.FindControl(name));
}

std::string Win32Driver::Text(const std::string& name) const {
    HWND window = Window(name);
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    // WM_GETTEXT counts the closing null in the size it is given but not in its result: for AB12C
    // the length is 5, the buffer 6 and copied 5, so the resize drops the null.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return forms::win32::Narrow(text);
}

std::string Win32Driver::Focused() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetCurrentThreadId(), &info);
    for (forms::TControl* control : form_.Controls()) {
        if (backend_.WindowOf(*control) == info.hwndFocus) {
            return control->Name();
        }
    }
    return "";
}

std::string Win32Driver::Selection(const std::string& name) const {
    DWORD start = 0;
    DWORD end = 0;
    // The positions come back through the pointers in full; the message's return value has only 16
    // bits for each. The end is one past the last selected character, and a bare caret gives equal
    // numbers, such as 3-3.
    SendMessageW(Window(name), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return std::to_string(start) + "-" + std::to_string(end);
}

// A disabled edit is a read-only one that the form never focuses; other controls are disabled
// windows.
bool Win32Driver::Enabled(const std::string& name) const {
    HWND window = Window(name);
    // The kind is checked first because the same style bit means something else in other window
    // classes; on a button it is BS_BOTTOM.
    const bool readOnly = form_.FindControl(name)->Kind() == forms::ControlKind::Edit &&
                          (GetWindowLongPtrW(window, GWL_STYLE) & ES_READONLY) != 0;
    return IsWindowEnabled(window) && !readOnly;
}

std::string Win32Driver::AccessibleName(const std::string& name) const {
    IAccessible* accessible = nullptr;
    const HRESULT result =
        AccessibleObjectFromWindow(Window(name), static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&accessible));
    if (FAILED(result)) {
        // The failure is returned as text, so a test comparing names shows the HRESULT in its
        // message.
        return "<no accessible object: " + std::to_string(static_cast<unsigned long>(result)) + ">";
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    // Asks for the name of the control itself, not of a child element within it.
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    std::string announced = "<no name>";
    // Compared with S_OK, as S_FALSE also counts as success but means there is no name.
    if (accessible->get_accName(self, &text) == S_OK && text != nullptr) {
        announced = forms::win32::Narrow(std::wstring_view(text, SysStringLen(text)));
        SysFreeString(text);
    }
    accessible->Release();
    return announced;
}
