// A small form of its own, whose button counts its clicks and may fail, and whose key preview
// may replace characters: one click per press, whatever presses it; a failure shown in the
// standard error box while the form goes on; what the preview makes of a character typed.
#include "application.h"
#include "win32_backend.h"
#include "win32_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A small form in the calculator's font, its controls still to be described.
forms::FormDescription SmallFormDescription(const char* className, const char* caption) {
    forms::FormDescription f;
    f.className = className;
    f.caption = caption;
    f.width = 300;
    f.height = 160;
    f.fontName = "MS Sans Serif";
    f.fontHeight = -13;
    return f;
}

forms::FormDescription ButtonFormDescription() {
    forms::FormDescription f = SmallFormDescription("TButtonForm", "Buttons");
    f.keyPreview = true;
    f.onKeyPress = "preview";
    f.controls = {
        {.name = "entry",
         .kind = forms::ControlKind::Edit,
         .left = 8,
         .top = 8,
         .width = 120,
         .height = 24,
         .tabOrder = 0},
        {.name = "button",
         .kind = forms::ControlKind::Button,
         .left = 8,
         .top = 40,
         .width = 89,
         .height = 33,
         .text = "Press",
         .tabOrder = 1,
         .onClick = "buttonClick"},
    };
    return f;
}

// What the error box showed, read by a timer that the box's own message loop runs, which then
// closes the box as a user would.
struct SeenBox {
    std::wstring caption;
    std::wstring text;
    bool errorIcon = false;
    HWND owner = nullptr;
    bool ownerDisabled = false; // the box is modal to its owner
};
std::vector<SeenBox> seenBoxes;

BOOL CALLBACK CloseBox(HWND window, LPARAM) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring(className) != L"#32770" || !IsWindowVisible(window)) {
        return TRUE;
    }
    SeenBox box;
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    box.caption = text;
    GetDlgItemTextW(window, 0xFFFF, text, 256);
    box.text = text;
    // The box's icon: Windows' own error icon.
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        box.errorIcon = box.errorIcon || (icon != nullptr && icon == LoadIconW(nullptr, IDI_ERROR));
    }
    box.owner = GetWindow(window, GW_OWNER);
    box.ownerDisabled = box.owner != nullptr && IsWindowEnabled(box.owner) == FALSE;
    seenBoxes.push_back(box);
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK LookForBox(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), &CloseBox, 0);
}

class ButtonForm : public ::testing::Test {
protected:
    ButtonForm() {
        auto owned = std::make_unique<forms::win32::Win32Backend>();
        backend = owned.get();
        application.UseBackend(std::move(owned));
        form = std::make_unique<forms::TForm>(application, ButtonFormDescription());
        form->BindHandlers({{{"buttonClick",
                              [this](forms::TObject*) {
                                  ++clicks;
                                  if (fail) {
                                      throw std::runtime_error("Nothing to compute");
                                  }
                              }}},
                            {{"preview", [this](forms::TObject*, char32_t& key) {
                                  const auto it = replacements.find(key);
                                  if (it != replacements.end()) {
                                      key = it->second;
                                  }
                              }}}});
        driver = std::make_unique<Win32Driver>(*backend, *form);
        backend->SetStartRequest(SW_SHOWNORMAL);
        form->Show();
        Win32Driver::Pump();
        seenBoxes.clear();
    }
    ~ButtonForm() override {
        driver.reset();
        form.reset();
    }

    forms::TApplication application;
    forms::win32::Win32Backend* backend = nullptr;
    std::unique_ptr<forms::TForm> form;
    std::unique_ptr<Win32Driver> driver;
    int clicks = 0;
    bool fail = false;
    std::map<char32_t, char32_t> replacements; // what the key preview makes of a typed character
};

} // namespace

// Regression guard: the button's own click on a key must not come on top of the form's.
TEST_F(ButtonForm, EachWayOfPressingTheButtonClicksItOnce) {
    const struct {
        const char* way;
        std::function<void(Win32Driver&)> press;
    } rows[] = {
        {"Enter", [](Win32Driver& d) { d.Key(VK_RETURN); }},
        {"space", [](Win32Driver& d) { d.Key(VK_SPACE); }},
        {"mouse", [](Win32Driver& d) { d.Click("button"); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.way);
        form->FindControl("button")->SetFocus();
        Win32Driver::Pump();
        ASSERT_EQ(driver->Focused(), "button");
        clicks = 0;
        row.press(*driver);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(ButtonForm, AFailingHandlerShowsTheErrorBoxAndTheFormGoesOn) {
    fail = true;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &LookForBox);
    driver->Click("button");
    KillTimer(nullptr, timer);
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].caption, L"forms_win32_tests");
    EXPECT_EQ(seenBoxes[0].text, L"Nothing to compute");
    EXPECT_TRUE(seenBoxes[0].errorIcon);
    // The form has its activation and focus back, and takes input as before.
    EXPECT_EQ(GetActiveWindow(), backend->WindowOf(*form));
    EXPECT_EQ(driver->Focused(), "button");
    driver->Key(VK_TAB);
    driver->Type("go on");
    EXPECT_EQ(driver->Text("entry"), "go on");
}

// Another program in front (here a window the form does not know), a failure still shows its box
// owned by the form and modal to it.
TEST_F(ButtonForm, TheErrorBoxIsOwnedByTheFormWhenAnotherWindowIsInFront) {
    fail = true;
    HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(other);
    SetActiveWindow(other);
    Win32Driver::Pump();
    ASSERT_EQ(GetActiveWindow(), other);
    HWND button = driver->Window("button");
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &LookForBox);
    // The click as the button reports it, without the mouse activating the form first.
    SendMessageW(backend->WindowOf(*form), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    KillTimer(nullptr, timer);
    DestroyWindow(other);
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].owner, backend->WindowOf(*form));
    EXPECT_TRUE(seenBoxes[0].ownerDisabled);
}

TEST_F(ButtonForm, TheKeyPreviewReplacesOrSwallowsACharacterBeforeTheFieldSeesIt) {
    replacements = {{U'a', U'b'}, {U'x', 0}, {U'z', U'\U0001D11E'}, {U'\u010D', U'c'}};
    ASSERT_EQ(driver->Focused(), "entry");
    driver->Type("axyz\xC4\x8D");
    EXPECT_EQ(driver->Text("entry"), "by\xF0\x9D\x84\x9E"
                                     "c");
}

namespace {

// An entry and two fields that show results: described as disabled, each a read-only window that
// hands any focus it is given back.
forms::FormDescription ResultsFormDescription() {
    forms::FormDescription f = SmallFormDescription("TResultsForm", "Results");
    const auto edit = [](const char* name, int top, bool enabled, int tabOrder) {
        return forms::ControlDescription{.name = name,
                                         .kind = forms::ControlKind::Edit,
                                         .left = 8,
                                         .top = top,
                                         .width = 120,
                                         .height = 24,
                                         .enabled = enabled,
                                         .tabOrder = tabOrder};
    };
    f.controls = {edit("entry", 8, true, 0), edit("first", 40, false, 1), edit("second", 72, false, 2)};
    return f;
}

} // namespace

// A result field that held the focus as it was disabled, and another one given the focus from it
// (as an accessibility tool may): they do not hand it to and fro, and neither keeps it.
TEST(ResultFields, AFocusHandedFromOneToAnotherStopsAtTheirForm) {
    forms::TApplication application;
    auto owned = std::make_unique<forms::win32::Win32Backend>();
    forms::win32::Win32Backend& backend = *owned;
    application.UseBackend(std::move(owned));
    forms::TForm form(application, ResultsFormDescription());
    Win32Driver driver(backend, form);
    backend.SetStartRequest(SW_SHOWNORMAL);
    form.Show();
    Win32Driver::Pump();
    forms::TControl& first = *form.FindControl("first");
    first.SetEnabled(true);
    first.SetFocus();
    Win32Driver::Pump();
    ASSERT_EQ(driver.Focused(), "first");
    first.SetEnabled(false);
    SetFocus(driver.Window("second"));
    Win32Driver::Pump();
    EXPECT_EQ(GetFocus(), backend.WindowOf(form));
}
