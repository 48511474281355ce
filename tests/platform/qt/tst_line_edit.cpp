// LineEdit against the platform's own QLineEdit: the same real key events go to both and after
// each one their text, caret and selection must agree. Then, on LineEdit alone, what such a
// comparison cannot show: a million characters, the mouse, input methods, the context menu.
//
// The comparison is seeded and replayable. LINE_EDIT_SEED and LINE_EDIT_EVENTS choose another
// sequence or a longer soak; a mismatch prints the seed, the event, the events since the last
// setText and the shortest sequence found that still differs, with both fields' states.
#include "line_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using forms::qt::LineEdit;

// Non-ASCII text as \uXXXX (per UTF-16 unit, so a lone surrogate shows), control characters too.
QString Shown(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            out += c;
        } else {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
    }
    return out;
}

// One thing the user or the program does to a field.
struct Step {
    enum class Kind {
        SetText, // the program sets the limit (-1: none), then a text within it
        Type,    // a key that types text
        Key,     // an editing or moving key
        Copy,    // a key that copies or cuts: the clipboard is compared
        Paste,   // a key that pastes text
        // Undo until nothing is left, then redo until nothing is left. QLineEdit's grouping of
        // edits into undo steps is its own, so only the texts at both ends are compared; the
        // caret and selection after it are not, and a new text follows.
        UndoAll,
    };
    Kind kind = Kind::Key;
    QString text;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    int maxLength = -1;

    QString Describe() const {
        const QString keys = QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString();
        switch (kind) {
        case Kind::SetText:
            return QStringLiteral("setText(\"%1\")").arg(Shown(text)) +
                   (maxLength < 0 ? QString() : QStringLiteral(" setMaxLength(%1)").arg(maxLength));
        case Kind::Type:
            return QStringLiteral("'%1'").arg(Shown(text));
        case Kind::Key:
        case Kind::Copy:
            return keys;
        case Kind::Paste:
            return QStringLiteral("%1\"%2\"").arg(keys, Shown(text));
        case Kind::UndoAll:
            return QStringLiteral("undo-all/redo-all");
        }
        return QString();
    }
};

QString Describe(const std::vector<Step>& steps) {
    QStringList parts;
    for (const Step& step : steps) {
        parts << step.Describe();
    }
    return parts.join(QLatin1Char(' '));
}

// The keys of the steps, without what was typed, set or pasted: one fault found through
// different letters is reported once.
QString Shape(const std::vector<Step>& steps) {
    std::vector<Step> shapes;
    for (Step step : steps) {
        if (step.kind != Step::Kind::Type) {
            step.text.clear();
            shapes.push_back(step);
        }
    }
    return Describe(shapes);
}

struct State {
    QString text;
    int cursor = 0;
    int selectionStart = -1;
    int selectionLength = 0;
    QString clipboard;
    std::optional<QString> undone; // after undo-all: the text with nothing left to undo
    bool operator==(const State&) const = default;

    QString Describe() const {
        return QStringLiteral("\"%1\" cursor %2 selection %3+%4 clipboard \"%5\"")
                   .arg(Shown(text))
                   .arg(cursor)
                   .arg(selectionStart)
                   .arg(selectionLength)
                   .arg(Shown(clipboard)) +
               (undone ? QStringLiteral(" undone \"%1\"").arg(Shown(*undone)) : QString());
    }
};

// Which of text, caret, selection, clipboard and undone text differ, as bits.
int Parts(const std::pair<State, State>& states) {
    const auto& [a, b] = states;
    return (a.text != b.text ? 1 : 0) | (a.cursor != b.cursor ? 2 : 0) |
           (a.selectionStart != b.selectionStart || a.selectionLength != b.selectionLength ? 4 : 0) |
           (a.clipboard != b.clipboard ? 8 : 0) | (a.undone != b.undone ? 16 : 0);
}

// What a copy or cut that copies nothing leaves on the clipboard.
const QString kUntouched = QStringLiteral("(untouched)");

// Presses a key that types `text`, as the keyboard sends it: its key code, the text, Shift for
// capitals.
void TypeKey(QWidget* widget, const QString& text) {
    const QChar first = text.front();
    const Qt::KeyboardModifiers shift = first.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    if (text.size() == 1 && first.unicode() < 0x80) {
        QTest::keyClick(widget, first.toLatin1(), shift);
    } else {
        const int key = text.size() == 1 ? first.toUpper().unicode() : int(Qt::Key_unknown);
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(key), text, shift);
    }
}

// A top-level window holding one field of type Edit; QLineEdit and LineEdit share the calls used.
template <class Edit> class Field {
public:
    explicit Field(const QString& title) : window_(std::make_unique<QWidget>()) {
        window_->setWindowTitle(title);
        window_->resize(260, 48);
        edit_ = new Edit(QString(), window_.get());
        edit_->setGeometry(10, 10, 240, 28);
        edit_->setFocus();
        noLimit_ = edit_->maxLength();
    }

    QWidget* Window() const { return window_.get(); }
    Edit* Widget() const { return edit_; }

    State Apply(const Step& step) {
        focused_ = edit_->hasFocus();
        QClipboard& clipboard = *QGuiApplication::clipboard();
        switch (step.kind) {
        case Step::Kind::SetText:
            edit_->setMaxLength(step.maxLength < 0 ? noLimit_ : step.maxLength);
            edit_->setText(step.text);
            break;
        case Step::Kind::Type:
            TypeKey(edit_, step.text);
            break;
        case Step::Kind::Key:
            QTest::keyClick(edit_, Qt::Key(step.key), step.modifiers);
            if ((step.key == Qt::Key_Z && step.modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
                (step.key == Qt::Key_Y && step.modifiers == Qt::ControlModifier)) {
                // After a redo only the text is compared. QLineEdit puts the caret where the
                // next step began, at times past the end of the text ("s" with the caret at 2),
                // and keeps a stale selection that the next key typed deletes with the whole
                // text (setText("d") Shift+Left 'm' Ctrl+Z Ctrl+Shift+Z 'w' leaves ""; a table
                // below shows LineEdit does not). LineEdit puts the caret after the redone edit.
                // Both carets then go to the end, which also closes the step on both sides.
                edit_->setCursorPosition(0);
                edit_->setCursorPosition(int(edit_->text().size()));
            }
            break;
        case Step::Kind::Copy:
            clipboard.setText(kUntouched);
            QTest::keyClick(edit_, Qt::Key(step.key), step.modifiers);
            break;
        case Step::Kind::Paste:
            clipboard.setText(step.text);
            QTest::keyClick(edit_, Qt::Key(step.key), step.modifiers);
            break;
        case Step::Kind::UndoAll: {
            for (int i = 0; i < 1000 && edit_->isUndoAvailable(); ++i) {
                QTest::keyClick(edit_, Qt::Key_Z, Qt::ControlModifier);
            }
            const QString undone = edit_->text();
            for (int i = 0; i < 1000 && edit_->isRedoAvailable(); ++i) {
                QTest::keyClick(edit_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            }
            return {edit_->text(), -1, -1, 0, clipboard.text(), undone};
        }
        }
        // After a redo QLineEdit can report a length with no selection; no selection is no length.
        const int start = edit_->selectionStart();
        return {edit_->text(),
                edit_->cursorPosition(),
                start,
                start < 0 ? 0 : int(edit_->selectionLength()),
                clipboard.text(),
                std::nullopt};
    }

    // Whether the field had the focus when the last step came.
    bool Focused() const { return focused_; }

private:
    std::unique_ptr<QWidget> window_;
    Edit* edit_ = nullptr;
    int noLimit_ = 0;
    bool focused_ = false;
};

// Makes the window active, as a click on it would, without waiting longer than it takes.
bool Activate(QWidget* window) {
    window->activateWindow();
    const QDeadlineTimer deadline(5000);
    while (!window->isActiveWindow() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
    }
    return window->isActiveWindow();
}

// The same steps to a QLineEdit and a Seen, each in its own window, focused in turn.
// Comparison<QLineEdit> finds no difference: that is how the comparison itself is checked.
template <class Seen> class Comparison {
public:
    Comparison() : expected_(QStringLiteral("QLineEdit")), seen_(QStringLiteral("LineEdit")) {}

    bool Show() {
        expected_.Window()->show();
        seen_.Window()->show();
        return Activate(seen_.Window()) && seen_.Widget()->hasFocus();
    }

    // The states after the step, the expected one first.
    std::pair<State, State> Apply(const Step& step) {
        std::pair<State, State> states;
        for (int i = 0; i < 2; ++i) {
            if (i == 1) {
                active_ = 1 - active_;
                Activate(active_ == 0 ? expected_.Window() : seen_.Window());
            }
            if (active_ == 0) {
                states.first = expected_.Apply(step);
            } else {
                states.second = seen_.Apply(step);
            }
        }
        return states;
    }

    bool Focused() const { return expected_.Focused() && seen_.Focused(); }

    // Runs steps (the first a setText) and returns the states after the last, or after the first
    // that differs.
    std::pair<State, State> Replay(const std::vector<Step>& steps) {
        std::pair<State, State> states;
        for (const Step& step : steps) {
            states = Apply(step);
            if (states.first != states.second) {
                break;
            }
        }
        return states;
    }

    // Leaves out steps, then limits and characters of the texts set and pasted, one at a time,
    // while the rest still agree up to the last step and differ there as before: a shorter
    // sequence that shows another fault is not taken.
    std::vector<Step> Shorten(std::vector<Step> steps) {
        const int parts = Parts(Replay(steps));
        const auto same = [&](const std::vector<Step>& fewer) {
            for (std::size_t i = 0; i < fewer.size(); ++i) {
                const auto states = Apply(fewer[i]);
                if (states.first != states.second) {
                    return i + 1 == fewer.size() && Parts(states) == parts;
                }
            }
            return false;
        };
        bool shorter = true;
        for (int rounds = 0; shorter && rounds < 20; ++rounds) {
            shorter = false;
            for (std::size_t i = steps.size() - 2; i >= 1 && i < steps.size(); --i) {
                std::vector<Step> fewer = steps;
                fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
                if (same(fewer)) {
                    steps = std::move(fewer);
                    shorter = true;
                }
            }
            for (Step& step : steps) {
                if (step.maxLength >= 0) {
                    const Step limited = step;
                    step.maxLength = -1;
                    if (same(steps)) {
                        shorter = true;
                    } else {
                        step = limited;
                    }
                }
                for (qsizetype at = step.text.size() - 1; at >= 0 && step.kind != Step::Kind::Type; --at) {
                    const qsizetype from = at > 0 && step.text[at].isLowSurrogate() ? at - 1 : at;
                    const Step whole = step;
                    step.text.remove(from, at - from + 1);
                    // A limit of 0 is no limit to LineEdit: keep at least 1.
                    step.maxLength =
                        whole.maxLength < 0 ? -1 : std::max(1, whole.maxLength - int(at - from + 1));
                    if (same(steps)) {
                        shorter = true;
                    } else {
                        step = whole;
                    }
                    at = from;
                }
            }
        }
        return steps;
    }

private:
    Field<QLineEdit> expected_;
    Field<Seen> seen_;
    int active_ = 1;
};

// Random steps: mostly typing and moving, now and then the clipboard, a new text or a limit.
class Steps {
public:
    explicit Steps(quint32 seed) : random_(seed) {}

    Step NewText(int length) {
        Step step;
        step.kind = Step::Kind::SetText;
        step.text = Text(Below(length + 1), false);
        if (Below(4) == 0) {
            step.maxLength = std::max(1, int(step.text.size()) + Below(4));
        }
        return step;
    }

    // How many steps until the next new text: short rounds give short reproductions.
    int RoundLength() { return 10 + Below(50); }

    Step Next(bool limited) {
        struct Choice {
            int weight;
            std::function<Step()> make;
        };
        const auto key = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            return [k, m] {
                Step s;
                s.key = k;
                s.modifiers = m;
                return s;
            };
        };
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const std::vector<Choice> choices = {
            {40, [&] { return Typed(Character(limited)); }},
            {6, key(Qt::Key_Backspace)},
            {6, key(Qt::Key_Delete)},
            {8, key(Qt::Key_Left)},
            {8, key(Qt::Key_Right)},
            {5, key(Qt::Key_Left, shift)},
            {5, key(Qt::Key_Right, shift)},
            {2, key(Qt::Key_Home)},
            {2, key(Qt::Key_End)},
            {2, key(Qt::Key_Home, shift)},
            {2, key(Qt::Key_End, shift)},
            {3, key(Qt::Key_Left, ctrl)},
            {3, key(Qt::Key_Right, ctrl)},
            {2, key(Qt::Key_Left, ctrl | shift)},
            {2, key(Qt::Key_Right, ctrl | shift)},
            {2, key(Qt::Key_Backspace, ctrl)},
            {2, key(Qt::Key_Delete, ctrl)},
            {2, key(Qt::Key_A, ctrl)},
            {2, [&] { return Clip(Step::Kind::Copy, Qt::Key_C, ctrl); }},
            {2, [&] { return Clip(Step::Kind::Copy, Qt::Key_X, ctrl); }},
            {2, [&] { return Clip(Step::Kind::Paste, Qt::Key_V, ctrl, limited); }},
            {1, [&] { return Clip(Step::Kind::Paste, Qt::Key_Insert, shift, limited); }},
            {3, key(Qt::Key_Z, ctrl)},
            {1, key(Qt::Key_Y, ctrl)},
            {1, key(Qt::Key_Z, ctrl | shift)},
            {2,
             [] {
                 return Step{Step::Kind::UndoAll, {}, 0, {}, -1};
             }},
        };
        int total = 0;
        for (const Choice& c : choices) {
            total += c.weight;
        }
        int pick = Below(total);
        for (const Choice& c : choices) {
            if (pick < c.weight) {
                return c.make();
            }
            pick -= c.weight;
        }
        return choices.front().make();
    }

private:
    int Below(int n) { return int(random_.bounded(quint32(n))); }

    // One key's worth of text. Under a limit no character outside the BMP: QLineEdit cuts a
    // surrogate pair in half at the limit, which is its fault, not a behaviour to copy.
    QString Character(bool limited) {
        static const QString ascii =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzAZ0123456789     .,-;:!?'\"()/_");
        static const QString latin = QStringLiteral("čćšžđČĆŠŽĐ");
        static const QString cyrillic = QStringLiteral("абвгджзљњћџАБЉЊЋ");
        static const std::array<QString, 2> astral = {QStringLiteral("\U0001F600"),
                                                      QStringLiteral("\U0001D11E")};
        switch (Below(limited ? 9 : 10)) {
        case 0:
            return latin.mid(Below(int(latin.size())), 1);
        case 1:
            return cyrillic.mid(Below(int(cyrillic.size())), 1);
        case 2:
            return QStringLiteral("\u0301"); // combines with what comes before
        case 9:
            return astral[std::size_t(Below(2))];
        default:
            return ascii.mid(Below(int(ascii.size())), 1);
        }
    }

    QString Text(int length, bool limited) {
        QString text;
        for (int i = 0; i < length; ++i) {
            text += Below(40) == 0 ? QStringLiteral("\t\n").mid(Below(2), 1) : Character(limited);
        }
        return text;
    }

    static Step Typed(const QString& text) {
        Step step;
        step.kind = Step::Kind::Type;
        step.text = text;
        return step;
    }

    Step Clip(Step::Kind kind, int key, Qt::KeyboardModifiers modifiers, bool limited = false) {
        Step step;
        step.kind = kind;
        step.key = key;
        step.modifiers = modifiers;
        if (kind == Step::Kind::Paste) {
            step.text = Text(Below(6), limited);
        }
        return step;
    }

    QRandomGenerator random_;
};

int FromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Types each character of text with its own key, a surrogate pair with one.
void TypeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        TypeKey(widget, text.mid(i, units));
        i += units - 1;
    }
}

// A LineEdit alone in a shown window, 240 pixels wide.
struct Solo {
    Solo() : window(std::make_unique<QWidget>()) {
        window->setWindowTitle(QStringLiteral("LineEdit"));
        window->resize(260, 48);
        edit = new LineEdit(QString(), window.get());
        edit->setGeometry(10, 10, 240, 28);
        edit->setFocus();
        window->show();
    }
    // Whether the window is active and the field has the focus.
    bool Ready() const { return Activate(window.get()) && edit->hasFocus(); }
    // A point on the text line at x.
    QPoint At(int x) const { return {x, edit->contentsArea().center().y()}; }
    // A point just inside the left edge of the character at position.
    QPoint Before(int position) const { return At(edit->characterRect(position).left() + 1); }

    std::unique_ptr<QWidget> window;
    LineEdit* edit = nullptr;
};

// Press, release, double click, release: what a double click sends.
void DoubleClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// The name of a menu action as the user reads it, without its accelerator mark and shortcut.
QString ActionName(const QAction* action) {
    return action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

} // namespace

class LineEditTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::clipboard()->clear(); }

    void behavesAsQLineEditUnderRandomKeys();
    void theProgramsTextIsKeptWholeAndTheLimitIsTheUsers_data();
    void theProgramsTextIsKeptWholeAndTheLimitIsTheUsers();
    void aMillionCharactersStayWholeEditableAndShown();
    void mouse_data();
    void mouse();
    void aClickAtTheLeftOfAScrolledTextPutsTheCaretAtTheFirstVisibleCharacter();
    void aMiddleClickPastesThePrimarySelection();
    void aDisabledFieldTakesNoFocusAndNoInput();
    void inputMethodEvents_data();
    void inputMethodEvents();
    void inputMethodQueriesAgreeWithTheField_data();
    void inputMethodQueriesAgreeWithTheField();
    void contextMenu_data();
    void contextMenu();
    void undoHistory_data();
    void undoHistory();
    void controlCharactersAreKeptAsTheyCame_data();
    void controlCharactersAreKeptAsTheyCame();
    void droppedText_data();
    void droppedText();
    void aDragThatLeavesLeavesNoDropCaret();
};

void LineEditTest::behavesAsQLineEditUnderRandomKeys() {
    const auto seed = quint32(FromEnvironment("LINE_EDIT_SEED", 97));
    const int events = FromEnvironment("LINE_EDIT_EVENTS", 20000);
    qInfo("seed %u, %d events (LINE_EDIT_SEED, LINE_EDIT_EVENTS)", seed, events);

    Comparison<LineEdit> comparison;
    QVERIFY(comparison.Show());
    Steps random(seed);
    std::vector<Step> since; // the steps since the last setText, which starts afresh
    int roundLeft = 0;
    int limit = -1;
    // Each difference is shortened and listed; the fields then start afresh with a new text, so
    // one run shows several faults at once.
    QStringList shortened;
    for (int event = 0; event < events && shortened.size() < 8; ++event) {
        Step step;
        if (roundLeft-- <= 0) {
            step = random.NewText(12);
            roundLeft = random.RoundLength();
            limit = step.maxLength;
            since.clear();
        } else {
            step = random.Next(limit >= 0);
        }
        since.push_back(step);
        if (step.kind == Step::Kind::UndoAll) {
            roundLeft = 0;
        }
        const auto [expected, seen] = comparison.Apply(step);
        QVERIFY2(comparison.Focused(), "a field lost the focus its window was given");
        if (expected != seen) {
            const std::vector<Step> shortest = comparison.Shorten(since);
            const auto states = comparison.Replay(shortest);
            if (!shortened.contains(Shape(shortest))) {
                shortened << Shape(shortest);
                qWarning("%s",
                         qPrintable(QStringLiteral("seed %1, event %2: LineEdit differs from QLineEdit\n"
                                                   "  steps: %3\n  QLineEdit: %4\n  LineEdit:  %5\n"
                                                   "  shortest: %6\n  QLineEdit: %7\n  LineEdit:  %8")
                                        .arg(seed)
                                        .arg(event)
                                        .arg(Describe(since), expected.Describe(), seen.Describe(),
                                             Describe(shortest), states.first.Describe(),
                                             states.second.Describe())));
            }
            roundLeft = 0;
        }
    }
    QVERIFY2(shortened.isEmpty(),
             qPrintable(QStringLiteral("%1 different behaviours, shown above").arg(shortened.size())));
}

void LineEditTest::theProgramsTextIsKeptWholeAndTheLimitIsTheUsers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("limitAfterText");
    QTest::addColumn<bool>("pasted"); // else typed, a key a character
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const bool typed = false;
    const bool pasted = true;
    QTest::newRow("a text set beyond the limit is kept whole")
        << "12345" << 3 << false << typed << QString() << "12345";
    QTest::newRow("a limit set below the text keeps the text")
        << "12345" << 3 << true << typed << QString() << "12345";
    QTest::newRow("typing into a text already beyond the limit adds nothing")
        << "12345" << 3 << false << typed << "x"
        << "12345";
    QTest::newRow("pasting into a text already beyond the limit adds nothing")
        << "12345" << 3 << false << pasted << "xy"
        << "12345";
    QTest::newRow("a limit of 0 lets the user type without limit")
        << QString() << 0 << false << typed << "abc"
        << "abc";
    // QLineEdit cuts a pair at the limit and leaves half a character in the text.
    QTest::newRow("a typed character outside the BMP that does not fit is refused whole")
        << "ab" << 3 << false << typed << "\U0001F600"
        << "ab";
    QTest::newRow("a pasted character outside the BMP that does not fit is left out whole")
        << "ab" << 4 << false << pasted << "x\U0001F600"
        << "abx";
}

void LineEditTest::theProgramsTextIsKeptWholeAndTheLimitIsTheUsers() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(bool, limitAfterText);
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    Solo w;
    QVERIFY(w.Ready());
    if (!limitAfterText) {
        w.edit->setMaxLength(limit);
    }
    w.edit->setText(text);
    if (limitAfterText) {
        w.edit->setMaxLength(limit);
    }
    if (pasted) {
        QApplication::clipboard()->setText(input);
        QTest::keyClick(w.edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        TypeText(w.edit, input);
    }
    QCOMPARE(Shown(w.edit->text()), Shown(expected));
}

void LineEditTest::aMillionCharactersStayWholeEditableAndShown() {
    Solo w;
    QVERIFY(w.Ready());
    const int length = 1000000;
    QString big;
    big.reserve(length);
    for (int i = 0; i < length; ++i) {
        big += QChar(u'0' + i % 10);
    }
    w.edit->setText(big);
    QCOMPARE(w.edit->text().size(), length);
    QCOMPARE(w.edit->cursorPosition(), length);

    // Scrolled to the end: the characters at the edges are the last ones, not the first.
    const QRect area = w.edit->contentsArea();
    const int atLeft = w.edit->positionAt(w.At(area.left() + 1));
    QVERIFY2(atLeft > length - area.width() && atLeft < length - 1, qPrintable(QString::number(atLeft)));
    QVERIFY(area.contains(w.edit->characterRect(length - 1)));
    QCOMPARE(w.edit->positionAt(w.edit->characterRect(length - 1).center()), length - 1);
    const QImage atEnd = w.edit->grab().toImage();

    QTest::keyClick(w.edit, 'x');
    QCOMPARE(w.edit->text().size(), length + 1);
    QVERIFY(w.edit->text() == big + QLatin1Char('x'));
    QTest::keyClick(w.edit, Qt::Key_Home);
    QCOMPARE(w.edit->cursorPosition(), 0);
    QCOMPARE(w.edit->positionAt(w.At(area.left() + 1)), 0);
    QTest::keyClick(w.edit, 'y');
    QCOMPARE(w.edit->cursorPosition(), 1);
    QVERIFY(w.edit->text() == QLatin1Char('y') + big + QLatin1Char('x'));
    const QImage atStart = w.edit->grab().toImage();
    QVERIFY2(atStart != atEnd, "the start and the end of the text look the same");

    // Moved to from the left, the caret stops at the right edge: the character before it shows.
    w.edit->setCursorPosition(length / 2);
    QVERIFY(area.contains(w.edit->characterRect(length / 2 - 1)));
    const QImage atMiddle = w.edit->grab().toImage();
    QVERIFY2(atMiddle != atStart && atMiddle != atEnd, "the middle of the text is not shown");

    QTest::keyClick(w.edit, Qt::Key_End);
    QCOMPARE(w.edit->cursorPosition(), length + 2);
    QTest::keyClick(w.edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text().size(), length + 2);
    QVERIFY(QApplication::clipboard()->text() == w.edit->text());
}

void LineEditTest::mouse_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("selected");

    // On "hello world", the caret after "hel".
    QTest::newRow("a click at the far left puts the caret before the first character")
        << "click far left" << 0 << QString();
    QTest::newRow("a click far right of a short text puts the caret at the end")
        << "click far right" << 11 << QString();
    QTest::newRow("a click on a character puts the caret there") << "click 6" << 6 << QString();
    QTest::newRow("Shift+click extends the selection from the caret")
        << "Home, shift-click 5" << 5 << "hello";
    QTest::newRow("dragging from left to right selects what it passes") << "drag 0 to 5" << 5 << "hello";
    QTest::newRow("dragging from right to left selects with the caret at the left")
        << "drag 11 to 6" << 6 << "world";
    QTest::newRow("a double click selects the word under it") << "double click 7" << 11 << "world";
    QTest::newRow("three clicks in a row select the whole text") << "triple click 7" << 11 << "hello world";
}

void LineEditTest::mouse() {
    QFETCH(QString, gesture);
    QFETCH(int, cursor);
    QFETCH(QString, selected);
    Solo w;
    QVERIFY(w.Ready());
    w.edit->setText(QStringLiteral("hello world"));
    w.edit->setCursorPosition(3);
    const QRect area = w.edit->contentsArea();
    const int at = gesture.section(QLatin1Char(' '), -1).toInt();
    if (gesture == QLatin1String("click far left")) {
        QTest::mouseClick(w.edit, Qt::LeftButton, {}, w.At(area.left() + 1));
    } else if (gesture == QLatin1String("click far right")) {
        QTest::mouseClick(w.edit, Qt::LeftButton, {}, w.At(area.right() - 1));
    } else if (gesture.startsWith(QLatin1String("click"))) {
        QTest::mouseClick(w.edit, Qt::LeftButton, {}, w.Before(at));
    } else if (gesture.startsWith(QLatin1String("Home"))) {
        QTest::keyClick(w.edit, Qt::Key_Home);
        QTest::mouseClick(w.edit, Qt::LeftButton, Qt::ShiftModifier, w.Before(at));
    } else if (gesture.startsWith(QLatin1String("drag"))) {
        const int from = gesture.section(QLatin1Char(' '), 1, 1).toInt();
        const QPoint start = from < w.edit->text().size() ? w.Before(from) : w.At(area.right() - 1);
        QTest::mousePress(w.edit, Qt::LeftButton, {}, start);
        QTest::mouseMove(w.edit, (start + w.Before(at)) / 2);
        QTest::mouseMove(w.edit, w.Before(at));
        QTest::mouseRelease(w.edit, Qt::LeftButton, {}, w.Before(at));
    } else if (gesture.startsWith(QLatin1String("double"))) {
        DoubleClick(w.edit, w.Before(at));
    } else {
        DoubleClick(w.edit, w.Before(at));
        QTest::mouseClick(w.edit, Qt::LeftButton, {}, w.Before(at));
    }
    QCOMPARE(w.edit->selectedText(), selected);
    QCOMPARE(w.edit->cursorPosition(), cursor);
    QVERIFY(w.edit->hasFocus());
}

void LineEditTest::aClickAtTheLeftOfAScrolledTextPutsTheCaretAtTheFirstVisibleCharacter() {
    Solo w;
    QVERIFY(w.Ready());
    w.edit->setText(QString(300, QLatin1Char('7')));
    const QRect area = w.edit->contentsArea();
    const int first = w.edit->positionAt(w.At(area.left() + 1));
    QVERIFY2(first > 0, qPrintable(QString::number(first)));
    QTest::mouseClick(w.edit, Qt::LeftButton, {}, w.At(area.left() + 1));
    QVERIFY2(
        w.edit->cursorPosition() == first || w.edit->cursorPosition() == first + 1,
        qPrintable(QStringLiteral("caret %1, first visible %2").arg(w.edit->cursorPosition()).arg(first)));
}

void LineEditTest::aMiddleClickPastesThePrimarySelection() {
    if (!QGuiApplication::clipboard()->supportsSelection()) {
        QSKIP("this platform has no primary selection");
    }
    Solo w;
    QVERIFY(w.Ready());
    w.edit->setText(QStringLiteral("ab"));
    QApplication::clipboard()->setText(QStringLiteral("clip"), QClipboard::Clipboard);
    QApplication::clipboard()->setText(QStringLiteral("sel"), QClipboard::Selection);
    QTest::mouseClick(w.edit, Qt::MiddleButton, {}, w.Before(1));
    QCOMPARE(w.edit->text(), QStringLiteral("aselb"));
}

void LineEditTest::aDisabledFieldTakesNoFocusAndNoInput() {
    QWidget window;
    window.resize(260, 120);
    auto* before = new QLineEdit(&window);
    auto* edit = new LineEdit(QStringLiteral("97"), &window);
    auto* after = new QLineEdit(&window);
    before->setGeometry(10, 10, 240, 28);
    edit->setGeometry(10, 45, 240, 28);
    after->setGeometry(10, 80, 240, 28);
    edit->setEnabled(false);
    before->setFocus();
    window.show();
    QVERIFY(Activate(&window));

    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
    QCOMPARE(QApplication::focusWidget(), after);

    // Whatever reaches it directly changes nothing.
    QTest::keyClick(edit, 'x');
    QTest::keyClick(edit, Qt::Key_Backspace);
    QApplication::clipboard()->setText(QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("y"));
    QApplication::sendEvent(edit, &commit);
    DoubleClick(edit, QPoint(5, edit->height() / 2));
    QCOMPARE(edit->text(), QStringLiteral("97"));
    QVERIFY(!edit->hasSelectedText());
}

void LineEditTest::inputMethodEvents_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");      // of the selection before
    QTest::addColumn<int>("limit");       // 0 for none
    QTest::addColumn<QString>("preedit"); // sent first, when not empty
    QTest::addColumn<QString>("commit");  // then this, when not null
    QTest::addColumn<int>("replaceFrom");
    QTest::addColumn<int>("replaceLength");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor");

    const QString none;
    QTest::newRow("a commit string is inserted at the caret")
        << "ab" << 1 << 0 << 0 << none << "x" << 0 << 0 << "axb" << 2;
    QTest::newRow("a commit string replaces the selection")
        << "abcd" << 1 << 2 << 0 << none << "x" << 0 << 0 << "axd" << 2;
    QTest::newRow("a preedit string leaves the text as it was")
        << "ab" << 2 << 0 << 0 << "xy" << none << 0 << 0 << "ab" << 2;
    QTest::newRow("a commit after a preedit inserts only the commit") << "ab" << 2 << 0 << 0 << "xy"
                                                                      << "xyz" << 0 << 0 << "abxyz" << 5;
    QTest::newRow("a commit that replaces the characters before the caret corrects them")
        << "a teh" << 5 << 0 << 0 << none << "the" << -3 << 3 << "a the" << 5;
    QTest::newRow("a commit is held to the length limit")
        << "ab" << 2 << 0 << 3 << none << "xyz" << 0 << 0 << "abx" << 3;
}

void LineEditTest::inputMethodEvents() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, limit);
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(int, replaceFrom);
    QFETCH(int, replaceLength);
    QFETCH(QString, expected);
    QFETCH(int, cursor);
    Solo w;
    QVERIFY(w.Ready());
    QInputMethodQueryEvent enabled(Qt::ImEnabled);
    QApplication::sendEvent(w.edit, &enabled);
    QVERIFY(enabled.value(Qt::ImEnabled).toBool());

    w.edit->setMaxLength(limit);
    w.edit->setText(text);
    w.edit->setSelection(start, length);
    if (!preedit.isEmpty()) {
        QInputMethodEvent event(preedit, {});
        QApplication::sendEvent(w.edit, &event);
        QCOMPARE(w.edit->text(), text);
    }
    if (!commit.isNull()) {
        QInputMethodEvent event;
        event.setCommitString(commit, replaceFrom, replaceLength);
        QApplication::sendEvent(w.edit, &event);
    }
    QCOMPARE(w.edit->text(), expected);
    QCOMPARE(w.edit->cursorPosition(), cursor);
}

void LineEditTest::inputMethodQueriesAgreeWithTheField_data() {
    QTest::addColumn<int>("length"); // of the text "0,1,2,...": no stretch of it repeats
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("cursor");

    QTest::newRow("a caret in a short text") << 20 << 7 << 7;
    QTest::newRow("a selection made rightwards") << 20 << 3 << 9;
    QTest::newRow("a selection made leftwards") << 20 << 9 << 3;
    QTest::newRow("a caret amid a million characters") << 1000000 << 500000 << 500000;
    QTest::newRow("a selection amid a million characters") << 1000000 << 500010 << 500000;
}

void LineEditTest::inputMethodQueriesAgreeWithTheField() {
    QFETCH(int, length);
    QFETCH(int, anchor);
    QFETCH(int, cursor);
    Solo w;
    QVERIFY(w.Ready());
    QString text;
    for (int i = 0; text.size() < length; ++i) {
        text += QString::number(i) + QLatin1Char(',');
    }
    text.truncate(length);
    w.edit->setText(text);
    w.edit->setSelection(anchor, cursor - anchor);
    QCOMPARE(w.edit->cursorPosition(), cursor);

    const QString around = w.edit->inputMethodQuery(Qt::ImSurroundingText).toString();
    const int at = w.edit->inputMethodQuery(Qt::ImCursorPosition).toInt();
    const int from = w.edit->inputMethodQuery(Qt::ImAnchorPosition).toInt();
    const QString selection = w.edit->inputMethodQuery(Qt::ImCurrentSelection).toString();
    QVERIFY(at >= 0 && at <= around.size());
    QVERIFY(text.left(cursor).endsWith(around.left(at)));
    QVERIFY(text.mid(cursor).startsWith(around.mid(at)));
    QCOMPARE(selection, w.edit->selectedText());
    QCOMPARE(around.mid(std::min(at, from), std::abs(at - from)), selection);
    QCOMPARE(at - from, cursor - anchor);
}

void LineEditTest::contextMenu_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed"); // after the text is set
    QTest::addColumn<bool>("undone");   // Ctrl+Z after typing
    QTest::addColumn<int>("start");     // the selection; -1 for none
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QString>("selectedAfter");

    const QString none;
    const QStringList editing{"Cut", "Copy", "Paste", "Delete", "Select All"};
    QTest::newRow("an empty field offers only Paste")
        << none << none << false << -1 << 0 << QStringList{"Paste"} << none << none;
    QTest::newRow("a text without a selection offers Paste and Select All")
        << "hello" << none << false << -1 << 0 << QStringList{"Paste", "Select All"} << none << none;
    QTest::newRow("a selection offers Cut, Copy and Delete too")
        << "hello" << none << false << 1 << 3 << editing << none << "ell";
    QTest::newRow("typing offers Undo")
        << "hello"
        << "x" << false << -1 << 0 << QStringList{"Undo", "Paste", "Select All"} << none << none;
    QTest::newRow("an undone edit offers Redo")
        << "hello"
        << "x" << true << -1 << 0 << QStringList{"Redo", "Paste", "Select All"} << none << none;
    QTest::newRow("choosing Select All selects the whole text")
        << "hello" << none << false << -1 << 0 << QStringList{"Paste", "Select All"} << "Select All"
        << "hello";
}

void LineEditTest::contextMenu() {
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(bool, undone);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QStringList, enabled);
    QFETCH(QString, choose);
    QFETCH(QString, selectedAfter);
    Solo w;
    QVERIFY(w.Ready());
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    w.edit->setText(text);
    TypeText(w.edit, typed);
    if (undone) {
        QTest::keyClick(w.edit, Qt::Key_Z, Qt::ControlModifier);
    }
    if (start >= 0) {
        w.edit->setSelection(start, length);
    }

    // The menu may run its own loop: a timer reads it, and closes it or clicks the choice.
    QStringList names;
    QStringList on;
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || seen) {
            return;
        }
        seen = true;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            names << ActionName(action);
            if (action->isEnabled()) {
                on << ActionName(action);
            }
            if (ActionName(action) == choose) {
                chosen = action;
            }
        }
        if (chosen != nullptr) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        } else {
            menu->close();
        }
    });
    poll.start(10);
    const QPoint at = w.edit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w.edit->mapToGlobal(at));
    QApplication::sendEvent(w.edit, &event);
    QTRY_VERIFY(seen);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    poll.stop();

    for (const char* name : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}) {
        QVERIFY2(names.contains(QLatin1String(name)), name);
    }
    QCOMPARE(on, enabled);
    QCOMPARE(w.edit->selectedText(), selectedAfter);
}

void LineEditTest::undoHistory_data() {
    QTest::addColumn<QStringList>("steps"); // "set <text>", "type <text>", "undo", "redo" or "select all"
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("undoAvailable");
    QTest::addColumn<bool>("redoAvailable");

    QTest::newRow("a text set by the program has nothing to undo")
        << QStringList{"set abc", "undo"} << "abc" << false << false;
    QTest::newRow("typing after a set text can be undone")
        << QStringList{"set abc", "type d"} << "abcd" << true << false;
    QTest::newRow("a set text forgets the typing before it")
        << QStringList{"type d", "set xyz", "undo"} << "xyz" << false << false;
    QTest::newRow("a set text forgets what was undone")
        << QStringList{"type d", "undo", "set xyz"} << "xyz" << false << false;
    // A fault of QLineEdit's, not copied: after a redo, the next key typed deleted the text.
    QTest::newRow("typing after a redo types at the caret")
        << QStringList{"type d", "select all", "type m", "undo", "redo", "type w"} << "mw" << true << false;
    QTest::newRow("typing over a selection is undone with the selection it replaced")
        << QStringList{"type ab", "select all", "type xy", "undo"} << "ab" << true << true;
    QTest::newRow("a redo brings back the whole step")
        << QStringList{"type ab", "select all", "type xy", "undo", "redo"} << "xy" << true << false;
}

void LineEditTest::undoHistory() {
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(bool, undoAvailable);
    QFETCH(bool, redoAvailable);
    Solo w;
    QVERIFY(w.Ready());
    for (const QString& step : steps) {
        const QString argument = step.section(QLatin1Char(' '), 1);
        if (step.startsWith(QLatin1String("set"))) {
            w.edit->setText(argument);
        } else if (step.startsWith(QLatin1String("type"))) {
            TypeText(w.edit, argument);
        } else if (step == QLatin1String("select all")) {
            QTest::keyClick(w.edit, Qt::Key_A, Qt::ControlModifier);
        } else if (step == QLatin1String("redo")) {
            QTest::keyClick(w.edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            QTest::keyClick(w.edit, Qt::Key_Z, Qt::ControlModifier);
        }
    }
    QCOMPARE(w.edit->text(), text);
    QCOMPARE(w.edit->isUndoAvailable(), undoAvailable);
    QCOMPARE(w.edit->isRedoAvailable(), redoAvailable);
}

void LineEditTest::controlCharactersAreKeptAsTheyCame_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted"); // else set by the program

    QTest::newRow("a pasted tab and line feed are kept") << "a\tb\nc" << true;
    const QString withNul = QStringLiteral("a\rb\u001Bc") + QChar() + QLatin1Char('d');
    QTest::newRow("a pasted carriage return, escape and NUL are kept") << withNul << true;
    QTest::newRow("a text set with control characters is kept") << "1\t2\r\n3\x01" << false;
}

void LineEditTest::controlCharactersAreKeptAsTheyCame() {
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    Solo w;
    QVERIFY(w.Ready());
    if (pasted) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(w.edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        w.edit->setText(text);
    }
    QCOMPARE(Shown(w.edit->text()), Shown(text));
    QCOMPARE(w.edit->cursorPosition(), text.size());
    w.edit->grab(); // lays them out and paints them
}

QTEST_MAIN(LineEditTest)
void LineEditTest::droppedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit"); // 0: none
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<bool>("atStart"); // else beyond the end
    QTest::addColumn<QString>("expected");

    QTest::newRow("a drop beyond the end adds its text at the end")
        << "abc" << 0 << true << "XY" << false << "abcXY";
    QTest::newRow("a drop at the start puts its text first") << "abc" << 0 << true << "XY" << true << "XYabc";
    QTest::newRow("a drop is cut to the room the limit leaves")
        << "abc" << 4 << true << "XYZ" << false << "abcX";
    QTest::newRow("a disabled field takes no drop") << "abc" << 0 << false << "XY" << false << "abc";
}

void LineEditTest::droppedText() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(bool, enabled);
    QFETCH(QString, dropped);
    QFETCH(bool, atStart);
    QFETCH(QString, expected);
    Solo w;
    QVERIFY(w.Ready());
    w.edit->setText(text);
    w.edit->setMaxLength(limit);
    w.edit->setEnabled(enabled);
    QMimeData data;
    data.setText(dropped);
    const QPointF at = atStart ? QPointF(w.edit->contentsArea().left(), w.edit->height() / 2)
                               : QPointF(w.edit->width() - 4, w.edit->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(w.edit, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(w.edit, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(w.edit, &drop);
    QCOMPARE(w.edit->text(), expected);
    QCOMPARE(drop.isAccepted(), enabled);
}

// The caret that shows where a drop would land goes away with the drag.
void LineEditTest::aDragThatLeavesLeavesNoDropCaret() {
    Solo w;
    QVERIFY(w.Ready());
    w.edit->setText(QStringLiteral("abc"));
    w.edit->clearFocus(); // no blinking caret of its own in the pictures
    const QImage before = w.edit->grab().toImage();
    QMimeData data;
    data.setText(QStringLiteral("XY"));
    const QPoint at(w.edit->contentsArea().left() + 1, w.edit->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(w.edit, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(w.edit, &move);
    QVERIFY2(w.edit->grab().toImage() != before, "no drop caret shows during the drag");
    QDragLeaveEvent leave;
    QApplication::sendEvent(w.edit, &leave);
    QCOMPARE(w.edit->grab().toImage(), before);
}

#include "tst_line_edit.moc"
