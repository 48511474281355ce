/*
 * Lets screen readers and other assistive tools read and edit a LineEdit through Qt's
 * accessibility framework. Once installed, Factory is asked by Qt for an adapter and builds one
 * for a LineEdit. The adapter holds no text, caret or selection of its own: it asks the widget
 * each time, so it can't fall out of step with it. Deleting, inserting and replacing a range all
 * end in one select-then-insert step.
 */
#include "line_edit_accessible.h"

#include "line_edit.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace forms::qt {

namespace {

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(LineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // Each interface base lies at its own address inside the object and the caller receives a bare
    // void pointer, so the cast to the exact base has to happen here; returning plain this would
    // give the wrong address.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return Edit()->text();
        }
        return QAccessibleWidget::text(t);
    }

    // Writing the value replaces the whole text, so the length limit does not apply and the undo
    // history starts anew, unlike replaceText.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && Edit()->isEnabled()) {
            Edit()->setText(text);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = Edit()->isEnabled();
        s.readOnly = !Edit()->isEnabled();
        s.selectableText = true;
        return s;
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // Offsets are half-open: three characters selected from 2 give 2 and 5. With no selection
        // both stay 0, so the -1 of selectionStart never gets out.
        if (selectionIndex == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = *startOffset + Edit()->selectionLength();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            Edit()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            Edit()->setSelection(startOffset, endOffset - startOffset);
        }
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        const QString all = Edit()->text();
        // The end is clamped against the clamped start, so mid never gets a negative length: with
        // ten characters, -2 to 50 gives the whole text and 7 to 3 gives an empty one.
        const int from = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        const int to = std::clamp(endOffset, from, static_cast<int>(all.size()));
        return all.mid(from, to - from);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QRect local = Edit()->characterRect(offset);
        return local.isNull() ? QRect() : QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->positionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The caret itself is moved, to the end first and the start last, so it finishes at
        // startIndex.
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }

    // The editable text interface: what a user could do with the keys, so within the limit.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // Checked before the selection is touched, so a disabled field keeps its selection as well
        // as its text.
        if (!Edit()->isEnabled()) {
            return;
        }
        Edit()->setSelection(startOffset, endOffset - startOffset);
        Edit()->insert(text);
    }

private:
    LineEdit* Edit() const { return static_cast<LineEdit*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // Qt tries the class names up the inheritance chain, so classes derived from LineEdit get this
    // adapter too. Null lets Qt go on looking.
    if (object != nullptr && object->isWidgetType() &&
        className == QLatin1String(LineEdit::staticMetaObject.className())) {
        return new LineEditAccessible(static_cast<LineEdit*>(object));
    }
    return nullptr;
}

} // namespace

void InstallLineEditAccessibility() {
    // The static's initializer runs once, so a second call does not register Factory again.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

} // namespace forms::qt
