#pragma once

#include "toolkit/Types.h"

#include <QLabel>

namespace toolkit {

// A line of static text, placed by its top-left corner.
class TLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ text WRITE setText)
  Q_PROPERTY(bool AutoSize MEMBER AutoSize)
  Q_PROPERTY(bool Transparent MEMBER Transparent)
public:
  explicit TLabel(QWidget *parent = nullptr);
  bool AutoSize = false;
  bool Transparent = true;
};

} // namespace toolkit
