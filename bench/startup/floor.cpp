// The floor for the start-up benchmark: the least a window with text costs, one label and one
// line edit, so that it pays for loading Qt, a style and a font as any such window must.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Podatak"), &window));
    layout->addWidget(new QLineEdit(&window));
    window.resize(575, 340);
    window.show();
    return app.exec();
}
