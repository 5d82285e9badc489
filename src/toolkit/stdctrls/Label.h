#pragma once

#include "toolkit/controls/WinControl.h"

namespace toolkit {

// A line of static text, placed by its top-left corner. With AutoSize (the
// default) it grows to fit its text, so no face ever clips it. Its Qt label
// is made on first need; until then the control keeps the text itself.
class TLabel : public TWinControl {
  Q_OBJECT
  Q_CLASSINFO("Translated", "Caption")
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
  Q_PROPERTY(toolkit::TAlignment Alignment READ Alignment WRITE SetAlignment)
public:
  explicit TLabel(TComponent *owner = nullptr);
  QString Caption() const { return caption_; }
  void SetCaption(const QString &caption);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  // Where the text stands across the label.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);

protected:
  QWidget *CreateHandle() override;
  void changeEvent(QEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  void fit();
  QString caption_;
  bool autoSize_ = true;
  TAlignment alignment_ = taLeftJustify;
};

} // namespace toolkit
