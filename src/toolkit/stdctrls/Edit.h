#pragma once

#include "toolkit/controls/WinControl.h"

namespace toolkit {

// A one-line edit box whose OnKeyPress sees each character that would enter
// it first and may change it or swallow it: typed (a chord with Alt or the
// system key types none), committed by an input method, pasted (by key, menu or middle button) or
// dropped. A character beyond one UTF-16 unit reaches OnKeyPress as its
// leading surrogate, which stands for the whole character: kept, the whole
// character enters. Control codes inside pasted text are dropped. Return
// and Enter reach it as character 13, Backspace as character 8. The other
// editing chords (copy, cut, select all, undo, redo) pass untouched. OnExit follows
// the focus leaving the box for another control of its window, and the
// closing of its window. OnPasteCleaned follows a paste or drop of which
// OnKeyPress kept out a character, so that the owner can say the text
// entered is not the text pasted.
class TEdit : public TWinControl {
  Q_OBJECT
  Q_CLASSINFO("Kept", "Text")
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
  Q_PROPERTY(toolkit::TKeyPressEvent OnKeyPress MEMBER OnKeyPress)
  Q_PROPERTY(toolkit::TNotifyEvent OnChange MEMBER OnChange)
  Q_PROPERTY(toolkit::TNotifyEvent OnPasteCleaned MEMBER OnPasteCleaned)
public:
  explicit TEdit(TComponent *owner = nullptr);

  QString Text() const;
  void SetText(const QString &value);
  bool ReadOnly() const;
  void SetReadOnly(bool value);
  void SelectAll();
  void Clear() { SetText(QString()); }

  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnChange;
  TNotifyEvent OnPasteCleaned;

protected:
  QWidget *CreateHandle() override;

private:
  friend class TEditHandle;
  // Each character through OnKeyPress; what it keeps, in order.
  QString FilterTyped(const QString &text, bool *refused = nullptr);
  // Pasted or dropped text through OnKeyPress, raising OnPasteCleaned when a
  // character was kept out.
  QString FilterPasted(const QString &text);
  // One character through OnKeyPress. A handler that fails is reported and
  // the character kept out: no exception leaves for the platform's frames.
  void filterKey(QChar &key);

  QString text_; // the text until the handle is made
};

} // namespace toolkit
