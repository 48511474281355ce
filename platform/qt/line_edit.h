// A one-line text field that lays out only the part of its text on show. QLineEdit lays out its
// whole text on every change, a tenth of a second for a pasted million characters; this field
// keeps the text as a plain string and shapes the few dozen characters around the visible ones,
// so typing, moving and replacing the text cost the same whatever its length.
//
// It behaves as the platform's line edit does: the standard editing keys, selection by keys and
// mouse, clipboard and primary selection, undo and redo, the context menu, input methods, drops
// of text, a length limit on what the user types or pastes, and an accessible text interface.
// Text written by the program is kept whole: the limit is the user's.
#pragma once

#include <QBasicTimer>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <vector>

namespace forms::qt {

class LineEdit : public QWidget {
    Q_OBJECT

public:
    explicit LineEdit(const QString& text = QString(), QWidget* parent = nullptr);
    ~LineEdit() override;
    LineEdit(const LineEdit&) = delete;
    LineEdit& operator=(const LineEdit&) = delete;

    QString text() const { return text_; }
    // Replaces the whole text; the caret goes to the end, nothing is selected, and the undo
    // history starts anew.
    void setText(const QString& text);

    // The most characters the user can type or paste; 0 or less, the default, is no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);

    int cursorPosition() const { return cursor_; }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return anchor_ != cursor_; }
    QString selectedText() const;
    int selectionStart() const; // -1 without a selection
    int selectionLength() const;
    void setSelection(int start, int length); // the caret ends at start + length
    void selectAll();
    void deselect();

    // What the user does with the keys and the context menu, for the program's own use.
    void insert(const QString& text); // replaces the selection, within the length limit
    void backspace();
    void del();
    void cut();
    void copy() const;
    void paste();
    void undo();
    void redo();
    bool isUndoAvailable() const { return !undo_.empty(); }
    bool isRedoAvailable() const { return !redo_.empty(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // For the accessibility interface: the place of a character on the widget, and the
    // character at a point (-1 outside the text).
    QRect characterRect(int position) const;
    int positionAt(QPoint point) const;
    // The area the text is drawn in.
    QRect contentsArea() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class EditKind { None, Typing, Backspace, Delete, Selection, Alone };

    // One step of the undo (or redo) history: the text to go back to with its caret and
    // selection, the caret and selection on the other side of the step, the kind of edit the
    // step ended with, and whether it began after a move of the caret or a paste rather than
    // by a change of kind (typing after the step is undone may continue the step before it).
    struct Step {
        QString text;
        int cursor = 0;
        int anchor = 0;
        int otherCursor = 0;
        int otherAnchor = 0;
        EditKind kind = EditKind::None;
        bool separated = true;
    };

    // A layout of text_[from, to), the characters shown as the field shows them.
    struct Piece;
    Piece Lay(int from, int to, bool forDisplay) const;
    Piece LayBack(int position, qreal width) const; // ends at position, at least width wide
    Piece LayVisible() const;
    qreal ViewX(const Piece& piece) const; // the layout's x at the left edge of the view
    int TextTop() const;

    void MoveCursor(int position, bool extend);
    void Select(int anchor, int cursor);
    void Insert(const QString& text, EditKind kind);
    void Replace(int from, int to, const QString& with, EditKind kind);
    void RemoveSelection();
    void Remember(EditKind kind, bool replacesSelection);
    void SetWhole(const QString& text, int cursor, int anchor);
    Step Opposite(const Step& step) const;
    void Changed();
    void SelectionChanged();
    void EnsureCursorVisible();
    int NextCursorPosition(int position, bool words) const;
    int PreviousCursorPosition(int position, bool words) const;
    int PositionAtX(int x) const;
    void SelectWordAt(int position);
    // Whether the key is one of the field's editing keys; perform: and do what it does.
    bool HandleKey(const QKeyEvent& event, bool perform);
    void RestartBlink();
    int CaretIndex(const Piece& piece) const;
    QRect CaretRect(const Piece& piece, int index) const;
    int CursorWidth() const;

    QString text_;
    int maxLength_;
    int cursor_ = 0;
    int anchor_ = 0;
    int first_ = 0;      // the character at the left edge of the view
    qreal offset_ = 0.0; // how much of it is scrolled out of the view
    QString preedit_;
    int preeditCursor_ = 0;

    std::vector<Step> undo_;
    std::vector<Step> redo_;
    EditKind lastEdit_ = EditKind::None;
    bool movedSinceEdit_ = false; // the caret moved, or a selection was made, since the last edit

    QBasicTimer blink_;
    bool caretShown_ = true;
    QBasicTimer tripleClick_;
    QPoint tripleClickAt_;
    bool selecting_ = false;
    int dropCursor_ = -1;
};

} // namespace forms::qt
