#include "qt_backend.h"

#include "control_widgets.h"
#include "errors.h"
#include "form.h"
#include "form_window.h"
#include "guarded_application.h"
#include "qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace forms::qt {

namespace {

// The program reads no command line: Qt gets only the program's own path.
std::string OwnPath() {
    // With an error code, read_symlink reports a failure instead of throwing, and the fixed name
    // is used, for example where /proc is not mounted.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("pozmod") : path.string();
}

std::string ProgramName(const std::string& program) {
    return std::filesystem::path(program).filename().string();
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Qt aborts with a page of advice when it finds no display; a desktop program started where
// there is none says so in one line instead. An empty variable names no display either.
void RequireDisplay(const std::string& program) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const std::string platform = Variable("QT_QPA_PLATFORM");
    const bool needsDisplay =
        platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
    if (needsDisplay && Variable("DISPLAY").empty() && Variable("WAYLAND_DISPLAY").empty()) {
        const std::string line = ProgramName(program) +
                                 ": no display available (DISPLAY and WAYLAND_DISPLAY are not set or empty)";
        std::fprintf(stderr, "%s\n", line.c_str());
        throw EStartFailed(line);
    }
#else
    (void)program;
#endif
}

// While the application is made, Qt's messages are held: a display that is named but cannot be
// opened (no server behind it) comes as a warning or two and then a fatal message, which would
// abort with advice to reinstall. The fatal one ends the program with one line that names the
// display instead; if the application is made, the held messages are written out as they came.
struct StartMessages {
    static inline std::string program;
    static inline std::vector<std::string> held;

    static void Hold(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtFatalMsg) {
            held.push_back(message.toStdString());
            return;
        }
        std::string named;
        for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
            if (const std::string value = Variable(variable); !value.empty()) {
                named += (named.empty() ? "" : ", ") + std::string(variable) + "=" + value;
            }
        }
        std::fprintf(stderr, "%s: cannot open the display (%s)\n", ProgramName(program).c_str(),
                     named.c_str());
        std::fflush(stderr);
        std::_Exit(1); // no return to Qt, which would abort
    }

    static void WriteOut() {
        for (const std::string& message : held) {
            std::fprintf(stderr, "%s\n", message.c_str());
        }
        held.clear();
    }
};

} // namespace

QtBackend::QtBackend() {
    if (QApplication::instance() == nullptr) {
        RequireDisplay(OwnPath());
        static int argc = 1;
        static std::string program = OwnPath();
        static char* argv[] = {program.data(), nullptr};
        StartMessages::program = program;
        const QtMessageHandler previous = qInstallMessageHandler(StartMessages::Hold);
        application_ = std::make_unique<GuardedApplication>(argc, argv);
        qInstallMessageHandler(previous);
        StartMessages::WriteOut();
    }
}

QtBackend::~QtBackend() = default;

void QtBackend::SetTitle(const std::string& title) {
    // The name, not the display name: Qt on X11 would add a display name to every window title,
    // and the title bar shows the form's caption alone.
    QGuiApplication::setApplicationName(ToQt(title));
}

void QtBackend::SetErrorReporter(ErrorReporter reporter) {
    if (application_) {
        application_->SetReporter(std::move(reporter));
    }
}

void QtBackend::CreateFormWindow(TForm& form) {
    windows_[&form] = std::make_unique<FormWindow>(form);
}

void QtBackend::DestroyFormWindow(TForm& form) {
    windows_.erase(&form);
}

std::vector<Screen> QtBackend::Screens() const {
    std::vector<Screen> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Positions are on the desktop shared by the screens: one to the right of a primary screen
        // 1920 wide starts at x 1920. The size is the full screen, including space taken by
        // panels.
        const QRect r = screen->geometry();
        screens.push_back({{r.x(), r.y()}, {r.width(), r.height()}, screen == primary});
    }
    return screens;
}

void QtBackend::ShowFormWindow(TForm& form, Point place) {
    windows_.at(&form)->ShowAt(place);
}

int QtBackend::RunLoop() {
    return QApplication::exec();
}

QWidget* QtBackend::WindowOf(const TForm& form) const {
    return windows_.at(&form).get();
}

QWidget* QtBackend::Widget(const TControl& control) const {
    return windows_.at(&control.Form())->WidgetOf(control);
}

std::vector<QAbstractButton*> QtBackend::Items(const TControl& group) const {
    std::vector<QAbstractButton*> items;
    // The cast to a reference throws std::bad_cast if the control is not a radio group. The order
    // of Buttons() is what gives the item indexes their meaning.
    for (const TRadioItem* item : dynamic_cast<const TRadioGroup&>(group).Buttons()) {
        items.push_back(static_cast<QAbstractButton*>(Widget(*item)));
    }
    return items;
}

std::string QtBackend::Text(const TControl& control) const {
    QWidget* widget = Widget(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return FromQt(edit->text());
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return FromQt(label->text());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return FromQtCaption(button->text());
    }
    // Whatever is not an edit, label or button is taken to be a group box without a check, so a
    // new kind of widget needs its own branch above, here and in SetText.
    return FromQtCaption(static_cast<QGroupBox*>(widget)->title());
}

void QtBackend::SetText(TControl& control, const std::string& text) {
    QWidget* widget = Widget(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // QLineEdit cuts even a text set by the program to its maxLength, so the control's limit
        // is passed along with the text.
        SetEditText(*edit, dynamic_cast<const TEdit&>(control).MaxLength(), ToQt(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(ToQt(text));
        // The size follows from the text, so this comes after setText.
        SizeToText(*label, control.Kind());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(ToQtCaption(text));
    } else {
        static_cast<QGroupBox*>(widget)->setTitle(ToQtCaption(text));
    }
}

// The control's own settings; whether its container lets it show is the form's question.
bool QtBackend::Enabled(const TControl& control) const {
    QWidget* widget = Widget(control);
    // Asked relative to the parent: an enabled edit in a disabled group box gives true here, where
    // isEnabled() would give false.
    return widget->isEnabledTo(widget->parentWidget());
}

void QtBackend::SetEnabled(TControl& control, bool enabled) {
    Widget(control)->setEnabled(enabled);
}

bool QtBackend::Visible(const TControl& control) const {
    QWidget* widget = Widget(control);
    // Likewise, a control that was not hidden itself counts as visible even before its window is
    // shown.
    return widget->isVisibleTo(widget->parentWidget());
}

void QtBackend::SetVisible(TControl& control, bool visible) {
    Widget(control)->setVisible(visible);
}

// Qt keeps the focus itself, so no FocusKeeper: setFocus in an inactive window waits for the
// window's activation, and a window active again gives the focus back to the widget that had
// it; FormWindow::FocusChanged reports either as it happens.
void QtBackend::SetFocus(TControl& control, bool selectAll) {
    QWidget* widget = Widget(control);
    widget->setFocus(Qt::OtherFocusReason);
    // Selecting applies to edits alone; for other widgets selectAll has no effect.
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit != nullptr && selectAll) {
        edit->selectAll();
    }
}

int QtBackend::ItemIndex(const TControl& group) const {
    const std::vector<QAbstractButton*> items = Items(group);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    // No item is checked, the state that SetItemIndex produces for a negative index.
    return -1;
}

void QtBackend::SetItemIndex(TControl& group, int index) {
    const std::vector<QAbstractButton*> items = Items(group);
    if (index >= 0) {
        // Checking one item makes Qt uncheck the others of the group. The index must be below the
        // number of items, as it is not checked here.
        items[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    // Qt keeps one item of a group checked; clearing it takes the group's exclusiveness off.
    for (QAbstractButton* item : items) {
        item->setAutoExclusive(false);
        item->setChecked(false);
        item->setAutoExclusive(true);
    }
}

std::string QtBackend::ProgramFile() const {
    return FromQt(QCoreApplication::applicationFilePath());
}

// Owned by a window of the program even when another program is in front, so that the box
// stays modal to it and above it.
void QtBackend::ShowErrorBox(const std::string& title, const std::string& message) {
    QWidget* owner = QApplication::activeWindow();
    // With no active window the first visible one in map order becomes the owner. If none is
    // visible the owner stays null and the box stands alone.
    for (auto it = windows_.begin(); owner == nullptr && it != windows_.end(); ++it) {
        if (it->second->isVisible()) {
            owner = it->second.get();
        }
    }
    // Returns only once the user closes the box; events go on being handled meanwhile.
    QMessageBox::critical(owner, ToQt(title), ToQt(message));
}

} // namespace forms::qt

std::unique_ptr<forms::Backend> forms::MakeBackend() {
    // Constructing the backend also sets up the Qt application, so this call can end the process
    // when there is no display.
    return std::make_unique<qt::QtBackend>();
}
