/*
 * Keeps the lines in the editor's own text, joining and splitting at newlines on each call.
 */
#include "toolkit/Memo.h"

namespace toolkit {

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QStringList TMemo::Lines() const
{
  const QString text = toPlainText();
  // Splitting empty text would give one empty line, not none.
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList &lines)
{
  setPlainText(lines.join(QLatin1Char('\n')));
}

} // namespace toolkit
