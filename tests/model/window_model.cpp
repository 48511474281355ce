/*
 * Keeps a pure model of the window: each user action changes a WindowState, and Differences
 * compares that state with one observed from the real window. Actions end in a few shared steps:
 * MoveFocus for every change of focus, ReplaceSelection for every edit by typing, Backspace or
 * pasting, Compute for the button and ModeSetUp for a change of mode. focus_ and the name in
 * state_.focus must change together. An empty selection means the caret's place is unknown until
 * AdoptSelection supplies it.
 */
#include "window_model.h"

#include "model_texts.h"

#include <algorithm>
#include <vector>

namespace model {

namespace {

// Width and filling side of one classifier field. Ebk (5, fill on the left) turns "123" into
// "00123"; Eek (6, fill on the right) turns "12" into "120000".
struct Classifier {
    Control field;
    int width;
    bool fillOnRight;
};

// In the order they are joined into the classifier string.
constexpr Classifier kClassifiers[] = {
    {Control::Ebk, 5, false}, {Control::Eek, 6, true},   {Control::Epek, 2, false},
    {Control::Eiz, 2, false}, {Control::Efun, 3, false},
};

// nullptr marks a control that is no classifier field. MoveFocus takes that as nothing to
// normalise, ReplaceSelection as no limit on the length.
const Classifier* ClassifierOf(Control c) {
    for (const Classifier& k : kClassifiers) {
        if (k.field == c) {
            return &k;
        }
    }
    return nullptr;
}

// The controls Enter and Tab reach, in order, for each mode.
const std::vector<Control>& FocusCycle(bool classifierMode) {
    // Each cycle holds only the item selected in its mode, since reaching the other item changes
    // the mode.
    static const std::vector<Control> ordinary = {Control::Epod, Control::Button, Control::Item0};
    static const std::vector<Control> classifier = {Control::Ebk,  Control::Eek,  Control::Epek,
                                                    Control::Eiz,  Control::Efun, Control::Button,
                                                    Control::Item1};
    return classifierMode ? classifier : ordinary;
}

std::size_t Index(Control c) {
    return static_cast<std::size_t>(c);
}

} // namespace

// Indexed by Control, so the order must follow the enum. The strings must equal the widgets'
// object names, because the focus is compared by name.
const char* NameOf(Control control) {
    static const char* const names[kControls] = {"epod", "Edit1", "epb",          "ebk",   "eek",  "epek",
                                                 "Eiz",  "efun",  "btnIzracunaj", "rg[0]", "rg[1]"};
    return names[Index(control)];
}

// Holds only while the edits stand before the button and the items in the enum.
bool IsEdit(Control control) {
    return Index(control) < kEdits;
}

WindowModel::WindowModel() {
    // ModeSetUp does not clear this field, so the text stays for the model's whole life.
    Text(Control::Edit1) = U"97";
    state_.enabled.fill(true);
    SetEnabled(Control::Edit1, false);
    SetEnabled(Control::Epb, false);
    // The first activation puts the focus into epod, then runs the mode set-up.
    state_.focus = NameOf(focus_);
    // itemIndex is still 0 here, so this disables the five classifier fields and leaves epod
    // enabled.
    ModeSetUp();
}

// Does nothing when the focus is already on target, except that a click in the focused field makes
// the caret's place unknown. Otherwise the field left behind is normalised first and the selection
// is set for the new one.
void WindowModel::MoveFocus(Control target, bool byMouse) {
    if (target == focus_) {
        if (byMouse && IsEdit(target)) {
            state_.selection.reset();
        }
        return;
    }
    const Control left = focus_;
    focus_ = target;
    state_.focus = NameOf(target);
    if (ClassifierOf(left) != nullptr) {
        const std::u32string before = Text(left);
        Normalise(left);
        // Counts only real changes: "00123" left in Ebk stays as it is and adds nothing.
        reached_.normalisedOnLeaving += before != Text(left) ? 1 : 0;
    }
    if (!IsEdit(target) || byMouse) {
        state_.selection.reset();
    } else {
        // The length is taken from the text as it stands now, so callers that rewrite the target's
        // text must do so before moving the focus.
        const int length = static_cast<int>(Text(target).size());
        state_.selection = Selection{0, length, length};
    }
}

void WindowModel::MoveOn(bool forward) {
    const std::vector<Control>& cycle = FocusCycle(ClassifierMode());
    const auto at = std::find(cycle.begin(), cycle.end(), focus_);
    if (at == cycle.end()) {
        // The model itself went wrong: the focus stands where its mode's keys never lead.
        state_.focus = "<model: focus outside its mode's cycle>";
        return;
    }
    const std::size_t n = cycle.size();
    const std::size_t i = static_cast<std::size_t>(at - cycle.begin());
    // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero: backward
    // from Ebk in the seven-control cycle gives (0 + 7 - 1) % 7 = 6, which is Item1.
    MoveFocus(cycle[forward ? (i + 1) % n : (i + n - 1) % n]);
}

// Reads the mode from itemIndex, so callers must set that first. It empties the entry fields and
// the result, enables the fields of the new mode only and puts the focus on the first of them.
void WindowModel::ModeSetUp() {
    for (Control c : {Control::Ebk, Control::Eek, Control::Epek, Control::Eiz, Control::Efun, Control::Epod,
                      Control::Epb}) {
        Text(c).clear();
    }
    const bool classifier = ClassifierMode();
    for (const Classifier& k : kClassifiers) {
        SetEnabled(k.field, classifier);
    }
    SetEnabled(Control::Epod, !classifier);
    MoveFocus(classifier ? Control::Ebk : Control::Epod);
    // The first field may have had the focus already (the first activation): it is empty now.
    state_.selection = Selection{};
}

// Precondition: field is one of the classifier fields, as the lookup result is used without a null
// check.
void WindowModel::Normalise(Control field) {
    const Classifier* k = ClassifierOf(field);
    Text(field) = NormalisedClassifier(Text(field), k->width, k->fillOnRight);
}

// Every caller reaches this with the focus on the button, so the final MoveFocus is a real move
// and selects the whole first field.
void WindowModel::Compute() {
    ++reached_.computes;
    if (!ClassifierMode()) {
        // The cleaned text replaces the entry itself, so the result below and the selection made
        // by MoveFocus both work from it.
        Text(Control::Epod) = LettersAndDigits(Text(Control::Epod));
        Text(Control::Epb) = ControlNumber(Text(Control::Epod)) + Text(Control::Epod);
        MoveFocus(Control::Epod);
        return;
    }
    std::u32string classifiers;
    // After normalising, the widths 5, 6, 2, 2 and 3 always join to 18 digits; with the two-digit
    // control number the result has 20.
    for (const Classifier& k : kClassifiers) {
        Normalise(k.field);
        classifiers += Text(k.field);
    }
    Text(Control::Epb) = ControlNumber(classifiers) + classifiers;
    MoveFocus(Control::Ebk);
}

// Typing, pasting and Backspace all end here; an empty inserted text makes it a plain deletion.
// The focus must be on an edit.
void WindowModel::ReplaceSelection(const std::u32string& inserted) {
    std::u32string& text = Text(focus_);
    // Known after every event of a run that has agreed so far; a field's end otherwise.
    const int end = static_cast<int>(text.size());
    // s refers to the stored selection itself, so the assignment at the end updates the state.
    Selection& s = state_.selection ? *state_.selection : state_.selection.emplace(Selection{end, 0, end});
    // With a selection the caret may sit at either end, so only its start is a reliable place to
    // erase from.
    const int at = s.length > 0 ? s.start : s.caret;
    text.erase(static_cast<std::size_t>(at), static_cast<std::size_t>(s.length));
    const Classifier* k = ClassifierOf(focus_);
    // A classifier field takes what fits in its width; epod has no limit.
    const std::size_t room =
        k == nullptr ? inserted.size()
                     : static_cast<std::size_t>(std::max<long>(0, k->width - static_cast<long>(text.size())));
    // Room is measured after the erasing, so replaced characters free their places. Pasting "234"
    // after a lone "1" in Epek (width 2) leaves room for one: the field becomes "12", two
    // characters count as refused and the caret stands at 2.
    const std::u32string taken = inserted.substr(0, room);
    reached_.refusedByWidth += static_cast<long>(inserted.size() - taken.size());
    text.insert(static_cast<std::size_t>(at), taken);
    reached_.longestEntry =
        std::max<long>(reached_.longestEntry, static_cast<long>(Text(Control::Epod).size()));
    const int caret = at + static_cast<int>(taken.size());
    s = Selection{caret, 0, caret};
}

void WindowModel::Type(char32_t c) {
    if (IsEdit(focus_)) {
        ReplaceSelection(std::u32string(1, c));
    } else if (focus_ == Control::Button && c == U' ') {
        Compute(); // the space bar presses the focused button: the keyboard's way of pressing it
    }
}

void WindowModel::Backspace() {
    if (!IsEdit(focus_)) {
        return;
    }
    if (state_.selection && state_.selection->length == 0 && state_.selection->caret > 0) {
        const int caret = state_.selection->caret;
        // Backspace without a selection becomes the deletion of a one-character selection: a caret
        // at 3 gives start 2, length 1, and ends at 2. At caret 0 nothing is selected and nothing
        // is erased.
        state_.selection = Selection{caret - 1, 1, caret};
    }
    ReplaceSelection(std::u32string());
}

void WindowModel::Enter(bool modified) {
    // Only the plain key computes on the button; with Shift the focus moves on from there as from
    // any other control.
    if (focus_ == Control::Button && !modified) {
        Compute();
    } else {
        MoveOn(true);
    }
}

void WindowModel::Tab(bool backward) {
    MoveOn(!backward);
}

void WindowModel::Arrow(bool forward) {
    if (IsEdit(focus_)) {
        state_.selection.reset(); // the caret moves inside the field
    } else if (focus_ == Control::Item0 || focus_ == Control::Item1) {
        // Two items: either way the arrow reaches the other one, which is then selected.
        const Control other = focus_ == Control::Item0 ? Control::Item1 : Control::Item0;
        MoveFocus(other);
        // The new index must be in place before ModeSetUp, which then moves the focus on from the
        // item to the first field of the new mode.
        state_.itemIndex = other == Control::Item0 ? 0 : 1;
        ++reached_.modeChanges;
        ModeSetUp();
    } else {
        // On the button the toolkit's own arrow movement walks the tab stops, like Tab.
        MoveOn(forward);
    }
}

void WindowModel::Press(Control target) {
    // A click on a disabled control changes nothing at all: the focus stays, so the focused field
    // is not normalised either.
    if (!state_.enabled[Index(target)]) {
        return;
    }
    MoveFocus(target, true);
    if (target == Control::Button) {
        Compute();
    } else if (target == Control::Item0 || target == Control::Item1) {
        const int index = target == Control::Item0 ? 0 : 1;
        // Clicking the item already selected only moves the focus; the texts survive, because only
        // a change of mode clears them.
        if (index != state_.itemIndex) {
            state_.itemIndex = index;
            ++reached_.modeChanges;
            ModeSetUp();
        }
    }
}

void WindowModel::Paste(const std::u32string& clip) {
    if (IsEdit(focus_)) {
        ReplaceSelection(clip);
    }
}

namespace {

// A text as a report shows it: whole when short, else the part from a little before from.
std::string Shown(const std::u32string& text, std::size_t from) {
    constexpr std::size_t kShown = 60;
    // Raising from to at least 10 keeps the unsigned subtraction from wrapping. In a text of 200
    // characters that first differs at 100, the part shown is 90 to 149, with dots at both ends.
    const std::size_t start = text.size() <= kShown ? 0 : std::max<std::size_t>(10, from) - 10;
    // Appended piece by piece: GCC 12 sees a false overlap in "literal" + std::string (-Wrestrict).
    std::string shown(start > 0 ? "'..." : "'");
    shown += ToUtf8(text.substr(start, kShown));
    shown += start + kShown < text.size() ? "...' (" : "' (";
    shown += std::to_string(text.size());
    shown += " chars)";
    return shown;
}

// Returns the length of the common start. When one text begins with the other that is the shorter
// length, so "12" and "123" give 2.
std::size_t FirstDifference(const std::u32string& a, const std::u32string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
    }
    return i;
}

// The range is half open: start 2 with length 3 reads "[2, 5) selected".
std::string Shown(const std::optional<Selection>& s) {
    if (!s) {
        return "unknown";
    }
    if (s->length == 0) {
        return std::string("caret at ").append(std::to_string(s->caret));
    }
    return std::string("[")
        .append(std::to_string(s->start))
        .append(", ")
        .append(std::to_string(s->start + s->length))
        .append(") selected");
}

std::string EnabledWord(bool enabled) {
    return enabled ? "enabled" : "disabled";
}

std::string FocusShown(const std::string& focus) {
    return focus.empty() ? "(nothing)" : focus;
}

bool SameSelection(const Selection& a, const Selection& b) {
    // A selection's caret sits at whichever end the toolkit likes; typing replaces it all the same.
    return a.length > 0 ? a.start == b.start && a.length == b.length : b.length == 0 && a.caret == b.caret;
}

} // namespace

// Lists every mismatch instead of stopping at the first, in a fixed order: texts, enabled states,
// selected item, then focus or selection.
std::vector<std::string> Differences(const WindowState& expected, const WindowState& actual) {
    std::vector<std::string> differences;
    for (int i = 0; i < kEdits; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (expected.texts[k] != actual.texts[k]) {
            const std::size_t at = FirstDifference(expected.texts[k], actual.texts[k]);
            differences.push_back("text of " + std::string(NameOf(static_cast<Control>(i))) + ": expected " +
                                  Shown(expected.texts[k], at) + ", window shows " +
                                  Shown(actual.texts[k], at));
        }
    }
    for (int i = 0; i < kControls; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (expected.enabled[k] != actual.enabled[k]) {
            differences.push_back(std::string(NameOf(static_cast<Control>(i))) + ": expected " +
                                  EnabledWord(expected.enabled[k]) + ", window has it " +
                                  EnabledWord(actual.enabled[k]));
        }
    }
    if (expected.itemIndex != actual.itemIndex) {
        differences.push_back("selected item of rg: expected " + std::to_string(expected.itemIndex) +
                              ", window has " + std::to_string(actual.itemIndex));
    }
    if (expected.focus != actual.focus) {
        // Selections are compared only when both sides agree on the focus and both know the
        // selection; in two different fields the positions would mean nothing.
        differences.push_back("focus: expected " + FocusShown(expected.focus) + ", window has it on " +
                              FocusShown(actual.focus));
    } else if (expected.selection && actual.selection &&
               !SameSelection(*expected.selection, *actual.selection)) {
        differences.push_back("selection in " + expected.focus + ": expected " + Shown(expected.selection) +
                              ", window has " + Shown(actual.selection));
    }
    return differences;
}

} // namespace model
