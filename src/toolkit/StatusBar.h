#pragma once

#include "toolkit/WinControl.h"

namespace toolkit {

// A status strip along the bottom of a window, showing one line of text.
class TStatusBar : public TWinControl {
  Q_OBJECT
  Q_PROPERTY(QString SimpleText READ SimpleText WRITE SetSimpleText)
public:
  explicit TStatusBar(QWidget *parent = nullptr);
  QString SimpleText() const;
  void SetSimpleText(const QString &value);
};

} // namespace toolkit
