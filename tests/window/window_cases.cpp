/*
 * Builds the table of window cases as plain data: nothing here touches a window. Small factories
 * turn one user action or one expectation into a Step, and the case builders string these steps
 * into named roads, often through Join and ToClassifiers. WindowCases gathers the builders' output
 * once and hands out the same vector afterwards. The order of steps carries meaning, because an
 * expectation speaks of the window as the actions before it left it. Most expected values are
 * written out by hand, while places and captions of the laid-out controls come from the layout
 * table.
 */
#include "window_cases.h"

#include "calculator_layout.h"

#include <algorithm>

namespace window_test {

namespace {

using Op = Step::Op;

// The user's actions.
Step Type(std::string text) {
    // Designated initialisers name just the members an operation uses; the others keep Step's
    // defaults, so a new member of Step needs a sensible default there.
    return {.op = Op::Type, .text = std::move(text)};
}
Step Press(Keystroke key) {
    return {.op = Op::Press, .key = key};
}
Step TabTo(std::string control) {
    return {.op = Op::TabTo, .control = std::move(control)};
}
// The button defaults to the primary one, so a case names a button just where the difference
// matters.
Step Click(std::string control, MouseButton button = MouseButton::Primary) {
    return {.op = Op::Click, .control = std::move(control), .button = button};
}
// Pressing and releasing are separate steps so that a case can check the window between them, or
// release over another control than the one pressed.
Step MouseDown(std::string control) {
    return {.op = Op::MouseDown, .control = std::move(control)};
}
Step MouseUp(std::string control) {
    return {.op = Op::MouseUp, .control = std::move(control)};
}
Step Clipboard(std::string text) {
    return {.op = Op::Clipboard, .text = std::move(text)};
}
Step Deactivate() {
    return {.op = Op::Deactivate};
}

// What the window shows.
Step Text(std::string control, std::string text) {
    return {.op = Op::Text, .control = std::move(control), .text = std::move(text)};
}
Step Focus(std::string control) {
    return {.op = Op::Focus, .control = std::move(control)};
}
// An empty text expects that nothing is selected, as the case of a click into a field uses it.
Step Selected(std::string text) {
    return {.op = Op::Selected, .text = std::move(text)};
}
Step Enabled(std::string control, bool enabled = true) {
    return {.op = Op::Enabled, .control = std::move(control), .flag = enabled};
}
// The item's name travels in the control member and the expected state in flag, which Enabled uses
// in the same way.
Step Checked(std::string item, bool checked = true) {
    return {.op = Op::Checked, .control = std::move(item), .flag = checked};
}
Step Open() {
    return {.op = Op::Open};
}
Step Geometry(std::string control, Rect rect) {
    return {.op = Op::Geometry, .control = std::move(control), .rect = rect};
}
// Width and height are zero as fillers, since this operation compares the top-left corner alone.
Step Place(std::string control, int left, int top) {
    return {.op = Op::Place, .control = std::move(control), .rect = {left, top, 0, 0}};
}
// The expected accessible name travels in text, the member that also holds a control's visible
// text for Text.
Step Accessible(std::string control, std::string name) {
    return {.op = Op::Accessible, .control = std::move(control), .text = std::move(name)};
}
// Must stand before the LooksOther of the same control, which compares against the look remembered
// here.
Step Look(std::string control) {
    return {.op = Op::Look, .control = std::move(control)};
}
Step LooksOther(std::string control) {
    return {.op = Op::LooksOther, .control = std::move(control)};
}

// The order matters: it is the order in which Tab visits the fields and in which their digits
// follow one another in the result. The road lambda below matches its expected values to these
// names by index.
const std::vector<std::string> kClassifiers = {"ebk", "eek", "epek", "Eiz", "efun"};

// Appends the parts in the order given, which is the order the steps run in. The steps are copied,
// because the elements of an initializer_list are const and cannot be moved from.
std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> steps;
    for (const std::vector<Step>& part : parts) {
        steps.insert(steps.end(), part.begin(), part.end());
    }
    return steps;
}

// Switches a new window to classifier mode and checks that the focus has landed in ebk, so a case
// that begins with this can type into ebk at once.
std::vector<Step> ToClassifiers() {
    return {Click("rg[1]"), Focus("ebk")};
}

std::vector<Case> ComputeCases() {
    std::vector<Case> cases;
    // The first Enter just moves to the button: epod still reads "ab-12 c" and epb is empty. The
    // second one computes, writes the cleaned "AB12C" back and puts 11 before it in epb.
    cases.push_back({"The typical road with Enter alone computes and selects the cleaned entry",
                     {Type("ab-12 c"), Press(Keystroke::Return), Focus("btnIzracunaj"),
                      Text("epod", "ab-12 c"), Text("epb", ""), Press(Keystroke::Return),
                      Text("epod", "AB12C"), Text("epb", "11AB12C"), Focus("epod"), Selected("AB12C")}});
    // The result is a two-digit control number followed by the cleaned entry. The numbers agree
    // with 98 minus the remainder of the entry times 100 divided by 97, with A counted as 10, B as
    // 11 and so on. For 12345, 1234500 leaves 78, which gives 20. For 32, 3200 leaves 96, which
    // gives 2, written as "02". An empty entry counts as zero and gives 98.
    const struct {
        const char* name;
        const char* typed;
        const char* cleaned;
        const char* result;
    } ordinary[] = {
        {"empty data gives 98", "", "", "98"},
        {"digits only", "12345", "12345", "2012345"},
        {"letters are upper-cased and kept", "ab-12 c", "AB12C", "11AB12C"},
        {"accented letters are dropped, not stripped of their accents", "čevap 1", "EVAP1", "75EVAP1"},
        {"non-Latin letters are dropped", "Ж9ш", "9", "719"},
        {"punctuation alone gives 98", "-/ .,;", "", "98"},
        {"remainder 96 keeps the leading zero", "32", "32", "0232"},
    };
    // These compute by a click, so the mouse road is covered beside the Enter road of the first
    // case.
    for (const auto& c : ordinary) {
        cases.push_back({std::string("Ordinary compute: ") + c.name,
                         {Type(c.typed), Click("btnIzracunaj"), Text("epod", c.cleaned),
                          Text("epb", c.result), Focus("epod")}});
    }
    // The first pair of Enters moves to the button and computes, which brings the focus back to
    // epod; the second pair repeats that on the cleaned entry. Cleaning must therefore leave
    // already cleaned text unchanged.
    cases.push_back({"Computing twice gives the same result",
                     {Type("Poziv 2024"), Press(Keystroke::Return), Press(Keystroke::Return),
                      Text("epb", "04POZIV2024"), Press(Keystroke::Return), Press(Keystroke::Return),
                      Text("epod", "POZIV2024"), Text("epb", "04POZIV2024")}});
    // The compute leaves the cleaned entry selected, so "x" replaces "12345" instead of being
    // added to it. The old result stays in epb although it no longer belongs to the entry.
    cases.push_back(
        {"Editing after a compute keeps the result until the next one",
         {Type("12345"), Click("btnIzracunaj"), Type("x"), Text("epod", "x"), Text("epb", "2012345")}});
    // The selection is essential here: "00001" already fills the five places of ebk, so without it
    // the "7" would have no room.
    cases.push_back({"Typing after a classifier compute replaces the whole first field",
                     Join({ToClassifiers(),
                           {Type("1"), Press(Keystroke::Return), Focus("eek"), Click("btnIzracunaj"),
                            Focus("ebk"), Selected("00001"), Type("7"), Text("ebk", "7")}})});
    // A mebibyte of a reference text written over and over: 65,536 times 16 characters, cleaned
    // to 65,536 times "POZIV2024ABC", whose control number is 22 (worked out apart from the
    // program).
    std::string entry;
    // Built in step with entry, so that both hold the same number of repeats: 1,048,576 characters
    // go in and 786,432 remain after cleaning.
    std::string cleaned;
    for (int i = 0; i < 65536; ++i) {
        entry += "Poziv 2024-ab/c ";
        cleaned += "POZIV2024ABC";
    }
    // The whole entry, punctuation and trailing space included, must be in epod before the
    // compute. A limit on the field's length would show at that first check rather than as a wrong
    // control number.
    cases.push_back({"A pasted entry of a mebibyte is kept whole and computed",
                     {Clipboard(entry), Press(Keystroke::Paste), Text("epod", entry),
                      Press(Keystroke::Return), Focus("btnIzracunaj"), Press(Keystroke::Return),
                      Text("epod", cleaned), Text("epb", "22" + cleaned), Focus("epod")}});
    return cases;
}

std::vector<Case> StartAndFocusCases() {
    std::vector<Case> cases;
    // The steps run on an untouched window, so these are the starting values that the other cases
    // build on: focus in epod, rg[0] selected, and 97 in Edit1.
    std::vector<Step> start = {Focus("epod"),   Checked("rg[0]"), Checked("rg[1]", false),
                               Enabled("epod"), Text("epb", ""),  Text("Edit1", "97")};
    for (const std::string& name : kClassifiers) {
        start.push_back(Enabled(name, false));
        start.push_back(Text(name, ""));
    }
    cases.push_back({"The window starts in ordinary mode with empty fields", start});

    // The list begins and ends with the same control, so a walk along it also proves that the
    // focus wraps around. The radio group is one stop, at its selected item: rg[0] here and rg[1]
    // in classifier mode.
    const std::vector<std::string> ordinary = {"epod", "btnIzracunaj", "rg[0]", "epod"};
    const std::vector<std::string> classifier = {"ebk",  "eek",          "epek",  "Eiz",
                                                 "efun", "btnIzracunaj", "rg[1]", "ebk"};
    // Turns a list of stops into steps: reach the first stop, then press the key once for each
    // further stop and check where the focus went. Four names thus give three presses. The list
    // must not be empty, because front() is read unconditionally.
    const auto walk = [](bool classifiers, std::vector<std::string> order, Keystroke key) {
        std::vector<Step> steps = classifiers ? ToClassifiers() : std::vector<Step>{};
        steps.push_back(TabTo(order.front()));
        for (std::size_t i = 1; i < order.size(); ++i) {
            steps.push_back(Press(key));
            steps.push_back(Focus(order[i]));
        }
        steps.push_back(Text("epb", "")); // nothing computed on the way
        return steps;
    };
    // Takes the list by value, so the caller's list keeps its order for the later walks. As both
    // ends name the same control, the reversed walk starts from the same place.
    const auto reversed = [](std::vector<std::string> order) {
        std::reverse(order.begin(), order.end());
        return order;
    };
    cases.push_back({"Tab walks the ordinary mode's controls", walk(false, ordinary, Keystroke::Tab)});
    cases.push_back({"Shift+Tab walks the ordinary mode's controls backwards",
                     walk(false, reversed(ordinary), Keystroke::ShiftTab)});
    cases.push_back({"Tab walks the classifier mode's controls", walk(true, classifier, Keystroke::Tab)});
    cases.push_back({"Shift+Tab walks the classifier mode's controls backwards",
                     walk(true, reversed(classifier), Keystroke::ShiftTab)});
    // Enter walks like Tab except on the button, where it computes; Shift+Enter walks there too.
    cases.push_back(
        {"Shift+Enter walks the ordinary mode's controls", walk(false, ordinary, Keystroke::ShiftReturn)});
    cases.push_back(
        {"Shift+Enter walks the classifier mode's controls", walk(true, classifier, Keystroke::ShiftReturn)});

    // Shift+Tab from epod wraps to the selected item. The "12" must survive the Enter there, since
    // confirming the item already selected is no change of mode and clears nothing.
    cases.push_back({"Enter on the selected item moves to the data field",
                     {Type("12"), Press(Keystroke::ShiftTab), Focus("rg[0]"), Press(Keystroke::Return),
                      Focus("epod"), Checked("rg[0]"), Text("epod", "12")}});
    // The text reads "00012" because Shift+Tab left ebk and so filled it; that the value is still
    // there shows that Enter on the selected item cleared nothing.
    cases.push_back({"Enter on the selected item moves to the first classifier field",
                     Join({ToClassifiers(),
                           {Type("12"), Press(Keystroke::ShiftTab), Focus("rg[1]"), Press(Keystroke::Return),
                            Focus("ebk"), Checked("rg[1]"), Text("ebk", "00012")}})});
    // With Ctrl, Enter types a line feed, and with Alt no character at all: only the carriage
    // return of Enter and Shift+Enter walks on, so these chords leave the focus where it is.
    cases.push_back(
        {"Ctrl+Enter and Alt+Enter on the button compute nothing and stay there",
         {Type("12345"), Press(Keystroke::Return), Focus("btnIzracunaj"), Press(Keystroke::CtrlReturn),
          Focus("btnIzracunaj"), Text("epb", ""), Press(Keystroke::AltReturn), Focus("btnIzracunaj"),
          Text("epb", ""), Text("epod", "12345")}});
    // Leaving ebk would turn "7" into "00007", so the unchanged "7" shows both that no exit ran
    // and that the chord added no character.
    cases.push_back({"Ctrl+Enter and Alt+Enter in a classifier field leave it as typed",
                     Join({ToClassifiers(),
                           {Type("7"), Press(Keystroke::CtrlReturn), Focus("ebk"), Text("ebk", "7"),
                            Press(Keystroke::AltReturn), Focus("ebk"), Text("ebk", "7"), Text("epb", "")}})});
    // The press alone already takes the focus to the button. The compute belongs to the release
    // over the button, so epb must stay empty when the release falls on Label1.
    cases.push_back({"A press on the button released outside it does not click",
                     {Type("12345"), MouseDown("btnIzracunaj"), Focus("btnIzracunaj"), MouseUp("Label1"),
                      Text("epb", ""), Text("epod", "12345"), Focus("btnIzracunaj")}});
    cases.push_back(
        {"Shift+Enter on the button moves on without computing",
         {Type("12345"), Press(Keystroke::Return), Focus("btnIzracunaj"), Press(Keystroke::ShiftReturn),
          Focus("rg[0]"), Text("epb", ""), Text("epod", "12345")}});
    // Down goes on to rg[0], two Tabs lead through epod back to the button, and Up goes back to
    // epod. The empty epb at the end shows that no arrow pressed the button.
    cases.push_back({"The arrows on the button walk on as Tab and Shift+Tab do",
                     {Type("12"), Press(Keystroke::Tab), Focus("btnIzracunaj"), Press(Keystroke::Down),
                      Focus("rg[0]"), Press(Keystroke::Tab), Press(Keystroke::Tab), Focus("btnIzracunaj"),
                      Press(Keystroke::Up), Focus("epod"), Text("epod", "12"), Text("epb", "")}});
    cases.push_back({"Escape changes nothing and closes nothing",
                     {Type("ab"), Press(Keystroke::Escape), Text("epod", "ab"), Focus("epod"), Open(),
                      Press(Keystroke::Return), Press(Keystroke::Escape), Focus("btnIzracunaj"),
                      Text("epb", ""), Open()}});
    // Only Enter, Tab and the program's own moves select a field's whole text.
    cases.push_back({"A click into a field puts the caret there and selects nothing",
                     {Type("abc"), Press(Keystroke::Return), Focus("btnIzracunaj"), Click("epod"),
                      Focus("epod"), Selected(""), Text("epod", "abc")}});
    cases.push_back({"The result fields never take the focus",
                     {Type("1"), Click("epb"), Focus("epod"), Enabled("epb", false), Click("Edit1"),
                      Focus("epod"), Enabled("Edit1", false)}});
    // Whatever the button, a press on a result field leaves the focus where it was, so the field
    // the user is in runs no exit: eek keeps its unfilled "42".
    const struct {
        const char* name;
        MouseButton button;
    } buttons[] = {{"secondary", MouseButton::Secondary},
                   {"middle", MouseButton::Middle},
                   {"primary", MouseButton::Primary}};
    // Three buttons in two modes give six cases. Both result fields are pressed twice in turn, so
    // a press that goes wrong just after another one is caught as well.
    for (const auto& b : buttons) {
        for (const bool classifiers : {false, true}) {
            const std::string field = classifiers ? "eek" : "epod";
            std::vector<Step> steps = classifiers ? ToClassifiers() : std::vector<Step>{};
            // In ordinary mode epod has the focus from the start; in classifier mode this tabs on
            // from ebk to eek, which is why ebk is expected to be filled below.
            steps.push_back(TabTo(field));
            steps.push_back(Type("42"));
            for (const char* result : {"epb", "Edit1", "epb", "Edit1"}) {
                steps.push_back(Click(result, b.button));
                steps.push_back(Focus(field));
            }
            // An exit from eek would have made this "420000", so the raw "42" is the proof that
            // none ran.
            steps.push_back(Text(field, "42"));
            steps.push_back(Text("epb", ""));
            steps.push_back(Text("Edit1", "97"));
            if (classifiers) {
                steps.push_back(Text("ebk", "00000")); // left by Tab before the presses
            }
            cases.push_back({std::string("A ") + b.name + " press on a result field in " +
                                 (classifiers ? "classifier" : "ordinary") +
                                 " mode moves no focus and runs no exit",
                             steps});
        }
    }
    return cases;
}

std::vector<Case> ClassifierCases() {
    std::vector<Case> cases;
    // Characters other than digits are dropped, then zeros fill the field to its width. The codes
    // are filled on the left, as "9-9" becomes "099" in efun, but eek is filled on the right, as
    // "4231" becomes "423100". An empty field becomes all zeros.
    const struct {
        const char* field;
        const char* typed;
        const char* normalised;
    } leaving[] = {
        {"ebk", "", "00000"},  {"ebk", "1 2", "00012"}, {"ebk", "12345", "12345"}, {"eek", "4231", "423100"},
        {"eek", "", "000000"}, {"epek", "a5", "05"},    {"epek", "7", "07"},       {"Eiz", "x", "00"},
        {"efun", "7", "007"},  {"efun", "9-9", "099"},
    };
    // An entry holds just the steps that take the focus out of the field, so the check of the
    // normalised text can follow at once.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } ways[] = {
        {"Enter", {Press(Keystroke::Return)}},
        {"Tab", {Press(Keystroke::Tab)}},
        {"Shift+Tab", {Press(Keystroke::ShiftTab)}},
        // The button takes the focus as the mouse goes down, so the field is normalised before
        // the compute runs.
        {"a click on the button", {MouseDown("btnIzracunaj")}},
    };
    for (const auto& c : leaving) {
        for (const auto& way : ways) {
            // Typing follows TabTo because the field must have the focus first. Ten rows and four
            // ways give forty cases.
            std::vector<Step> steps = Join({ToClassifiers(), {TabTo(c.field), Type(c.typed)}, way.steps});
            steps.push_back(Text(c.field, c.normalised));
            // The mouse road is told apart by its first step. Its button is still down at the
            // first check, so that check sees the work of the exit alone; the release then
            // computes, and the second check shows that this leaves the field as it was.
            if (way.steps.front().op == Step::Op::MouseDown) {
                steps.push_back(MouseUp("btnIzracunaj"));
                steps.push_back(Text(c.field, c.normalised));
            }
            // Field, typed text and way together keep the name unique, also once the test name has
            // dropped everything but letters and digits.
            cases.push_back(
                {std::string(c.field) + " holding '" + c.typed + "' is normalised when left by " + way.name,
                 steps});
        }
    }

    // Types a text and presses Enter for each entry, starting in ebk. It needs five typed texts,
    // because five Enters lead from ebk to the button, and at least five normalised ones, because
    // they are read by the index of kClassifiers.
    const auto road = [](std::vector<std::string> typed, std::vector<std::string> normalised,
                         std::string result) {
        std::vector<Step> steps = ToClassifiers();
        for (const std::string& text : typed) {
            steps.push_back(Type(text));
            steps.push_back(Press(Keystroke::Return));
        }
        steps.push_back(Focus("btnIzracunaj"));
        steps.push_back(Press(Keystroke::Return));
        for (std::size_t i = 0; i < kClassifiers.size(); ++i) {
            steps.push_back(Text(kClassifiers[i], normalised[i]));
        }
        steps.push_back(Text("epb", result));
        // A compute in classifier mode returns to ebk and selects it, as the one in ordinary mode
        // does with epod.
        steps.push_back(Focus("ebk"));
        steps.push_back(Selected(normalised.front()));
        return steps;
    };
    // The result is 69 followed by 00001, 423100, 01, 01 and 001 joined without separators,
    // eighteen digits after the control number.
    cases.push_back(
        {"The classifier road with Enter alone fills short codes",
         road({"1", "4231", "1", "1", "1"}, {"00001", "423100", "01", "01", "001"}, "69000014231000101001")});
    cases.push_back(
        {"The classifier road with every field empty gives zeros",
         road({"", "", "", "", ""}, {"00000", "000000", "00", "00", "000"}, "98000000000000000000")});
    // Guards the compute's own normalisation of every field: eek to efun were never visited, so
    // no exit filled them.
    cases.push_back({"A compute fills the classifier fields the user never visited",
                     Join({ToClassifiers(),
                           {Type("1"), Click("btnIzracunaj"), Text("ebk", "00001"), Text("eek", "000000"),
                            Text("epek", "00"), Text("Eiz", "00"), Text("efun", "000"),
                            Text("epb", "53000010000000000000")}})});

    // These widths equal the lengths of the normalised texts above and have to change together
    // with them.
    const struct {
        const char* field;
        int width;
    } widths[] = {{"ebk", 5}, {"eek", 6}, {"epek", 2}, {"Eiz", 2}, {"efun", 3}};
    for (const auto& w : widths) {
        // Gives the part of the text that fits: for ebk, "123456789" becomes "12345". It holds w
        // by reference, which is fine because it is used up within this round of the loop.
        const auto cut = [&](const std::string& text) {
            return text.substr(0, static_cast<std::size_t>(w.width));
        };
        // Going out by Shift+Tab and back by Tab selects the field's text, so the paste replaces
        // it instead of meeting a full field. The clipboard runs the digits the other way round,
        // which tells the pasted text from the typed one.
        cases.push_back(
            {std::string(w.field) + " refuses typed and pasted characters beyond " + std::to_string(w.width),
             Join({ToClassifiers(),
                   {TabTo(w.field), Type("123456789"), Text(w.field, cut("123456789")),
                    Press(Keystroke::ShiftTab), Press(Keystroke::Tab), Clipboard("987654321"),
                    Press(Keystroke::Paste), Text(w.field, cut("987654321"))}})});
    }
    return cases;
}

std::vector<Case> ModeAndActivationCases() {
    std::vector<Case> cases;
    // Runs after ToClassifiers, so "42" goes into ebk, Enter moves to eek, and "7" goes there.
    // Both fields hold something when the click on rg[0] has to clear them.
    std::vector<Step> back = {Type("42"), Press(Keystroke::Return), Type("7"),
                              // eek is normalised as it loses the focus, then cleared.
                              Click("rg[0]")};
    for (const std::string& name : kClassifiers) {
        back.push_back(Text(name, ""));
        back.push_back(Enabled(name, false));
    }
    // Changes the mode in both directions, with something to lose each time: first an entry and
    // its result, then two classifier fields. Edit1 keeps its 97 throughout.
    cases.push_back({"A change of mode clears every entry and the result",
                     Join({{Type("12345"), Click("btnIzracunaj"), Text("epb", "2012345")},
                           ToClassifiers(),
                           {Text("epod", ""), Text("epb", ""), Enabled("epod", false)},
                           back,
                           {Text("Edit1", "97"), Focus("epod"), Enabled("epod")}})});
    // A click on the item not selected moves on to the first field of its mode, as ToClassifiers
    // shows; here the item is already selected, so the focus stays on rg[1] and the values remain.
    cases.push_back({"Clicking the selected item clears nothing",
                     Join({ToClassifiers(),
                           {Type("1"), Click("btnIzracunaj"), Text("epb", "53000010000000000000"),
                            Press(Keystroke::Tab), Type("42"), Click("rg[1]"),
                            // eek is normalised as on any move of the focus.
                            Text("eek", "420000"), Text("ebk", "00001"), Text("epb", "53000010000000000000"),
                            Focus("rg[1]")}})});
    // The raw "42" is the sign that no exit ran on deactivation. The Enter afterwards fills it to
    // "420000", which shows that the exit still works on an ordinary move.
    cases.push_back({"Deactivation runs no exit and keeps the typed text",
                     Join({ToClassifiers(),
                           {Press(Keystroke::Tab), Type("42"), Deactivate(), Text("eek", "42"), Focus("eek"),
                            // Left by Tab before, so normalised; not cleared again.
                            Text("ebk", "00000"), Press(Keystroke::Return), Text("eek", "420000")}})});
    // Only the primary button presses a button or selects an item; the others move no focus.
    cases.push_back({"A secondary or middle press on the button neither computes nor leaves the field",
                     Join({ToClassifiers(),
                           {TabTo("efun"), Type("7"), Click("btnIzracunaj", MouseButton::Secondary),
                            Click("btnIzracunaj", MouseButton::Middle), Focus("efun"), Text("efun", "7"),
                            Text("epb", "")}})});
    // Windows reports a second click on a radio button soon after the first as a double click,
    // not as a click: the user clicked all the same.
    cases.push_back(
        {"A click on an item soon after the last click there still selects it",
         Join({ToClassifiers(),
               {Press(Keystroke::ShiftTab), Focus("rg[1]"), Press(Keystroke::Down), Checked("rg[0]"),
                Focus("epod"), Click("rg[1]"), Checked("rg[1]"), Focus("ebk"), Enabled("ebk")}})});
    // A change of mode would have emptied epod and moved the focus, so the kept "12" and the focus
    // in epod back up the check of rg[0].
    cases.push_back({"A secondary or middle press on an item changes no mode",
                     {Type("12"), Click("rg[1]", MouseButton::Secondary), Click("rg[1]", MouseButton::Middle),
                      Checked("rg[0]"), Focus("epod"), Text("epod", "12")}});
    return cases;
}

std::vector<Case> LayoutCases() {
    std::vector<Case> cases;
    std::vector<Step> layout;
    // The expected places and texts are read from the layout table, so this case follows a change
    // made there. The self-sizing controls are checked for their corner alone, as their size
    // depends on the font.
    for (const auto& c : calculator_layout::kControls) {
        // Labels and static texts size themselves to their text in the font at hand.
        layout.push_back(c.sizesItself ? Place(c.name, c.left, c.top)
                                       : Geometry(c.name, {c.left, c.top, c.width, c.height}));
        layout.push_back(Text(c.name, c.text));
    }
    // The trailing space belongs to the expected caption.
    layout.push_back(Text("rg[0]", "Obican "));
    layout.push_back(Text("rg[1]", "Klasifikatori"));
    cases.push_back({"Every control stands in its place with its text", layout});

    // The captions are spelled out instead of being taken from the layout table, so a changed
    // caption must be changed here too.
    const struct {
        const char* name;
        const char* accessible;
    } names[] = {
        {"epod", "Podatak za koji racunas kontrolni broj (obicno racunanje)"},
        {"epb", "U poziv na broj upisi"},
        {"Edit1", "Model"},
        {"ebk", "Ind.kor. 5 cifara"},
        {"eek", "Ek.konto 6 cifara"},
        {"epek", "P.ek.kl 2 cifre"},
        {"Eiz", "Izv.fin 2.cifre"},
        {"efun", "Fun.kl. 3 cifre"},
        {"btnIzracunaj", "Izracunaj"},
        {"rg[0]", "Obican "},
        {"rg[1]", "Klasifikatori"},
    };
    // A field's text is not its name.
    std::vector<Step> accessible{Focus("epod"), Type("some entry"), Text("epod", "some entry")};
    // The window stays in ordinary mode, so the classifier fields must give their names while they
    // are disabled.
    for (const auto& n : names) {
        accessible.push_back(Accessible(n.name, n.accessible));
    }
    cases.push_back({"A screen reader announces each field by its caption", accessible});
    return cases;
}

} // namespace

// The focus is seen, not only known: the focused control looks otherwise than the same control,
// in the same state, without the focus, whichever way the focus came.
std::vector<Case> FocusShownCases() {
    // Looks at the control before the move and compares after it. The steps in before must leave
    // the control without the focus but otherwise in its final state, or a changed text could pass
    // for a shown focus. That is why "ab-12 c" is typed into epod in before and not in the move.
    const auto arrives = [](std::vector<Step> before, const std::string& control, std::vector<Step> move) {
        return Join({before, {Look(control)}, move, {Focus(control), LooksOther(control)}});
    };
    return {
        {"The focus Enter moves to the button is seen",
         arrives({Type("ab-12 c")}, "btnIzracunaj", {Press(Keystroke::Return)})},
        {"The focus Tab moves to the button is seen", arrives({}, "btnIzracunaj", {Press(Keystroke::Tab)})},
        {"The focus Shift+Tab moves to the selected item is seen",
         arrives({}, "rg[0]", {Press(Keystroke::ShiftTab)})},
        {"The focus Shift+Tab moves back to the data field is seen",
         arrives({Type("ab-12 c"), Press(Keystroke::Tab)}, "epod", {Press(Keystroke::ShiftTab)})},
        {"The focus a click puts into a classifier field is seen",
         arrives(ToClassifiers(), "eek", {Click("eek")})},
        {"The focus an arrow on the button moves to the selected item is seen",
         arrives({Press(Keystroke::Tab)}, "rg[0]", {Press(Keystroke::Down)})},
        {"The focus on the button is seen again once the window is active again",
         arrives({Type("ab-12 c")}, "btnIzracunaj", {Press(Keystroke::Return), Deactivate()})},
        {"The focus Shift+Tab moves to the classifier item is seen",
         arrives(ToClassifiers(), "rg[1]", {Press(Keystroke::ShiftTab)})},
    };
}

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Building it reads kClassifiers, so the first call must come after this file's globals are
// initialised; GoogleTest evaluates its parameter generators during InitGoogleTest, which is late
// enough.
const std::vector<Case>& WindowCases() {
    static const std::vector<Case> cases = [] {
        std::vector<Case> all;
        // A new builder takes effect once it is listed here; the order of the list is the order of
        // the cases.
        for (auto part : {ComputeCases(), StartAndFocusCases(), ClassifierCases(), ModeAndActivationCases(),
                          LayoutCases(), FocusShownCases()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return cases;
}

} // namespace window_test
