/*
 * A single-line text field that edits, lays out, scrolls and paints its own text. Edits from keys,
 * input methods, the clipboard and drops end in Replace, which has Remember store an undo step
 * before the text changes; setText, undo and redo go through SetWhole instead. Both finish in
 * Changed, which scrolls the caret into view and repaints. Layout works on a stretch of text
 * around the view or the caret, held in a Piece, so a long text need not be shaped whole.
 * Positions are UTF-16 offsets into text_; first_ and offset_ say where the view starts.
 */
#include "line_edit.h"

#include "line_edit_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace forms::qt {

namespace {

// Characters laid out beyond each edge of what is needed, so that a character cut by an edge
// is shaped with its neighbours, as in the whole text.
constexpr int kSlack = 16;
// The room between the frame's contents and the text, as the platform's line edit keeps it.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
// Undo keeps this many steps, and no more than this many characters in all.
constexpr std::size_t kUndoSteps = 100;
// Counted in UTF-16 units of two bytes: 16,777,216 of them come to 32 MiB.
constexpr qsizetype kUndoCharacters = 16 * 1024 * 1024;
// Input methods see this much text on each side of the caret, not a whole pasted megabyte.
constexpr int kSurrounding = 512;

// True only for the second half of a complete pair. A lone surrogate counts as a character of its
// own, and i may equal the text's size, which splits nothing.
bool IsLowSurrogate(const QString& text, int i) {
    return i > 0 && i < text.size() && text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate();
}

// A position that does not split a surrogate pair, moved towards the start.
int SnapBack(const QString& text, int i) {
    // Callers pass sums such as position - kSlack that can fall outside the text, so the clamp
    // comes first. With one letter before a surrogate pair, position 2 lies inside the pair:
    // SnapBack gives 1 and SnapForward gives 3.
    i = std::clamp(i, 0, static_cast<int>(text.size()));
    return IsLowSurrogate(text, i) ? i - 1 : i;
}

// The same, moved towards the end.
int SnapForward(const QString& text, int i) {
    i = std::clamp(i, 0, static_cast<int>(text.size()));
    return IsLowSurrogate(text, i) ? i + 1 : i;
}

// Control characters and line separators have no glyph worth showing; the field shows a blank.
// The caret moves over the same blanks, as in the platform's line edit, with a tab kept as it
// is: a mark after a tab is a character of its own. (On screen a tab is a blank too: its width
// would change as the text scrolls.)
QString Shown(QStringView text, bool blankTabs) {
    QString shown = text.toString();
    // Characters are replaced one for one, never removed, so an offset in the shown string is
    // still an offset in the text.
    for (QChar& c : shown) {
        if ((c.unicode() < 0x20 && (blankTabs || c != QLatin1Char('\t'))) || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter) {
            c = QLatin1Char(' ');
        }
    }
    return shown;
}

// The frame as the style draws a line edit's.
QStyleOptionFrame PanelOption(const QWidget& edit) {
    // Painting, the contents rectangle and both size hints build on this same option, which keeps
    // the text inside the frame that is drawn.
    QStyleOptionFrame panel;
    panel.initFrom(&edit);
    panel.rect = edit.contentsRect();
    panel.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &edit);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    return panel;
}

// Whether a key types its text: a printable character, a formatting mark, a private-use
// character or a whole surrogate pair. Ctrl and Ctrl+Shift chords are commands; Ctrl+Alt is
// AltGr on some keyboards and types.
bool Typable(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) {
        return false;
    }
    const QChar c = text.front();
    // Tested before the modifiers, so a formatting mark such as U+200D types even when it comes
    // from a Ctrl+Shift chord.
    if (c.category() == QChar::Other_Format) {
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Compared for equality, not bit by bit: Ctrl+Alt equals neither set and goes on to the
    // character test.
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    // The first character decides for the whole text of the event. A surrogate is not printable by
    // itself, hence the separate test for a pair; a lone high surrogate types nothing.
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// The menu shows what follows the tab as the shortcut. It is a label only: the key itself is
// handled by HandleKey. The QLineEdit context lets Qt's own translations serve.
QString ActionText(const char* text, QKeySequence::StandardKey key) {
    QString label = QCoreApplication::translate("QLineEdit", text);
    const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
    if (!shortcut.isEmpty()) {
        label += QLatin1Char('\t') + shortcut;
    }
    return label;
}

} // namespace

// One laid-out stretch of the text, from inclusive and to exclusive, with the preedit string
// spliced in at the caret. A position counts in text_, an index counts in the layout's string.
// With from 10, preeditAt 12 and preeditLength 3, Index(12) is 2 and Index(13) is 6.
struct LineEdit::Piece {
    int from = 0;
    int to = 0;
    int preeditAt = -1; // the text position the preedit string stands at, or -1
    int preeditLength = 0;
    // Held by pointer because a QTextLayout can be neither copied nor moved, while a Piece is
    // returned by value.
    std::unique_ptr<QTextLayout> layout;

    QTextLine Line() const { return layout->lineAt(0); }
    // A position outside the piece is clamped to its nearer edge, so a caller that needs to know
    // whether it was laid out must compare with from and to. The preedit's own position maps to
    // the place before it.
    int Index(int position) const {
        const int i = std::clamp(position, from, to) - from;
        return preeditAt >= 0 && position > preeditAt ? i + preeditLength : i;
    }
    int Position(int index) const {
        // The inverse of Index. An index within the preedit string or at its end falls back to the
        // caret's position, since the preedit is not part of the text: with at 2 and a length of
        // 3, indexes 3 to 5 all become 2, and 6 becomes 3.
        if (preeditAt >= 0) {
            const int at = preeditAt - from;
            if (index > at + preeditLength) {
                index -= preeditLength;
            } else if (index > at) {
                index = at;
            }
        }
        return from + index;
    }
    qreal X(int position) const { return Line().cursorToX(Index(position)); }
    qreal Width() const { return Line().naturalTextWidth(); }
};

LineEdit::LineEdit(const QString& text, QWidget* parent)
    : QWidget(parent), text_(text), maxLength_(INT_MAX), cursor_(static_cast<int>(text.size())),
      anchor_(cursor_) {
    InstallLineEditAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // A plain QWidget receives neither input method events nor drops until it asks for them.
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
}

LineEdit::~LineEdit() = default;

void LineEdit::setText(const QString& text) {
    // The view goes back to the start and the undo history is dropped before the new text is set,
    // because stored steps and the old scroll place belong to the old text.
    first_ = 0;
    offset_ = 0.0;
    undo_.clear();
    redo_.clear();
    movedSinceEdit_ = false;
    const int end = static_cast<int>(text.size());
    SetWhole(text, end, end);
}

// The whole text replaced at once: by the program, or by undo and redo.
void LineEdit::SetWhole(const QString& text, int cursor, int anchor) {
    const QString old = text_;
    text_ = text;
    cursor_ = cursor;
    anchor_ = anchor;
    // Ends the run of typing. Undo and redo set lastEdit_ again after this call, so their order
    // matters.
    lastEdit_ = EditKind::None;
    if (QAccessible::isActive()) {
        // Sent when the text and the caret already have their new values, as a listener may query
        // the field while it handles the event.
        QAccessibleTextUpdateEvent event(this, 0, old, text_);
        QAccessible::updateAccessibility(&event);
    }
    Changed();
}

void LineEdit::setMaxLength(int length) {
    // Zero or a negative length lifts the limit. Text already in the field is not shortened;
    // Insert then just finds no room.
    maxLength_ = length > 0 ? length : INT_MAX;
}

void LineEdit::setCursorPosition(int position) {
    MoveCursor(SnapBack(text_, position), false);
}

QString LineEdit::selectedText() const {
    return text_.mid(std::min(anchor_, cursor_), selectionLength());
}

// The anchor and the caret can stand in either order, so the smaller one is the start. Without a
// selection the start is -1 and the length 0.
int LineEdit::selectionStart() const {
    return hasSelectedText() ? std::min(anchor_, cursor_) : -1;
}

int LineEdit::selectionLength() const {
    return std::abs(cursor_ - anchor_);
}

void LineEdit::setSelection(int start, int length) {
    const int size = static_cast<int>(text_.size());
    if (start < 0 || start > size) {
        return;
    }
    // The anchor goes to start and the caret to the other end, so a negative length selects
    // backwards: start 5 with length -3 puts the caret at 2. The sum is made in 64 bits because it
    // could overflow an int.
    Select(SnapBack(text_, start),
           SnapBack(text_, static_cast<int>(std::clamp<qint64>(qint64(start) + length, 0, size))));
}

void LineEdit::selectAll() {
    Select(0, static_cast<int>(text_.size()));
}

// A new selection ends a run of typing, as a move of the caret does.
void LineEdit::Select(int anchor, int cursor) {
    // Selecting what is selected already changes nothing, and so does not end a run of typing
    // either.
    if (anchor != anchor_ || cursor != cursor_) {
        anchor_ = anchor;
        cursor_ = cursor;
        lastEdit_ = EditKind::None;
        movedSinceEdit_ = true;
        SelectionChanged();
    }
}

void LineEdit::deselect() {
    if (hasSelectedText()) {
        // The caret stays where it is, so the grouping of undo steps is left alone, unlike in
        // Select.
        anchor_ = cursor_;
        SelectionChanged();
    }
}

void LineEdit::insert(const QString& text) {
    Insert(text, EditKind::Alone);
}

void LineEdit::Insert(const QString& text, EditKind kind) {
    const int from = std::min(anchor_, cursor_);
    const int to = std::max(anchor_, cursor_);
    // The selection makes room before the limit is applied. With maxLength_ 10 and 9 characters of
    // which 2 are selected, 7 are kept and 3 of the inserted ones fit.
    const qint64 kept = text_.size() - (to - from);
    const qint64 room = std::max<qint64>(0, qint64(maxLength_) - kept);
    QString taken = text.left(static_cast<qsizetype>(std::min<qint64>(room, text.size())));
    if (!taken.isEmpty() && taken.back().isHighSurrogate() && taken.size() < text.size()) {
        taken.chop(1); // half a character is no character
    }
    // An empty text still goes on if there is a selection, which it then removes. With neither
    // there is no change, and no undo step may be recorded for it.
    if (taken.isEmpty() && from == to) {
        return;
    }
    Replace(from, to, taken, kind);
}

void LineEdit::backspace() {
    if (hasSelectedText()) {
        RemoveSelection();
    } else if (cursor_ > 0) {
        // One character back, not a whole cluster: a mark typed by mistake goes, its letter stays.
        Replace(SnapBack(text_, cursor_ - 1), cursor_, QString(), EditKind::Backspace);
    }
}

void LineEdit::del() {
    if (hasSelectedText()) {
        RemoveSelection();
    } else if (cursor_ < text_.size()) {
        // Forwards a whole cluster goes: an e followed by U+0301 disappears as one, where
        // Backspace would take the accent alone.
        Replace(cursor_, NextCursorPosition(cursor_, false), QString(), EditKind::Delete);
    }
}

void LineEdit::cut() {
    if (hasSelectedText()) {
        // Copied first, because removing the selection leaves copy nothing to read.
        copy();
        RemoveSelection();
    }
}

void LineEdit::copy() const {
    if (hasSelectedText()) {
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Clipboard);
    }
}

void LineEdit::paste() {
    const QString clip = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    // Pasting from an empty clipboard removes a selection. Line breaks in a pasted text stay in
    // text_; they are only drawn as blanks.
    if (!clip.isEmpty() || hasSelectedText()) {
        Insert(clip, EditKind::Alone);
    }
}

// The same step seen from its other side, where the field stands now.
LineEdit::Step LineEdit::Opposite(const Step& step) const {
    // The text is the current one, but the carets come from the step, so moving the caret before
    // an undo does not change where a redo puts it.
    return {text_, step.otherCursor, step.otherAnchor, step.cursor, step.anchor, step.kind, step.separated};
}

void LineEdit::undo() {
    if (undo_.empty()) {
        return;
    }
    const Step step = std::move(undo_.back());
    undo_.pop_back();
    // Must come before SetWhole, since it stores text_ as the text to return to.
    redo_.push_back(Opposite(step));
    // Typing on continues the step before, unless a move of the caret, a new selection or a
    // paste ended it, or the caret has moved since the last edit.
    const bool separated = movedSinceEdit_ || step.separated || undo_.empty();
    // An empty stack counts as separated, so back() is read only when a step is left. Example:
    // type abc, press Backspace, undo. The Backspace step was not separated from the typing, so
    // lastEdit_ becomes Typing and a d typed next joins the first step.
    const EditKind continued = separated ? EditKind::None : undo_.back().kind;
    SetWhole(step.text, step.cursor, step.anchor);
    lastEdit_ = continued;
}

void LineEdit::redo() {
    if (redo_.empty()) {
        return;
    }
    const Step step = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back(Opposite(step));
    SetWhole(step.text, step.cursor, step.anchor);
    lastEdit_ = movedSinceEdit_ ? EditKind::None : step.kind; // typing on continues the step
}

void LineEdit::RemoveSelection() {
    // Deleting to the start of a word gets here without a selection when the caret is already at
    // the start.
    if (!hasSelectedText()) {
        return;
    }
    Replace(std::min(anchor_, cursor_), std::max(anchor_, cursor_), QString(), EditKind::Selection);
}

// Undo goes back by steps as users know them from the platform's line edit: a run of typing,
// of Backspace or of Delete between two moves of the caret is one step, and so is a removed
// selection with what is typed or deleted right after it; a paste or a drop is a step alone.
void LineEdit::Remember(EditKind kind, bool replacesSelection) {
    const bool keyed = kind == EditKind::Typing || kind == EditKind::Backspace || kind == EditKind::Delete;
    // Typing over a selection has to open a new step, because the text with the selection must
    // come back on undo. The keys after it then find lastEdit_ equal to their kind and join that
    // step.
    const bool continues =
        keyed && !replacesSelection && (lastEdit_ == kind || lastEdit_ == EditKind::Selection);
    const bool keyedBefore =
        lastEdit_ == EditKind::Typing || lastEdit_ == EditKind::Backspace || lastEdit_ == EditKind::Delete;
    const bool separated = !(keyed && keyedBefore && !replacesSelection);
    lastEdit_ = kind;
    movedSinceEdit_ = false;
    // The step on top already holds the text from before the run, so nothing is stored: typing a,
    // b and c into an empty field leaves one step with an empty text. This relies on lastEdit_
    // being None whenever undo_ is empty.
    if (continues) {
        return;
    }
    // Called before the change, so this is the old text. The second pair of carets is a
    // placeholder that Replace overwrites with the place after the edit.
    undo_.push_back({text_, cursor_, anchor_, cursor_, anchor_, kind, separated});
    qsizetype characters = 0;
    for (const Step& s : undo_) {
        characters += s.text.size();
    }
    std::size_t drop = 0;
    // The oldest steps go first. The newest one stays even if its text alone exceeds the limit,
    // because Replace writes to undo_.back() right after this.
    while (drop + 1 < undo_.size() && (undo_.size() - drop > kUndoSteps || characters > kUndoCharacters)) {
        characters -= undo_[drop].text.size();
        ++drop;
    }
    undo_.erase(undo_.begin(), undo_.begin() + static_cast<std::ptrdiff_t>(drop));
}

void LineEdit::Replace(int from, int to, const QString& with, EditKind kind) {
    // Remember reads text_ and the selection as they were, so it has to run before anything below
    // changes them.
    Remember(kind, hasSelectedText());
    // The steps to redo hold whole texts that lead on from the state before this edit, and no
    // longer follow from the new one.
    redo_.clear();
    const QString removed = QAccessible::isActive() ? text_.mid(from, to - from) : QString();
    text_.replace(from, to - from, with);
    cursor_ = anchor_ = from + static_cast<int>(with.size());
    // Done for a continued step too, so that redo puts the caret at the end of the whole run, not
    // after its first character.
    undo_.back().otherCursor = undo_.back().otherAnchor = cursor_;
    // A removed selection followed by typing is one step; it takes the later kind, so that after a
    // redo typing goes on in the same step.
    undo_.back().kind = kind;
    if (QAccessible::isActive()) {
        if (!removed.isEmpty()) {
            QAccessibleTextRemoveEvent event(this, from, removed);
            QAccessible::updateAccessibility(&event);
        }
        if (!with.isEmpty()) {
            QAccessibleTextInsertEvent event(this, from, with);
            QAccessible::updateAccessibility(&event);
        }
    }
    Changed();
}

void LineEdit::MoveCursor(int position, bool extend) {
    position = std::clamp(position, 0, static_cast<int>(text_.size()));
    // A plain move to the caret's own place still has work to do when text is selected: it drops
    // the selection.
    if (position == cursor_ && (extend || anchor_ == cursor_)) {
        return;
    }
    lastEdit_ = EditKind::None;
    // Kept apart from lastEdit_, which undo and redo set anew; they look here to learn whether the
    // caret has moved since the last edit.
    movedSinceEdit_ = true;
    cursor_ = position;
    if (!extend) {
        anchor_ = cursor_;
    }
    SelectionChanged();
}

void LineEdit::Changed() {
    // Scrolling comes first, because updateMicroFocus makes the input method ask for the caret's
    // rectangle, which depends on the view.
    EnsureCursorVisible();
    RestartBlink();
    updateMicroFocus();
    update();
}

void LineEdit::SelectionChanged() {
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent cursorEvent(this, cursor_);
        QAccessible::updateAccessibility(&cursorEvent);
        QAccessibleTextSelectionEvent selectionEvent(this, std::min(anchor_, cursor_),
                                                     std::max(anchor_, cursor_));
        QAccessible::updateAccessibility(&selectionEvent);
    }
    Changed();
}

// ----------------------------------------------------------------------------------------------
// Layout of the part on show.

LineEdit::Piece LineEdit::Lay(int from, int to, bool forDisplay) const {
    Piece piece;
    // The bounds may lie outside the text or inside a surrogate pair; they are clamped and widened
    // to whole characters. Callers must therefore go by the piece's own from and to, not by what
    // they passed.
    piece.from = SnapBack(text_, from);
    piece.to = SnapForward(text_, to);
    QString shown = Shown(QStringView(text_).mid(piece.from, piece.to - piece.from), forDisplay);
    QList<QTextLayout::FormatRange> formats;
    // The preedit is laid out only for display. Caret moves are computed on the text alone, where
    // the preedit has no positions.
    if (forDisplay && !preedit_.isEmpty() && cursor_ >= piece.from && cursor_ <= piece.to) {
        piece.preeditAt = cursor_;
        piece.preeditLength = static_cast<int>(preedit_.size());
        shown.insert(cursor_ - piece.from, Shown(preedit_, true));
        QTextCharFormat underline;
        underline.setFontUnderline(true);
        formats.append({cursor_ - piece.from, piece.preeditLength, underline});
    }
    piece.layout = std::make_unique<QTextLayout>(shown, font(), this);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(layoutDirection());
    piece.layout->setTextOption(option);
    piece.layout->setFormats(formats);
    // Keeps the shaped text after endLayout, as the piece is measured and drawn afterwards.
    piece.layout->setCacheEnabled(true);
    piece.layout->beginLayout();
    // Without wrapping a single line takes the whole piece, which is what Piece::Line relies on.
    piece.layout->createLine();
    piece.layout->endLayout();
    return piece;
}

LineEdit::Piece LineEdit::LayBack(int position, qreal width) const {
    const int average = std::max(1, fontMetrics().averageCharWidth());
    // A first guess at twice the characters of average width that fit: a width of 200 with an
    // average of 8 gives 50. Narrow letters can need more, and then the loop doubles the reach.
    int reach = std::max(32, static_cast<int>(width) / average * 2);
    for (;;) {
        const int from = SnapBack(text_, position - reach - kSlack);
        Piece piece = Lay(from, position + kSlack, true);
        // The first kSlack characters are not counted, because those at a cut edge may be shaped
        // differently from how they are in the whole text. At the start of the text nothing more
        // can be added, so the piece is taken however narrow it is.
        const int measuredFrom = std::min(position, from + kSlack);
        if (from == 0 || piece.X(position) - piece.X(measuredFrom) >= width) {
            return piece;
        }
        reach *= 2;
    }
}

LineEdit::Piece LineEdit::LayVisible() const {
    const qreal width = contentsArea().width();
    const int size = static_cast<int>(text_.size());
    const int average = std::max(1, fontMetrics().averageCharWidth());
    int reach = std::max(32, static_cast<int>(width) / average * 2);
    for (;;) {
        // Summed in 64 bits, so a reach doubled many times cannot overflow near the end of a long
        // text.
        const int to = static_cast<int>(std::min<qint64>(size, qint64(first_) + reach + kSlack));
        Piece piece = Lay(first_ - kSlack, to, true);
        const int measuredTo = std::max(first_, to - kSlack);
        // The mirror of LayBack: the width counts from the left edge of the view to kSlack
        // characters before the piece's end, unless the piece reaches the end of the text.
        if (to >= size || piece.X(measuredTo) - ViewX(piece) >= width) {
            return piece;
        }
        reach *= 2;
    }
}

qreal LineEdit::ViewX(const Piece& piece) const {
    // The left edge of the view in the piece's own coordinates. Pieces start at different
    // characters, so an x means something on the widget only after the ViewX of the same piece is
    // subtracted.
    return piece.X(first_) + offset_;
}

int LineEdit::TextTop() const {
    const QRect area = contentsArea();
    // Centres the text, with an odd spare pixel going above it: an area 20 high and a font 17 high
    // leave 3, of which (3 + 1) / 2 = 2 are above.
    return area.top() + (area.height() - fontMetrics().height() + 1) / 2;
}

// Where the caret stands in a layout: after the preedit string's own caret, if there is one.
int LineEdit::CaretIndex(const Piece& piece) const {
    return piece.Index(cursor_) + (preedit_.isEmpty() ? 0 : preeditCursor_);
}

// The caret's rectangle on the widget at a place in a layout on show.
QRect LineEdit::CaretRect(const Piece& piece, int index) const {
    const qreal x = contentsArea().left() + piece.Line().cursorToX(index) - ViewX(piece);
    return QRect(static_cast<int>(x), TextTop(), CursorWidth(), fontMetrics().height());
}

int LineEdit::CursorWidth() const {
    return style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
}

QRect LineEdit::contentsArea() const {
    const QStyleOptionFrame panel = PanelOption(*this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return contents.adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);
}

// Keeps the caret in view, scrolling as little as it takes, and lets no room go unused at the
// end while text is scrolled out at the start.
void LineEdit::EnsureCursorVisible() {
    const int size = static_cast<int>(text_.size());
    // After an edit first_ can lie behind the end of the text or inside a surrogate pair.
    first_ = SnapBack(text_, std::min(first_, size));
    // The caret's own width is set aside, so that it is still visible when it stands at the right
    // edge.
    const qreal width = contentsArea().width() - CursorWidth();
    if (width <= 0 || size == 0) {
        first_ = std::min(cursor_, size);
        offset_ = 0.0;
        return;
    }
    // The caret is left of the view, or at the left edge of a character that is partly scrolled
    // out. With a preedit string the caret may stand further right, so that case is left to the
    // measuring below.
    if (cursor_ < first_ || (cursor_ == first_ && offset_ > 0.0 && preedit_.isEmpty())) {
        first_ = cursor_;
        offset_ = 0.0;
        return;
    }
    // Makes the x called left the new left edge: the character under it becomes first_ and the
    // rest goes to offset_. With characters 10 wide from the start of the text, left 37 gives
    // first_ 3 and offset_ 7.
    const auto scrollTo = [this](const Piece& piece, qreal left) {
        if (left <= piece.X(piece.from) && piece.from == 0) {
            first_ = 0;
            offset_ = 0.0;
            return;
        }
        const int index = piece.Line().xToCursor(left, QTextLine::CursorOnCharacter);
        first_ = std::max(piece.from, piece.Position(index));
        offset_ = std::max(0.0, left - piece.X(first_));
    };
    {
        const Piece piece = LayBack(cursor_, width);
        const qreal caret = piece.Line().cursorToX(CaretIndex(piece));
        // If first_ lies before the piece, more than a whole width separates it from the caret, so
        // the caret is out of view. That test has to come first, as ViewX would clamp first_ to
        // the piece's edge and measure wrongly.
        if (first_ < piece.from || caret - ViewX(piece) > width) {
            scrollTo(piece, caret - width);
            return;
        }
    }
    if (first_ > 0 || offset_ > 0.0) {
        // After a deletion or when the field grows, the text may end short of the right edge. The
        // view then moves back until the end meets that edge. If first_ lies before this piece,
        // the text after it fills the width and nothing needs to move.
        const Piece piece = LayBack(size, width);
        const qreal end =
            piece.Line().cursorToX(piece.Index(size) + (piece.preeditAt == size ? piece.preeditLength : 0));
        if (first_ >= piece.from && end - ViewX(piece) < width) {
            scrollTo(piece, end - width);
        }
    }
}

int LineEdit::NextCursorPosition(int position, bool words) const {
    const int size = static_cast<int>(text_.size());
    // A result near the cut end of the piece may come from the cut itself, so it counts only if
    // more than kSlack characters follow it or the text ends there. To pass a word of 200 letters
    // from position 0 in a text of 1000, the reach grows from 64 to 128 to 256.
    for (int reach = 64;; reach *= 2) {
        const int from = SnapBack(text_, position - kSlack);
        const int to = static_cast<int>(std::min<qint64>(size, qint64(position) + reach));
        const Piece piece = Lay(from, to, false);
        const int next = piece.Position(piece.layout->nextCursorPosition(
            piece.Index(position), words ? QTextLayout::SkipWords : QTextLayout::SkipCharacters));
        if (piece.to >= size || next < piece.to - kSlack) {
            return next;
        }
    }
}

int LineEdit::PreviousCursorPosition(int position, bool words) const {
    for (int reach = 64;; reach *= 2) {
        // Mirrors NextCursorPosition: here the cut that can falsify the result is at the start,
        // and the slack behind position keeps the cluster there whole.
        const int from = SnapBack(text_, position - reach);
        const Piece piece = Lay(from, position + kSlack, false);
        const int previous = piece.Position(piece.layout->previousCursorPosition(
            piece.Index(position), words ? QTextLayout::SkipWords : QTextLayout::SkipCharacters));
        if (piece.from == 0 || previous > piece.from + kSlack) {
            return previous;
        }
    }
}

int LineEdit::PositionAtX(int x) const {
    const Piece piece = LayVisible();
    const qreal at = x - contentsArea().left() + ViewX(piece);
    // Gives the nearest gap between two characters, which is what a click or a drop needs;
    // positionAt instead gives the character under the point.
    return piece.Position(piece.Line().xToCursor(at, QTextLine::CursorBetweenCharacters));
}

int LineEdit::positionAt(QPoint point) const {
    const QRect area = contentsArea();
    if (!area.contains(point)) {
        return -1;
    }
    const Piece piece = LayVisible();
    const qreal at = point.x() - area.left() + ViewX(piece);
    if (at < 0 || at > piece.Width()) {
        return -1;
    }
    const int position = piece.Position(piece.Line().xToCursor(at, QTextLine::CursorOnCharacter));
    // Behind the last character there is a place for the caret but no character, hence -1.
    return position < text_.size() ? position : -1;
}

QRect LineEdit::characterRect(int position) const {
    if (position < 0 || position >= text_.size()) {
        return QRect();
    }
    const Piece piece = LayVisible();
    // The piece reaches a little beyond the view, so a character in its slack still gets a
    // rectangle, outside the contents area.
    if (position < piece.from || position >= piece.to) {
        return QRect(); // out of view
    }
    const QRect area = contentsArea();
    const qreal left = area.left() + piece.X(position) - ViewX(piece);
    // For a surrogate pair position + 1 is its second half; snapping forward makes the rectangle
    // cover the whole character. In right-to-left text the right value is the smaller one, which
    // is why the minimum and the absolute difference are taken below.
    const qreal right = area.left() + piece.X(SnapForward(text_, position + 1)) - ViewX(piece);
    return QRectF(std::min(left, right), TextTop(), std::abs(right - left), fontMetrics().height()).toRect();
}

void LineEdit::SelectWordAt(int position) {
    // Going on to the next word and then back finds the word's start even from its first letter,
    // where a step back alone would land in the word before. In "foo bar" with position 1, next is
    // 4 and start is 0, and end drops from 4 to 3 to leave out the blank.
    const int next = NextCursorPosition(position, true);
    const int start = PreviousCursorPosition(next, true);
    int end = next;
    while (end > position && text_.at(end - 1).isSpace()) {
        --end;
    }
    MoveCursor(start, false);
    MoveCursor(end, true);
}

// ----------------------------------------------------------------------------------------------
// Painting.

void LineEdit::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QStyleOptionFrame panel = PanelOption(*this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const QRect area = contentsArea();
    // The piece holds characters beyond both edges; the clip keeps them off the frame.
    painter.setClipRect(area);
    const Piece piece = LayVisible();
    // Shifted so that the layout's ViewX falls on the left edge of the contents area.
    const QPointF origin(area.left() - ViewX(piece), TextTop());
    const QPalette& colours = palette();
    painter.setPen(colours.color(QPalette::Text));

    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        // The selection can reach far beyond the piece; only the part that is laid out has indexes
        // to mark.
        const int from = std::max(std::min(anchor_, cursor_), piece.from);
        const int to = std::min(std::max(anchor_, cursor_), piece.to);
        if (from < to) {
            QTextLayout::FormatRange range;
            range.start = piece.Index(from);
            range.length = piece.Index(to) - range.start;
            range.format.setBackground(colours.brush(QPalette::Highlight));
            range.format.setForeground(colours.brush(QPalette::HighlightedText));
            selections.append(range);
        }
    }
    piece.layout->draw(&painter, origin, selections, area);

    const bool caret =
        hasFocus() && caretShown_ &&
        (!hasSelectedText() || style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, nullptr, this));
    if (caret && isEnabled()) {
        const int index = CaretIndex(piece);
        piece.layout->drawCursor(&painter, origin, index, CursorWidth());
    }
    // Drawn whether or not the field has the focus, since during a drag the focus may be
    // elsewhere. A dropCursor_ of -1 means no drag is over the field.
    if (dropCursor_ >= 0 && dropCursor_ >= piece.from && dropCursor_ <= piece.to) {
        piece.layout->drawCursor(&painter, origin, piece.Index(dropCursor_), CursorWidth());
    }
}

// ----------------------------------------------------------------------------------------------
// Keys, input methods, mouse, focus.

// The editing keys, each with what it does; the first binding that matches a key wins.
bool LineEdit::HandleKey(const QKeyEvent& event, bool perform) {
    using Key = QKeySequence;
    using Action = void (*)(LineEdit&);
    static const std::pair<Key::StandardKey, Action> kActions[] = {
        {Key::Undo, [](LineEdit& e) { e.undo(); }},
        {Key::Redo, [](LineEdit& e) { e.redo(); }},
        {Key::SelectAll, [](LineEdit& e) { e.selectAll(); }},
        {Key::Copy, [](LineEdit& e) { e.copy(); }},
        {Key::Paste, [](LineEdit& e) { e.paste(); }},
        {Key::Cut, [](LineEdit& e) { e.cut(); }},
        {Key::DeleteEndOfLine,
         [](LineEdit& e) {
             // The rest of the text goes to the clipboard, not just away. At the end with nothing
             // selected, cut does nothing.
             e.MoveCursor(static_cast<int>(e.text_.size()), true);
             e.cut();
         }},
        {Key::MoveToStartOfLine, [](LineEdit& e) { e.MoveCursor(0, false); }},
        {Key::MoveToStartOfBlock, [](LineEdit& e) { e.MoveCursor(0, false); }},
        {Key::MoveToEndOfLine, [](LineEdit& e) { e.MoveCursor(static_cast<int>(e.text_.size()), false); }},
        {Key::MoveToEndOfBlock, [](LineEdit& e) { e.MoveCursor(static_cast<int>(e.text_.size()), false); }},
        {Key::SelectStartOfLine, [](LineEdit& e) { e.MoveCursor(0, true); }},
        {Key::SelectStartOfBlock, [](LineEdit& e) { e.MoveCursor(0, true); }},
        {Key::SelectEndOfLine, [](LineEdit& e) { e.MoveCursor(static_cast<int>(e.text_.size()), true); }},
        {Key::SelectEndOfBlock, [](LineEdit& e) { e.MoveCursor(static_cast<int>(e.text_.size()), true); }},
        {Key::MoveToNextChar,
         [](LineEdit& e) { e.MoveCursor(e.NextCursorPosition(e.cursor_, false), false); }},
        {Key::MoveToPreviousChar,
         [](LineEdit& e) { e.MoveCursor(e.PreviousCursorPosition(e.cursor_, false), false); }},
        {Key::SelectNextChar,
         [](LineEdit& e) { e.MoveCursor(e.NextCursorPosition(e.cursor_, false), true); }},
        {Key::SelectPreviousChar,
         [](LineEdit& e) { e.MoveCursor(e.PreviousCursorPosition(e.cursor_, false), true); }},
        {Key::MoveToNextWord,
         [](LineEdit& e) { e.MoveCursor(e.NextCursorPosition(e.cursor_, true), false); }},
        {Key::MoveToPreviousWord,
         [](LineEdit& e) { e.MoveCursor(e.PreviousCursorPosition(e.cursor_, true), false); }},
        {Key::SelectNextWord, [](LineEdit& e) { e.MoveCursor(e.NextCursorPosition(e.cursor_, true), true); }},
        {Key::SelectPreviousWord,
         [](LineEdit& e) { e.MoveCursor(e.PreviousCursorPosition(e.cursor_, true), true); }},
        {Key::Delete, [](LineEdit& e) { e.del(); }},
        // Where the word move goes nowhere (at a separator), the character after the caret goes.
        {Key::DeleteEndOfWord,
         [](LineEdit& e) {
             e.MoveCursor(e.NextCursorPosition(e.cursor_, true), true);
             e.del();
         }},
        // At the start there is nothing before the caret to delete, and nothing after it may go.
        {Key::DeleteStartOfWord,
         [](LineEdit& e) {
             e.MoveCursor(e.PreviousCursorPosition(e.cursor_, true), true);
             e.RemoveSelection();
         }},
    };
    for (const auto& [key, action] : kActions) {
        if (event.matches(key)) {
            // With perform false this only tells whether the key is an editing key. event asks
            // that way first, and the key press that follows does the work, so an edit happens
            // once.
            if (perform) {
                action(*this);
            }
            return true;
        }
    }
    // Backspace alone or with Shift ends up here; with Ctrl it is left to the bindings above.
    if (event.key() == Qt::Key_Backspace && (event.modifiers() & Qt::ControlModifier) == 0) {
        if (perform) {
            backspace();
        }
        return true;
    }
    return false;
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        event->ignore(); // for the window to decide
        return;
    }
    if (HandleKey(*event, true)) {
        event->accept();
        return;
    }
    if (Typable(*event)) {
        Insert(event->text(), EditKind::Typing);
        event->accept();
        return;
    }
    // An ignored key travels on to the parent widget.
    event->ignore();
}

bool LineEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Editing keys belong to the field, not to a shortcut of the window that happens to match.
        auto* key = static_cast<QKeyEvent*>(event);
        if (HandleKey(*key, false) || Typable(*key)) {
            // Accepting the override makes Qt deliver the key to the field as an ordinary key
            // press instead of triggering the shortcut.
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void LineEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    const int size = static_cast<int>(text_.size());
    if (event->replacementLength() > 0 || event->replacementStart() != 0) {
        // The input method replaces text around the caret (a correction, or its own selection).
        const int from = SnapBack(text_, static_cast<int>(std::clamp<qint64>(
                                             qint64(cursor_) + event->replacementStart(), 0, size)));
        const int to = SnapForward(text_, static_cast<int>(std::clamp<qint64>(
                                              qint64(from) + event->replacementLength(), from, size)));
        // The range becomes the selection, which Insert then replaces with the committed text. For
        // "teh" with the caret at 3, a start of -3 and a length of 3 give 0 to 3, and committing
        // "the" corrects the word.
        anchor_ = from;
        cursor_ = to;
    }
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        Insert(event->commitString(), EditKind::Typing);
    }
    // The preedit string stays outside text_, so it takes no undo step and does not count towards
    // the maximum length. An empty one ends the composition. Its caret stands at its end unless an
    // attribute below says otherwise.
    preedit_ = event->preeditString();
    preeditCursor_ = static_cast<int>(preedit_.size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = std::clamp(attribute.start, 0, static_cast<int>(preedit_.size()));
        } else if (attribute.type == QInputMethodEvent::Selection && preedit_.isEmpty()) {
            const int anchor =
                SnapBack(text_, std::clamp(attribute.start, 0, static_cast<int>(text_.size())));
            const int caret = SnapBack(
                text_, std::clamp(attribute.start + attribute.length, 0, static_cast<int>(text_.size())));
            anchor_ = anchor;
            cursor_ = caret;
        }
    }
    Changed();
    event->accept();
}

QVariant LineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    const int from = SnapBack(text_, cursor_ - kSurrounding);
    const int to = SnapForward(text_, cursor_ + kSurrounding);
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle: {
        const Piece piece = LayVisible();
        return CaretRect(piece, CaretIndex(piece));
    }
    case Qt::ImAnchorRectangle: {
        const Piece piece = LayVisible();
        return CaretRect(piece, piece.Index(anchor_));
    }
    case Qt::ImFont:
        return font();
    case Qt::ImAbsolutePosition:
        return cursor_;
    case Qt::ImCursorPosition:
        // Counted from the start of the surrounding text, not of the whole: with the caret at
        // 1000, from is 488 and the answer 512, while ImAbsolutePosition answers 1000.
        return cursor_ - from;
    case Qt::ImAnchorPosition:
        // An anchor further away than the surrounding text reaches is reported at its edge.
        return std::clamp(anchor_, from, to) - from;
    case Qt::ImSurroundingText:
        return text_.mid(from, to - from);
    case Qt::ImTextBeforeCursor:
        return text_.mid(from, cursor_ - from);
    case Qt::ImTextAfterCursor:
        return text_.mid(cursor_, to - cursor_);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImMaximumTextLength:
        return maxLength_ == INT_MAX ? QVariant() : QVariant(maxLength_);
    case Qt::ImReadOnly:
        return false;
    case Qt::ImHints:
        return static_cast<int>(inputMethodHints());
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void LineEdit::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A right press leaves the caret and the selection alone, so the context menu can act on them.
    if (event->button() == Qt::RightButton) {
        return;
    }
    // A third press soon after a double click and close to it selects everything. It returns
    // without setting selecting_, so a slight move before the release does not shrink the
    // selection.
    if (event->button() == Qt::LeftButton && tripleClick_.isActive() &&
        (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    MoveCursor(PositionAtX(at.x()), (event->modifiers() & Qt::ShiftModifier) != 0);
    // Only the left button drags a selection. A middle press just places the caret, and its
    // release inserts the selection clipboard there.
    selecting_ = event->button() == Qt::LeftButton;
}

void LineEdit::mouseMoveEvent(QMouseEvent* event) {
    if (selecting_ && (event->buttons() & Qt::LeftButton) != 0) {
        // An x left of the view still hits the characters laid out in the slack before first_.
        // Moving the caret to them scrolls, and so a drag past the edge goes on through the text.
        MoveCursor(PositionAtX(event->position().toPoint().x()), true);
    }
}

void LineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::LeftButton) {
        selecting_ = false;
        if (clipboard->supportsSelection() && hasSelectedText()) {
            clipboard->setText(selectedText(), QClipboard::Selection);
        }
    } else if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        // A middle press with Shift extends the selection; it is dropped so that the insertion
        // does not replace it.
        deselect();
        Insert(clipboard->text(QClipboard::Selection), EditKind::Alone);
    }
}

void LineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    SelectWordAt(PositionAtX(at.x()));
    tripleClick_.start(QApplication::doubleClickInterval(), this);
    tripleClickAt_ = at;
}

void LineEdit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Arriving by keyboard selects the whole text, so that typing replaces it. An existing
    // selection is kept, and a click only places the caret.
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText()) {
        selectAll();
    }
    RestartBlink();
    update();
}

void LineEdit::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // The selection survives a switch to another window and the opening of a popup: the field's
    // own context menu takes the focus, and its Cut and Copy need the selection.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        deselect();
    }
    blink_.stop();
    update();
}

void LineEdit::RestartBlink() {
    caretShown_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time covers one full cycle, so the caret toggles at half of it: 1000 ms gives 500.
    // Below 2 there is no blinking and the caret stays shown.
    if (hasFocus() && flash >= 2) {
        blink_.start(flash / 2, this);
    } else {
        blink_.stop();
    }
}

void LineEdit::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_.timerId()) {
        caretShown_ = !caretShown_;
        update();
    } else if (event->timerId() == tripleClick_.timerId()) {
        // The timer would repeat; stopping it at the first tick ends the time in which a third
        // press counts.
        tripleClick_.stop();
    } else {
        QWidget::timerEvent(event);
    }
}

void LineEdit::contextMenuEvent(QContextMenuEvent* event) {
    // popup returns at once, so the menu has to outlive this method; it lives on the heap and
    // deletes itself when closed. As a child of the field it cannot outlive the field its actions
    // refer to.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool enabled = isEnabled();
    const auto add = [menu](const QString& label, bool on, auto&& act) {
        QAction* action = menu->addAction(label);
        action->setEnabled(on);
        QObject::connect(action, &QAction::triggered, menu, act);
        return action;
    };
    add(ActionText("&Undo", QKeySequence::Undo), enabled && isUndoAvailable(), [this] { undo(); });
    add(ActionText("&Redo", QKeySequence::Redo), enabled && isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add(ActionText("Cu&t", QKeySequence::Cut), enabled && hasSelectedText(), [this] { cut(); });
    // Copy is the one clipboard action that a disabled field still offers, as it changes nothing.
    add(ActionText("&Copy", QKeySequence::Copy), hasSelectedText(), [this] { copy(); });
    add(ActionText("&Paste", QKeySequence::Paste),
        enabled && !QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty(), [this] { paste(); });
    add(QCoreApplication::translate("QLineEdit", "Delete"), enabled && hasSelectedText(), [this] { del(); });
    menu->addSeparator();
    add(ActionText("Select All", QKeySequence::SelectAll),
        !text_.isEmpty() && selectionLength() != text_.size(), [this] { selectAll(); });
    menu->popup(event->globalPos());
}

void LineEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (isEnabled() && event->mimeData()->hasText()) {
        event->acceptProposedAction();
    }
}

void LineEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (isEnabled() && event->mimeData()->hasText()) {
        dropCursor_ = PositionAtX(event->position().toPoint().x());
        event->acceptProposedAction();
        update();
    }
}

void LineEdit::dragLeaveEvent(QDragLeaveEvent* /*event*/) {
    dropCursor_ = -1;
    update();
}

void LineEdit::dropEvent(QDropEvent* event) {
    const int at = PositionAtX(event->position().toPoint().x());
    dropCursor_ = -1;
    if (!isEnabled() || !event->mimeData()->hasText()) {
        update();
        return;
    }
    // Drops the selection, so the text is inserted at the drop point and does not replace what was
    // selected.
    MoveCursor(at, false);
    Insert(event->mimeData()->text(), EditKind::Alone);
    event->acceptProposedAction();
    // The mouse reason keeps focusInEvent from selecting everything, so the caret stays behind the
    // dropped text.
    setFocus(Qt::MouseFocusReason);
}

void LineEdit::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        // These changes alter the width of the text or of the contents area, so the old scroll
        // place may no longer show the caret.
        EnsureCursorVisible();
        update();
        break;
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void LineEdit::resizeEvent(QResizeEvent* event) {
    // A narrower field may have lost the caret from view, and a wider one may have room to show
    // more of the start.
    EnsureCursorVisible();
    QWidget::resizeEvent(event);
}

QSize LineEdit::sizeHint() const {
    // The style and the font must be settled before they are measured.
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.height(), 14) + 2 * kVerticalMargin;
    // Room for 17 letters x: at 7 pixels each that is 119 + 4 = 123 wide, and a font 12 high
    // counts as 14, giving 16 with the margins. The style then adds its frame.
    const int width = metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin;
    const QStyleOptionFrame panel = PanelOption(*this);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &panel, QSize(width, height), this);
}

QSize LineEdit::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height() + 2 * kVerticalMargin;
    // The least useful width shows one character, even the font's widest.
    const int width = metrics.maxWidth() + 2 * kHorizontalMargin;
    const QStyleOptionFrame panel = PanelOption(*this);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &panel, QSize(width, height), this);
}

} // namespace forms::qt
