// Drives a form of the Win32 backend the way a user does: keys and characters through
// SendInput, mouse presses at a control's centre, every input followed by pumping the thread's
// messages until the queue is empty; and reads the controls back from their real windows.
#pragma once

#include "form.h"
#include "win32_backend.h"

#include <string>

class Win32Driver {
public:
    Win32Driver(forms::win32::Win32Backend& backend, forms::TForm& form) : backend_(backend), form_(form) {}

    // Handles every message waiting for the thread, and what those bring, until none is left.
    static void Pump();

    // A key pressed and released, with the modifiers held (forms::ShiftState bits); keyboard
    // input goes to whichever window is in front, another program's too.
    static void Key(unsigned short virtualKey, int shift = forms::ssNone);
    // Types the text character by character: ASCII as keyboard input, other characters as the
    // characters a keyboard layout would deliver (a WM_CHAR posted to this thread's focus).
    static void Type(const std::string& utf8);
    // Puts the text on the clipboard; false when the system refused it.
    bool SetClipboard(const std::string& utf8);
    // Puts the text on the clipboard and presses Ctrl+V.
    void Paste(const std::string& utf8);
    // The primary (or secondary) mouse button pressed and released at the control's centre.
    void Click(const std::string& name, bool secondary = false);
    // The primary button pressed and released at a point of the control's window, counted from
    // its outer top-left corner.
    void ClickAt(const std::string& name, POINT offset);

    HWND Window(const std::string& name) const;
    std::string Text(const std::string& name) const;
    // The name of the control that has the thread's focus; empty when none of the form has it.
    std::string Focused() const;
    // The selection of an edit, as "start-end".
    std::string Selection(const std::string& name) const;
    bool Enabled(const std::string& name) const;
    // What a screen reader announces for the control, read through oleacc (COM initialised).
    std::string AccessibleName(const std::string& name) const;

private:
    static void ClickOnScreen(POINT point, bool secondary);

    forms::win32::Win32Backend& backend_;
    forms::TForm& form_;
};
