#pragma once

#include "toolkit/controls/WinControl.h"

namespace toolkit {

// A push button. Default: Enter in its window presses it (unless another
// button has the focus); Cancel: Esc does.
class TButton : public TWinControl {
  Q_OBJECT
  Q_CLASSINFO("Translated", "Caption")
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool Default READ Default WRITE SetDefault)
  Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
  Q_PROPERTY(toolkit::TNotifyEvent OnClick MEMBER OnClick)
public:
  explicit TButton(TComponent *owner = nullptr);

  QString Caption() const;
  void SetCaption(const QString &value);
  bool Default() const { return default_; }
  void SetDefault(bool value);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }

  // Presses the button: raises OnClick.
  void Click() override;

private:
  bool default_ = false;
  bool cancel_ = false;
};

} // namespace toolkit
