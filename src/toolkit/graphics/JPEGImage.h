#pragma once

#include "toolkit/graphics/Graphic.h"

#include <QByteArray>
#include <QImage>
#include <future>

namespace toolkit {

// A JPEG picture, decoded once, with libjpeg. Bad data raises
// EInvalidGraphic, damaged or truncated data included; libjpeg never ends the
// process. So does a header declaring more than 8192 pixels a side or
// 16 M pixels, before anything is allocated.
class TJPEGImage : public TGraphic {
public:
  ~TJPEGImage() override;
  // Decodes the whole picture now.
  void LoadFromData(const QByteArray &data);
  // Reads the header now (size, a damaged header raises at once) and decodes
  // the pixels on a worker thread, so that start-up goes on meanwhile; the
  // first use of the pixels waits for them and raises if they were bad.
  void StartLoadFromData(const QByteArray &data);
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Draw(TCanvas &canvas, const QRect &rect) const override;
  const QImage &Image() const;
  bool Progressive() const { return progressive_; }

private:
  mutable QImage image_;
  mutable std::future<QImage> pending_;
  int width_ = 0;
  int height_ = 0;
  bool progressive_ = false;
};

} // namespace toolkit
