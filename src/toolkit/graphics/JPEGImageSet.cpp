#include "toolkit/graphics/JPEGImageSet.h"

#include "toolkit/core/Background.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/graphics/Canvas.h"

namespace toolkit {

namespace {

// The large photograph has twice the pixels a side.
constexpr double LargeRatio = 2.0;

QImage decodeLarge(const QByteArray &data)
{
  QImage image;
  {
    TJPEGImage jpeg;
    jpeg.LoadFromData(data);
    image = jpeg.Image();
  } // the decoder's copy goes first, so the ratio is set without a copy
  image.setDevicePixelRatio(LargeRatio);
  return image;
}

} // namespace

TJPEGImageSet::TJPEGImageSet(QByteArray large) : largeData_(std::move(large)) {}

TJPEGImageSet::~TJPEGImageSet()
{
  if (pending_.valid())
    pending_.wait();
}

void TJPEGImageSet::PrepareLarge() const
{
  if (largeRequested_)
    return;
  largeRequested_ = true;
  pending_ = InBackground([data = largeData_] { return decodeLarge(data); });
}

const QImage &TJPEGImageSet::Large() const
{
  PrepareLarge();
  if (pending_.valid()) {
    std::future<QImage> pending = std::move(pending_);
    try {
      large_ = pending.get();
    } catch (const EInvalidGraphic &) {
      large_ = QImage(); // the normal photograph stands in
    }
  }
  return large_;
}

void TJPEGImageSet::Draw(TCanvas &canvas, const QRect &rect) const
{
  // A large photograph that is damaged or of the wrong size is never shown:
  // the normal one is.
  if (canvas.PixelRatio() > 1.0) {
    const QImage &large = Large();
    if (large.deviceIndependentSize() == QSizeF(Width(), Height())) {
      canvas.StretchDraw(rect, large);
      return;
    }
  }
  TJPEGImage::Draw(canvas, rect);
}

} // namespace toolkit
