/*
 * Wraps a QPlainTextEdit, which holds the text and the read-only state itself. The constructor
 * makes it at once, and the accessors reach it through Handle().
 */
#include "toolkit/stdctrls/Memo.h"

#include <QPlainTextEdit>

namespace toolkit {

static QPlainTextEdit *textBox(const TWinControl *control)
{
  return static_cast<QPlainTextEdit *>(control->Handle());
}

TMemo::TMemo(TComponent *owner) : TWinControl(owner)
{
  auto *handle = new QPlainTextEdit(Surface());
  handle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetHandle(handle);
}

QStringList TMemo::Lines() const
{
  const QString text = textBox(this)->toPlainText();
  // split() would make one empty line of an empty text, so that case answers no lines.
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList &lines)
{
  textBox(this)->setPlainText(lines.join(QLatin1Char('\n')));
}

bool TMemo::ReadOnly() const
{
  return textBox(this)->isReadOnly();
}

void TMemo::SetReadOnly(bool value)
{
  textBox(this)->setReadOnly(value);
}

} // namespace toolkit
