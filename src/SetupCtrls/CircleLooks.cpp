#include "SetupCtrls/CircleLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace toolkit;

namespace SetupCtrls {

namespace {

// The ring: a faint inner disc of this weight up to the radius whose square
// is InnerDiscLimit (0.77 squared), then a ring brightest at RingRadius that
// fades out over 1/RingFalloff on either side.
constexpr double InnerDiscWeight = 0.16;
constexpr double InnerDiscLimit = 0.5929;
constexpr double RingRadius = 0.875;
constexpr double RingFalloff = 8.0;
// A pixel ratio this close above a whole number counts as that number.
constexpr double RatioTolerance = 1e-6;

} // namespace

void TCircleLooks::Prepare(const TBitmap &under, int scale, const TShades &shades)
{
  // On a denser screen the looks are shaded, by the same rule, over the
  // photograph's pixels at that density: a sharp ring on a sharp photograph.
  scale_ = scale;
  shades_ = shades;
  prepared_ = true;
  resting_ = under;
  active_ = under;
  lit_ = under;
  laterPending_ = false;
  const int w = resting_.Width(), h = resting_.Height();
  if (w < 2 || h < 2)
    return; // too thin for a ring: the circle shows the photograph as it is
  Shade(resting_, w, h, shades.resting, shades.tint, false);
  laterPending_ = true;
}

void TCircleLooks::ShadeLater() const
{
  if (!laterPending_)
    return;
  laterPending_ = false;
  const int w = resting_.Width(), h = resting_.Height();
  Shade(active_, w, h, shades_.active, shades_.tint, true);
  Shade(lit_, w, h, shades_.lit, shades_.tint, false);
}

const TBitmap &TCircleLooks::Lit() const
{
  ShadeLater();
  return lit_;
}

const TBitmap &TCircleLooks::Active() const
{
  ShadeLater();
  return active_;
}

int TCircleLooks::ScaleFor(double pixelRatio)
{
  // Whole pixels of the photograph a side per unit: 2 from 1.5 up, where
  // the program's photograph has its large copy.
  return std::max(1, int(std::ceil(pixelRatio - RatioTolerance)));
}

void TCircleLooks::Shade(TBitmap &look, int width, int height, float intensity, TColor tint, bool whiteCore)
{
  const double tintRed = tint & 0xFF, tintGreen = (tint >> 8) & 0xFF, tintBlue = (tint >> 16) & 0xFF;
  const float sx = 2.0f / float(width - 1);
  const float sy = 2.0f / float(height - 1);
  const int rows = std::min(height, look.Height());
  const int columns = std::min(width, look.Width());
  for (int r = 0; r < rows; ++r) {
    std::uint32_t *row = look.ScanLine(r);
    const float y = float(r) * sy - 1.0f;
    for (int c = 0; c < columns; ++c) {
      const float x = float(c) * sx - 1.0f;
      const float d = x * x + y * y;
      if (double(d) >= 1.0)
        continue; // outside the inscribed ellipse
      double w;
      bool white = false;
      if (double(d) < InnerDiscLimit) {
        w = InnerDiscWeight;
      } else {
        w = 1.0 - RingFalloff * std::fabs(std::sqrt(double(d)) - RingRadius);
        if (whiteCore) {
          w *= 2.0;
          if (w > 1.0) {
            white = true;
            w = 2.0 - w;
          }
        }
      }
      const double a = w * double(intensity);
      const std::uint32_t pixel = row[c];
      const double blue = white ? 255 : double(pixel & 0xFF);
      const double green = white ? 255 : double((pixel >> 8) & 0xFF);
      const double red = white ? 255 : double((pixel >> 16) & 0xFF);
      // Round half to even: the default rounding mode.
      auto mix = [a](double base, double tintChannel) {
        return std::uint32_t(std::clamp(std::nearbyint(base * (1.0 - a) + tintChannel * a), 0.0, 255.0));
      };
      row[c] = (pixel & 0xFF000000u) | (mix(red, tintRed) << 16) | (mix(green, tintGreen) << 8) | mix(blue, tintBlue);
    }
  }
}

} // namespace SetupCtrls
