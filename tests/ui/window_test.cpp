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

int main(int argc, char** argv) {
    WindowTest test;
    return RunWindowTest(test, argc, argv);
}

#include "window_test.moc"
