#pragma once

#include "toolkit/Types.h"

#include <QCheckBox>

namespace toolkit {

// A check box whose OnClick follows the user's clicks (and keys), not
// changes made in code.
class TCheckBox : public QCheckBox {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ text WRITE setText)
  Q_PROPERTY(bool Checked READ isChecked WRITE setChecked)
  Q_PROPERTY(toolkit::TNotifyEvent OnClick MEMBER OnClick)
public:
  explicit TCheckBox(QWidget *parent = nullptr);
  TNotifyEvent OnClick;
};

} // namespace toolkit
