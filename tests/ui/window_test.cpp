// The calculator window as a user drives it: real keys and mouse presses on the real window,
// under Qt's offscreen platform.
#include "window_fixture.h"

#include "subr.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

const char* const kClassifierNames[] = {"ebk", "eek", "epek", "Eiz", "efun"};

double Luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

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
    void resultStaysReadable();
    void description_data();
    void description();
    void accessibleNames_data();
    void accessibleNames();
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

void WindowTest::longPastedEntryIsKeptWholeAndComputed() {
    WindowFixture w;
    const QString entry = QString(1 << 20, QLatin1Char('7'));
    QApplication::clipboard()->setText(entry);
    w.Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.Text("epod").size(), entry.size());
    w.Click(w.Button());
    const std::string data(1 << 20, '7');
    QCOMPARE(w.Text("epb"), QString::fromStdString(subr::ControlNumber97(data) + data));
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

void WindowTest::resultStaysReadable() {
    WindowFixture w;
    for (const char* name : {"epb", "Edit1"}) {
        const QPalette palette = w.Edit(name)->palette();
        const double text = Luminance(palette.color(QPalette::Disabled, QPalette::Text));
        const double base = Luminance(palette.color(QPalette::Disabled, QPalette::Base));
        const double contrast = (std::max(text, base) + 0.05) / (std::min(text, base) + 0.05);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: contrast %2").arg(name).arg(contrast)));
    }
}

void WindowTest::description_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tabOrder");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("enabled");
    const auto row = [](const char* name, QRect r, const char* text, int tab, int max, bool enabled) {
        QTest::newRow(name) << name << r << text << tab << max << enabled;
    };
    const QString data = "Podatak za koji racunas kontrolni broj (obicno racunanje)";
    row("Label1", {96, 48, 336, 16}, qPrintable(data), -1, 0, true);
    row("Label2", {232, 208, 140, 20}, "U poziv na broj upisi", -1, 0, true);
    row("epod", {24, 72, 481, 24}, "", 0, 0, true);
    row("Edit1", {32, 232, 25, 24}, "97", 1, 0, false);
    row("epb", {72, 232, 441, 24}, "", 2, 0, false);
    row("btnIzracunaj", {216, 264, 89, 33}, "Izracunaj", 3, 0, true);
    row("rg", {456, 8, 105, 57}, "Kontrolni broj je", 4, 0, true);
    row("ebk", {96, 152, 73, 24}, "", 5, 5, true);
    row("StaticText1", {112, 112, 47, 20}, "Ind.kor.", 6, 0, true);
    row("StaticText2", {112, 128, 47, 20}, "5 cifara", 7, 0, true);
    row("eek", {192, 152, 73, 24}, "", 8, 6, true);
    row("StaticText3", {200, 112, 56, 20}, "Ek.konto", 9, 0, true);
    row("StaticText4", {208, 128, 47, 20}, "6 cifara", 10, 0, true);
    row("epek", {288, 152, 33, 24}, "", 11, 2, true);
    row("StaticText5", {288, 112, 44, 20}, "P.ek.kl", 12, 0, true);
    row("StaticText6", {288, 128, 39, 20}, "2 cifre", 13, 0, true);
    row("Eiz", {360, 152, 33, 24}, "", 14, 2, true);
    row("StaticText7", {360, 112, 36, 20}, "Izv.fin", 15, 0, true);
    row("StaticText8", {360, 128, 39, 20}, "2.cifre", 16, 0, true);
    row("efun", {416, 152, 41, 24}, "", 17, 3, true);
    row("StaticText9", {416, 112, 42, 20}, "Fun.kl.", 18, 0, true);
    row("StaticText10", {416, 128, 39, 20}, "3 cifre", 19, 0, true);
}

void WindowTest::description() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, tabOrder);
    QFETCH(int, maxLength);
    QFETCH(bool, enabled);
    const forms::FormDescription& d = TFPOZMOD();
    const auto it =
        std::find_if(d.controls.begin(), d.controls.end(),
                     [&](const forms::ControlDescription& c) { return c.name == name.toStdString(); });
    QVERIFY(it != d.controls.end());
    QCOMPARE(QRect(it->left, it->top, it->width, it->height), geometry);
    QCOMPARE(QString::fromStdString(it->text), text);
    QCOMPARE(it->tabOrder, tabOrder);
    QCOMPARE(it->maxLength, maxLength);
    QCOMPARE(it->enabled, enabled);

    // The window built from it puts the control where the description says. Labels and static
    // texts size themselves to their text in the font at hand, so only their place is fixed.
    WindowFixture w;
    QWidget* widget = w.Widget(name.toLatin1().constData());
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->mapTo(w.Window(), QPoint(0, 0)), geometry.topLeft());
    if (it->kind != forms::ControlKind::Label && it->kind != forms::ControlKind::StaticText) {
        QCOMPARE(widget->size(), geometry.size());
    }
}

void WindowTest::accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessible");
    QTest::newRow("epod") << "epod"
                          << "Podatak za koji racunas kontrolni broj (obicno racunanje)";
    QTest::newRow("epb") << "epb"
                         << "U poziv na broj upisi";
    QTest::newRow("ebk") << "ebk"
                         << "Ind.kor. 5 cifara";
    QTest::newRow("eek") << "eek"
                         << "Ek.konto 6 cifara";
    QTest::newRow("epek") << "epek"
                          << "P.ek.kl 2 cifre";
    QTest::newRow("Eiz") << "Eiz"
                         << "Izv.fin 2.cifre";
    QTest::newRow("efun") << "efun"
                          << "Fun.kl. 3 cifre";
    QTest::newRow("btnIzracunaj") << "btnIzracunaj"
                                  << "Izracunaj";
}

void WindowTest::accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, accessible);
    WindowFixture w;
    QWidget* widget = w.Widget(name.toLatin1().constData());
    QVERIFY(widget != nullptr);
    const QString actual =
        widget->accessibleName().isEmpty() ? widget->property("text").toString() : widget->accessibleName();
    QCOMPARE(actual, accessible);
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
