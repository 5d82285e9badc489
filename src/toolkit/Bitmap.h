#pragma once
// An off-screen bitmap with 32-bit rows: bytes blue, green, red, then one the
// drawing code ignores, so rows can be read and written in memory.

#include <QImage>
#include <cstdint>

namespace toolkit {

class TBitmap {
public:
  TBitmap() = default;
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // Keeps the pixels when the size is unchanged; new pixels are undefined.
  void SetSize(int width, int height);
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
};

} // namespace toolkit
