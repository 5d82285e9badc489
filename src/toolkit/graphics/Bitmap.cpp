// Folder graphics: bitmap, canvas, font, pictures, the JPEG image, the PDF page.

#include "toolkit/graphics/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace toolkit {

namespace {

// A ratio this close to a whole number is that number.
constexpr double RatioTolerance = 1e-6;

// Each pixel of source becomes a factor x factor block.
QImage enlargeByBlocks(const QImage &source, int factor)
{
  QImage out(source.width() * factor, source.height() * factor, QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    const auto *from = reinterpret_cast<const std::uint32_t *>(source.constScanLine(y / factor));
    auto *to = reinterpret_cast<std::uint32_t *>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      to[x] = from[x / factor];
  }
  return out;
}

// The share of each source pixel in each of count target pixels along one
// side, at ratio target pixels per source pixel: target pixel i covers
// source [i / ratio, (i + 1) / ratio).
struct Share {
  int from = 0;
  std::vector<double> weights;
};

std::vector<Share> sharesAlong(int sourceCount, int count, double ratio)
{
  std::vector<Share> shares(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double begin = i / ratio, end = std::min((i + 1) / ratio, double(sourceCount));
    Share &share = shares[std::size_t(i)];
    share.from = std::min(int(begin), sourceCount - 1);
    double total = 0;
    for (int s = share.from; s < sourceCount && s < end; ++s) {
      const double overlap = std::min(end, s + 1.0) - std::max(begin, double(s));
      share.weights.push_back(overlap);
      total += overlap;
    }
    for (double &weight : share.weights)
      weight /= total; // the last pixel may reach past the source's edge
  }
  return shares;
}

// Each target pixel takes the colours of the source pixels it covers, each
// in the share of it that it covers: what the picture enlarged in blocks to
// the next whole ratio and then reduced by averaging areas would show.
QImage sampleAreas(const QImage &source, double ratio, int width, int height)
{
  const std::vector<Share> columns = sharesAlong(source.width(), width, ratio);
  const std::vector<Share> rows = sharesAlong(source.height(), height, ratio);
  QImage out(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto *to = reinterpret_cast<std::uint32_t *>(out.scanLine(y));
    for (int x = 0; x < width; ++x) {
      double sum[3] = {0, 0, 0};
      const Share &row = rows[std::size_t(y)], &column = columns[std::size_t(x)];
      for (std::size_t v = 0; v < row.weights.size(); ++v) {
        const auto *from = reinterpret_cast<const std::uint32_t *>(source.constScanLine(row.from + int(v)));
        for (std::size_t u = 0; u < column.weights.size(); ++u) {
          const std::uint32_t pixel = from[column.from + int(u)];
          const double weight = row.weights[v] * column.weights[u];
          for (int channel = 0; channel < 3; ++channel)
            sum[channel] += weight * double((pixel >> (8 * channel)) & 0xFF);
        }
      }
      std::uint32_t pixel = 0xFF000000u;
      for (int channel = 0; channel < 3; ++channel)
        pixel |= std::uint32_t(std::clamp(std::lround(sum[channel]), 0L, 255L)) << (8 * channel);
      to[x] = pixel;
    }
  }
  return out;
}

} // namespace

void TBitmap::SetSize(int width, int height)
{
  width = std::max(0, width);
  height = std::max(0, height);
  if (image_.width() == width && image_.height() == height && !image_.isNull())
    return;
  image_ = QImage(width, height, QImage::Format_RGB32);
  if (ratio_ != 1)
    image_.setDevicePixelRatio(ratio_);
}

void TBitmap::SetPixelRatio(double ratio)
{
  ratio_ = ratio > 0 ? ratio : 1;
  if (!image_.isNull())
    image_.setDevicePixelRatio(ratio_);
}

void TBitmap::SetUnitSize(int width, int height)
{
  // Rounded up: the bitmap covers every pixel the units touch.
  SetSize(int(std::ceil(width * ratio_ - RatioTolerance)), int(std::ceil(height * ratio_ - RatioTolerance)));
}

void TBitmap::AssignEnlarged(const TBitmap &source, double ratio)
{
  const int whole = int(std::lround(ratio));
  if (source.image_.isNull() || source.Width() == 0 || source.Height() == 0)
    image_ = QImage();
  else if (whole >= 1 && std::abs(ratio - whole) < RatioTolerance)
    image_ = enlargeByBlocks(source.image_, whole);
  else
    image_ = sampleAreas(source.image_, ratio, int(std::ceil(source.Width() * ratio - RatioTolerance)),
                         int(std::ceil(source.Height() * ratio - RatioTolerance)));
  SetPixelRatio(ratio);
}

} // namespace toolkit
