#pragma once
// A highlight circle's three looks: the photograph under the circle with a
// tinted ring, faint while resting, stronger while lit, and with a white core
// while its window is active. The resting look is shaded at once; the other
// two when first asked for, or by ShadeLater, so that the first paint shows
// the resting look without waiting for them.

#include "toolkit/core/Types.h"
#include "toolkit/graphics/Bitmap.h"

namespace SetupCtrls {

class TCircleLooks {
public:
  // How strongly each look is tinted, and with what.
  struct TShades {
    float resting = 0;
    float lit = 0;
    float active = 0;
    toolkit::TColor tint = 0;
  };

  // Takes under (the photograph under the circle, at scale pixels a side per
  // unit) as the base of all three looks and shades the resting one.
  void Prepare(const toolkit::TBitmap &under, int scale, const TShades &shades);
  bool Prepared() const { return prepared_; }
  int Scale() const { return scale_; }

  const toolkit::TBitmap &Resting() const { return resting_; }
  const toolkit::TBitmap &Lit() const;
  const toolkit::TBitmap &Active() const;
  // Shades the lit and active looks if Prepare left them for later.
  void ShadeLater() const;

  // Tints the inscribed ellipse of width by height pixels in look, which
  // holds a copy of the photograph under the circle.
  static void Shade(toolkit::TBitmap &look, int width, int height, float intensity, toolkit::TColor tint,
                    bool whiteCore);
  // The scale of the looks a surface of the given pixel ratio shows.
  static int ScaleFor(double pixelRatio);

private:
  toolkit::TBitmap resting_;
  mutable toolkit::TBitmap lit_;
  mutable toolkit::TBitmap active_;
  mutable bool laterPending_ = false;
  TShades shades_;
  int scale_ = 1;
  bool prepared_ = false;
};

} // namespace SetupCtrls
