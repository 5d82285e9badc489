#pragma once
// A photograph stored twice, at its size and at twice its size, that draws
// the one fitting the surface: on a high-density screen the large one, so
// the photograph is as sharp as the screen, not the small one enlarged.
//
// The large one costs four times the decoding, which an ordinary screen
// never pays: it is decoded only when asked for ahead (PrepareLarge, for a
// program starting on a high-density screen) or when first drawn on a
// surface whose pixel ratio is above 1.

#include "toolkit/Graphic.h"
#include "toolkit/JPEGImage.h"

#include <QByteArray>
#include <QImage>
#include <future>

namespace toolkit {

class TJPEGImageSet : public TGraphic {
public:
  // normal: the photograph at its size, decoding (or decoded) already;
  // large: the JPEG data of the one twice its size, decoded on demand.
  TJPEGImageSet(std::shared_ptr<TJPEGImage> normal, QByteArray large);
  ~TJPEGImageSet() override;

  // The size of the photograph, in the units of the surface it is drawn on.
  int Width() const override { return normal_->Width(); }
  int Height() const override { return normal_->Height(); }
  void Draw(TCanvas &canvas, const QRect &rect) const override;

  const TJPEGImage &Normal() const { return *normal_; }
  // Starts decoding the large photograph on a worker thread.
  void PrepareLarge() const;
  // Whether the large photograph has been asked for at all.
  bool LargeRequested() const { return largeRequested_; }
  // The large photograph, pixel ratio 2; waits for its decoding. Null when
  // its data is bad.
  const QImage &Large() const;

private:
  std::shared_ptr<TJPEGImage> normal_;
  QByteArray largeData_;
  mutable std::future<QImage> pending_;
  mutable QImage large_;
  mutable bool largeRequested_ = false;
};

} // namespace toolkit
