#include "control_widgets.h"

#include "font_families.h"
#include "form.h"
#include "qt_text.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace forms::qt {

namespace {

// A radio item whose click asks the form to choose it instead of checking itself: the form
// decides whether the selection changes, and runs the group's click event.
class RadioItemButton : public QRadioButton {
public:
    RadioItemButton(TRadioItem& item, QWidget* parent)
        : QRadioButton(ToQtCaption(item.Description().text), parent), item_(item) {}

protected:
    void nextCheckState() override { item_.Form().RadioClicked(item_); }

private:
    TRadioItem& item_;
};

void ApplyCommon(const TControl& control, QWidget* widget, const QString& caption) {
    const ControlDescription& d = control.Description();
    widget->setObjectName(ToQt(d.name));
    widget->setAccessibleName(d.accessibleName.empty() ? caption : ToQt(d.accessibleName));
    if (d.fontHeight != 0) {
        QFont font = widget->font();
        font.setPixelSize(std::abs(d.fontHeight));
        widget->setFont(font);
    }
    widget->setEnabled(d.enabled);
}

void Place(const ControlDescription& d, QWidget* widget) {
    widget->setGeometry(d.left, d.top, d.width, d.height);
}

QWidget* CreateLabel(const TControl& control, QWidget* parent) {
    const ControlDescription& d = control.Description();
    auto* label = new QLabel(ToQt(d.text), parent);
    label->setTextFormat(Qt::PlainText);
    ApplyCommon(control, label, label->text());
    label->move(d.left, d.top);
    SizeToText(*label, d.kind);
    return label;
}

QWidget* CreateEdit(const TEdit& edit, QWidget* parent) {
    const ControlDescription& d = edit.Description();
    auto* line = new QLineEdit(parent);
    line->setFocusPolicy(Qt::TabFocus); // the form gives the focus on a mouse press
    KeepDisabledTextReadable(*line);
    ApplyCommon(edit, line, ToQt(d.text));
    Place(d, line);
    SetEditText(*line, edit.MaxLength(), ToQt(d.text));
    // After the user's own edit of a longer text the program wrote, the limit comes down with
    // the text: the user never lengthens a text beyond the limit, as a native edit behaves.
    QObject::connect(line, &QLineEdit::textEdited, line, [line, limit = edit.MaxLength()] {
        const int needed = std::max(limit, static_cast<int>(line->text().size()));
        if (limit > 0 && needed < line->maxLength()) {
            const int caret = line->cursorPosition();
            line->setMaxLength(needed); // sets the text again, whole, with the caret at its end
            line->setCursorPosition(caret);
        }
    });
    return line;
}

QWidget* CreateButton(TButton& button, QWidget* parent) {
    const ControlDescription& d = button.Description();
    auto* push = new QPushButton(ToQtCaption(d.text), parent);
    push->setAutoDefault(false); // no default button: Enter is the form's to decide
    push->setFocusPolicy(Qt::TabFocus);
    QObject::connect(push, &QPushButton::clicked, push, [&button] { button.Form().ButtonClicked(button); });
    ApplyCommon(button, push, ToQt(d.text));
    Place(d, push);
    return push;
}

QWidget* CreateRadioGroup(const TRadioGroup& group, QWidget* parent, const RegisterWidget& registerWidget) {
    const ControlDescription& d = group.Description();
    auto* box = new QGroupBox(ToQtCaption(d.text), parent);
    ApplyCommon(group, box, ToQt(d.text));
    Place(d, box);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 0, 2, 0);
    layout->setSpacing(0);
    for (TRadioItem* item : group.Buttons()) {
        auto* radio = new RadioItemButton(*item, box);
        radio->setFocusPolicy(Qt::TabFocus);
        radio->setChecked(item->Index() == d.itemIndex);
        ApplyCommon(*item, radio, ToQt(item->Description().text));
        layout->addWidget(radio);
        registerWidget(*item, radio);
    }
    return box;
}

} // namespace

// QLineEdit cuts every text to its maximum length, the one the program sets as much as the one
// the user types, and its default is 32767. So the widget's limit is the user's limit, or no
// limit at all, raised to a longer text the program writes while that text stands.
void SetEditText(QLineEdit& edit, int userLimit, const QString& text) {
    const int limit = userLimit > 0 ? userLimit : std::numeric_limits<int>::max();
    const int needed = static_cast<int>(std::max<qsizetype>(limit, text.size()));
    // Raised before the text is set and lowered after, so that neither text is ever cut.
    if (needed > edit.maxLength()) {
        edit.setMaxLength(needed);
    }
    edit.setText(text);
    if (needed < edit.maxLength()) {
        edit.setMaxLength(needed);
    }
}

void KeepDisabledTextReadable(QLineEdit& edit) {
    QPalette palette = edit.palette();
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    if (palette.color(QPalette::Disabled, QPalette::Text) != text) {
        palette.setColor(QPalette::Disabled, QPalette::Text, text);
        edit.setPalette(palette);
    }
}

void SizeToText(QLabel& label, ControlKind kind) {
    const int margin = kind == ControlKind::StaticText ? 4 : 0;
    label.resize(label.sizeHint() + QSize(margin, margin));
}

QFont FormFont(const FormDescription& description) {
    // The font matcher takes the first family present, without listing every font installed.
    QStringList families{ToQt(description.fontName)};
    for (const std::string_view family : kFallbackFontFamilies) {
        families.append(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    }
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    // Latin captions and entries need no complex shaping; without it, every write and every
    // drawing of a pasted text of a million characters costs two to five times as much.
    font.setStyleStrategy(QFont::PreferNoShaping);
    if (description.fontHeight != 0) {
        font.setPixelSize(std::abs(description.fontHeight));
    }
    return font;
}

QWidget* CreateControlWidget(TControl& control, QWidget* parent, const RegisterWidget& registerWidget) {
    QWidget* widget = nullptr;
    if (auto* edit = dynamic_cast<TEdit*>(&control)) {
        widget = CreateEdit(*edit, parent);
    } else if (auto* button = dynamic_cast<TButton*>(&control)) {
        widget = CreateButton(*button, parent);
    } else if (auto* group = dynamic_cast<TRadioGroup*>(&control)) {
        widget = CreateRadioGroup(*group, parent, registerWidget);
    } else {
        widget = CreateLabel(control, parent);
    }
    registerWidget(control, widget);
    return widget;
}

} // namespace forms::qt
