// The JPEG picture on any data: a picture that decodes has the size its
// header gave and pixels for all of it; anything else raises
// EInvalidGraphic. Memory stays bounded whatever size the header declares
// (the runner sets libFuzzer's memory limits).
//
// Input: one byte for the way of loading (bit 0: header now and pixels on a
// worker thread, as the program loads its photograph), then the data.

#include "FuzzSupport.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/graphics/JPEGImage.h"

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
  fuzzsupport::StartApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  if (size == 0)
    return 0;
  const bool inBackground = data[0] & 1;
  const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  toolkit::TJPEGImage picture;
  try {
    if (inBackground)
      picture.StartLoadFromData(bytes);
    else
      picture.LoadFromData(bytes);
    const QImage &pixels = picture.Image();
    fuzzsupport::Check(picture.Width() > 0 && picture.Height() > 0, "a decoded picture without pixels");
    fuzzsupport::Check(pixels.width() == picture.Width() && pixels.height() == picture.Height(),
                       "the pixels and the header's size differ");
  } catch (const toolkit::EInvalidGraphic &) {
    // bad data, named: what the picture promises
  }
  return 0;
}
