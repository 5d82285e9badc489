/*
 * Shows rich text in a QTextEdit that the constructor makes at once. LoadRichText lets
 * ReadRichText clear and refill the box's own document, then goes back to the top. Colour and
 * scroll bar style are kept in fields as well as applied to the widget; text and read-only state
 * live in the widget alone.
 */
#include "toolkit/stdctrls/RichEdit.h"

#include "toolkit/stdctrls/RichText.h"

#include <QPalette>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

namespace toolkit {

static QTextEdit *textBox(const TWinControl *control)
{
  return static_cast<QTextEdit *>(control->Handle());
}

TRichEdit::TRichEdit(TComponent *owner) : TWinControl(owner)
{
  auto *handle = new QTextEdit(Surface());
  handle->setReadOnly(true);
  handle->setUndoRedoEnabled(false);
  // The handle must be set before the two setters below, which reach the box through Handle().
  SetHandle(handle);
  SetScrollBars(scrollBars_);
  SetColor(color_);
}

void TRichEdit::LoadRichText(const QString &rtf)
{
  ReadRichText(rtf, *textBox(this)->document());
  // A text loaded is read from its beginning.
  ScrollToTop();
}

void TRichEdit::ScrollToTop()
{
  QTextEdit *box = textBox(this);
  // Moving the caret without an anchor also drops a selection.
  box->moveCursor(QTextCursor::Start);
  box->ensureCursorVisible();
  // The caret at the start shows its line; the margin above it too.
  box->verticalScrollBar()->setValue(box->verticalScrollBar()->minimum());
}

QString TRichEdit::PlainText() const
{
  return textBox(this)->toPlainText();
}

bool TRichEdit::ReadOnly() const
{
  return textBox(this)->isReadOnly();
}

void TRichEdit::SetReadOnly(bool value)
{
  textBox(this)->setReadOnly(value);
}

void TRichEdit::SetColor(TColor value)
{
  color_ = value;
  // Starts from the palette in force, so that only the background behind the text changes.
  QPalette palette = textBox(this)->palette();
  palette.setColor(QPalette::Base, ToQColor(value));
  textBox(this)->setPalette(palette);
}

void TRichEdit::SetScrollBars(TScrollStyle value)
{
  scrollBars_ = value;
  const bool vertical = value == ssVertical || value == ssBoth;
  const bool horizontal = value == ssHorizontal || value == ssBoth;
  textBox(this)->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  textBox(this)->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // Without a horizontal bar the lines wrap at the box's edge.
  textBox(this)->setLineWrapMode(horizontal ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
}

} // namespace toolkit
