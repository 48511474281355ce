// Starts the calculator window as the program's main block does, on whatever desktop the
// platform gives it, and prints where its outer frame stands once it is active, as
// "left top width height", then its layout direction and where `epod` stands in it, as
// "ltr 24 72", then the application's title (the task bar's name for it); then closes it. window_look_tests
// runs it on desktops of chosen sizes (Qt's offscreen platform with a screen configuration) and with options
// on its command line, which the program must not read.
#include "Upozmod.h"
#include "application.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main() {
    forms::Application().Initialize();
    forms::Application().CreateForm(Fpozmod);
    // Activation comes through the event loop; a window that never becomes active ends the
    // loop after a few seconds, printing nothing.
    auto* poll = new QTimer(qApp);
    int polls = 0;
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (QWidget* window = QApplication::activeWindow()) {
            poll->stop();
            const QRect frame = window->frameGeometry();
            std::printf("%d %d %d %d\n", frame.x(), frame.y(), frame.width(), frame.height());
            const QWidget* epod = window->findChild<QWidget*>("epod");
            const QPoint at = epod != nullptr ? epod->mapTo(window, QPoint(0, 0)) : QPoint(-1, -1);
            std::printf("%s %d %d\n", QApplication::isRightToLeft() ? "rtl" : "ltr", at.x(), at.y());
            std::printf("%s\n", qPrintable(QCoreApplication::applicationName()));
            window->close();
        } else if (++polls > 500) {
            QApplication::quit();
        }
    });
    poll->start(10);
    return forms::Application().Run();
}
