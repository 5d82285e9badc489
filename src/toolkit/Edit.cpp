#include "toolkit/Edit.h"

#include <QKeyEvent>

namespace toolkit {

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
  connect(this, &QLineEdit::textChanged, this, [this] { Raise(OnChange, this); });
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
  QChar key;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    key = QChar(13);
  else if (event->key() == Qt::Key_Backspace)
    key = QChar(8);
  else if (event->text().size() == 1 && event->text().at(0).isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    key = event->text().at(0);
  if (key.isNull() || !OnKeyPress) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QChar original = key;
  OnKeyPress(this, key);
  if (key.isNull()) {
    event->accept(); // swallowed: the box never sees it
    return;
  }
  if (key == original) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // A changed character goes on as a key event of its own.
  const int code = key.isLetter() ? Qt::Key_A + (key.toUpper().unicode() - 'A') : key.unicode();
  QKeyEvent changed(QEvent::KeyPress, code, event->modifiers() & ~Qt::ShiftModifier, QString(key));
  QLineEdit::keyPressEvent(&changed);
}

} // namespace toolkit
