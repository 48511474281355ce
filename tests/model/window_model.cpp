#include "window_model.h"

#include "model_texts.h"

#include <algorithm>
#include <vector>

namespace model {

namespace {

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

const char* NameOf(Control control) {
    static const char* const names[kControls] = {"epod", "Edit1", "epb",          "ebk",   "eek",  "epek",
                                                 "Eiz",  "efun",  "btnIzracunaj", "rg[0]", "rg[1]"};
    return names[Index(control)];
}

bool IsEdit(Control control) {
    return Index(control) < kEdits;
}

WindowModel::WindowModel() {
    Text(Control::Edit1) = QStringLiteral("97");
    state_.enabled.fill(true);
    SetEnabled(Control::Edit1, false);
    SetEnabled(Control::Epb, false);
    // The first activation puts the focus into epod, then runs the mode set-up.
    state_.focus = NameOf(focus_);
    ModeSetUp();
}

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
        const QString before = Text(left);
        Normalise(left);
        reached_.normalisedOnLeaving += before != Text(left) ? 1 : 0;
    }
    if (!IsEdit(target) || byMouse) {
        state_.selection.reset();
    } else {
        const int length = static_cast<int>(Text(target).size());
        state_.selection = Selection{0, length, length};
    }
}

void WindowModel::MoveOn(bool forward) {
    const std::vector<Control>& cycle = FocusCycle(ClassifierMode());
    const auto at = std::find(cycle.begin(), cycle.end(), focus_);
    if (at == cycle.end()) {
        // The model itself went wrong: the focus stands where its mode's keys never lead.
        state_.focus = QStringLiteral("<model: focus outside its mode's cycle>");
        return;
    }
    const std::size_t n = cycle.size();
    const std::size_t i = static_cast<std::size_t>(at - cycle.begin());
    MoveFocus(cycle[forward ? (i + 1) % n : (i + n - 1) % n]);
}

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

void WindowModel::Normalise(Control field) {
    const Classifier* k = ClassifierOf(field);
    Text(field) = NormalisedClassifier(Text(field), k->width, k->fillOnRight);
}

void WindowModel::Compute() {
    ++reached_.computes;
    if (!ClassifierMode()) {
        Text(Control::Epod) = LettersAndDigits(Text(Control::Epod));
        Text(Control::Epb) = ControlNumber(Text(Control::Epod)) + Text(Control::Epod);
        MoveFocus(Control::Epod);
        return;
    }
    QString classifiers;
    for (const Classifier& k : kClassifiers) {
        Normalise(k.field);
        classifiers += Text(k.field);
    }
    Text(Control::Epb) = ControlNumber(classifiers) + classifiers;
    MoveFocus(Control::Ebk);
}

void WindowModel::ReplaceSelection(const QString& inserted) {
    QString& text = Text(focus_);
    // Known after every event of a run that has agreed so far; a field's end otherwise.
    const int end = static_cast<int>(text.size());
    Selection& s = state_.selection ? *state_.selection : state_.selection.emplace(Selection{end, 0, end});
    const int at = s.length > 0 ? s.start : s.caret;
    text.remove(at, s.length);
    const Classifier* k = ClassifierOf(focus_);
    // A classifier field takes what fits in its width; epod has no limit.
    const qsizetype room = k == nullptr ? inserted.size() : std::max<qsizetype>(0, k->width - text.size());
    const QString taken = inserted.left(room);
    reached_.refusedByWidth += inserted.size() - taken.size();
    text.insert(at, taken);
    reached_.longestEntry = std::max<long>(reached_.longestEntry, Text(Control::Epod).size());
    const int caret = at + static_cast<int>(taken.size());
    s = Selection{caret, 0, caret};
}

void WindowModel::Type(QChar c) {
    if (IsEdit(focus_)) {
        ReplaceSelection(QString(c));
    } else if (focus_ == Control::Button && c == u' ') {
        Compute(); // the space bar presses the focused button: the keyboard's way of pressing it
    }
}

void WindowModel::Backspace() {
    if (!IsEdit(focus_)) {
        return;
    }
    if (state_.selection && state_.selection->length == 0 && state_.selection->caret > 0) {
        const int caret = state_.selection->caret;
        state_.selection = Selection{caret - 1, 1, caret};
    }
    ReplaceSelection(QString());
}

void WindowModel::Enter(bool modified) {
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
        state_.itemIndex = other == Control::Item0 ? 0 : 1;
        ++reached_.modeChanges;
        ModeSetUp();
    } else {
        // On the button the toolkit's own arrow movement walks the tab stops, like Tab.
        MoveOn(forward);
    }
}

void WindowModel::Press(Control target) {
    if (!state_.enabled[Index(target)]) {
        return;
    }
    MoveFocus(target, true);
    if (target == Control::Button) {
        Compute();
    } else if (target == Control::Item0 || target == Control::Item1) {
        const int index = target == Control::Item0 ? 0 : 1;
        if (index != state_.itemIndex) {
            state_.itemIndex = index;
            ++reached_.modeChanges;
            ModeSetUp();
        }
    }
}

void WindowModel::Paste(const QString& clip) {
    if (IsEdit(focus_)) {
        ReplaceSelection(clip);
    }
}

namespace {

// A text as a report shows it: whole when short, else the part from a little before from.
QString Shown(const QString& text, qsizetype from) {
    constexpr qsizetype kShown = 60;
    const qsizetype start = text.size() <= kShown ? 0 : std::max<qsizetype>(0, from - 10);
    const QString part =
        QStringLiteral("%1%2%3").arg(start > 0 ? QStringLiteral("...") : QString(), text.mid(start, kShown),
                                     start + kShown < text.size() ? QStringLiteral("...") : QString());
    return QStringLiteral("'%1' (%2 chars)").arg(part).arg(text.size());
}

qsizetype FirstDifference(const QString& a, const QString& b) {
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
    }
    return i;
}

QString Shown(const std::optional<Selection>& s) {
    if (!s) {
        return QStringLiteral("unknown");
    }
    return s->length > 0 ? QStringLiteral("[%1, %2) selected").arg(s->start).arg(s->start + s->length)
                         : QStringLiteral("caret at %1").arg(s->caret);
}

bool SameSelection(const Selection& a, const Selection& b) {
    // A selection's caret sits at whichever end the toolkit likes; typing replaces it all the same.
    return a.length > 0 ? a.start == b.start && a.length == b.length : b.length == 0 && a.caret == b.caret;
}

} // namespace

QStringList Differences(const WindowState& expected, const WindowState& actual) {
    QStringList differences;
    for (int i = 0; i < kEdits; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (expected.texts[k] != actual.texts[k]) {
            const qsizetype at = FirstDifference(expected.texts[k], actual.texts[k]);
            differences << QStringLiteral("text of %1: expected %2, window shows %3")
                               .arg(NameOf(static_cast<Control>(i)), Shown(expected.texts[k], at),
                                    Shown(actual.texts[k], at));
        }
    }
    for (int i = 0; i < kControls; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (expected.enabled[k] != actual.enabled[k]) {
            differences << QStringLiteral("%1: expected %2, window has it %3")
                               .arg(NameOf(static_cast<Control>(i)),
                                    expected.enabled[k] ? QStringLiteral("enabled")
                                                        : QStringLiteral("disabled"),
                                    actual.enabled[k] ? QStringLiteral("enabled")
                                                      : QStringLiteral("disabled"));
        }
    }
    if (expected.itemIndex != actual.itemIndex) {
        differences << QStringLiteral("selected item of rg: expected %1, window has %2")
                           .arg(expected.itemIndex)
                           .arg(actual.itemIndex);
    }
    if (expected.focus != actual.focus) {
        differences
            << QStringLiteral("focus: expected %1, window has it on %2").arg(expected.focus, actual.focus);
    } else if (expected.selection && actual.selection &&
               !SameSelection(*expected.selection, *actual.selection)) {
        differences << QStringLiteral("selection in %1: expected %2, window has %3")
                           .arg(expected.focus, Shown(expected.selection), Shown(actual.selection));
    }
    return differences;
}

} // namespace model
