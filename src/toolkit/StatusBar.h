#pragma once

#include <QStatusBar>

namespace toolkit {

// A status strip along the bottom of a window.
class TStatusBar : public QStatusBar {
  Q_OBJECT
public:
  explicit TStatusBar(QWidget *parent = nullptr);
};

} // namespace toolkit
