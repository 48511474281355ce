// The calculator window's own key handler on a backend without a toolkit: Enter moves on from
// every control it reaches, and the character is replaced by nothing first, so that the control
// left never receives the carriage return (a native edit would beep at it, a button or item
// could take it for a press). Every other character passes unchanged.
#include "Upozmod.h"
#include "fake_backend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Calculator {
    Calculator() {
        auto fake = std::make_unique<FakeBackend>();
        backend = fake.get();
        application.UseBackend(std::move(fake));
        form = std::make_unique<TFpozmod>(application);
        backend->Activate(*form); // the mode set-up of the first activation
    }
    std::string Active() const {
        return form->ActiveControl() == nullptr ? "" : form->ActiveControl()->Name();
    }

    forms::TApplication application;
    FakeBackend* backend = nullptr;
    std::unique_ptr<TFpozmod> form;
};

TEST(CalculatorKeys, EnterIsReplacedByNothingAndMovesOn) {
    const struct {
        bool classifiers;
        const char* from;
        const char* to;
    } cases[] = {
        {false, "epod", "btnIzracunaj"}, {false, "btnIzracunaj", "rg[0]"}, // Shift+Enter on the button
        {false, "rg[0]", "epod"},        {true, "ebk", "eek"},
        {true, "efun", "btnIzracunaj"},  {true, "rg[1]", "ebk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        Calculator calc;
        if (c.classifiers) {
            calc.form->RadioClicked(*calc.form->rg->Buttons()[1]);
        }
        calc.backend->MoveFocusItself(*calc.form->FindControl(c.from));
        char32_t key = 13;
        calc.form->KeyPress(key);
        EXPECT_EQ(key, 0U);
        EXPECT_EQ(calc.Active(), c.to);
    }
}

TEST(CalculatorKeys, EveryOtherCharacterReachesTheControlUnchanged) {
    // The line feed of Ctrl+Enter among them: only the carriage return moves on.
    for (const char32_t typed : {U'a', U'7', U' ', U'\n', U'\x1B', U'\u010D'}) {
        SCOPED_TRACE(static_cast<unsigned>(typed));
        Calculator calc;
        char32_t key = typed;
        calc.form->KeyPress(key);
        EXPECT_EQ(key, typed);
        EXPECT_EQ(calc.Active(), "epod");
    }
}

} // namespace
