#pragma once
// The base of the switch and jumper pictures. A picture is drawn upright into
// one bitmap, turned pixel by pixel into a second one, and that one is copied
// to the screen.
//
// The two bitmaps are a cache of the picture: they are drawn and turned again
// only when something the picture shows has changed (a property, the
// orientation, the size). A paint that follows no change is one block copy of
// the turned bitmap, so repaints caused by other windows or by the parent cost
// nothing more.

#include "SetupCtrls/SetupTypes.h"
#include "toolkit/controls/PointerGraphicControl.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace SetupCtrls {

// The vertical pair turns the upright drawing a quarter.
constexpr bool IsVerticalPair(TOrientationType value)
{
  return value == otLeft || value == otRight;
}

class TOrientedControl : public toolkit::TPointerGraphicControl {
  Q_OBJECT

public:
  TOrientationType Orientation() const { return orientation_; }
  // A write that repeats the orientation does nothing. Turning between the
  // upright pair and the vertical pair also exchanges Width and Height, at
  // the next paint once the control has painted at least once: before that
  // its creator is still setting it up and gives the size it means.
  void SetOrientation(TOrientationType value);

  const toolkit::TBitmap &UprightBitmap() const { return upright_; }
  const toolkit::TBitmap &OrientedBitmap() const { return oriented_; }
  // The Width and Height exchange the next paint owes.
  bool SizeSwapPending() const { return sizeSwapPending_; }
  bool HasPainted() const { return hasPainted_; }
  // How many times the upright picture has been drawn: a paint with no
  // change before it draws nothing, so this lets a check see the cache work.
  int UprightDrawings() const { return uprightDrawings_; }

  // The size of the upright drawing for the control's bounds.
  QSize UprightSize() const;
  // How the upright drawing is turned on screen, in quarter turns clockwise.
  int QuarterTurns() const;
  // Where a point of the control (client coordinates) lies in the upright
  // drawing: the inverse of the turn.
  QPoint UprightPoint(QPoint point) const;
  // Where a rectangle of the upright drawing lies on the control: the turn
  // applied to it.
  QRect TurnedRect(const QRect &upright) const;
  // Draws the upright picture afresh on canvas, whatever kind of surface it
  // paints on: a printed page draws it in lines and letters, not pixels.
  void DrawUprightOn(toolkit::TCanvas &canvas) const;

  // A click first goes to the part of the upright drawing under it, then
  // raises OnClick as every click does.
  void Click() override;
  QString HintAt(QPoint point) const override;
  // Screen readers meet every picture as an image whose description says
  // its setting in words.
  toolkit::TAccessibleRole AccessibleRole() const override { return toolkit::arImage; }

protected:
  explicit TOrientedControl(TComponent *owner = nullptr);

  // Draws the upright picture, Wd by Hd, covering all of it.
  virtual void DrawUpright(toolkit::TCanvas &canvas, int Wd, int Hd) const = 0;

  // The user clicked the upright drawing at point: a picture whose parts can
  // be set by hand sets the one there. Nothing by default.
  virtual void UprightClick(QPoint point);
  // The hint for the part of the upright drawing at point; empty for none.
  virtual QString UprightHint(QPoint point) const;

  // Draws only when the cached picture is out of date, then copies it out.
  void Paint(toolkit::TCanvas &canvas) override;

  // Something the picture shows has changed: the cached picture is dropped,
  // a repaint requested and a screen reader told of new words. Every property write that changes the picture
  // goes through one of these two.
  void PictureChanged();
  template <typename T> void AssignAndRedraw(T &field, const T &value)
  {
    if (field == value)
      return;
    field = value;
    PictureChanged();
  }
  // Drops the cached picture without asking for a repaint: for a paint that
  // finds the picture's surroundings changed under it.
  void DropPicture() { pictureCurrent_ = false; }

private:
  // Turns upright_ into oriented_ for the current orientation.
  void turn();
  // The turned picture for a surface of the given pixel ratio.
  const toolkit::TBitmap &pictureFor(double ratio);
  void queueSizeExchange();

  TOrientationType orientation_ = otUp;
  toolkit::TBitmap upright_;
  toolkit::TBitmap oriented_;
  // oriented_ at the pixel ratio of a high-density screen.
  toolkit::TBitmap dense_;
  bool pictureCurrent_ = false;
  bool denseCurrent_ = false;
  bool sizeSwapPending_ = false;
  bool hasPainted_ = false;
  int uprightDrawings_ = 0;
};

} // namespace SetupCtrls
