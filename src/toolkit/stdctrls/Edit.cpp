#include "toolkit/stdctrls/Edit.h"

#include "toolkit/stdctrls/EditAccessible.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace toolkit {

namespace {

// Qt's standard menu names its paste entry with this text, translated by
// Qt's own translation of the line edit. Kept in a constant, so that the
// program's translation tools leave it to Qt's translators.
constexpr const char *kQtPasteContext = "QLineEdit";
constexpr const char *kQtPasteText = "&Paste";

// The chords that keep their editing meaning; everything else that would put
// a character into the box is a typed character.
bool isEditingChord(QKeyEvent *event)
{
  for (const QKeySequence::StandardKey chord :
       {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo}) {
    if (event->matches(chord))
      return true;
  }
  return false;
}

// A chord with Alt or the system key (Super, Windows) is a command, not a
// character: it types nothing, whatever text the keyboard gives it. AltGr
// still composes its characters; on Windows it comes as Ctrl+Alt.
bool isCommandChord(const QKeyEvent *event)
{
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  return (modifiers & Qt::MetaModifier) || ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier));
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
  explicit TEditHandle(TEdit *control) : QLineEdit(control->Surface()), control_(control) {}

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void inputMethodEvent(QInputMethodEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void dropEvent(QDropEvent *event) override;

private:
  void pressControlKey(QKeyEvent *event, QChar control);
  void paste(QClipboard::Mode mode);
  TEdit *control_;
};

void TEditHandle::keyPressEvent(QKeyEvent *event)
{
  if (isTypedText(event->text()) && isCommandChord(event)) {
    event->ignore(); // on to the window, for its own use of the chord
    return;
  }
  if (!control_->OnKeyPress || isEditingChord(event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    paste(QClipboard::Clipboard);
    event->accept();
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
  // Whatever else is held (Shift, AltGr), a character that would enter the
  // box goes through OnKeyPress first.
  const QString kept = control_->FilterTyped(event->text());
  if (!kept.isEmpty())
    insert(kept);
  event->accept();
}

void TEditHandle::pressControlKey(QKeyEvent *event, QChar control)
{
  QChar key = control;
  control_->filterKey(key);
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

// Pasted text is typed text too, character by character.
void TEditHandle::paste(QClipboard::Mode mode)
{
  if (isReadOnly())
    return;
  const QString kept = control_->FilterPasted(QGuiApplication::clipboard()->text(mode));
  if (!kept.isEmpty())
    insert(kept);
}

// The standard menu, with its Paste going through OnKeyPress. Its entries
// that insert Unicode control characters commit them as an input method
// does, and so are filtered already.
void TEditHandle::contextMenuEvent(QContextMenuEvent *event)
{
  QMenu *menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (control_->OnKeyPress) {
    // The entry carries no name; its text is the one Qt gives it, followed
    // by the shortcut.
    const QString pasteText = QCoreApplication::translate(kQtPasteContext, kQtPasteText);
    for (QAction *action : menu->actions()) {
      if (!action->text().startsWith(pasteText))
        continue;
      disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
    }
  }
  menu->popup(event->globalPos());
}

// The middle button pastes the selection where the system keeps one.
void TEditHandle::mouseReleaseEvent(QMouseEvent *event)
{
  if (control_->OnKeyPress && event->button() == Qt::MiddleButton &&
      QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    paste(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

// Dropped text is delivered as the text OnKeyPress keeps of it.
void TEditHandle::dropEvent(QDropEvent *event)
{
  if (!control_->OnKeyPress || !event->mimeData()->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData kept;
  kept.setText(control_->FilterPasted(event->mimeData()->text()));
  QDropEvent filtered(event->position(), event->possibleActions(), &kept, event->buttons(), event->modifiers());
  QLineEdit::dropEvent(&filtered);
  event->setDropAction(filtered.dropAction());
  event->setAccepted(filtered.isAccepted());
}

TEdit::TEdit(TComponent *owner) : TWinControl(owner)
{
  TEditAccessible::Install();
}

QWidget *TEdit::CreateHandle()
{
  auto *handle = new TEditHandle(this);
  handle->setText(text_);
  text_.clear();
  connect(handle, &QLineEdit::textChanged, this, [this] { Raise(OnChange, this); });
  return handle;
}

static QLineEdit *lineEdit(const TWinControl *control)
{
  return static_cast<QLineEdit *>(control->Handle());
}

QString TEdit::Text() const
{
  return HandleAllocated() ? lineEdit(this)->text() : text_;
}

void TEdit::SetText(const QString &value)
{
  if (HandleAllocated()) {
    lineEdit(this)->setText(value);
    return;
  }
  // As the box would: a change of text is a change, whoever makes it.
  if (value == text_)
    return;
  text_ = value;
  Raise(OnChange, this);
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

QString TEdit::FilterTyped(const QString &text, bool *refused)
{
  QString kept;
  bool keptOut = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar typed = text.at(i);
    // Control codes in pasted or committed text are no typed characters:
    // a line break in a paste must not act as Enter.
    if (typed.category() == QChar::Other_Control) {
      keptOut = true;
      continue;
    }
    // A character beyond one UTF-16 unit comes as a surrogate pair. The
    // handler sees its leading unit and keeps, changes or refuses the whole
    // character by it. A lone surrogate is no character at all.
    const bool pair = typed.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    if (typed.isSurrogate() && !pair) {
      keptOut = true;
      continue;
    }
    QChar key = typed;
    filterKey(key);
    if (pair && key == typed)
      kept += text.mid(i, 2);
    else if (!key.isNull() && !key.isSurrogate())
      kept += key;
    else
      keptOut = true;
    if (pair)
      ++i;
  }
  if (refused)
    *refused = keptOut;
  return kept;
}

QString TEdit::FilterPasted(const QString &text)
{
  bool refused = false;
  const QString kept = FilterTyped(text, &refused);
  if (refused)
    Raise(OnPasteCleaned, this);
  return kept;
}

void TEdit::filterKey(QChar &key)
{
  try {
    OnKeyPress(this, key);
  } catch (...) {
    key = QChar();
    ReportHandlerException();
  }
}

} // namespace toolkit
