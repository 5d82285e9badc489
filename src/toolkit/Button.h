#pragma once

#include "toolkit/Types.h"

#include <QPushButton>

namespace toolkit {

// A push button. Default: Enter in its window presses it; Cancel: Esc does.
class TButton : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ text WRITE setText)
  Q_PROPERTY(bool Default READ isDefault WRITE setDefault)
  Q_PROPERTY(bool Cancel MEMBER Cancel)
  Q_PROPERTY(toolkit::TNotifyEvent OnClick MEMBER OnClick)
public:
  explicit TButton(QWidget *parent = nullptr);
  bool Cancel = false;
  TNotifyEvent OnClick;
};

} // namespace toolkit
