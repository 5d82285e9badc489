#include "toolkit/Edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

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

// The Qt edit box behind a TEdit: every character on its way in goes through
// the control's OnKeyPress first.
class TEditHandle : public QLineEdit {
public:
  explicit TEditHandle(TEdit *control) : QLineEdit(control), control_(control) {}

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void inputMethodEvent(QInputMethodEvent *event) override;

private:
  void pressControlKey(QKeyEvent *event, QChar control);
  TEdit *control_;
};

void TEditHandle::keyPressEvent(QKeyEvent *event)
{
  if (!control_->OnKeyPress || isEditingChord(event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    pressControlKey(event, QChar(13));
    return;
  }
  if (event->key() == Qt::Key_Backspace) {
    pressControlKey(event, QChar(8));
    return;
  }
  if (!isTypedText(event->text())) {
    QLineEdit::keyPressEvent(event); // cursor keys, Delete, Home and the like
    return;
  }
  // Whatever the modifiers (Alt, AltGr, Super), a character that would enter
  // the box goes through OnKeyPress first.
  const QString kept = control_->FilterTyped(event->text());
  if (!kept.isEmpty())
    insert(kept);
  event->accept();
}

void TEditHandle::pressControlKey(QKeyEvent *event, QChar control)
{
  QChar key = control;
  control_->OnKeyPress(control_, key);
  if (key == control)
    QLineEdit::keyPressEvent(event);
  else if (!key.isNull())
    insert(QString(key));
  event->accept();
}

void TEditHandle::inputMethodEvent(QInputMethodEvent *event)
{
  if (!control_->OnKeyPress || event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // Text an input method commits is typed text too.
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(control_->FilterTyped(event->commitString()), event->replacementStart(),
                           event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
}

TEdit::TEdit(QWidget *parent) : TWinControl(parent)
{
  auto *handle = new TEditHandle(this);
  SetHandle(handle);
  connect(handle, &QLineEdit::textChanged, this, [this] { Raise(OnChange, this); });
}

static QLineEdit *lineEdit(const TWinControl *control)
{
  return static_cast<QLineEdit *>(control->Handle());
}

QString TEdit::Text() const
{
  return lineEdit(this)->text();
}

void TEdit::SetText(const QString &value)
{
  lineEdit(this)->setText(value);
}

bool TEdit::ReadOnly() const
{
  return lineEdit(this)->isReadOnly();
}

void TEdit::SetReadOnly(bool value)
{
  lineEdit(this)->setReadOnly(value);
}

void TEdit::SelectAll()
{
  lineEdit(this)->selectAll();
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

} // namespace toolkit
