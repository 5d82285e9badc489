#pragma once

#include "toolkit/Graphic.h"

#include <QByteArray>
#include <QImage>

namespace toolkit {

// A JPEG picture, decoded once, when it is loaded, with libjpeg. Bad data
// raises EInvalidGraphic; libjpeg never ends the process.
class TJPEGImage : public TGraphic {
public:
  void LoadFromData(const QByteArray &data);
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  void Draw(TCanvas &canvas, const QRect &rect) const override;
  const QImage &Image() const { return image_; }
  bool Progressive() const { return progressive_; }

private:
  QImage image_;
  bool progressive_ = false;
};

} // namespace toolkit
