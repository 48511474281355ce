// The window table's driver for the Win32 backend under Wine: keys and characters through
// SendInput, mouse presses at a control's centre, each followed by pumping the thread's messages;
// texts, focus and states read back from the real windows, names through oleacc.
#include "window_driver.h"

#include "Upozmod.h"
#include "application.h"
#include "recording_backend.h"
#include "utf16.h"
#include "win32_backend.h"
#include "win32_driver.h"

#include <objbase.h>

#include <gtest/gtest.h>

#include <vector>

namespace window_test {

namespace {

// Windows has a separate flag for each button's press and release, so both the button and the
// direction choose it.
DWORD MouseFlags(MouseButton button, bool down) {
    switch (button) {
    case MouseButton::Primary:
        return down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    case MouseButton::Secondary:
        return down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    case MouseButton::Middle:
        return down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
    }
    return 0;
}

// The number of characters (code points) in the first units of a UTF-16 text.
int Characters(const std::wstring& text, DWORD units) {
    int characters = 0;
    // Stops at the end of the text even if units is larger. "a😀b" has four units: the low
    // surrogate is passed over, so all four make 3 characters and the first two make 2.
    for (DWORD i = 0; i < units && i < text.size(); ++i) {
        if (text[i] < 0xDC00 || text[i] > 0xDFFF) {
            ++characters; // a low surrogate ends a character its high one began
        }
    }
    return characters;
}

// Flags of 0 mean a press; KEYEVENTF_KEYUP makes it a release.
INPUT KeyInput(WORD virtualKey, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = flags;
    return input;
}

// Drives a real form in this same thread. Input is only queued by Windows, so each input method
// pumps the messages before it returns, and a query then sees the finished result. Nothing is
// cached: every query asks the live windows.
class Win32WindowDriver final : public WindowDriver {
public:
    Win32WindowDriver() {
        auto backend = std::make_unique<forms::win32::Win32Backend>();
        // The plain pointers are taken before ownership moves on: the recorder takes the backend,
        // and the application takes the recorder.
        backend_ = backend.get();
        // A handler that fails is recorded instead of stopping the run with a modal box.
        auto recording = std::make_unique<RecordingBackend>(std::move(backend));
        recorder_ = recording.get();
        application_.UseBackend(std::move(recording));
        // The order matters: the backend is in place before the form is built on the application,
        // and the driver comes last because it is given both the backend and the form.
        form_ = std::make_unique<TFpozmod>(application_);
        driver_ = std::make_unique<Win32Driver>(*backend_, *form_);
        form_->Show();
        // Lets the window handle the messages that showing it queued before the first query or
        // key.
        Win32Driver::Pump();
    }

    ~Win32WindowDriver() override {
        // Torn down in reverse: the driver goes before the form it was given. The pump then
        // handles what closing left in the queue, so that the next case in this thread does not
        // meet it.
        driver_.reset();
        form_.reset();
        Win32Driver::Pump();
    }

    void Type(const std::string& text) override {
        // Goes unit by unit so that a space can be sent as a key, while the rest is typed as
        // characters.
        for (const wchar_t unit : forms::win32::Widen(text)) {
            if (unit == L' ') {
                driver_->Key(VK_SPACE); // the space bar, which also presses a focused button
            } else {
                driver_->Type(forms::win32::Narrow(std::wstring(1, unit)));
            }
        }
    }

    void Press(Keystroke key) override {
        switch (key) {
        case Keystroke::Return:
            return driver_->Key(VK_RETURN);
        case Keystroke::ShiftReturn:
            return driver_->Key(VK_RETURN, forms::ssShift);
        case Keystroke::KeypadEnter: {
            // The keypad's Enter is the Return key marked as an extended one.
            std::vector<INPUT> inputs = {KeyInput(VK_RETURN, KEYEVENTF_EXTENDEDKEY),
                                         KeyInput(VK_RETURN, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP)};
            // Press and release go in one call, so no other input can come between them. This
            // bypasses the driver's Key, hence the pump of its own.
            SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
            return Win32Driver::Pump();
        }
        case Keystroke::Backspace:
            return driver_->Key(VK_BACK);
        case Keystroke::Left:
            return driver_->Key(VK_LEFT);
        case Keystroke::Right:
            return driver_->Key(VK_RIGHT);
        case Keystroke::Up:
            return driver_->Key(VK_UP);
        case Keystroke::Tab:
            return driver_->Key(VK_TAB);
        case Keystroke::ShiftTab:
            return driver_->Key(VK_TAB, forms::ssShift);
        case Keystroke::Escape:
            return driver_->Key(VK_ESCAPE);
        case Keystroke::Down:
            return driver_->Key(VK_DOWN);
        case Keystroke::Paste:
            return driver_->Key('V', forms::ssCtrl);
        case Keystroke::CtrlReturn:
            return driver_->Key(VK_RETURN, forms::ssCtrl);
        case Keystroke::AltReturn:
            return driver_->Key(VK_RETURN, forms::ssAlt);
        }
    }

    void MouseDown(const std::string& control, MouseButton button) override {
        SendMouse({MoveTo(control), Button(button, true)});
    }

    void MouseUp(const std::string& control, MouseButton button) override {
        // A secondary release on an edit may open its context menu, whose loop runs until the
        // menu closes: the user closes it.
        const UINT_PTR closer = SetTimer(nullptr, 0, 50, &CloseMenus);
        SendMouse({MoveTo(control), Button(button, false)});
        KillTimer(nullptr, closer);
    }

    void SetClipboard(const std::string& text) override {
        EXPECT_TRUE(driver_->SetClipboard(text)) << "the clipboard took no text";
    }

    void DeactivateAndReactivate() override {
        // The window is made by this very thread, because GetActiveWindow reports only windows of
        // the calling thread. To the form it is still another window taking the activation.
        HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                     200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetForegroundWindow(other);
        SetActiveWindow(other);
        // The form must handle its deactivation before the other window goes away.
        Win32Driver::Pump();
        EXPECT_EQ(GetActiveWindow(), other) << "the other window did not become active";
        DestroyWindow(other);
        SetForegroundWindow(Window());
        SetActiveWindow(Window());
        Win32Driver::Pump();
        EXPECT_EQ(GetActiveWindow(), Window()) << "the calculator window did not become active again";
    }

    std::string Text(const std::string& control) const override { return driver_->Text(control); }
    std::string Focused() const override { return driver_->Focused(); }

    std::string SelectedText() const override {
        const std::optional<EditState> edit = FocusedEdit();
        // Start and end count UTF-16 units, so the text is cut before it is converted to UTF-8.
        return edit ? forms::win32::Narrow(edit->text.substr(edit->start, edit->end - edit->start))
                    : std::string();
    }

    std::optional<Selection> EditSelection() const override {
        const std::optional<EditState> edit = FocusedEdit();
        if (!edit) {
            return std::nullopt;
        }
        const int first = Characters(edit->text, edit->start);
        const int last = Characters(edit->text, edit->end);
        // With nothing selected both ends coincide, and the caret can only be there.
        if (first == last) {
            return Selection{first, 0, first};
        }
        // The edit tells no caret with its selection; the system caret stands at one end.
        POINT caret{};
        GetCaretPos(&caret);
        const LRESULT startPlace = SendMessageW(edit->window, EM_POSFROMCHAR, edit->start, 0);
        // Both positions are in the edit's client area. The cast to short keeps the sign when the
        // start has scrolled out to the left: a low word of 65531 means -5. If the start has no
        // place, or the caret is not at it, the caret is taken to be at the end.
        const bool atStart = startPlace != -1 && static_cast<short>(LOWORD(startPlace)) == caret.x;
        return Selection{first, last - first, atStart ? first : last};
    }

    bool Enabled(const std::string& control) const override { return driver_->Enabled(control); }

    bool Checked(const std::string& item) const override {
        return SendMessageW(driver_->Window(item), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    bool WindowOpen() const override { return IsWindowVisible(Window()) != FALSE; }

    Rect Geometry(const std::string& control) const override {
        RECT rect;
        GetWindowRect(driver_->Window(control), &rect);
        // The rectangle is converted as two points from the screen to the form's client area. With
        // that area's origin at (100, 130), a control at (110, 150) to (185, 171) becomes 10, 20
        // with a size of 75 by 21.
        MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&rect), 2);
        return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    }

    std::string AccessibleName(const std::string& control) const override {
        return driver_->AccessibleName(control);
    }

    std::string Picture(const std::string& control) override {
        constexpr int margin = 3;
        const Rect r = Geometry(control);
        const int width = r.width + 2 * margin;
        const int height = r.height + 2 * margin;
        // Paints what is still waiting to be painted, so that the copy does not show an old state.
        RedrawWindow(Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        // The caret blinks on a timer of this thread: shown again, it stays until the next message.
        HideCaret(nullptr);
        ShowCaret(nullptr);
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = width;
        format.bmiHeader.biHeight = -height; // top row first
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        // The device context of the client area, whose origin is the one Geometry counts from.
        HDC screen = GetDC(Window());
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, r.left - margin, r.top - margin, SRCCOPY);
        // GDI may batch its calls; the bits may be read directly only after the flush.
        GdiFlush();
        // Rows of 32-bit pixels need no padding, so a control of 75 by 21 gives 81 * 27 * 4 = 8748
        // bytes. They are copied here because the bits go away with the bitmap.
        std::string pixels(static_cast<const char*>(bits), static_cast<std::size_t>(width) * height * 4);
        // A bitmap cannot be deleted properly while it is selected into a device context.
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(Window(), screen);
        return pixels;
    }

    std::vector<std::string> Troubles() override {
        std::vector<std::string> troubles;
        GUITHREADINFO info{};
        // GetGUIThreadInfo fails unless the size is filled in beforehand.
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetCurrentThreadId(), &info);
        const std::string focused = driver_->Focused();
        // A window has the focus, but it is none of the form's controls. No focus at all is not
        // reported here.
        if (info.hwndFocus != nullptr && focused.empty()) {
            troubles.push_back("the focus is outside the calculator's controls");
        }
        // The name is tested first, since a control can be looked up only when there is one.
        if (!focused.empty() &&
            (!form_->FindControl(focused)->CanFocus() || !IsWindowVisible(info.hwndFocus))) {
            troubles.push_back("the focus is on " + focused + ", which cannot take it");
        }
        if (GetActiveWindow() != Window()) {
            troubles.push_back("the calculator window is not the active window");
        }
        const std::vector<std::string>& errors = recorder_->Errors();
        // errorsSeen_ lives on between calls, so each error is reported once: with 2 seen and 3
        // recorded, only errors[2] is added.
        for (; errorsSeen_ < errors.size(); ++errorsSeen_) {
            troubles.push_back("a handler failed, error box: " + errors[errorsSeen_]);
        }
        return troubles;
    }

private:
    HWND Window() const { return backend_->WindowOf(*form_); }

    // The focused edit's text and selection, in UTF-16 units as the edit counts them.
    struct EditState {
        HWND window;
        std::wstring text;
        DWORD start;
        DWORD end;
    };
    std::optional<EditState> FocusedEdit() const {
        const std::string name = driver_->Focused();
        if (name.empty() || form_->FindControl(name)->Kind() != forms::ControlKind::Edit) {
            return std::nullopt;
        }
        EditState edit{driver_->Window(name), forms::win32::Widen(driver_->Text(name)), 0, 0};
        // The ends are fetched through the pointers because the message's return value has only 16
        // bits for each.
        SendMessageW(edit.window, EM_GETSEL, reinterpret_cast<WPARAM>(&edit.start),
                     reinterpret_cast<LPARAM>(&edit.end));
        return edit;
    }

    static void CALLBACK CloseMenus(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {
        // Ends the menu this thread has open; a tick with no menu open changes nothing.
        EndMenu();
    }

    // The mouse moved to the control's centre.
    INPUT MoveTo(const std::string& control) const {
        RECT rect;
        GetWindowRect(driver_->Window(control), &rect);
        INPUT move{};
        move.type = INPUT_MOUSE;
        // Absolute moves run from 0 to 65535 across the primary screen, so pixels are scaled: on a
        // width of 1024, x = 400 gives 400 * 65535 / 1023, rounded to 25625, and the last pixel,
        // 1023, gives 65535.
        move.mi.dx = MulDiv((rect.left + rect.right) / 2, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        move.mi.dy = MulDiv((rect.top + rect.bottom) / 2, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
        move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        return move;
    }

    // Carries no position and acts where the pointer is, so it must follow a MoveTo in the same
    // batch.
    static INPUT Button(MouseButton button, bool down) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = MouseFlags(button, down);
        return input;
    }

    static void SendMouse(std::vector<INPUT> inputs) {
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        Win32Driver::Pump();
    }

    // Declared before the form and the driver, and so destroyed after them; backend_ and recorder_
    // point to objects handed over to it.
    forms::TApplication application_;
    forms::win32::Win32Backend* backend_ = nullptr;
    RecordingBackend* recorder_ = nullptr;
    std::size_t errorsSeen_ = 0;
    std::unique_ptr<TFpozmod> form_;
    std::unique_ptr<Win32Driver> driver_;
};

} // namespace

// Each call builds an application, a backend and a form of its own, so no state passes from one
// case to the next through them.
std::unique_ptr<WindowDriver> OpenWindow() {
    return std::make_unique<Win32WindowDriver>();
}

} // namespace window_test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    CoInitialize(nullptr); // for the names read through oleacc
    // The result is kept so that COM is released after the last test and before the program ends.
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
