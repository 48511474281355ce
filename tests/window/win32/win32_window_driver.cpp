// The window table's driver for the Win32 backend under Wine: keys and characters through
// SendInput, mouse presses at a control's centre, each followed by pumping the thread's messages;
// texts, focus and states read back from the real windows, names through oleacc.
#include "window_driver.h"

#include "Upozmod.h"
#include "application.h"
#include "utf16.h"
#include "win32_backend.h"
#include "win32_driver.h"

#include <oleacc.h>

#include <gtest/gtest.h>

namespace window_test {

namespace {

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

class Win32WindowDriver final : public WindowDriver {
public:
    Win32WindowDriver() {
        auto backend = std::make_unique<forms::win32::Win32Backend>();
        backend_ = backend.get();
        application_.UseBackend(std::move(backend));
        form_ = std::make_unique<TFpozmod>(application_);
        driver_ = std::make_unique<Win32Driver>(*backend_, *form_);
        form_->Show();
        Win32Driver::Pump();
    }

    ~Win32WindowDriver() override {
        driver_.reset();
        form_.reset();
        Win32Driver::Pump();
    }

    void Type(const std::string& text) override { driver_->Type(text); }

    void Press(Keystroke key) override {
        switch (key) {
        case Keystroke::Return:
            return driver_->Key(VK_RETURN);
        case Keystroke::ShiftReturn:
            return driver_->Key(VK_RETURN, forms::ssShift);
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
        }
    }

    void MouseDown(const std::string& control, MouseButton button) override {
        RECT rect;
        GetWindowRect(driver_->Window(control), &rect);
        INPUT move{};
        move.type = INPUT_MOUSE;
        move.mi.dx = MulDiv((rect.left + rect.right) / 2, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        move.mi.dy = MulDiv((rect.top + rect.bottom) / 2, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
        move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        SendMouse({move, Button(button, true)});
    }

    void MouseUp(const std::string& /*control*/, MouseButton button) override {
        SendMouse({Button(button, false)});
        // A secondary press on an edit opens its context menu: the user closes it.
        if (button == MouseButton::Secondary) {
            driver_->Key(VK_ESCAPE);
        }
    }

    void SetClipboard(const std::string& text) override {
        const std::wstring wide = forms::win32::Widen(text);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
        auto* data = static_cast<wchar_t*>(GlobalLock(memory));
        wide.copy(data, wide.size());
        data[wide.size()] = L'\0';
        GlobalUnlock(memory);
        OpenClipboard(nullptr);
        EmptyClipboard();
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
    }

    void DeactivateAndReactivate() override {
        HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                     100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetForegroundWindow(other);
        SetActiveWindow(other);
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
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetCurrentThreadId(), &info);
        const std::string name = driver_->Focused();
        if (name.empty() || form_->FindControl(name)->Kind() != forms::ControlKind::Edit) {
            return {};
        }
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(info.hwndFocus, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        const std::wstring text = forms::win32::Widen(driver_->Text(name));
        return forms::win32::Narrow(std::wstring_view(text).substr(start, end - start));
    }

    bool Enabled(const std::string& control) const override { return driver_->Enabled(control); }

    bool Checked(const std::string& item) const override {
        return SendMessageW(driver_->Window(item), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    bool WindowOpen() const override { return IsWindowVisible(Window()) != FALSE; }

    Rect Geometry(const std::string& control) const override {
        RECT rect;
        GetWindowRect(driver_->Window(control), &rect);
        MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&rect), 2);
        return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    }

    std::string AccessibleName(const std::string& control) const override {
        IAccessible* accessible = nullptr;
        if (FAILED(AccessibleObjectFromWindow(driver_->Window(control), static_cast<DWORD>(OBJID_CLIENT),
                                              __uuidof(IAccessible), reinterpret_cast<void**>(&accessible)))) {
            return "<no accessible object>";
        }
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        std::string text = "<no name>";
        if (accessible->get_accName(self, &name) == S_OK && name != nullptr) {
            text = forms::win32::Narrow(std::wstring_view(name, SysStringLen(name)));
            SysFreeString(name);
        }
        accessible->Release();
        return text;
    }

private:
    HWND Window() const { return backend_->WindowOf(*form_); }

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

    forms::TApplication application_;
    forms::win32::Win32Backend* backend_ = nullptr;
    std::unique_ptr<TFpozmod> form_;
    std::unique_ptr<Win32Driver> driver_;
};

} // namespace

std::unique_ptr<WindowDriver> OpenWindow() {
    return std::make_unique<Win32WindowDriver>();
}

} // namespace window_test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    CoInitialize(nullptr); // for the names read through oleacc
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
