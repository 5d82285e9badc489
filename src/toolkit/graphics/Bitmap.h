#pragma once
// An off-screen bitmap with 32-bit rows: bytes blue, green, red, then one the
// drawing code ignores, so rows can be read and written in memory.
//
// A bitmap may be meant for a high-density surface: its pixel ratio says how
// many of its pixels a side make one unit of the surface's coordinates. It
// is drawn, and drawn on, in those units; its rows hold its own pixels.

#include <QImage>
#include <cstdint>

namespace toolkit {

class TBitmap {
public:
  TBitmap() = default;
  // In the bitmap's own pixels.
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // Keeps the pixels when the size is unchanged; new pixels are undefined.
  void SetSize(int width, int height);
  // Pixels a side per unit of the surface the bitmap is meant for: 1 for an
  // ordinary one. Kept through SetSize.
  double PixelRatio() const { return ratio_; }
  void SetPixelRatio(double ratio);
  // Sized to cover width x height units at the bitmap's pixel ratio.
  void SetUnitSize(int width, int height);
  // This bitmap becomes source (a bitmap of ratio 1) at device resolution
  // for a surface of the given ratio, in whole pixels wherever the ratio
  // allows: at a whole ratio each pixel becomes a square block of pixels,
  // an exact picture of the same lines and colours; at a fractional ratio
  // each pixel takes the colours of the source pixels it covers, in the
  // share it covers of each: the picture enlarged in blocks to the next
  // whole ratio and reduced by averaging areas. Every line then keeps one
  // width, softened only in the pixels its edges cross, where enlarging
  // pixel for pixel would make some lines one pixel wide and others two.
  void AssignEnlarged(const TBitmap &source, double ratio);
  std::uint32_t *ScanLine(int row) { return reinterpret_cast<std::uint32_t *>(image_.scanLine(row)); }
  const std::uint32_t *ScanLine(int row) const
  {
    return reinterpret_cast<const std::uint32_t *>(image_.constScanLine(row));
  }
  // Every pixel in one colour.
  void Fill(std::uint32_t rgb) { image_.fill(QColor::fromRgb(rgb | 0xFF000000u)); }
  QImage &Image() { return image_; }
  const QImage &Image() const { return image_; }

private:
  QImage image_;
  double ratio_ = 1;
};

} // namespace toolkit
