// The calculator window under Qt's offscreen platform, where Qt's own way of delivering an
// event matters: mouse presses arrive through the window, as the platform hands them over, and
// a secondary press asks for a context menu. The window's behaviour itself is the table in
// tests/window, which runs on every backend.
#include "window_fixture.h"

#include <QKeyEvent>
#include <QTest>

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void onlyThePrimaryButtonPressesOrSelects_data();
    void onlyThePrimaryButtonPressesOrSelects();
    void aRightPressIntoAFieldOpensItsContextMenu();
    void minimisingAndRestoringRunsNoHandler();
    void aPressOnAFieldsFrameDoesNothing_data();
    void aPressOnAFieldsFrameDoesNothing();
    void theControlLeftByEnterNeverReceivesIt_data();
    void theControlLeftByEnterNeverReceivesIt();
    void theFieldsStandAsDescribedUntilTheFirstActivation();
};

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

// A desktop makes another window active when this one is minimised, and this one active again
// as it is restored (Qt's offscreen platform does neither by itself, so the test does it); only
// the first activation sets the mode up, and the field that had the focus gets it back without
// having been left.
void WindowTest::minimisingAndRestoringRunsNoHandler() {
    WindowFixture w;
    w.SwitchToClassifiers();
    w.Type("1");
    QTest::keyClick(w.Window()->windowHandle(), Qt::Key_Return);
    w.Type("42");
    QCOMPARE(w.Focused(), "eek");

    w.Window()->showMinimized();
    QTRY_VERIFY(w.Window()->isMinimized());
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    w.Window()->showNormal();
    w.Window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.Window()));
    QVERIFY(!w.Window()->isMinimized());

    QCOMPARE(w.Focused(), "eek");
    QCOMPARE(w.Text("eek"), "42");    // not left, so not filled
    QCOMPARE(w.Text("ebk"), "00001"); // the mode set-up would have cleared both
    QVERIFY(w.RadioItem(1)->isChecked());
    QTest::keyClick(w.Window()->windowHandle(), Qt::Key_Return);
    QCOMPARE(w.Text("eek"), "420000");
}

void WindowTest::aPressOnAFieldsFrameDoesNothing_data() {
    QTest::addColumn<QPoint>("at");  // in eek, 73 x 24 with a frame 1 pixel wide in Fusion's style
    QTest::addColumn<bool>("twice"); // a double click: its second press comes as a double click
    QTest::newRow("its top left corner") << QPoint(0, 0) << false;
    QTest::newRow("its left edge") << QPoint(0, 12) << false;
    QTest::newRow("its bottom edge") << QPoint(36, 23) << false;
    QTest::newRow("its right edge") << QPoint(72, 12) << false;
    QTest::newRow("a double click on its left edge") << QPoint(0, 12) << true;
    QTest::newRow("a double click on its top edge") << QPoint(36, 0) << true;
}

// As on a native edit, a press on the frame neither focuses the field nor places a caret; a
// press just inside it does both.
void WindowTest::aPressOnAFieldsFrameDoesNothing() {
    QFETCH(QPoint, at);
    QFETCH(bool, twice);
    WindowFixture w;
    w.SwitchToClassifiers();
    w.Type("7");
    QCOMPARE(w.Widget("eek")->size(), QSize(73, 24));
    if (twice) {
        QTest::mouseDClick(w.Window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           w.Edit("eek")->mapTo(w.Window(), at));
    } else {
        w.ClickThroughWindow(w.Edit("eek"), Qt::LeftButton, at);
    }
    QCOMPARE(w.Focused(), "ebk");
    QCOMPARE(w.Text("ebk"), "7"); // not left, so not filled

    w.ClickThroughWindow(w.Edit("eek"), Qt::LeftButton, QPoint(1, 12));
    QCOMPARE(w.Focused(), "eek");
    QCOMPARE(w.Text("ebk"), "00007");
}

namespace {

// The keys a widget itself receives, after the window's own handling has had its say; a
// modifier's own key aside.
class KeysReceived : public QObject {
public:
    explicit KeysReceived(QWidget* widget) { widget->installEventFilter(this); }
    QStringList keys;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Shift) {
                return false;
            }
            keys << QString::number(key->key(), 16) + " " + key->text().toUtf8().toHex();
        }
        return false;
    }
};

} // namespace

void WindowTest::theControlLeftByEnterNeverReceivesIt_data() {
    QTest::addColumn<bool>("classifiers");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("to");
    QTest::newRow("the data field") << false << "epod" << int(Qt::NoModifier) << "btnIzracunaj";
    QTest::newRow("the button, with Shift") << false << "btnIzracunaj" << int(Qt::ShiftModifier) << "rg[0]";
    QTest::newRow("the selected item") << false << "rg[0]" << int(Qt::NoModifier) << "epod";
    QTest::newRow("a classifier field") << true << "eek" << int(Qt::NoModifier) << "epek";
}

// Enter becomes nothing before the control sees it: the window moves on, and the control left
// receives no key at all.
void WindowTest::theControlLeftByEnterNeverReceivesIt() {
    QFETCH(bool, classifiers);
    QFETCH(QString, from);
    QFETCH(int, modifiers);
    QFETCH(QString, to);
    WindowFixture w;
    if (classifiers) {
        w.SwitchToClassifiers();
    }
    QWidget* widget = w.Widget(from.toLatin1().constData());
    w.Form().FindControl(from.toStdString())->SetFocus();
    QCOMPARE(w.Focused(), from);
    const KeysReceived received(widget);
    QTest::keyClick(w.Window()->windowHandle(), Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.Focused(), to);
    QCOMPARE(received.keys, QStringList{});
    QCOMPARE(w.Text("epb"), ""); // nothing computed on the way
}

// The window is created hidden with its controls as described, the classifier fields still
// enabled; only the first activation's mode set-up disables them.
void WindowTest::theFieldsStandAsDescribedUntilTheFirstActivation() {
    TFpozmod form(TestApplication());
    const struct {
        forms::TEdit* field;
        bool enabled;
    } fields[] = {{form.epod, true}, {form.Edit1, false}, {form.epb, false}, {form.ebk, true},
                  {form.eek, true},  {form.epek, true},   {form.Eiz, true},  {form.efun, true}};
    for (const auto& f : fields) {
        QVERIFY2(f.field->Enabled() == f.enabled, f.field->Name().c_str());
    }
}

int main(int argc, char** argv) {
    WindowTest test;
    return RunWindowTest(test, argc, argv);
}

#include "window_test.moc"
