#pragma once

#include "toolkit/Types.h"

#include <QLineEdit>

namespace toolkit {

// A one-line edit box whose OnKeyPress sees each typed character first and
// may change it or swallow it. Return and Enter reach it as character 13,
// Backspace as character 8. Shortcuts such as paste are not characters and
// pass untouched.
class TEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(QString Text READ text WRITE setText)
  Q_PROPERTY(bool ReadOnly READ isReadOnly WRITE setReadOnly)
  Q_PROPERTY(toolkit::TKeyPressEvent OnKeyPress MEMBER OnKeyPress)
  Q_PROPERTY(toolkit::TNotifyEvent OnChange MEMBER OnChange)
public:
  explicit TEdit(QWidget *parent = nullptr);
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnChange;

protected:
  void keyPressEvent(QKeyEvent *event) override;
};

} // namespace toolkit
