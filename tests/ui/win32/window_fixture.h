// The calculator window on the Win32 backend, created in the test's own thread, with a driver.
#pragma once

#include "Upozmod.h"
#include "application.h"
#include "win32_backend.h"
#include "win32_driver.h"

#include <gtest/gtest.h>

#include <memory>

class CalculatorWindow : public ::testing::Test {
protected:
    CalculatorWindow();
    ~CalculatorWindow() override;

    // Shows the window with a start request and handles what that brings.
    void Show(int startRequest = SW_SHOWNORMAL);
    // The classifier mode, chosen as a user does: Shift+Tab from the first field, an arrow.
    void ChooseClassifiers();
    HWND Window() const { return backend->WindowOf(*form); }
    RECT ClientRectOf(const std::string& name) const;
    // Checks the font the system realised for the control: an outline font whose character
    // height is the one asked for, in pixels at the window's density.
    void ExpectOutlineFont(const std::string& name, int characterHeight) const;
    // Checks what the user reads at the window's density: the group's caption inside its frame
    // with room to spare, and each edit's line in the middle of its field.
    void ExpectCaptionsAndLinesFit(int dpi) const;
    // Checks a few controls' places and fonts against the layout at 150 % (144 dpi).
    void ExpectLaidOutAt150Percent() const;

    forms::TApplication application;
    forms::win32::Win32Backend* backend = nullptr;
    std::unique_ptr<TFpozmod> form;
    std::unique_ptr<Win32Driver> driver;
};
