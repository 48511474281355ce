// The Qt backend under the offscreen platform: real key and mouse events reach the form's rules
// and the results are the same as the rules promise.
#include "control_widgets.h"
#include "test_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <new>

namespace {

// Runs action; each message box it opens runs its own loop, from inside which a timer hands
// the box to read and closes it.
void ReadEachBox(const std::function<void()>& action, const std::function<void(const QMessageBox&)>& read) {
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            read(*box);
            box->close();
        }
    });
    closer.start(20);
    action();
    closer.stop();
}

} // namespace

class QtBackendTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = std::make_unique<TestWindow>();
        QVERIFY(window_->Activate());
    }
    void cleanup() { window_.reset(); }

    void firstActivationFocusesTheFirstTabStopAndRunsOnce();
    void keysWalkAndPress_data();
    void keysWalkAndPress();
    void mousePressOnTheButtonRunsThePendingExitBeforeTheClick();
    void deactivationRunsNoExitAndKeepsTheText();
    void anEditEnteredOtherThanByTheMouseIsSelectedWhole_data();
    void anEditEnteredOtherThanByTheMouseIsSelectedWhole();
    void typingOrPastingBeyondTheMaxLengthIsRefused();
    void aTextTheProgramWritesIsKeptWholeWhateverTheLimit();
    void theUsersLimitStandsOnceTheProgramsTextIsGone_data();
    void theUsersLimitStandsOnceTheProgramsTextIsGone();
    void keyPreviewReplacesAndSwallowsCharacters();
    void aDisabledEditNeverTakesTheFocusAndStaysReadable();
    void radioItemsChangeTheSelectionOnceByMouseOrArrows();
    void escapeDoesNothing();
    void anErrorInAHandlerShowsTheErrorBoxAndTheFormGoesOn();
    void theErrorBoxBelongsToTheWindowEvenWithAnotherProgramInFront();
    void theErrorBoxShowsWithNoWindowToOwnIt();
    void theWindowHasTheTitleBarButtonsItAsksFor();
    void theMainBlockRunsTheMainFormUntilItIsClosed();

private:
    std::unique_ptr<TestWindow> window_;
};

void QtBackendTest::firstActivationFocusesTheFirstTabStopAndRunsOnce() {
    TestWindow& w = *window_;
    QCOMPARE(w.Focused(), QStringLiteral("free"));
    QCOMPARE(w.events, QStringList{"formActivate"});
    QVERIFY(w.Deactivate());
    QVERIFY(w.Activate());
    QCOMPARE(w.events, QStringList{"formActivate"});
}

void QtBackendTest::keysWalkAndPress_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("events");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Tab goes from the first edit to the second")
        << "free" << int(Qt::Key_Tab) << none << "limited" << QStringList{};
    QTest::newRow("Tab skips the disabled edit and runs the exit")
        << "limited" << int(Qt::Key_Tab) << none << "press" << QStringList{"limitedExit"};
    QTest::newRow("Tab goes from the button to the selected radio item")
        << "press" << int(Qt::Key_Tab) << none << "mode[0]" << QStringList{};
    QTest::newRow("Tab wraps from the radio item to the first edit")
        << "mode[0]" << int(Qt::Key_Tab) << none << "free" << QStringList{};
    QTest::newRow("Shift+Tab wraps from the first edit to the radio item")
        << "free" << int(Qt::Key_Backtab) << shift << "mode[0]" << QStringList{};
    QTest::newRow("Shift+Tab goes back over the disabled edit")
        << "press" << int(Qt::Key_Backtab) << shift << "limited" << QStringList{};
    QTest::newRow("Enter in an edit goes through the key preview to the next control")
        << "limited" << int(Qt::Key_Return) << none << "press" << QStringList{"key13", "limitedExit"};
    QTest::newRow("Enter on the radio item moves on")
        << "mode[0]" << int(Qt::Key_Return) << none << "free" << QStringList{"key13"};
    QTest::newRow("Enter on the button clicks it and the key preview sees nothing")
        << "press" << int(Qt::Key_Return) << none << "press" << QStringList{"pressClick"};
    QTest::newRow("keypad Enter on the button clicks it too")
        << "press" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "press" << QStringList{"pressClick"};
    QTest::newRow("Shift+Enter on the button moves on without a click")
        << "press" << int(Qt::Key_Return) << shift << "mode[0]" << QStringList{"key13"};
    // An Alt chord is a command: it types no carriage return, so nothing moves either.
    QTest::newRow("Alt+Enter on the button neither clicks nor moves")
        << "press" << int(Qt::Key_Return) << int(Qt::AltModifier) << "press" << QStringList{};
    QTest::newRow("Alt+Enter in an edit types nothing")
        << "limited" << int(Qt::Key_Return) << int(Qt::AltModifier) << "limited" << QStringList{};
    // Ctrl+Enter types a line feed, as on Windows, which the key preview lets pass.
    QTest::newRow("Ctrl+Enter on the button types a line feed and neither clicks nor moves")
        << "press" << int(Qt::Key_Return) << int(Qt::ControlModifier) << "press" << QStringList{"key10"};
    QTest::newRow("Ctrl+Enter in an edit types a line feed and stays")
        << "limited" << int(Qt::Key_Return) << int(Qt::ControlModifier) << "limited" << QStringList{"key10"};
    QTest::newRow("Shift+Enter in an edit moves on")
        << "limited" << int(Qt::Key_Return) << shift << "press" << QStringList{"key13", "limitedExit"};
}

void QtBackendTest::keysWalkAndPress() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focused);
    QFETCH(QStringList, events);
    TestWindow& w = *window_;
    w.Form().FindControl(start.toStdString())->SetFocus();
    w.events.clear();
    w.Key(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.Focused(), focused);
    QCOMPARE(w.events, events);
}

void QtBackendTest::mousePressOnTheButtonRunsThePendingExitBeforeTheClick() {
    TestWindow& w = *window_;
    QString focusInClick;
    w.pressAction = [&] { focusInClick = w.Focused(); };
    w.Form().FindControl("limited")->SetFocus();
    w.Type(QStringLiteral("7"));
    w.events.clear();
    w.Click("press");
    QCOMPARE(w.events, (QStringList{"limitedExit", "pressClick"}));
    QCOMPARE(focusInClick, QStringLiteral("press"));
}

void QtBackendTest::deactivationRunsNoExitAndKeepsTheText() {
    TestWindow& w = *window_;
    w.Form().FindControl("limited")->SetFocus();
    w.Type(QStringLiteral("42"));
    w.events.clear();
    QVERIFY(w.Deactivate());
    QVERIFY(w.Activate());
    QCOMPARE(w.Focused(), QStringLiteral("limited"));
    QCOMPARE(w.Widget<QLineEdit>("limited")->text(), QStringLiteral("42"));
    QCOMPARE(w.events, QStringList{});
    w.Key(Qt::Key_Tab); // the exit comes with the next move inside the window
    QCOMPARE(w.events, QStringList{"limitedExit"});
}

void QtBackendTest::anEditEnteredOtherThanByTheMouseIsSelectedWhole_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("selected");
    QTest::newRow("entered by Tab") << "Tab"
                                    << "12";
    QTest::newRow("entered by Shift+Tab") << "Shift+Tab"
                                          << "12";
    QTest::newRow("entered by Enter") << "Enter"
                                      << "12";
    QTest::newRow("entered by the program") << "program"
                                            << "12";
    QTest::newRow("entered by a mouse click into it") << "mouse"
                                                      << "";
    // Not entered: the program's focus on the edit that has it leaves the caret where it is.
    QTest::newRow("focused again by the program") << "program again"
                                                  << "";
}

void QtBackendTest::anEditEnteredOtherThanByTheMouseIsSelectedWhole() {
    QFETCH(QString, how);
    QFETCH(QString, selected);
    TestWindow& w = *window_;
    auto* limited = w.Widget<QLineEdit>("limited");
    w.Form().FindControl("limited")->SetText("12");
    w.Form().FindControl(how == QLatin1String("Shift+Tab") ? "press" : "free")->SetFocus();
    if (how == QLatin1String("Tab")) {
        w.Key(Qt::Key_Tab);
    } else if (how == QLatin1String("Shift+Tab")) {
        w.Key(Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (how == QLatin1String("Enter")) {
        w.Key(Qt::Key_Return);
    } else if (how == QLatin1String("program")) {
        w.Form().FindControl("limited")->SetFocus();
    } else if (how == QLatin1String("program again")) {
        w.Form().FindControl("limited")->SetFocus();
        w.Key(Qt::Key_End);
        w.Form().FindControl("limited")->SetFocus();
    } else {
        w.Click("limited", QPoint(5, limited->height() / 2));
    }
    QCOMPARE(w.Focused(), QStringLiteral("limited"));
    QCOMPARE(limited->selectedText(), selected);
}

void QtBackendTest::typingOrPastingBeyondTheMaxLengthIsRefused() {
    TestWindow& w = *window_;
    w.Form().FindControl("limited")->SetFocus();
    w.Type(QStringLiteral("12345"));
    QCOMPARE(w.Widget<QLineEdit>("limited")->text(), QStringLiteral("12"));

    QApplication::clipboard()->setText(QStringLiteral("98765"));
    w.Form().FindControl("limited")->SetText("");
    w.Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.Widget<QLineEdit>("limited")->text(), QStringLiteral("98"));

    // No limit means no limit, not Qt's default of 32767 or its 0 that refuses everything.
    const QString longText(40000, QLatin1Char('x'));
    QApplication::clipboard()->setText(longText);
    w.Form().FindControl("free")->SetFocus();
    w.Key(Qt::Key_V, Qt::ControlModifier);
    w.Type(QStringLiteral("y"));
    QCOMPARE(w.Widget<QLineEdit>("free")->text(), longText + QLatin1Char('y'));
}

// QLineEdit cuts a text set by the program to its maximum length as it cuts a typed one.
void QtBackendTest::aTextTheProgramWritesIsKeptWholeWhateverTheLimit() {
    TestWindow& w = *window_;
    forms::TControl& limited = *w.Form().FindControl("limited");
    auto* field = w.Widget<QLineEdit>("limited");
    limited.SetText("12345");
    QCOMPARE(field->text(), QStringLiteral("12345"));
    QCOMPARE(limited.Text(), "12345");
    limited.SetFocus();
    // The user may shorten it but not add to it, until it is within the limit again.
    w.Key(Qt::Key_End);
    w.Key(Qt::Key_Backspace);
    w.Type(QStringLiteral("6"));
    QCOMPARE(field->text(), QStringLiteral("1234"));
    field->selectAll();
    w.Type(QStringLiteral("7")); // replaces the whole text
    w.Type(QStringLiteral("89"));
    QCOMPARE(field->text(), QStringLiteral("78"));

    // Shortening it leaves the caret where the user's edit left it.
    limited.SetText("12345");
    w.Key(Qt::Key_Home);
    w.Key(Qt::Key_Right);
    w.Key(Qt::Key_Backspace);
    QCOMPARE(field->text(), QStringLiteral("2345"));
    QCOMPARE(field->cursorPosition(), 0);

    // A text the program writes after a long one is limited for the user as before.
    limited.SetText("12345");
    limited.SetText("");
    w.Type(QStringLiteral("345"));
    QCOMPARE(field->text(), QStringLiteral("34"));

    // Beyond QLineEdit's default limit of 32767, on a field without a limit.
    const std::string longText(100000, '5');
    w.Form().FindControl("free")->SetText(longText);
    QCOMPARE(w.Form().FindControl("free")->Text(), longText);
}

void QtBackendTest::theUsersLimitStandsOnceTheProgramsTextIsGone_data() {
    QTest::addColumn<int>("limit"); // the field's maximum length; 0 for none
    QTest::addColumn<int>("widgetLimit");
    QTest::newRow("one character") << 1 << 1;
    QTest::newRow("six characters") << 6 << 6;
    QTest::newRow("no limit") << 0 << 2147483647;
}

// A long text written by the program raises QLineEdit's limit while it stands; an empty one
// brings the user's limit back.
void QtBackendTest::theUsersLimitStandsOnceTheProgramsTextIsGone() {
    QFETCH(int, limit);
    QFETCH(int, widgetLimit);
    QLineEdit edit;
    forms::qt::SetEditText(edit, limit, QStringLiteral("12345678"));
    QCOMPARE(edit.text(), QStringLiteral("12345678"));
    forms::qt::SetEditText(edit, limit, QString());
    QCOMPARE(edit.maxLength(), widgetLimit);
}

void QtBackendTest::keyPreviewReplacesAndSwallowsCharacters() {
    TestWindow& w = *window_;
    w.keyPreview = [](char32_t& key) {
        if (key == U'x') {
            key = U'Y';
        } else if (key == U'z') {
            key = 0;
        }
    };
    w.Form().FindControl("free")->SetFocus();
    w.Type(QStringLiteral("axzb"));
    QCOMPARE(w.Widget<QLineEdit>("free")->text(), QStringLiteral("aYb"));
    QCOMPARE(w.events, (QStringList{"formActivate", "key97", "key120", "key122", "key98"}));
}

void QtBackendTest::aDisabledEditNeverTakesTheFocusAndStaysReadable() {
    TestWindow& w = *window_;
    w.Click("disabled");
    QCOMPARE(w.Focused(), QStringLiteral("free"));
    QVERIFY_THROWS_EXCEPTION(forms::EInvalidOperation, w.Form().FindControl("disabled")->SetFocus());
    QCOMPARE(w.Focused(), QStringLiteral("free"));

    // The result field is read off the window: its text must keep a readable contrast.
    const QPalette palette = w.Widget("disabled")->palette();
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double text = luminance(palette.color(QPalette::Disabled, QPalette::Text));
    const double base = luminance(palette.color(QPalette::Disabled, QPalette::Base));
    const double contrast = (std::max(text, base) + 0.05) / (std::min(text, base) + 0.05);
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("contrast %1").arg(contrast)));
}

void QtBackendTest::radioItemsChangeTheSelectionOnceByMouseOrArrows() {
    TestWindow& w = *window_;
    // Qt's radio button takes a click only on its indicator and its text.
    const QPoint kOnTheIndicator(8, 10);
    QString focusInClick;
    auto& group = *w.Form().Find<forms::TRadioGroup>("mode");
    group.OnClick = [&](forms::TObject*) {
        w.events << QStringLiteral("modeClick");
        focusInClick = w.Focused();
    };
    w.events.clear();
    w.Click("mode[0]", kOnTheIndicator); // the selected one
    QCOMPARE(w.events, QStringList{});
    QCOMPARE(w.Focused(), QStringLiteral("mode[0]"));

    w.Click("mode[1]", kOnTheIndicator);
    QCOMPARE(w.events, QStringList{"modeClick"});
    QCOMPARE(focusInClick, QStringLiteral("mode[1]"));
    QCOMPARE(group.ItemIndex(), 1);

    w.events.clear();
    w.Key(Qt::Key_Up);
    QCOMPARE(w.events, QStringList{"modeClick"});
    QCOMPARE(focusInClick, QStringLiteral("mode[0]"));
    QVERIFY(w.Widget<QRadioButton>("mode[0]")->isChecked());
    QVERIFY(!w.Widget<QRadioButton>("mode[1]")->isChecked());

    // A group may have no item selected, as the program can ask; then neither shows checked.
    group.SetItemIndex(-1);
    QCOMPARE(group.ItemIndex(), -1);
    QVERIFY(!w.Widget<QRadioButton>("mode[0]")->isChecked());
    QVERIFY(!w.Widget<QRadioButton>("mode[1]")->isChecked());
}

void QtBackendTest::escapeDoesNothing() {
    TestWindow& w = *window_;
    w.Form().FindControl("press")->SetFocus();
    w.events.clear();
    w.Key(Qt::Key_Escape);
    QVERIFY(w.Window()->isVisible());
    QCOMPARE(w.Focused(), QStringLiteral("press"));
    QCOMPARE(w.events, QStringList{"key27"});
}

void QtBackendTest::anErrorInAHandlerShowsTheErrorBoxAndTheFormGoesOn() {
    TestWindow& w = *window_;
    w.pressAction = [] { throw std::bad_alloc(); };
    QString title;
    QString text;
    ReadEachBox(
        [&] {
            w.Form().FindControl("press")->SetFocus();
            w.Key(Qt::Key_Return);
        },
        [&](const QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
        });
    // The title the program file gives this test program, forms_qt_tests.
    QCOMPARE(title, QStringLiteral("forms_qt_tests"));
    QCOMPARE(text, QStringLiteral("std::bad_alloc"));

    QVERIFY(w.Activate());
    w.pressAction = nullptr;
    w.events.clear();
    w.Key(Qt::Key_Return);
    w.Key(Qt::Key_Tab);
    QCOMPARE(w.events, QStringList{"pressClick"});
    QCOMPARE(w.Focused(), QStringLiteral("mode[0]"));
}

void QtBackendTest::theErrorBoxBelongsToTheWindowEvenWithAnotherProgramInFront() {
    TestWindow& w = *window_;
    // Another program takes the activation: none of this program's windows is active then.
    {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    QTRY_COMPARE(QApplication::activeWindow(), nullptr);
    QWidget* owner = nullptr;
    bool modal = false;
    ReadEachBox([&] { w.Application().Guard([] { throw std::bad_alloc(); }); },
                [&](const QMessageBox& box) {
                    owner = box.parentWidget();
                    modal = box.isModal();
                });
    QCOMPARE(owner, w.Window());
    QVERIFY(modal);
}

void QtBackendTest::theErrorBoxShowsWithNoWindowToOwnIt() {
    TestWindow& w = *window_;
    w.Window()->hide();
    QTRY_COMPARE(QApplication::activeWindow(), nullptr);
    bool shown = false;
    QWidget* owner = w.Window();
    ReadEachBox([&] { w.Application().Guard([] { throw std::bad_alloc(); }); },
                [&](const QMessageBox& box) {
                    shown = true;
                    owner = box.parentWidget();
                });
    QVERIFY(shown);
    QCOMPARE(owner, nullptr);
}

// Where the window opens is proven on desktops of chosen sizes by the calculator window's own
// tests (window_look_tests), one process per desktop.
void QtBackendTest::theWindowHasTheTitleBarButtonsItAsksFor() {
    TestWindow& w = *window_;
    QVERIFY(!w.Window()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(w.Window()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(w.Window()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(w.Window()->windowTitle(), QStringLiteral("Backend test"));
    QCOMPARE(w.Widget("free")->accessibleName(), QStringLiteral("Free data"));
    QCOMPARE(w.Widget("press")->accessibleName(), QStringLiteral("Press"));
}

namespace {

// A window class as the program writes one: it looks its controls up and binds its handlers in
// its constructor.
class MainForm : public forms::TForm {
public:
    explicit MainForm(forms::TApplication& application) : TForm(application, TestWindow::Description()) {
        free = Find<forms::TEdit>("free");
        BindHandlers({{{"formActivate", [this](forms::TObject*) { free->SetText("activated"); }},
                       {"limitedExit", [](forms::TObject*) {}},
                       {"modeClick", [](forms::TObject*) {}},
                       {"pressClick", [](forms::TObject*) {}}},
                      {{"formKeyPress", [](forms::TObject*, char32_t&) {}}}});
    }
    forms::TEdit* free;
};

} // namespace

void QtBackendTest::theMainBlockRunsTheMainFormUntilItIsClosed() {
    window_.reset();
    forms::TApplication application;
    MainForm* form = nullptr;
    application.Initialize();
    application.CreateForm(form);
    QString seen;
    // Once the window is active (activation comes through the event loop), read and close it;
    // a window that never becomes active ends the loop after a few seconds instead.
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* window = QApplication::activeWindow();
        if (window != nullptr) {
            seen = window->findChild<QLineEdit*>("free")->text();
            window->close();
        } else if (++polls > 500) {
            QApplication::quit();
        }
    });
    poll.start(10);
    QCOMPARE(application.Run(), 0);
    QCOMPARE(seen, QStringLiteral("activated"));
    QCOMPARE(application.MainForm(), nullptr);
}

QTEST_MAIN(QtBackendTest)
#include "tst_qt_backend.moc"
