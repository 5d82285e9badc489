#pragma once

#include "toolkit/Types.h"

#include <QLineEdit>

namespace toolkit {

// A one-line edit box whose OnKeyPress sees each typed character first and
// may change it or swallow it, whatever the modifiers and also when an input
// method commits it. Return and Enter reach it as character 13, Backspace as
// character 8. The clipboard and editing chords (copy, cut, paste, select
// all, undo, redo) are not characters and pass untouched. OnExit follows
// the focus leaving the box for another control of its window, and the
// closing of its window.
class TEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(QString Text READ text WRITE setText)
  Q_PROPERTY(bool ReadOnly READ isReadOnly WRITE setReadOnly)
  Q_PROPERTY(toolkit::TKeyPressEvent OnKeyPress MEMBER OnKeyPress)
  Q_PROPERTY(toolkit::TNotifyEvent OnChange MEMBER OnChange)
  Q_PROPERTY(toolkit::TNotifyEvent OnExit MEMBER OnExit)
public:
  explicit TEdit(QWidget *parent = nullptr);
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnChange;
  TNotifyEvent OnExit;

  // Raises OnExit: the box's window closes while the box has the focus.
  void DoExit();

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void inputMethodEvent(QInputMethodEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  // Each character through OnKeyPress; what it keeps, in order.
  QString FilterTyped(const QString &text);
};

} // namespace toolkit
