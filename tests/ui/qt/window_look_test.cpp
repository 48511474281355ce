// The calculator window as it stands on the desktop: its caption, outer size, title-bar
// buttons and place, every control's place, size, text and limit, the tab order, the colours
// in light, dark and high-contrast themes, and the names a screen reader announces. Everything
// is read back from the real window (Qt's offscreen platform), against values written in the tests
// (the controls' places once for every backend, in calculator_layout.h).
#include "calculator_layout.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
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

// A desktop theme: its main colours, and disabled text dimmed as real themes dim it. The
// window's own colour differs from the button face, so that a window wearing the wrong one
// shows it.
QPalette Theme(QColor buttonFace, QColor window, QColor text, QColor base, QColor disabledText) {
    QPalette p;
    p.setColor(QPalette::Button, buttonFace);
    p.setColor(QPalette::Window, window);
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
    void opensCentredOnThePrimaryScreen_data();
    void opensCentredOnThePrimaryScreen();
    void optionsOnTheCommandLineChangeNothing_data();
    void optionsOnTheCommandLineChangeNothing();
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void tabOrder();
    void textsStayReadableInEveryTheme_data();
    void textsStayReadableInEveryTheme();
    void isKnownToTheDesktopByItsMenuEntry();
    void wearsOneSmallIconInItsTitleBarAndOnTheTaskBar();
    void theTaskBarShowsTheTitleMadeFromTheProgramFile_data();
    void theTaskBarShowsTheTitleMadeFromTheProgramFile();
    void keepsNothingBetweenTwoRuns();
    void aWindowSmallerThanItsControlsScrollsTheFocusedOneIntoView();
    void scrollBarsAppearExactlyWhenTheControlsDoNotFit_data();
    void scrollBarsAppearExactlyWhenTheControlsDoNotFit();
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

void WindowLookTest::opensCentredOnThePrimaryScreen_data() {
    QTest::addColumn<QString>("screens"); // the offscreen platform's screen configuration
    QTest::addColumn<QString>("frame");   // left top width height
    QTest::newRow("one screen of 1024 x 768")
        << R"([{"name": "one", "x": 0, "y": 0, "width": 1024, "height": 768}])"
        << "224 214 575 340";
    QTest::newRow("a screen narrower than the window")
        << R"([{"name": "one", "x": 0, "y": 0, "width": 500, "height": 768}])"
        << "0 214 575 340";
    // Qt's offscreen platform makes the first screen listed the primary one.
    QTest::newRow("two screens side by side: on the primary, not across the seam")
        << R"([{"name": "one", "x": 0, "y": 0, "width": 1024, "height": 768},
               {"name": "two", "x": 1024, "y": 0, "width": 1280, "height": 1024}])"
        << "224 214 575 340";
    QTest::newRow("the primary on the right")
        << R"([{"name": "one", "x": 1024, "y": 0, "width": 1280, "height": 1024},
               {"name": "two", "x": 0, "y": 0, "width": 1024, "height": 768}])"
        << "1376 342 575 340";
    QTest::newRow("a smaller second screen above")
        << R"([{"name": "one", "x": 0, "y": 0, "width": 1920, "height": 1080},
               {"name": "two", "x": 320, "y": -768, "width": 1024, "height": 768}])"
        << "672 370 575 340";
    QTest::newRow("a second screen with a negative origin, left of the primary")
        << R"([{"name": "one", "x": 0, "y": 0, "width": 1920, "height": 1080},
               {"name": "two", "x": -1280, "y": 0, "width": 1280, "height": 1024}])"
        << "672 370 575 340";
    QTest::newRow("a primary screen that does not start at the origin")
        << R"([{"name": "one", "x": 100, "y": 50, "width": 1280, "height": 1024}])"
        << "452 392 575 340";
}

namespace {

// Runs window_on_desktop (or a copy of it) on a desktop of the given screens with the given
// command line, and returns what it printed; empty when it did not end well.
QString RunOnDesktop(const QString& screens, const QStringList& arguments = {},
                     const QString& file = QStringLiteral(WINDOW_ON_DESKTOP),
                     QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        return {};
    }
    QFile config(dir.filePath("desktop.json"));
    if (!config.open(QIODevice::WriteOnly)) {
        return {};
    }
    config.write(QStringLiteral(R"({"screens": %1})").arg(screens).toUtf8());
    config.close();

    QProcess program;
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
    program.setProcessEnvironment(environment);
    program.start(file, arguments);
    if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit ||
        program.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(program.readAllStandardOutput()).trimmed();
}

const QString kOneScreen = R"([{"name": "one", "x": 0, "y": 0, "width": 1024, "height": 768}])";

} // namespace

// Each desktop needs a process of its own: Qt reads the screens once, as the program starts.
void WindowLookTest::opensCentredOnThePrimaryScreen() {
    QFETCH(QString, screens);
    QFETCH(QString, frame);
    const QString printed = RunOnDesktop(screens);
    QCOMPARE(printed.section('\n', 0, 0), frame);
}

void WindowLookTest::optionsOnTheCommandLineChangeNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("Qt's right-to-left layout") << QStringList{"-reverse"};
    QTest::newRow("Qt's style, platform and geometry")
        << QStringList{"-style", "windows", "-platform", "xcb", "-geometry", "100x100+0+0"};
    QTest::newRow("Qt's options with two dashes") << QStringList{"--reverse", "--platform", "minimal"};
    QTest::newRow("a file name and help") << QStringList{"invoices.txt", "--help"};
}

// The program reads no command line; Qt reads its own options from the one it is given.
void WindowLookTest::optionsOnTheCommandLineChangeNothing() {
    QFETCH(QStringList, arguments);
    QCOMPARE(RunOnDesktop(kOneScreen, arguments), "224 214 575 340\nltr 24 72\nwindow_on_desktop");
}

void WindowLookTest::controlsStandWhereTheyBelong_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<int>("maxLength"); // edits only
    // Labels and static texts size themselves to their text (a static text 4 pixels wider and
    // taller than it) in the font at hand: the sizes given are Liberation Sans's measures, within
    // a few pixels of the sizes the layout was drawn with. The radio items stand one above the
    // other under the group's caption.
    const auto row = [](const char* name, QRect r, const char* text, int font, int max) {
        QTest::newRow(name) << name << r << text << font << max;
    };
    const auto described = [&row](const char* name, int font, int max, QSize measured = {}) {
        const calculator_layout::Control& c = calculator_layout::Of(name);
        row(name, {QPoint(c.left, c.top), c.sizesItself ? measured : QSize(c.width, c.height)}, c.text, font,
            max);
    };
    described("Label1", 13, 0, {327, 15});
    described("Label2", 16, 0, {144, 18});
    described("epod", 13, kNoLimit);
    described("Edit1", 13, kNoLimit);
    described("epb", 13, kNoLimit);
    described("btnIzracunaj", 16, 0);
    described("rg", 13, 0);
    row("rg[0]", {465, 29, 91, 17}, "Obican ", 13, 0);
    row("rg[1]", {465, 46, 91, 16}, "Klasifikatori", 13, 0);
    described("ebk", 13, 5);
    described("StaticText1", 13, 0, {48, 19});
    described("StaticText2", 13, 0, {48, 19});
    described("eek", 13, 6);
    described("StaticText3", 13, 0, {55, 19});
    described("StaticText4", 13, 0, {48, 19});
    described("epek", 13, 2);
    described("StaticText5", 13, 0, {43, 19});
    described("StaticText6", 13, 0, {40, 19});
    described("Eiz", 13, 2);
    described("StaticText7", 13, 0, {38, 19});
    described("StaticText8", 13, 0, {40, 19});
    described("efun", 13, 3);
    described("StaticText9", 13, 0, {43, 19});
    described("StaticText10", 13, 0, {40, 19});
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
    QCOMPARE(widget->mapTo(w.Window(), QPoint(0, 0)), geometry.topLeft());
    QCOMPARE(widget->size(), geometry.size());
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
        {"light", Theme(QColor(0xEF, 0xEF, 0xEF), Qt::white, Qt::black, Qt::white, QColor(0xA0, 0xA0, 0xA0))},
        {"dark", Theme(QColor(0x35, 0x35, 0x35), QColor(0x1E, 0x1E, 0x1E), Qt::white,
                       QColor(0x2A, 0x2A, 0x2A), QColor(0x7F, 0x7F, 0x7F))},
        {"high contrast, white on black",
         Theme(Qt::black, QColor(0x00, 0x00, 0x40), Qt::white, Qt::black, QColor(0x3F, 0xF2, 0x3F))},
        {"high contrast, black on white",
         Theme(Qt::white, QColor(0xFF, 0xFF, 0xE0), Qt::black, Qt::white, QColor(0x60, 0x00, 0x00))},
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
    // The window wears the button face, as dialog windows do, not the theme's window colour.
    QCOMPARE(background, theme.color(QPalette::Button));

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

// One picture of 32 x 32 pixels in 16 colours at most, for the window and for the application,
// which the task bar shows.
void WindowLookTest::wearsOneSmallIconInItsTitleBarAndOnTheTaskBar() {
    WindowFixture w;
    for (const QIcon& icon : {w.Window()->windowIcon(), QApplication::windowIcon()}) {
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        const QImage image = icon.pixmap(QSize(32, 32)).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                colours.insert(image.pixel(x, y));
            }
        }
        QVERIFY2(colours.size() > 1 && colours.size() <= 16, qPrintable(QString::number(colours.size())));
    }
}

void WindowLookTest::theTaskBarShowsTheTitleMadeFromTheProgramFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    // Qt's own name for a program is its whole file name, so only these rows tell the rule apart.
    QTest::newRow("everything from the first full stop goes") << "REF.V2.EXE"
                                                              << "Ref";
    QTest::newRow("capitals after the first become small") << "PozMod"
                                                           << "Pozmod";
    QTest::newRow("a small first letter stays small") << "pozmod.bin"
                                                      << "pozmod";
}

// The program file's name up to its first full stop, with every character after the first in
// lower case, whatever the file is called; the title bar keeps the form's caption.
void WindowLookTest::theTaskBarShowsTheTitleMadeFromTheProgramFile() {
    QFETCH(QString, file);
    QFETCH(QString, title);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(file);
    QVERIFY(QFile::copy(QStringLiteral(WINDOW_ON_DESKTOP), copy));
    QVERIFY(QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner));
    const QString printed = RunOnDesktop(kOneScreen, {}, copy);
    QCOMPARE(printed.section('\n', 0, 1), "224 214 575 340\nltr 24 72");
    QCOMPARE(printed.section('\n', 2), title);

    WindowFixture w;
    QCOMPARE(w.Window()->windowTitle(), "Izracunavanje kontrolnog broja za poziv na broj po modulu 97");
}

// The program saves nothing: two runs with a home of their own leave it as empty as it was,
// and the second one opens just as the first did.
void WindowLookTest::keepsNothingBetweenTwoRuns() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        environment.remove(name); // each one then defaults to a folder in the home
    }
    const QString first = RunOnDesktop(kOneScreen, {}, QStringLiteral(WINDOW_ON_DESKTOP), environment);
    QCOMPARE(first, "224 214 575 340\nltr 24 72\nwindow_on_desktop");
    QCOMPARE(RunOnDesktop(kOneScreen, {}, QStringLiteral(WINDOW_ON_DESKTOP), environment), first);
    const QStringList left =
        QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
}

void WindowLookTest::aWindowSmallerThanItsControlsScrollsTheFocusedOneIntoView() {
    WindowFixture w;
    auto* area = w.Window()->findChild<QScrollArea*>();
    QVERIFY(area != nullptr);
    // The window keeps the size and the place the user gives it.
    w.Window()->move(40, 30);
    w.Window()->resize(300, 200);
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    QTest::qWait(50);
    QCOMPARE(w.Window()->pos(), QPoint(40, 30));
    QCOMPARE(w.Window()->size(), QSize(300, 200));

    w.SwitchToClassifiers();
    const QRect visible(area->viewport()->mapTo(w.Window(), QPoint(0, 0)), area->viewport()->size());
    for (const char* name : {"efun", "btnIzracunaj", "ebk"}) {
        w.Form().FindControl(name)->SetFocus();
        QCOMPARE(w.Focused(), name);
        QWidget* widget = w.Widget(name);
        const QRect at(widget->mapTo(w.Window(), QPoint(0, 0)), widget->size());
        QVERIFY2(visible.contains(at), name);
    }

    // Made large again, it needs no scrolling, and every control is back at its place.
    w.Window()->resize(575, 340);
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    QCOMPARE(w.Widget("efun")->mapTo(w.Window(), QPoint(0, 0)), QPoint(416, 152));
}

// The bars appear exactly when the controls do not fit: a window just as large as the controls'
// area has none, a pixel less in one direction brings that bar, and a bar takes room from the
// other direction. (Sizes beyond the controls' area; a bar's thickness is "bar".)
void WindowLookTest::scrollBarsAppearExactlyWhenTheControlsDoNotFit_data() {
    QTest::addColumn<int>("wider");
    QTest::addColumn<int>("wideBars"); // how many bar widths more
    QTest::addColumn<int>("taller");
    QTest::addColumn<int>("tallBars");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("just as large") << 0 << 0 << 0 << 0 << false << false;
    QTest::newRow("larger") << 40 << 0 << 40 << 0 << false << false;
    QTest::newRow("a pixel too short") << 0 << 0 << -1 << 0 << true << true;
    QTest::newRow("a pixel too narrow") << -1 << 0 << 0 << 0 << true << true;
    QTest::newRow("too short, room for the bar") << 0 << 1 << -1 << 0 << false << true;
    QTest::newRow("too narrow, room for the bar") << -1 << 0 << 0 << 1 << true << false;
    QTest::newRow("too short, a pixel short of room for its bar") << -1 << 1 << -1 << 0 << true << true;
}

void WindowLookTest::scrollBarsAppearExactlyWhenTheControlsDoNotFit() {
    QFETCH(int, wider);
    QFETCH(int, wideBars);
    QFETCH(int, taller);
    QFETCH(int, tallBars);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    WindowFixture w;
    auto* area = w.Window()->findChild<QScrollArea*>();
    QVERIFY(area != nullptr);
    const QRect controls = area->widget()->childrenRect();
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    const QSize wanted(controls.right() + 1 + wider + wideBars * bar,
                       controls.bottom() + 1 + taller + tallBars * bar);
    w.Window()->resize(wanted);
    QTRY_COMPARE(area->size(), wanted);
    QCoreApplication::processEvents();
    QCOMPARE(area->horizontalScrollBar()->isVisible(), horizontal);
    QCOMPARE(area->verticalScrollBar()->isVisible(), vertical);
}

int main(int argc, char** argv) {
    WindowLookTest test;
    return RunWindowTest(test, argc, argv);
}

#include "window_look_test.moc"
