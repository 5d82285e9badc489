#pragma once

#include "toolkit/WinControl.h"

namespace toolkit {

// A line of static text, placed by its top-left corner. With AutoSize (the
// default) it grows to fit its text, so no face ever clips it.
class TLabel : public TWinControl {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
public:
  explicit TLabel(QWidget *parent = nullptr);
  QString Caption() const;
  void SetCaption(const QString &caption);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);

protected:
  void changeEvent(QEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  void fit();
  bool autoSize_ = true;
};

} // namespace toolkit
