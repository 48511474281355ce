// Keys, characters, the mouse and the focus through the real message loop: each reaches the
// form's rules before the control acts, and the controls carry out what the form decides.
#include "window_fixture.h"

#include <string>
#include <vector>

class CalculatorInput : public CalculatorWindow {
protected:
    CalculatorInput() { Show(); }

    // Another window takes the activation, as another program's would; the test destroys it.
    HWND ActivateAnotherWindow() {
        HWND other = CreateWindowExW(0, L"STATIC", L"another window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                     200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetForegroundWindow(other);
        SetActiveWindow(other);
        driver->Pump();
        return other;
    }
};

namespace {

// The characters the edits themselves are given, beneath the form's preview: the Edit class's
// own window procedure, spied on for the edits made while a spy lives.
std::vector<WPARAM>* charactersSeen = nullptr;
WNDPROC editProcedure = nullptr;

LRESULT CALLBACK SpyOnEdit(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR && charactersSeen != nullptr) {
        charactersSeen->push_back(wParam);
    }
    return CallWindowProcW(editProcedure, window, message, wParam, lParam);
}

class EditSpy {
public:
    EditSpy() {
        // A class's procedure is changed through one of its windows; it holds for those made after.
        HWND edit = CreateWindowExW(0, L"Edit", L"", 0, 0, 0, 10, 10, nullptr, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
        editProcedure = reinterpret_cast<WNDPROC>(
            SetClassLongPtrW(edit, GCLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SpyOnEdit)));
        DestroyWindow(edit);
        charactersSeen = &seen;
    }
    ~EditSpy() {
        charactersSeen = nullptr;
        HWND edit = CreateWindowExW(0, L"Edit", L"", 0, 0, 0, 10, 10, nullptr, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
        SetClassLongPtrW(edit, GCLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProcedure));
        DestroyWindow(edit);
    }
    EditSpy(const EditSpy&) = delete;
    EditSpy& operator=(const EditSpy&) = delete;

    std::vector<WPARAM> seen;
};

} // namespace

// The calculator made again with its edits spied on.
class CalculatorEdits : public CalculatorWindow {
protected:
    CalculatorEdits() {
        driver.reset();
        form.reset();
        form = std::make_unique<TFpozmod>(application);
        driver = std::make_unique<Win32Driver>(*backend, *form);
        Show();
    }

    EditSpy spy; // made before the form is made again, gone after it
};

// Enter moves on, and the field it leaves never sees the carriage return: Windows' single-line
// edit would beep at it (Wine's is silent, so what the edit is given is looked at instead).
TEST_F(CalculatorEdits, EnterMovesOnAndTheFieldNeverSeesTheCarriageReturn) {
    ASSERT_EQ(driver->Focused(), "epod");
    driver->Type("12");
    driver->Key(VK_RETURN);
    EXPECT_EQ(driver->Focused(), "btnIzracunaj");
    EXPECT_EQ(spy.seen, (std::vector<WPARAM>{'1', '2'}));
}

TEST_F(CalculatorInput, TabAndShiftTabWalkTheEnabledFieldsAndNeverTypeATab) {
    const struct {
        bool classifiers;
        const char* start;
        int shift;
        const char* focused;
    } rows[] = {
        {false, "epod", forms::ssNone, "btnIzracunaj"}, // the disabled result fields are passed by
        {false, "btnIzracunaj", forms::ssNone, "rg[0]"},
        {false, "rg[0]", forms::ssNone, "epod"}, // the classifier fields are disabled
        {false, "epod", forms::ssShift, "rg[0]"},
        {true, "ebk", forms::ssNone, "eek"},
        {true, "efun", forms::ssNone, "btnIzracunaj"}, // wraps past the disabled epod
        {true, "ebk", forms::ssShift, "rg[1]"},        // the group's selected item
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.start) + (row.shift != 0 ? " Shift+Tab" : " Tab"));
        form->rg->SetItemIndex(row.classifiers ? 1 : 0);
        form->promospolja();
        form->FindControl(row.start)->SetFocus();
        driver->Pump();
        ASSERT_EQ(driver->Focused(), row.start);
        driver->Key(VK_TAB, row.shift);
        EXPECT_EQ(driver->Focused(), row.focused);
        EXPECT_EQ(driver->Text(row.start).find('\t'), std::string::npos);
    }
}

TEST_F(CalculatorInput, LeavingAClassifierFieldByKeyOrMouseRunsItsExitOnce) {
    ChooseClassifiers();
    driver->Type("7");
    driver->Key(VK_TAB);
    EXPECT_EQ(driver->Text("ebk"), "00007");
    EXPECT_EQ(driver->Focused(), "eek");
    driver->Type("42");
    driver->Click("Eiz");
    EXPECT_EQ(driver->Text("eek"), "420000");
    EXPECT_EQ(driver->Focused(), "Eiz");
}

TEST_F(CalculatorInput, TypingAndPastingStopAtTheFieldsLimit) {
    ChooseClassifiers();
    driver->Type("1234567");
    EXPECT_EQ(driver->Text("ebk"), "12345");
    driver->Key(VK_TAB);
    driver->Paste("98765432");
    EXPECT_EQ(driver->Text("eek"), "987654");
}

// Regression: an edit's own default limit of 32,767 characters cut a long paste.
TEST_F(CalculatorInput, AFieldWithoutALimitTakesALongPasteWhole) {
    const std::string text(100000, 'x');
    driver->Paste(text);
    EXPECT_EQ(driver->Text("epod").size(), text.size());
}

TEST_F(CalculatorInput, WhatTheProgramWritesIsNeverCutByALimit) {
    form->ebk->SetText("1234567890");
    EXPECT_EQ(driver->Text("ebk"), "1234567890");
    // ... and the limit still binds the user afterwards.
    ChooseClassifiers();
    driver->Type("123456");
    EXPECT_EQ(driver->Text("ebk"), "12345");
}

TEST_F(CalculatorInput, ADisabledFieldTakesNeitherTheFocusNorTheMouse) {
    driver->Type("ab");
    form->epb->SetText("11AB");
    driver->Click("epb");
    EXPECT_EQ(driver->Focused(), "epod");
    driver->Type("c");
    EXPECT_EQ(driver->Text("epod"), "abc");
    EXPECT_EQ(driver->Text("epb"), "11AB");
    EXPECT_FALSE(driver->Enabled("epb"));
    EXPECT_FALSE(driver->Enabled("ebk"));
    EXPECT_TRUE(driver->Enabled("epod"));
}

TEST_F(CalculatorInput, ASecondaryPressNeitherFocusesNorPressesAButton) {
    driver->Type("ab-12 c");
    driver->Click("btnIzracunaj", true);
    EXPECT_EQ(driver->Focused(), "epod");
    EXPECT_EQ(driver->Text("epb"), "");
    driver->Click("btnIzracunaj");
    EXPECT_EQ(driver->Text("epb"), "11AB12C");
    EXPECT_EQ(driver->Focused(), "epod"); // the click computed and sent the focus back
}

TEST_F(CalculatorInput, ArrowsInTheRadioGroupChooseTheModeAndTheMouseChoosesBack) {
    driver->Key(VK_TAB, forms::ssShift);
    ASSERT_EQ(driver->Focused(), "rg[0]");
    driver->Key(VK_RIGHT);
    EXPECT_EQ(SendMessageW(driver->Window("rg[1]"), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(driver->Window("rg[0]"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(driver->Focused(), "ebk");
    EXPECT_TRUE(driver->Enabled("ebk"));
    EXPECT_FALSE(driver->Enabled("epod"));
    driver->Click("rg[0]");
    EXPECT_EQ(SendMessageW(driver->Window("rg[0]"), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(driver->Focused(), "epod");
}

TEST_F(CalculatorInput, CharactersBeyondAsciiAndEscapeReachTheFieldAsTyped) {
    driver->Type("a\xC4\x8D\xF0\x9D\x84\x9E"); // a, c with caron, a character beyond 16 bits
    driver->Key(VK_ESCAPE);
    EXPECT_EQ(driver->Text("epod"), "a\xC4\x8D\xF0\x9D\x84\x9E");
    EXPECT_EQ(driver->Focused(), "epod");
}

// A character above the first plane comes as two WM_CHAR units, and the first waits for the
// second. A first half that something else follows is dropped, a second half alone is typed as
// it came, and neither is ever joined with a neighbour into a character no one typed.
TEST_F(CalculatorInput, HalvesOfACharacterJoinOnlyWhenTheyArePaired) {
    const struct {
        const char* what;
        std::wstring units;
        std::wstring typed;
    } rows[] = {
        {"a pair", L"\xD834\xDD1E", L"\xD834\xDD1E"},
        {"a first half, then a plain character, then a second half",
         L"\xD834"
         L"a\xDD1E",
         L"a\xDD1E"},
        {"a second half alone", L"\xDD1E", L"\xDD1E"},
        {"a plain character, then a second half", L"a\xDD1E", L"a\xDD1E"},
    };
    HWND field = driver->Window("epod");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SetWindowTextW(field, L"");
        for (const wchar_t unit : row.units) {
            SendMessageW(field, WM_CHAR, unit, 1);
        }
        wchar_t text[16] = {};
        GetWindowTextW(field, text, 16);
        EXPECT_EQ(std::wstring(text), row.typed);
    }
}

TEST_F(CalculatorInput, AnotherWindowTakingTheActivationRunsNoExitAndTheFocusComesBack) {
    ChooseClassifiers();
    driver->Type("12");
    HWND other = ActivateAnotherWindow();
    ASSERT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(driver->Text("ebk"), "12"); // no exit ran
    SetActiveWindow(Window());
    driver->Pump();
    EXPECT_EQ(driver->Focused(), "ebk");
    EXPECT_EQ(driver->Text("ebk"), "12");
    driver->Type("3");
    EXPECT_EQ(driver->Text("ebk"), "123");
    DestroyWindow(other);
}

// A focus the program gives while another window is active takes no activation from that one:
// the field left runs its exit at once, and the field asked for has the focus, its text
// selected, when the window is active again.
TEST_F(CalculatorInput, AFocusTheProgramGivesWhileAnotherWindowIsActiveWaitsForTheWindow) {
    ChooseClassifiers();
    driver->Type("7");
    driver->Key(VK_TAB);
    driver->Type("42");
    HWND other = ActivateAnotherWindow();
    ASSERT_EQ(GetActiveWindow(), other);
    form->Find<forms::TEdit>("ebk")->SetFocus();
    driver->Pump();
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(driver->Focused(), "");
    EXPECT_EQ(driver->Text("eek"), "420000");
    SetActiveWindow(Window());
    driver->Pump();
    EXPECT_EQ(driver->Focused(), "ebk");
    EXPECT_EQ(driver->Selection("ebk"), "0-5");
    EXPECT_EQ(driver->Text("eek"), "420000");
    DestroyWindow(other);
}

TEST_F(CalculatorInput, MinimisedAndRestoredTheFormKeepsItsFocusAndRunsNoExit) {
    ChooseClassifiers();
    driver->Type("12");
    SendMessageW(Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    driver->Pump();
    EXPECT_TRUE(IsIconic(backend->ApplicationHandle()));
    EXPECT_FALSE(IsWindowVisible(Window()));
    SendMessageW(backend->ApplicationHandle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    driver->Pump();
    EXPECT_TRUE(IsWindowVisible(Window()));
    EXPECT_EQ(GetActiveWindow(), Window());
    EXPECT_EQ(driver->Focused(), "ebk");
    EXPECT_EQ(driver->Text("ebk"), "12");
}

// Only the keyboard's and the program's ways into a field select its whole text: a click into
// the field puts the caret where the mouse points, above or below its line too. The field's
// border is no part of its text: a click there leaves the focus where it was.
TEST_F(CalculatorInput, AClickIntoAFieldPutsTheCaretThereAndOneOnItsBorderDoesNothing) {
    driver->Type("abcdef");
    HWND edit = driver->Window("epod");
    RECT window;
    GetWindowRect(edit, &window);
    const LONG width = window.right - window.left;
    const LONG height = window.bottom - window.top;
    // Where the edit draws its fourth character, in its window's terms.
    const LRESULT fourth = SendMessageW(edit, EM_POSFROMCHAR, 3, 0);
    POINT text{static_cast<short>(LOWORD(fourth)) + 1, static_cast<short>(HIWORD(fourth)) + 1};
    MapWindowPoints(edit, nullptr, &text, 1);
    const struct {
        const char* where;
        POINT offset; // from the field's outer top-left corner
        const char* focused;
        const char* selection;
    } rows[] = {
        {"at the fourth character", {text.x - window.left, text.y - window.top}, "epod", "3-3"},
        {"in the middle, past the text", {width / 2, height / 2}, "epod", "6-6"},
        {"above the line, inside the border", {width / 2, 3}, "epod", "6-6"},
        {"on the left border", {1, height / 2}, "btnIzracunaj", "0-6"},
        {"on the right border", {width - 2, height / 2}, "btnIzracunaj", "0-6"},
        {"on the top border", {width / 2, 0}, "btnIzracunaj", "0-6"},
        {"on the bottom border", {width / 2, height - 1}, "btnIzracunaj", "0-6"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        form->btnIzracunaj->SetFocus();
        form->epod->SetFocus(); // the whole text selected, as it is entered from the keyboard
        form->btnIzracunaj->SetFocus();
        driver->Pump();
        ASSERT_EQ(driver->Selection("epod"), "0-6");
        driver->ClickAt("epod", row.offset);
        EXPECT_EQ(driver->Focused(), row.focused);
        EXPECT_EQ(driver->Selection("epod"), row.selection);
    }
}
