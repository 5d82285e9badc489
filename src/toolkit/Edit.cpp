#include "toolkit/Edit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>

namespace toolkit {

namespace {

// The chords that keep their editing meaning; everything else that would put
// a character into the box is a typed character.
bool isEditingChord(QKeyEvent *event)
{
  for (const QKeySequence::StandardKey chord : {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut,
                                                QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo}) {
    if (event->matches(chord))
      return true;
  }
  return false;
}

// Text made of characters that would enter the box (no control codes).
bool isTypedText(const QString &text)
{
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control)
      return false;
  }
  return !text.isEmpty();
}

} // namespace

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
  connect(this, &QLineEdit::textChanged, this, [this] { Raise(OnChange, this); });
}

QString TEdit::FilterTyped(const QString &text)
{
  QString kept;
  for (const QChar typed : text) {
    QChar key = typed;
    OnKeyPress(this, key);
    if (!key.isNull())
      kept += key;
  }
  return kept;
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
  if (!OnKeyPress || isEditingChord(event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QChar control;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    control = QChar(13);
  else if (event->key() == Qt::Key_Backspace)
    control = QChar(8);
  if (!control.isNull()) {
    QChar key = control;
    OnKeyPress(this, key);
    if (key == control)
      QLineEdit::keyPressEvent(event);
    else if (!key.isNull())
      insert(QString(key));
    event->accept();
    return;
  }
  if (!isTypedText(event->text())) {
    QLineEdit::keyPressEvent(event); // cursor keys, Delete, Home and the like
    return;
  }
  // Whatever the modifiers (Alt, AltGr, Super), a character that would enter
  // the box goes through OnKeyPress first.
  const QString kept = FilterTyped(event->text());
  if (!kept.isEmpty())
    insert(kept);
  event->accept();
}

void TEdit::inputMethodEvent(QInputMethodEvent *event)
{
  if (!OnKeyPress || event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // Text an input method commits is typed text too.
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(FilterTyped(event->commitString()), event->replacementStart(),
                           event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
  QLineEdit::focusOutEvent(event);
  // Leaving for another control of the same window; switching windows or
  // opening a context menu is no exit.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    Raise(OnExit, this);
}

void TEdit::DoExit()
{
  Raise(OnExit, this);
}

} // namespace toolkit
