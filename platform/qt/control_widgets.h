// The Qt widget of each kind of control, built from the control's description: place, size,
// text, font, enabled state, length limit and accessible name. Clicks are reported to the form;
// the form decides what they do.
#pragma once

#include "controls.h"
#include "description.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <functional>

namespace forms::qt {

// The form's font: the described family if the system has it, else a sans-serif of about the
// same width (or the system's font), at the described character height.
QFont FormFont(const FormDescription& description);

// Sets the text of an edit whose user may type or paste at most userLimit characters (0: no
// limit). The text is kept whole, however long; the user may shorten a longer one but not add
// to it.
void SetEditText(QLineEdit& edit, int userLimit, const QString& text);

// A disabled edit shows a result to be read: its text keeps the colour of an enabled one's.
// Applied again whenever the edit's palette changes, as with the desktop's theme.
void KeepDisabledTextReadable(QLineEdit& edit);

// Labels and static texts size themselves to their text, a static text with a margin of 4.
void SizeToText(QLabel& label, ControlKind kind);

using RegisterWidget = std::function<void(TControl& control, QWidget* widget)>;

// The widget of a control that stands directly on the form, a child of parent; a radio group
// comes with the widgets of its items. registerWidget is called for every control built.
QWidget* CreateControlWidget(TControl& control, QWidget* parent, const RegisterWidget& registerWidget);

} // namespace forms::qt
