#include "form_window.h"

#include "application.h"
#include "control_widgets.h"
#include "key_translation.h"
#include "qt_text.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace forms::qt {

namespace {

Qt::WindowFlags FlagsFor(int borderIcons) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if ((borderIcons & static_cast<int>(BorderIcon::SystemMenu)) != 0) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if ((borderIcons & static_cast<int>(BorderIcon::Minimize)) != 0) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if ((borderIcons & static_cast<int>(BorderIcon::Maximize)) != 0) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

// On an edit's frame a press is no press into its text, and an edit's frame takes none, as on
// any native edit: it neither focuses the field nor moves a caret.
bool OnFrame(const QObject* watched, const QMouseEvent& event) {
    const auto* edit = qobject_cast<const QLineEdit*>(watched);
    if (edit == nullptr || !edit->hasFrame()) {
        return false;
    }
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    return !edit->rect().adjusted(frame, frame, -frame, -frame).contains(event.position().toPoint());
}

} // namespace

FormWindow::FormWindow(TForm& form)
    : QWidget(nullptr, FlagsFor(form.Description().borderIcons)), form_(form) {
    const FormDescription& d = form.Description();
    setObjectName(ToQt(d.className));
    setWindowTitle(ToQt(d.caption));
    setFont(FormFont(d));
    // A role, not a colour: the window and the texts on it follow the palette, also when the
    // desktop's theme changes while the program runs.
    if (d.colour == SystemColour::ButtonFace) {
        setBackgroundRole(QPalette::Button);
        setAutoFillBackground(true);
    }
    if (d.iconXpm != nullptr) {
        QApplication::setWindowIcon(QIcon(QPixmap(d.iconXpm)));
    }
    // Set before the window exists on screen: Wayland names a window by it as it is mapped.
    if (!d.applicationId.empty()) {
        QGuiApplication::setDesktopFileName(ToQt(d.applicationId));
    }

    // The controls stand at fixed places; a window made smaller than they need scrolls.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(scroll_);
    auto* client = new QWidget;
    scroll_->setWidget(client);
    QRect extent;
    for (TControl* control : form.Controls()) {
        if (control->Parent() == nullptr) {
            QWidget* widget =
                CreateControlWidget(*control, client, [this](TControl& c, QWidget* w) { Register(c, w); });
            extent = extent.united(widget->geometry());
        }
    }
    client->resize(extent.right() + 1, extent.bottom() + 1);
    ChainTabOrder();
    resize(d.width, d.height);

    focusConnection_ = connect(qApp, &QApplication::focusChanged, this, &FormWindow::FocusChanged);
    qApp->installEventFilter(this);
}

// Qt reports focus changes while it destroys the children, after this form may be gone.
FormWindow::~FormWindow() {
    disconnect(focusConnection_);
    qApp->removeEventFilter(this);
}

void FormWindow::Register(TControl& control, QWidget* widget) {
    widgets_.emplace(&control, widget);
    controls_.emplace(widget, &control);
}

TControl* FormWindow::ControlOf(const QObject* widget) const {
    const auto it = controls_.find(widget);
    return it == controls_.end() ? nullptr : it->second;
}

// Qt's own chain serves only where Qt picks a widget by itself; the form's walk decides Tab.
void FormWindow::ChainTabOrder() {
    QWidget* previous = nullptr;
    for (TControl* control : form_.TabOrderList()) {
        QWidget* widget = WidgetOf(*control);
        if (widget->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

void FormWindow::ShowAt(Point place) {
    place_ = place;
    FitOuterGeometry();
    show();
    activateWindow(); // as a program's first window is on being shown
    shown_ = true;
    FitOuterGeometry(); // the platform may know the frame by now
}

// The frame is known only once the window manager has framed the window (never under the
// offscreen platform, where it is 0): the client area is sized so the whole comes out at the
// outer size.
void FormWindow::FitOuterGeometry() {
    const QSize frame = frameGeometry().size() - size();
    const FormDescription& d = form_.Description();
    resize(std::max(1, d.width - frame.width()), std::max(1, d.height - frame.height()));
    move(place_.x, place_.y);
}

bool FormWindow::event(QEvent* event) {
    const bool result = QWidget::event(event);
    switch (event->type()) {
    case QEvent::WindowActivate:
        form_.Activated();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (shown_ && !fitted_ && frameGeometry().size() != size()) {
            fitted_ = true;
            FitOuterGeometry();
        }
        break;
    default:
        break;
    }
    return result;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        // The key arrives at the window, the focused widget and its parents; the focused widget
        // of this window is the one place to see it once, before the control does.
        if (watched == QApplication::focusWidget() && static_cast<QWidget*>(watched)->window() == this) {
            return KeyPressed(*static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (TControl* control = ControlOf(watched)) {
            const auto& press = *static_cast<QMouseEvent*>(event);
            if (OnFrame(watched, press)) {
                return true;
            }
            form_.MousePressed(*control, TranslateMouseButton(press.button()));
        }
        break;
    case QEvent::PaletteChange:
        if (auto* edit = qobject_cast<QLineEdit*>(watched); edit != nullptr && ControlOf(edit) != nullptr) {
            KeepDisabledTextReadable(*edit);
        }
        break;
    default:
        break;
    }
    return false;
}

bool FormWindow::KeyPressed(QWidget& receiver, const QKeyEvent& event) {
    if (retyping_) {
        return false;
    }
    const KeyStroke stroke = TranslateKey(event.key(), event.modifiers());
    if (form_.KeyDown(stroke.key, stroke.shift)) {
        return true;
    }
    const std::optional<char32_t> typed = CharacterTyped(TypingOf(stroke, event.text()));
    if (!typed) {
        return false;
    }
    char32_t key = *typed;
    form_.KeyPress(key);
    if (key == *typed) {
        return false;
    }
    if (key != 0) {
        // The replacement is typed as the control would take the character from the keyboard.
        QKeyEvent replaced(QEvent::KeyPress, key == U'\r' ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier,
                           QString::fromUcs4(&key, 1));
        const QScopedValueRollback<bool> retyping(retyping_, true);
        QCoreApplication::sendEvent(&receiver, &replaced);
    }
    return true;
}

bool FormWindow::focusNextPrevChild(bool next) {
    form_.Application().Guard([&] { form_.SelectNext(next); });
    return true;
}

// A focus change counts when the focus lands in this window; leaving the window (another
// program, a message box) is no move inside the form.
void FormWindow::FocusChanged(QWidget* /*old*/, QWidget* now) {
    if (now == nullptr || now->window() != this) {
        return;
    }
    // Qt's styles draw a button's or an item's focus only after a move by the keyboard, and the
    // form's own moves (Enter, a compute, a click) are none to Qt: a form worked by the keyboard
    // shows its focus whatever moved it.
    setAttribute(Qt::WA_KeyboardFocusChange);
    scroll_->ensureWidgetVisible(now);
    if (TControl* control = ControlOf(now)) {
        form_.FocusReceived(*control);
    }
}

} // namespace forms::qt
