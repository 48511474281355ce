// The calculator window as a user drives it: real keys and mouse presses on the real window,
// under Qt's offscreen platform.
#include "window_fixture.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

const char* const kClassifierNames[] = {"ebk", "eek", "epek", "Eiz", "efun"};

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void typicalRoadWithEnterOnly();
    void ordinaryCompute_data();
    void ordinaryCompute();
    void computeTwiceGivesTheSameResult();
    void editingAfterComputeKeepsTheResult();
    void typingAfterComputeReplacesTheWholeEntry();
    void longPastedEntryIsKeptWholeAndComputed();
    void startsInOrdinaryModeWithEmptyFields();
    void focusOrder_data();
    void focusOrder();
    void enterOnSelectedRadioItemMovesToFirstField_data();
    void enterOnSelectedRadioItemMovesToFirstField();
    void classifierFieldIsNormalisedOnLeaving_data();
    void classifierFieldIsNormalisedOnLeaving();
    void classifierRoad_data();
    void classifierRoad();
    void computeFillsTheFieldsTheUserNeverReached();
    void shiftEnterOnButtonMovesOnWithoutComputing();
    void escapeChangesNothing();
    void classifierFieldsRefuseCharactersBeyondTheirWidth_data();
    void classifierFieldsRefuseCharactersBeyondTheirWidth();
    void modeChangeClearsEverything();
    void clickingTheSelectedItemClearsNothing();
    void deactivationRunsNoExitAndKeepsTheText();
    void resultFieldsNeverTakeTheFocus();
    void onlyThePrimaryButtonPressesOrSelects_data();
    void onlyThePrimaryButtonPressesOrSelects();
    void aRightPressIntoAFieldOpensItsContextMenu();
};

void WindowTest::typicalRoadWithEnterOnly() {
    WindowFixture w;
    w.Type("ab-12 c");
    w.Key(Qt::Key_Return);
    QCOMPARE(w.Focused(), "btnIzracunaj");
    QCOMPARE(w.Text("epod"), "ab-12 c"); // Enter only moves on
    QCOMPARE(w.Text("epb"), "");
    w.Key(Qt::Key_Return);
    QCOMPARE(w.Text("epod"), "AB12C");
    QCOMPARE(w.Text("epb"), "11AB12C");
    QCOMPARE(w.Focused(), "epod");
    QCOMPARE(w.Edit("epod")->selectedText(), "AB12C");
}

void WindowTest::ordinaryCompute_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<QString>("result");
    QTest::newRow("empty data gives 98") << ""
                                         << ""
                                         << "98";
    QTest::newRow("digits only") << "12345"
                                 << "12345"
                                 << "2012345";
    QTest::newRow("letters are upper-cased and kept") << "ab-12 c"
                                                      << "AB12C"
                                                      << "11AB12C";
    QTest::newRow("accented letters are dropped, not stripped of accents") << "čevap 1"
                                                                           << "EVAP1"
                                                                           << "75EVAP1";
    QTest::newRow("non-Latin letters are dropped") << "Ж9ш"
                                                   << "9"
                                                   << "719";
    QTest::newRow("punctuation only gives 98") << "-/ .,;"
                                               << ""
                                               << "98";
    QTest::newRow("remainder 96 keeps the leading zero") << "32"
                                                         << "32"
                                                         << "0232";
}

void WindowTest::ordinaryCompute() {
    QFETCH(QString, typed);
    QFETCH(QString, cleaned);
    QFETCH(QString, result);
    WindowFixture w;
    w.Type(typed);
    w.Click(w.Button());
    QCOMPARE(w.Text("epod"), cleaned);
    QCOMPARE(w.Text("epb"), result);
    QCOMPARE(w.Focused(), "epod");
}

void WindowTest::computeTwiceGivesTheSameResult() {
    WindowFixture w;
    w.Type("Poziv 2024");
    w.Key(Qt::Key_Return);
    w.Key(Qt::Key_Return);
    QCOMPARE(w.Text("epb"), "04POZIV2024");
    w.Key(Qt::Key_Return);
    w.Key(Qt::Key_Return);
    QCOMPARE(w.Text("epod"), "POZIV2024");
    QCOMPARE(w.Text("epb"), "04POZIV2024");
}

void WindowTest::editingAfterComputeKeepsTheResult() {
    WindowFixture w;
    w.Type("12345");
    w.Click(w.Button());
    w.Type("x");
    QCOMPARE(w.Text("epod"), "x");
    QCOMPARE(w.Text("epb"), "2012345");
}

void WindowTest::typingAfterComputeReplacesTheWholeEntry() {
    WindowFixture w;
    w.SwitchToClassifiers();
    w.Type("1");
    w.Key(Qt::Key_Return);
    QCOMPARE(w.Focused(), "eek");
    w.Click(w.Button());
    QCOMPARE(w.Focused(), "ebk");
    QCOMPARE(w.Edit("ebk")->selectedText(), "00001");
    w.Type("7");
    QCOMPARE(w.Text("ebk"), "7");
}

// A paste longer than QLineEdit's default limit of 32767 must arrive whole and be computed
// whole. The control number of 2^20 sevens, 51, was worked out apart from the program.
void WindowTest::longPastedEntryIsKeptWholeAndComputed() {
    WindowFixture w;
    const QString entry(1 << 20, QLatin1Char('7'));
    QApplication::clipboard()->setText(entry);
    w.Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.Text("epod"), entry);
    w.Key(Qt::Key_Return);
    w.Key(Qt::Key_Return);
    QCOMPARE(w.Text("epod"), entry);
    QCOMPARE(w.Text("epb"), "51" + entry);
}

void WindowTest::startsInOrdinaryModeWithEmptyFields() {
    WindowFixture w;
    QCOMPARE(w.Focused(), "epod");
    QVERIFY(w.RadioItem(0)->isChecked());
    QVERIFY(w.Edit("epod")->isEnabled());
    for (const char* name : kClassifierNames) {
        QVERIFY2(!w.Edit(name)->isEnabled(), name);
        QCOMPARE(w.Text(name), "");
    }
    QCOMPARE(w.Text("epb"), "");
    QCOMPARE(w.Text("Edit1"), "97");
}

void WindowTest::focusOrder_data() {
    QTest::addColumn<bool>("classifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("order");
    const QStringList ordinary = {"epod", "btnIzracunaj", "rg[0]", "epod"};
    const QStringList classifier = {"ebk", "eek", "epek", "Eiz", "efun", "btnIzracunaj", "rg[1]", "ebk"};
    QStringList ordinaryBack = ordinary;
    std::reverse(ordinaryBack.begin(), ordinaryBack.end());
    QStringList classifierBack = classifier;
    std::reverse(classifierBack.begin(), classifierBack.end());
    QTest::newRow("ordinary mode, Tab") << false << int(Qt::Key_Tab) << 0 << ordinary;
    QTest::newRow("ordinary mode, Shift+Tab")
        << false << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << ordinaryBack;
    QTest::newRow("classifier mode, Tab") << true << int(Qt::Key_Tab) << 0 << classifier;
    QTest::newRow("classifier mode, Shift+Tab")
        << true << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << classifierBack;
    // Enter walks like Tab except on the button, where it computes; Shift+Enter walks there too.
    QTest::newRow("ordinary mode, Shift+Enter")
        << false << int(Qt::Key_Return) << int(Qt::ShiftModifier) << ordinary;
    QTest::newRow("classifier mode, Shift+Enter")
        << true << int(Qt::Key_Return) << int(Qt::ShiftModifier) << classifier;
}

void WindowTest::focusOrder() {
    QFETCH(bool, classifiers);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, order);
    WindowFixture w;
    if (classifiers) {
        w.SwitchToClassifiers();
    }
    // Start from the first control of the walk.
    while (w.Focused() != order.first()) {
        w.Key(Qt::Key_Tab);
    }
    for (int i = 1; i < order.size(); ++i) {
        w.Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.Focused(), order[i]);
    }
    QCOMPARE(w.Text("epb"), ""); // nothing computed on the way
}

void WindowTest::enterOnSelectedRadioItemMovesToFirstField_data() {
    QTest::addColumn<bool>("classifiers");
    QTest::addColumn<QString>("first");
    QTest::newRow("ordinary mode") << false << "epod";
    QTest::newRow("classifier mode") << true << "ebk";
}

void WindowTest::enterOnSelectedRadioItemMovesToFirstField() {
    QFETCH(bool, classifiers);
    QFETCH(QString, first);
    WindowFixture w;
    if (classifiers) {
        w.SwitchToClassifiers();
    }
    w.Type("12");
    w.Key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(w.Focused(), classifiers ? "rg[1]" : "rg[0]");
    w.Key(Qt::Key_Return);
    QCOMPARE(w.Focused(), first);
    QCOMPARE(w.RadioItem(classifiers ? 1 : 0)->isChecked(), true);
    QCOMPARE(w.Text(first.toLatin1().constData()), classifiers ? "00012" : "12");
}

void WindowTest::classifierFieldIsNormalisedOnLeaving_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<QString>("leaveBy");
    const QStringList ways = {"Enter", "Tab", "Shift+Tab", "button"};
    const struct {
        const char* field;
        const char* typed;
        const char* normalised;
    } cases[] = {
        {"ebk", "", "00000"},  {"ebk", "1 2", "00012"}, {"ebk", "12345", "12345"}, {"eek", "4231", "423100"},
        {"eek", "", "000000"}, {"epek", "a5", "05"},    {"epek", "7", "07"},       {"Eiz", "x", "00"},
        {"efun", "7", "007"},  {"efun", "9-9", "099"},
    };
    for (const auto& c : cases) {
        for (const QString& way : ways) {
            QTest::addRow("%s '%s' left by %s", c.field, c.typed, qPrintable(way))
                << c.field << c.typed << c.normalised << way;
        }
    }
}

void WindowTest::classifierFieldIsNormalisedOnLeaving() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, normalised);
    QFETCH(QString, leaveBy);
    WindowFixture w;
    w.SwitchToClassifiers();
    while (w.Focused() != field) {
        w.Key(Qt::Key_Tab);
    }
    w.Type(typed);
    if (leaveBy == "Enter") {
        w.Key(Qt::Key_Return);
    } else if (leaveBy == "Tab") {
        w.Key(Qt::Key_Tab);
    } else if (leaveBy == "Shift+Tab") {
        w.Key(Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        // The button takes the focus as the mouse goes down, so the field is normalised before
        // the compute runs; the compute normalises it again, to the same text.
        QTest::mousePress(w.Button(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(w.Text(field.toLatin1().constData()), normalised);
        QTest::mouseRelease(w.Button(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    QCOMPARE(w.Text(field.toLatin1().constData()), normalised);
}

void WindowTest::classifierRoad_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("normalised");
    QTest::addColumn<QString>("result");
    QTest::newRow("short codes are filled")
        << QStringList{"1", "4231", "1", "1", "1"} << QStringList{"00001", "423100", "01", "01", "001"}
        << "69000014231000101001";
    QTest::newRow("all fields empty")
        << QStringList{"", "", "", "", ""} << QStringList{"00000", "000000", "00", "00", "000"}
        << "98000000000000000000";
}

void WindowTest::classifierRoad() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, normalised);
    QFETCH(QString, result);
    WindowFixture w;
    w.SwitchToClassifiers();
    QCOMPARE(w.Focused(), "ebk");
    for (const QString& text : typed) {
        w.Type(text);
        w.Key(Qt::Key_Return);
    }
    QCOMPARE(w.Focused(), "btnIzracunaj");
    w.Key(Qt::Key_Return);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(w.Text(kClassifierNames[i]), normalised[i]);
    }
    QCOMPARE(w.Text("epb"), result);
    QCOMPARE(w.Focused(), "ebk");
    QCOMPARE(w.Edit("ebk")->selectedText(), normalised[0]);
}

// Guards the compute's own normalisation of the five fields: the fields the focus never reached
// ran no exit, so only the compute can fill them.
void WindowTest::computeFillsTheFieldsTheUserNeverReached() {
    WindowFixture w;
    w.SwitchToClassifiers();
    w.Type("42");
    w.Click(w.Button());
    const QStringList expected = {"00042", "000000", "00", "00", "000"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(w.Text(kClassifierNames[i]), expected[i]);
    }
    QCOMPARE(w.Text("epb"), "51000420000000000000");
}

void WindowTest::shiftEnterOnButtonMovesOnWithoutComputing() {
    WindowFixture w;
    w.Type("12345");
    w.Key(Qt::Key_Return);
    QCOMPARE(w.Focused(), "btnIzracunaj");
    w.Key(Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(w.Focused(), "rg[0]");
    QCOMPARE(w.Text("epb"), "");
    QCOMPARE(w.Text("epod"), "12345");
}

void WindowTest::escapeChangesNothing() {
    WindowFixture w;
    w.Type("ab");
    w.Key(Qt::Key_Escape);
    QCOMPARE(w.Text("epod"), "ab");
    QCOMPARE(w.Focused(), "epod");
    QVERIFY(w.Window()->isVisible());
    w.Key(Qt::Key_Return);
    w.Key(Qt::Key_Escape);
    QCOMPARE(w.Focused(), "btnIzracunaj");
    QCOMPARE(w.Text("epb"), "");
    QVERIFY(w.Window()->isVisible());
}

void WindowTest::classifierFieldsRefuseCharactersBeyondTheirWidth_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("width");
    QTest::newRow("ebk takes five") << "ebk" << 5;
    QTest::newRow("eek takes six") << "eek" << 6;
    QTest::newRow("epek takes two") << "epek" << 2;
    QTest::newRow("Eiz takes two") << "Eiz" << 2;
    QTest::newRow("efun takes three") << "efun" << 3;
}

void WindowTest::classifierFieldsRefuseCharactersBeyondTheirWidth() {
    QFETCH(QString, field);
    QFETCH(int, width);
    const QByteArray name = field.toLatin1();
    WindowFixture w;
    w.SwitchToClassifiers();
    while (w.Focused() != field) {
        w.Key(Qt::Key_Tab);
    }
    w.Type("123456789");
    QCOMPARE(w.Text(name), QString("123456789").left(width));
    w.Edit(name)->selectAll();
    QApplication::clipboard()->setText("987654321");
    w.Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.Text(name), QString("987654321").left(width));
}

void WindowTest::modeChangeClearsEverything() {
    WindowFixture w;
    w.Type("12345");
    w.Click(w.Button());
    QCOMPARE(w.Text("epb"), "2012345");
    w.SwitchToClassifiers();
    QCOMPARE(w.Text("epod"), "");
    QCOMPARE(w.Text("epb"), "");
    QVERIFY(!w.Edit("epod")->isEnabled());
    QCOMPARE(w.Focused(), "ebk");
    w.Type("42");
    w.Key(Qt::Key_Return);
    w.Type("7");
    w.Click(w.RadioItem(0)); // eek is normalised as it loses the focus, then cleared
    for (const char* name : kClassifierNames) {
        QCOMPARE(w.Text(name), "");
        QVERIFY2(!w.Edit(name)->isEnabled(), name);
    }
    QCOMPARE(w.Text("Edit1"), "97");
    QCOMPARE(w.Focused(), "epod");
}

void WindowTest::clickingTheSelectedItemClearsNothing() {
    WindowFixture w;
    w.SwitchToClassifiers();
    w.Type("1");
    w.Click(w.Button());
    const QString result = w.Text("epb");
    QVERIFY(!result.isEmpty());
    w.Key(Qt::Key_Tab);
    w.Type("42");
    w.Click(w.RadioItem(1));
    QCOMPARE(w.Text("eek"), "420000"); // normalised as on any move of the focus
    QCOMPARE(w.Text("ebk"), "00001");
    QCOMPARE(w.Text("epb"), result);
    QCOMPARE(w.Focused(), "rg[1]");
}

void WindowTest::deactivationRunsNoExitAndKeepsTheText() {
    WindowFixture w;
    w.SwitchToClassifiers();
    w.Key(Qt::Key_Tab);
    w.Type("42");
    w.DeactivateAndReactivate();
    QCOMPARE(w.Text("eek"), "42");
    QCOMPARE(w.Focused(), "eek");
    QCOMPARE(w.Text("ebk"), "00000"); // left by Tab before, so normalised; not cleared again
    w.Key(Qt::Key_Return);
    QCOMPARE(w.Text("eek"), "420000");
}

void WindowTest::resultFieldsNeverTakeTheFocus() {
    WindowFixture w;
    w.Type("1");
    for (const char* name : {"epb", "Edit1"}) {
        QTest::mouseClick(w.Edit(name), Qt::LeftButton);
        QCOMPARE(w.Focused(), "epod");
        QVERIFY(!w.Edit(name)->isEnabled());
    }
}

void WindowTest::onlyThePrimaryButtonPressesOrSelects_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("button");
    QTest::newRow("right press on Izracunaj") << "btnIzracunaj" << int(Qt::RightButton);
    QTest::newRow("middle press on Izracunaj") << "btnIzracunaj" << int(Qt::MiddleButton);
    QTest::newRow("right press on the other mode") << "rg[0]" << int(Qt::RightButton);
    QTest::newRow("middle press on the other mode") << "rg[0]" << int(Qt::MiddleButton);
}

// A right or middle press on the button or a radio item used to take the focus there, running
// the exit of the field the user was typing in.
void WindowTest::onlyThePrimaryButtonPressesOrSelects() {
    QFETCH(QString, target);
    QFETCH(int, button);
    WindowFixture w;
    w.SwitchToClassifiers();
    w.Type("7");
    w.ClickThroughWindow(w.Widget(target.toLatin1().constData()), Qt::MouseButton(button));
    QCOMPARE(w.Focused(), "ebk");
    QCOMPARE(w.Text("ebk"), "7"); // no exit ran
    QCOMPARE(w.Text("epb"), "");  // nothing computed
    QVERIFY(w.RadioItem(1)->isChecked());
}

void WindowTest::aRightPressIntoAFieldOpensItsContextMenu() {
    WindowFixture w;
    w.SwitchToClassifiers();
    w.Type("7");
    w.ClickThroughWindow(w.Edit("eek"), Qt::RightButton);
    QCOMPARE(w.Focused(), "eek");
    QCOMPARE(w.Text("ebk"), "00007"); // left for another field, so normalised
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(menu != nullptr);
    menu->close();
}

namespace {
forms::TApplication* application = nullptr;
}

forms::TApplication& TestApplication() {
    return *application;
}

int main(int argc, char** argv) {
    // An application of the test's own, released before the program ends, as Run would.
    forms::TApplication app;
    app.Initialize();
    application = &app;
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
