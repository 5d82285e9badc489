#pragma once

#include "toolkit/controls/WinControl.h"

namespace toolkit {

// A check box whose OnClick follows the user's clicks (and keys), not
// changes made in code. Its Qt box is made on first need; until then the
// control keeps its caption and state itself.
class TCheckBox : public TWinControl {
  Q_OBJECT
  Q_CLASSINFO("Translated", "Caption")
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
  Q_PROPERTY(toolkit::TNotifyEvent OnClick MEMBER OnClick)
public:
  explicit TCheckBox(TComponent *owner = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString &value);
  bool Checked() const { return checked_; }
  void SetChecked(bool value); // raises nothing

  // The user's click: toggles the box, then raises OnClick.
  void Click() override;

protected:
  QWidget *CreateHandle() override;

private:
  QString caption_;
  bool checked_ = false;
};

} // namespace toolkit
