// The calculator window under Qt's offscreen platform, where Qt's own way of delivering an
// event matters: mouse presses arrive through the window, as the platform hands them over, and
// a secondary press asks for a context menu. The window's behaviour itself is the table in
// tests/window, which runs on every backend.
#include "window_fixture.h"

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
    QTest::addColumn<QPoint>("at"); // in eek, 73 x 24 with a frame 1 pixel wide in Fusion's style
    QTest::newRow("its top left corner") << QPoint(0, 0);
    QTest::newRow("its left edge") << QPoint(0, 12);
    QTest::newRow("its bottom edge") << QPoint(36, 23);
    QTest::newRow("its right edge") << QPoint(72, 12);
}

// As on a native edit, a press on the frame neither focuses the field nor places a caret; a
// press just inside it does both.
void WindowTest::aPressOnAFieldsFrameDoesNothing() {
    QFETCH(QPoint, at);
    WindowFixture w;
    w.SwitchToClassifiers();
    w.Type("7");
    QCOMPARE(w.Widget("eek")->size(), QSize(73, 24));
    w.ClickThroughWindow(w.Edit("eek"), Qt::LeftButton, at);
    QCOMPARE(w.Focused(), "ebk");
    QCOMPARE(w.Text("ebk"), "7"); // not left, so not filled

    w.ClickThroughWindow(w.Edit("eek"), Qt::LeftButton, QPoint(1, 12));
    QCOMPARE(w.Focused(), "eek");
    QCOMPARE(w.Text("ebk"), "00007");
}

int main(int argc, char** argv) {
    WindowTest test;
    return RunWindowTest(test, argc, argv);
}

#include "window_test.moc"
