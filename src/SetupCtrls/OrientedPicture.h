#pragma once
// The oriented painting that the switch and jumper pictures share:
// the picture is drawn upright into one bitmap, turned pixel by pixel into a
// second one, and that one is copied to the screen. Each picture control owns
// one TOrientedPicture; the bitmaps live as long as the control.

#include "SetupCtrls/SetupTypes.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"

#include <functional>

namespace toolkit {
class TControl;
}

namespace SetupCtrls {

class TOrientedPicture {
public:
  // Draws the upright picture on a canvas over UprightBitmap, Wd by Hd.
  using DrawUpright = std::function<void(toolkit::TCanvas &canvas, int Wd, int Hd)>;

  TOrientationType Orientation() const { return orientation_; }
  // The Orientation write rule. Returns false when the value was already
  // held (nothing happens then); the caller requests the repaint otherwise.
  bool SetOrientation(TOrientationType value);

  // The whole paint of the control: upright drawing, turn, size exchange,
  // copy to the screen.
  void Paint(toolkit::TControl &control, toolkit::TCanvas &canvas, const DrawUpright &drawUpright);

  // Turns UprightBitmap into OrientedBitmap for the current orientation.
  void Turn();

  toolkit::TBitmap UprightBitmap;
  toolkit::TBitmap OrientedBitmap;
  bool SizeSwapPending = false;
  bool HasPainted = false;

private:
  TOrientationType orientation_ = otUp;
};

// The vertical pair turns the upright drawing a quarter.
constexpr bool IsVerticalPair(TOrientationType value)
{
  return value == otLeft || value == otRight;
}

} // namespace SetupCtrls
