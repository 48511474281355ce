/*
 * Builds a form from a fixed description, binds handlers that record their calls in one list,
 * shows it and drives it with simulated input. A test sends keys or clicks, then reads the event
 * list or the focused widget's name. The helpers depend on the native window that the constructor
 * gets by showing the form.
 */
#include "test_window.h"

#include "qt_backend.h"

#include <QApplication>
#include <QTest>

#include <string>

namespace {

using forms::ControlDescription;
using forms::ControlKind;

// Height is fixed at 24; callers overwrite it afterwards for taller controls.
ControlDescription Control(std::string name, ControlKind kind, int left, int top, int width, int tabOrder) {
    ControlDescription c;
    c.name = std::move(name);
    c.kind = kind;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = 24;
    c.tabOrder = tabOrder;
    return c;
}

} // namespace

forms::FormDescription TestWindow::Description() {
    forms::FormDescription f;
    f.className = "TTESTWINDOW";
    f.caption = "Backend test";
    f.width = 575;
    f.height = 340;
    f.borderIcons =
        static_cast<int>(forms::BorderIcon::SystemMenu) | static_cast<int>(forms::BorderIcon::Minimize);
    f.keyPreview = true;
    f.fontName = "MS Sans Serif";
    f.fontHeight = -13;
    f.colour = forms::SystemColour::ButtonFace;
    // Handler names are plain strings here and must match those the constructor passes to
    // BindHandlers.
    f.onActivate = "formActivate";
    f.onKeyPress = "formKeyPress";

    auto label = Control("caption", ControlKind::Label, 24, 8, 200, -1);
    label.text = "Data";
    auto free = Control("free", ControlKind::Edit, 24, 32, 300, 0);
    free.accessibleName = "Free data";
    auto limited = Control("limited", ControlKind::Edit, 24, 72, 60, 1);
    limited.maxLength = 2;
    limited.onExit = "limitedExit";
    auto disabled = Control("disabled", ControlKind::Edit, 24, 112, 60, 2);
    disabled.text = "97";
    disabled.enabled = false;
    auto press = Control("press", ControlKind::Button, 24, 152, 90, 3);
    press.height = 33;
    press.text = "Press";
    press.onClick = "pressClick";
    auto mode = Control("mode", ControlKind::RadioGroup, 400, 8, 120, 4);
    mode.height = 70;
    mode.text = "Mode";
    mode.items = {"One", "Two"};
    mode.itemIndex = 0;
    mode.onClick = "modeClick";
    // The list copies the controls, so changes to the locals must come before this line.
    f.controls = {label, free, limited, disabled, press, mode};
    return f;
}

TestWindow::TestWindow() : application_(std::make_unique<forms::TApplication>()) {
    application_->Initialize();
    form_ = std::make_unique<forms::TForm>(*application_, Description());
    // Enter (13) is set to 0 and moves the focus on instead. The handler looks this function up at
    // each key, so a test may replace it, but not with an empty one, which would throw when
    // called.
    keyPreview = [this](char32_t& key) {
        if (key == 13) {
            key = 0;
            form_->SelectNext(true);
        }
    };
    // Only the pointer to the name is captured, so pass string literals.
    const auto log = [this](const char* name) {
        return [this, name](forms::TObject*) { events << QString::fromLatin1(name); };
    };
    form_->BindHandlers({
        {
            {"formActivate", log("formActivate")},
            {"limitedExit", log("limitedExit")},
            {"modeClick", log("modeClick")},
            {"pressClick",
             [this](forms::TObject*) {
                 events << QStringLiteral("pressClick");
                 if (pressAction) {
                     pressAction();
                 }
             }},
        },
        {
            {"formKeyPress",
             [this](forms::TObject*, char32_t& key) {
                 // Logged before keyPreview can change the key: Enter appears as "key13", not
                 // "key0".
                 events << QStringLiteral("key%1").arg(static_cast<unsigned>(key));
                 keyPreview(key);
             }},
        },
    });
    // The cast throws std::bad_cast if the application runs on another backend.
    window_ = dynamic_cast<forms::qt::QtBackend&>(application_->GetBackend()).WindowOf(*form_);
    form_->Show();
}

TestWindow::~TestWindow() {
    // The form was built on the application, so it goes first; the event list is still alive if a
    // handler runs meanwhile.
    other_.reset();
    form_.reset();
}

QString TestWindow::Focused() const {
    return QApplication::focusWidget() == nullptr ? QStringLiteral("(none)")
                                                  : QApplication::focusWidget()->objectName();
}

void TestWindow::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window_->windowHandle(), key, modifiers);
}

void TestWindow::Type(const QString& text) {
    for (const QChar c : text) {
        // A character outside Latin-1 would become 0 here.
        QTest::keyClick(window_->windowHandle(), c.toLatin1());
    }
}

void TestWindow::Click(const char* name, QPoint at) {
    // A null point, which QPoint(0, 0) also is, means the widget's centre.
    QTest::mouseClick(Widget(name), Qt::LeftButton, {}, at);
}

bool TestWindow::Deactivate() {
    // Created on first use and then kept, so repeated calls reuse one window.
    if (!other_) {
        other_ = std::make_unique<QWidget>();
        other_->setWindowTitle(QStringLiteral("Another program"));
        other_->resize(200, 100);
    }
    other_->show();
    other_->activateWindow();
    // False if the window is not active before Qt's default timeout, so callers should check it.
    return QTest::qWaitForWindowActive(other_.get());
}

bool TestWindow::Activate() {
    window_->activateWindow();
    return QTest::qWaitForWindowActive(window_);
}
