#pragma once
// A photograph stored twice, at its size and at twice its size, that draws
// the one fitting the surface: on a high-density screen the large one, so
// the photograph is as sharp as the screen, not the small one enlarged. It
// is a TJPEGImage of the photograph at its size, which is what everything
// but a denser screen sees of it.
//
// The large one costs four times the decoding, which an ordinary screen
// never pays: it is decoded only when asked for ahead (PrepareLarge, for a
// program starting on a high-density screen) or when first drawn on a
// surface whose pixel ratio is above 1.

#include "toolkit/graphics/JPEGImage.h"

#include <QByteArray>
#include <QImage>
#include <future>

namespace toolkit {

class TJPEGImageSet : public TJPEGImage {
public:
  // large: the JPEG data of the photograph at twice the size; the one at
  // its size is loaded as into any TJPEGImage.
  explicit TJPEGImageSet(QByteArray large);
  ~TJPEGImageSet() override;

  void Draw(TCanvas &canvas, const QRect &rect) const override;

  // Starts decoding the large photograph on a worker thread.
  void PrepareLarge() const;
  // Whether the large photograph has been asked for at all.
  bool LargeRequested() const { return largeRequested_; }
  // The large photograph, pixel ratio 2; waits for its decoding. Null when
  // its data is bad.
  const QImage &Large() const;

private:
  QByteArray largeData_;
  mutable std::future<QImage> pending_;
  mutable QImage large_;
  mutable bool largeRequested_ = false;
};

} // namespace toolkit
