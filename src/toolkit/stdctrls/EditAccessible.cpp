/*
 * Answers accessibility queries about a QLineEdit straight from the live widget, so no text or
 * caret is cached here. Install registers the factory that wraps a line edit, and interface_cast
 * then hands out the text and editing interfaces. The before, at and after queries get a half-open
 * range from itemAt and let item turn it into text and out-parameters. The editing calls meet in
 * replaceRange. Queries read the text as displayed, while edits work on the real text.
 */
#include "toolkit/stdctrls/EditAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace toolkit {

namespace {

// What AT-SPI's offsets -2 and -1 stand for: the caret, and the end.
constexpr int kCaretOffset = -2;
constexpr int kEndOffset = -1;
const QPair<int, int> kNoItem{-1, -1};

// A null answer tells Qt that this factory does not serve the object, so it goes on to its other
// sources of interfaces.
QAccessibleInterface *accessibleEdit(const QString &, QObject *object)
{
  auto *edit = qobject_cast<QLineEdit *>(object);
  return edit ? new TEditAccessible(edit) : nullptr;
}

// No value means that itemAt answers with the whole text, without a finder.
std::optional<QTextBoundaryFinder::BoundaryType> finderKind(QAccessible::TextBoundaryType boundaryType)
{
  switch (boundaryType) {
  case QAccessible::CharBoundary:
    return QTextBoundaryFinder::Grapheme;
  case QAccessible::WordBoundary:
    return QTextBoundaryFinder::Word;
  case QAccessible::SentenceBoundary:
    return QTextBoundaryFinder::Sentence;
  default: // a line, a paragraph, the whole text: all the one line
    return std::nullopt;
  }
}

// Where the box draws its text, as its style lays it out.
QRect textArea(const QLineEdit *edit)
{
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  // A frameless box must pass 0 here, or the style would inset the text by a frame that is not
  // drawn.
  option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
}

} // namespace

TEditAccessible::TEditAccessible(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit *TEditAccessible::edit() const
{
  // The cast holds because the constructor accepts nothing but a QLineEdit.
  return static_cast<QLineEdit *>(widget());
}

QString TEditAccessible::shown() const
{
  // In the hidden modes displayText() gives mask characters or nothing, so the real characters do
  // not reach a reader.
  return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText();
}

QString TEditAccessible::text(QAccessible::Text t) const
{
  if (t == QAccessible::Value)
    return shown();
  return QAccessibleWidget::text(t);
}

QAccessible::State TEditAccessible::state() const
{
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !edit()->isReadOnly();
  state.readOnly = edit()->isReadOnly();
  state.selectableText = true;
  state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
  return state;
}

// The result is an untyped pointer, so it must be cast to the exact base first: with several
// bases, each one has its own address inside the object.
void *TEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
  if (t == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface *>(this);
  if (t == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface *>(this);
  return QAccessibleWidget::interface_cast(t);
}

void TEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
  *startOffset = *endOffset = -1; // none: the bridge then tells the caret
  // A line edit has at most one selection, so index 0 is the only valid one.
  if (selectionIndex != 0 || !edit()->hasSelectedText())
    return;
  *startOffset = edit()->selectionStart();
  *endOffset = edit()->selectionEnd();
}

int TEditAccessible::selectionCount() const
{
  return edit()->hasSelectedText() ? 1 : 0;
}

// With room for a single selection, adding one replaces the one there was.
void TEditAccessible::addSelection(int startOffset, int endOffset)
{
  setSelection(0, startOffset, endOffset);
}

void TEditAccessible::removeSelection(int selectionIndex)
{
  if (selectionIndex == 0)
    edit()->deselect();
}

void TEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
  // Qt wants a start and a length: offsets 2 and 5 become start 2, length 3.
  if (selectionIndex == 0)
    edit()->setSelection(startOffset, endOffset - startOffset);
}

int TEditAccessible::cursorPosition() const
{
  return edit()->cursorPosition();
}

void TEditAccessible::setCursorPosition(int position)
{
  edit()->setCursorPosition(position);
}

QString TEditAccessible::text(int startOffset, int endOffset) const
{
  // A negative or reversed range gives an empty text; an end past the text is cut by mid().
  if (startOffset < 0 || endOffset < startOffset)
    return {};
  return shown().mid(startOffset, endOffset - startOffset);
}

int TEditAccessible::characterCount() const
{
  return int(shown().size());
}

QPair<int, int> TEditAccessible::itemAt(int offset, QAccessible::TextBoundaryType boundaryType) const
{
  const QString text = shown();
  const int length = int(text.size());
  if (offset == kCaretOffset)
    offset = cursorPosition();
  else if (offset == kEndOffset)
    offset = length;
  // An offset equal to the length is valid, since the caret may stand behind the last character.
  if (offset < 0 || offset > length)
    return kNoItem;
  // Settled before the test for the end, so that a caret at the end still gets the whole line and
  // not an empty range.
  const std::optional<QTextBoundaryFinder::BoundaryType> kind = finderKind(boundaryType);
  if (!kind)
    return {0, length};
  if (offset == length)
    return {length, length};
  // One step each way: a finder with no boundary left answers -1 instead of
  // moving, so nothing here waits for it to move.
  QTextBoundaryFinder finder(*kind, text);
  // For words in "one two", offset 5 is inside an item: the previous boundary is 4 and the next 7,
  // giving [4, 7). Offset 4 is itself a boundary and stays the start.
  finder.setPosition(offset);
  int start = finder.isAtBoundary() ? offset : int(finder.toPreviousBoundary());
  // The search backwards may have moved the finder, so the search forwards starts from the offset
  // again.
  finder.setPosition(offset);
  int end = int(finder.toNextBoundary());
  return {std::max(start, 0), end < 0 ? length : end};
}

QString TEditAccessible::item(QPair<int, int> range, int *startOffset, int *endOffset) const
{
  *startOffset = range.first;
  *endOffset = range.second;
  // For kNoItem the caller gets -1 in both offsets and an empty text.
  return range == kNoItem ? QString() : text(range.first, range.second);
}

QString TEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                      int *endOffset) const
{
  return item(itemAt(offset, boundaryType), startOffset, endOffset);
}

QString TEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                          int *endOffset) const
{
  const QPair<int, int> at = itemAt(offset, boundaryType);
  // The item before is the one holding the character just left of this item. In "one two" the word
  // item before offset 4 is the blank [3, 4). A start of 0 or -1 means there is none.
  return item(at.first > 0 ? itemAt(at.first - 1, boundaryType) : kNoItem, startOffset, endOffset);
}

QString TEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
  const QPair<int, int> at = itemAt(offset, boundaryType);
  // The end of this item is the start of the next, unless it is already the end of the text.
  const bool more = at != kNoItem && at.second < characterCount();
  return item(more ? itemAt(at.second, boundaryType) : kNoItem, startOffset, endOffset);
}

QRect TEditAccessible::characterRect(int offset) const
{
  // Measured from the start of the text area: a text wider than the box
  // scrolls, and where it is scrolled to Qt keeps to itself.
  const QString text = shown();
  // The caret position behind the last character has no rectangle.
  if (offset < 0 || offset >= text.size())
    return {};
  const QRect area = textArea(edit());
  const QFontMetrics metrics(edit()->font());
  const int width = metrics.horizontalAdvance(text);
  const Qt::Alignment alignment = QStyle::visualAlignment(edit()->layoutDirection(), edit()->alignment());
  // Alignment counts only for a text narrower than the area. QRect::right() is the last pixel
  // inside, hence the + 1: an area from 4 to 103 and a text 30 wide give 103 + 1 - 30 = 74.
  int left = area.left();
  if (width < area.width() && (alignment & Qt::AlignRight))
    left = area.right() + 1 - width;
  else if (width < area.width() && (alignment & Qt::AlignHCenter))
    left = area.left() + (area.width() - width) / 2;
  const QPoint topLeft(left + metrics.horizontalAdvance(text.left(offset)),
                       area.top() + (area.height() - metrics.height()) / 2);
  return {edit()->mapToGlobal(topLeft), QSize(metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height())};
}

int TEditAccessible::offsetAtPoint(const QPoint &point) const
{
  const QPoint local = edit()->mapFromGlobal(point);
  // Inside the box Qt gives the nearest caret position, so the -1 is needed to tell a point
  // outside it.
  return edit()->rect().contains(local) ? edit()->cursorPositionAt(local) : -1;
}

void TEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
  // Moving the caret scrolls the box. The end goes first so that the start has the last word when
  // both do not fit; the caret stays at the start.
  edit()->setCursorPosition(endIndex);
  edit()->setCursorPosition(startIndex);
}

QString TEditAccessible::attributes(int, int *startOffset, int *endOffset) const
{
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

void TEditAccessible::replaceRange(int startOffset, int endOffset, const QString &text)
{
  // Taken from text() and not shown(), or editing a password box would write its mask characters
  // back as the password.
  QString now = edit()->text();
  const int length = int(now.size());
  // setText() also changes a read-only box, so the refusal has to happen here.
  if (edit()->isReadOnly() || startOffset < 0 || startOffset > length || endOffset < startOffset)
    return;
  // An end past the text is clipped: replacing [1, 9) of "200" by "5" removes 3 - 1 = 2 characters
  // and leaves "25". An insertion is the same call with an empty range.
  now.replace(startOffset, std::min(endOffset, length) - startOffset, text);
  edit()->setText(now);
}

void TEditAccessible::deleteText(int startOffset, int endOffset)
{
  replaceRange(startOffset, endOffset, {});
}

void TEditAccessible::insertText(int offset, const QString &text)
{
  replaceRange(offset, offset, text);
}

void TEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
  replaceRange(startOffset, endOffset, text);
}

void TEditAccessible::Install()
{
  // The static's initialiser runs once, so repeated calls do not register the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(accessibleEdit);
    return true;
  }();
  Q_UNUSED(installed);
}

} // namespace toolkit
