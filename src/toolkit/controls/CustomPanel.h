#pragma once

#include "toolkit/controls/WinControl.h"

namespace toolkit {

// A panel: a coloured surface with an optional bevel and caption that holds
// other controls, and tells when the keyboard focus enters or leaves it.
class TCustomPanel : public TWinControl {
  Q_OBJECT
  Q_CLASSINFO("Translated", "Caption")
  Q_PROPERTY(toolkit::TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(bool ParentColor MEMBER ParentColor)
  Q_PROPERTY(toolkit::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
  Q_PROPERTY(toolkit::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
  Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
  Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool FullRepaint MEMBER FullRepaint)
  Q_PROPERTY(toolkit::TNotifyEvent OnResize MEMBER OnResize)

public:
  explicit TCustomPanel(TComponent *owner = nullptr);

  TColor Color() const { return color_; }
  // The colour the panel paints in: its parent's while ParentColor is set.
  TColor ShownColor() const;
  void SetColor(TColor value);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut value);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut value);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int value);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int value);
  QString Caption() const { return caption_; }
  void SetCaption(const QString &value);
  TColor BackgroundColor() const override { return ShownColor(); }

  bool ParentColor = false;
  bool FullRepaint = true;
  TNotifyEvent OnResize;

protected:
  void Paint(TCanvas &canvas) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  TColor color_ = clBtnFace;
  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  QString caption_;
};

} // namespace toolkit
