// The application object: the title, the main form and its placement, the error box around
// handlers, and the binding of handlers by name.
#include "form_fixture.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

// Looks up its control in its own constructor, which works because the base class has already
// built the controls from the description by then. Find throws when the name is missing or belongs
// to another class.
class SmallForm : public forms::TForm {
public:
    explicit SmallForm(forms::TApplication& application) : TForm(application, TestFormDescription()) {
        first = Find<forms::TEdit>("first");
    }
    forms::TEdit* first;
};

// The directory and the extension are dropped and the capitals after the first letter lowered, so
// /opt/tools/REF.V2 gives Ref.
TEST(Application, TakesItsTitleFromTheProgramFile) {
    forms::TApplication application;
    auto fake = std::make_unique<FakeBackend>();
    fake->programFile = "/opt/tools/REF.V2";
    // Taken before the move, which leaves fake null; the application owns the backend from then
    // on.
    FakeBackend& backend = *fake;
    application.UseBackend(std::move(fake));
    EXPECT_EQ(application.Title(), "Ref");
    EXPECT_EQ(backend.title, "Ref");
}

TEST(Application, RunsTheFirstFormCreatedCentredOnTheDesktop) {
    forms::TApplication application;
    auto fake = std::make_unique<FakeBackend>();
    FakeBackend& backend = *fake;
    application.UseBackend(std::move(fake));
    SmallForm* main = nullptr;
    SmallForm* second = nullptr;
    application.CreateForm(main);
    application.CreateForm(second);
    EXPECT_EQ(application.MainForm(), main);
    EXPECT_EQ(main->first->Name(), "first");
    // Run releases the backend with the forms: look at it before.
    main->Show();
    // The fake screen is 1024 by 768 and the form 575 by 340: (1024 - 575) / 2 is 224 after
    // dropping the half, and (768 - 340) / 2 is 214.
    EXPECT_EQ(backend.shownAt, (forms::Point{224, 214}));
    EXPECT_EQ(application.Run(), 0);
    // The forms are gone once Run returns, so main and second must not be used from here on.
    EXPECT_EQ(application.MainForm(), nullptr);
}

TEST(Application, ShowsAnErrorEscapingAHandlerAndGoesOn) {
    FormFixture f;
    // The fixture has already handed over the backend with its default path, so the caption
    // expected below must come from the path as it stands when the error is shown.
    f.backend->programFile = "C:\\TOOLS\\POZMOD.EXE";
    f.buttonAction = [] { throw std::bad_alloc(); };
    f.StartAt("button");
    // The key still counts as taken although the handler threw.
    EXPECT_TRUE(f.form->KeyDown(forms::Key::Return, forms::ssNone));
    ASSERT_EQ(f.backend->errorBoxes.size(), 1U);
    EXPECT_EQ(f.backend->errorBoxes[0], "Pozmod: std::bad_alloc");
    f.buttonAction = nullptr;
    f.form->KeyDown(forms::Key::Return, forms::ssNone);
    f.form->KeyDown(forms::Key::Tab, forms::ssNone);
    EXPECT_EQ(f.Events(), "buttonClick buttonClick");
    EXPECT_EQ(f.Active(), "group[0]");
}

// An int has no what() to show, so a fixed text stands in. The caption keeps the small first
// letter of the file name pozmod.
TEST(Application, ReportsAnErrorOfNoStandardClassAsUnknown) {
    FormFixture f;
    EXPECT_FALSE(f.application.Guard([] { throw 42; }));
    ASSERT_EQ(f.backend->errorBoxes.size(), 1U);
    EXPECT_EQ(f.backend->errorBoxes[0], "pozmod: Unknown error");
}

// Here ShowErrorBox throws bad_alloc itself. Guard must hold that second error back too and only
// return false, and a later action that succeeds must still return true.
TEST(Application, GoesOnWhenEvenTheErrorBoxFails) {
    FormFixture f;
    f.backend->errorBoxFails = true;
    EXPECT_FALSE(f.application.Guard([] { throw std::runtime_error("first"); }));
    EXPECT_TRUE(f.application.Guard([] {}));
}

TEST(Handlers, ANameTheTableLacksOrAControlOfAnotherClassIsAnError) {
    FormFixture f;
    // The description also names handlers such as formActivate and firstExit, which this table
    // lacks.
    EXPECT_THROW(f.form->BindHandlers({{{"buttonClick", [](forms::TObject*) {}}}, {}}),
                 forms::EInvalidOperation);
    EXPECT_THROW(f.form->Find<forms::TEdit>("nosuch"), forms::EInvalidOperation);
    EXPECT_THROW(f.form->Find<forms::TEdit>("button"), forms::EInvalidOperation);
    EXPECT_NE(f.form->Find<forms::TButton>("button"), nullptr);
}

TEST(Handlers, AnEventTheControlDoesNotHaveIsAnError) {
    forms::FormDescription description = TestFormDescription();
    description.controls[1].onClick = "buttonClick"; // an edit has no click event
    forms::TApplication application;
    application.UseBackend(std::make_unique<FakeBackend>());
    forms::TForm form(application, description);
    EXPECT_THROW(form.BindHandlers({{{"buttonClick", [](forms::TObject*) {}}}, {}}),
                 forms::EInvalidOperation);
}

// Controls are looked up by name, so the constructor already refuses a duplicate, before any
// handler is bound.
TEST(Handlers, TwoControlsOfOneNameAreAnError) {
    forms::FormDescription description = TestFormDescription();
    description.controls.push_back(description.controls[1]);
    forms::TApplication application;
    application.UseBackend(std::make_unique<FakeBackend>());
    EXPECT_THROW(forms::TForm(application, description), forms::EInvalidOperation);
}

} // namespace
