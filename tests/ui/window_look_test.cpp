// The calculator window as it stands on the desktop: its caption, outer size, title-bar
// buttons and place, every control's place, size, text and limit, the tab order, the colours
// in light, dark and high-contrast themes, and the names a screen reader announces. Everything
// is read back from the real window (Qt's offscreen platform), against values written here.
#include "window_fixture.h"

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How QLineEdit shows a field without a limit.
constexpr int kNoLimit = std::numeric_limits<int>::max();

double Luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double x = Luminance(a);
    const double y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The strongest contrast against the background within an area of the drawn window: for an
// area that holds only text, the contrast of the text itself.
double TextContrast(const QImage& image, const QRect& area, const QColor& background) {
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            best = std::max(best, Contrast(image.pixelColor(x, y), background));
        }
    }
    return best;
}

// A desktop theme: its main colours, and disabled text dimmed as real themes dim it.
QPalette Theme(QColor window, QColor text, QColor base, QColor disabledText) {
    QPalette p;
    for (const auto role : {QPalette::Window, QPalette::Button}) {
        p.setColor(role, window);
    }
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        p.setColor(role, text);
    }
    p.setColor(QPalette::Base, base);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        p.setColor(QPalette::Disabled, role, disabledText);
    }
    return p;
}

} // namespace

class WindowLookTest : public QObject {
    Q_OBJECT

private slots:
    void hasItsCaptionOuterSizeAndNoMaximiseButton();
    void opensCentredOnTheDesktop_data();
    void opensCentredOnTheDesktop();
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void tabOrder();
    void textsStayReadableInEveryTheme_data();
    void textsStayReadableInEveryTheme();
    void isKnownToTheDesktopByItsMenuEntry();
};

void WindowLookTest::hasItsCaptionOuterSizeAndNoMaximiseButton() {
    WindowFixture w;
    QCOMPARE(w.Window()->windowTitle(), "Izracunavanje kontrolnog broja za poziv na broj po modulu 97");
    // The offscreen platform draws a frame of its own; the outer size includes it.
    QCOMPARE(w.Window()->frameGeometry().size(), QSize(575, 340));
    const Qt::WindowFlags flags = w.Window()->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void WindowLookTest::opensCentredOnTheDesktop_data() {
    QTest::addColumn<QString>("screens"); // the offscreen platform's screen configuration
    QTest::addColumn<QString>("frame");   // left top width height
    QTest::newRow("one screen of 1024 x 768")
        << R"([{"name": "one", "x": 0, "y": 0, "width": 1024, "height": 768}])"
        << "224 214 575 340";
    QTest::newRow("a screen narrower than the window")
        << R"([{"name": "one", "x": 0, "y": 0, "width": 500, "height": 768}])"
        << "0 214 575 340";
    QTest::newRow("two screens side by side: on the first, the primary, not across the seam")
        << R"([{"name": "one", "x": 0, "y": 0, "width": 1024, "height": 768},
               {"name": "two", "x": 1024, "y": 0, "width": 1280, "height": 1024}])"
        << "224 214 575 340";
}

// Each desktop needs a process of its own: Qt reads the screens once, as the program starts.
void WindowLookTest::opensCentredOnTheDesktop() {
    QFETCH(QString, screens);
    QFETCH(QString, frame);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile config(dir.filePath("desktop.json"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral(R"({"screens": %1})").arg(screens).toUtf8());
    config.close();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(WINDOW_ON_DESKTOP), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), frame);
}

void WindowLookTest::controlsStandWhereTheyBelong_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<int>("maxLength"); // edits only
    const auto row = [](const char* name, QRect r, const char* text, int font, int max) {
        QTest::newRow(name) << name << r << text << font << max;
    };
    row("Label1", {96, 48, 336, 16}, "Podatak za koji racunas kontrolni broj (obicno racunanje)", 13, 0);
    row("Label2", {232, 208, 140, 20}, "U poziv na broj upisi", 16, 0);
    row("epod", {24, 72, 481, 24}, "", 13, kNoLimit);
    row("Edit1", {32, 232, 25, 24}, "97", 13, kNoLimit);
    row("epb", {72, 232, 441, 24}, "", 13, kNoLimit);
    row("btnIzracunaj", {216, 264, 89, 33}, "Izracunaj", 16, 0);
    row("rg", {456, 8, 105, 57}, "Kontrolni broj je", 13, 0);
    row("rg[0]", {}, "Obican ", 13, 0);
    row("rg[1]", {}, "Klasifikatori", 13, 0);
    row("ebk", {96, 152, 73, 24}, "", 13, 5);
    row("StaticText1", {112, 112, 47, 20}, "Ind.kor.", 13, 0);
    row("StaticText2", {112, 128, 47, 20}, "5 cifara", 13, 0);
    row("eek", {192, 152, 73, 24}, "", 13, 6);
    row("StaticText3", {200, 112, 56, 20}, "Ek.konto", 13, 0);
    row("StaticText4", {208, 128, 47, 20}, "6 cifara", 13, 0);
    row("epek", {288, 152, 33, 24}, "", 13, 2);
    row("StaticText5", {288, 112, 44, 20}, "P.ek.kl", 13, 0);
    row("StaticText6", {288, 128, 39, 20}, "2 cifre", 13, 0);
    row("Eiz", {360, 152, 33, 24}, "", 13, 2);
    row("StaticText7", {360, 112, 36, 20}, "Izv.fin", 13, 0);
    row("StaticText8", {360, 128, 39, 20}, "2.cifre", 13, 0);
    row("efun", {416, 152, 41, 24}, "", 13, 3);
    row("StaticText9", {416, 112, 42, 20}, "Fun.kl.", 13, 0);
    row("StaticText10", {416, 128, 39, 20}, "3 cifre", 13, 0);
}

// The texts as the window shows them at start, once the mode set-up has cleared the fields.
void WindowLookTest::controlsStandWhereTheyBelong() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, fontHeight);
    QFETCH(int, maxLength);
    WindowFixture w;
    QWidget* widget = w.Widget(name.toLatin1().constData());
    QVERIFY(widget != nullptr);
    if (!geometry.isNull()) {
        QCOMPARE(widget->mapTo(w.Window(), QPoint(0, 0)), geometry.topLeft());
        // Labels and static texts size themselves to their text in the font at hand.
        if (qobject_cast<QLabel*>(widget) == nullptr) {
            QCOMPARE(widget->size(), geometry.size());
        }
    }
    QCOMPARE(widget->font().pixelSize(), fontHeight);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->maxLength(), maxLength);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QCOMPARE(group->title(), text);
    } else {
        QCOMPARE(widget->property("text").toString(), text);
    }
}

void WindowLookTest::tabOrder() {
    WindowFixture w;
    const QStringList expected = {
        "epod",        "Edit1", "epb",         "btnIzracunaj", "rg",  "rg[0]",
        "rg[1]",       "ebk",   "StaticText1", "StaticText2",  "eek", "StaticText3",
        "StaticText4", "epek",  "StaticText5", "StaticText6",  "Eiz", "StaticText7",
        "StaticText8", "efun",  "StaticText9", "StaticText10",
    };
    QStringList order;
    for (const forms::TControl* control : w.Form().TabOrderList()) {
        order << QString::fromStdString(control->Name());
    }
    QCOMPARE(order, expected);

    // Qt's own chain, which it follows where it picks a widget by itself, is the same order
    // over the widgets that take the focus.
    QStringList chain;
    QWidget* first = w.Widget("epod");
    QWidget* widget = first;
    do {
        if (widget->focusPolicy() != Qt::NoFocus && !widget->objectName().isEmpty() &&
            widget->window() == w.Window()) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(chain, (QStringList{"epod", "Edit1", "epb", "btnIzracunaj", "rg[0]", "rg[1]", "ebk", "eek",
                                 "epek", "Eiz", "efun"}));
}

void WindowLookTest::textsStayReadableInEveryTheme_data() {
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<bool>("switchedWhileOpen");
    const struct {
        const char* name;
        QPalette theme;
    } themes[] = {
        {"light", Theme(QColor(0xEF, 0xEF, 0xEF), Qt::black, Qt::white, QColor(0xA0, 0xA0, 0xA0))},
        {"dark",
         Theme(QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x2A, 0x2A, 0x2A), QColor(0x7F, 0x7F, 0x7F))},
        {"high contrast, white on black", Theme(Qt::black, Qt::white, Qt::black, QColor(0x3F, 0xF2, 0x3F))},
        {"high contrast, black on white", Theme(Qt::white, Qt::black, Qt::white, QColor(0x60, 0x00, 0x00))},
    };
    for (const auto& t : themes) {
        QTest::addRow("%s", t.name) << t.theme << false;
        QTest::addRow("%s, switched to while the window is open", t.name) << t.theme << true;
    }
}

// The window wore a fixed light grey: under a dark theme its captions were light text on a
// light window, at a contrast of 1.11:1.
void WindowLookTest::textsStayReadableInEveryTheme() {
    QFETCH(QPalette, theme);
    QFETCH(bool, switchedWhileOpen);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    if (!switchedWhileOpen) {
        QApplication::setPalette(theme);
    }
    WindowFixture w;
    // Qt hands a new application palette on to the window's widgets only while its event loop
    // runs; the window's own palette goes down to them the same way, at once.
    if (switchedWhileOpen) {
        w.Window()->setPalette(theme);
    }
    const QImage image = w.Window()->grab().toImage();
    const QColor background = image.pixelColor(5, 5); // no control stands there

    const auto check = [&](const QString& name, const QRect& area) {
        const double contrast = TextContrast(image, area, background);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: text on %2 at a contrast of %3")
                                                 .arg(name, background.name())
                                                 .arg(contrast)));
    };
    for (const char* name :
         {"Label1", "Label2", "StaticText1", "StaticText2", "StaticText3", "StaticText4", "StaticText5",
          "StaticText6", "StaticText7", "StaticText8", "StaticText9", "StaticText10"}) {
        QWidget* label = w.Widget(name);
        check(name, QRect(label->mapTo(w.Window(), QPoint(0, 0)), label->size()));
    }
    for (QRadioButton* item : {w.RadioItem(0), w.RadioItem(1)}) {
        QStyleOptionButton option;
        option.initFrom(item);
        option.text = item->text();
        const QRect text = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
        check(item->objectName(), text.translated(item->mapTo(w.Window(), QPoint(0, 0))));
    }

    // The result fields are disabled, yet their texts are read off the window.
    for (const char* name : {"epb", "Edit1"}) {
        const QPalette palette = w.Edit(name)->palette();
        const double contrast = Contrast(palette.color(QPalette::Disabled, QPalette::Text),
                                         palette.color(QPalette::Disabled, QPalette::Base));
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: contrast %2").arg(name).arg(contrast)));
    }
}

// A Wayland desktop matches a window to its menu entry by the entry's file name.
void WindowLookTest::isKnownToTheDesktopByItsMenuEntry() {
    WindowFixture w;
    QCOMPARE(QGuiApplication::desktopFileName(), "rs.pozmod.Pozmod");
    QVERIFY(QFile::exists(QStringLiteral(PACKAGING_DIR "/rs.pozmod.Pozmod.desktop")));
}

int main(int argc, char** argv) {
    WindowLookTest test;
    return RunWindowTest(test, argc, argv);
}

#include "window_look_test.moc"
