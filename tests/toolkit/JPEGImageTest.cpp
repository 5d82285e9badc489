#include "toolkit/Exceptions.h"
#include "toolkit/JPEGImage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

QByteArray encodeJpeg(const QImage &image)
{
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 95);
  return data;
}

} // namespace

TEST(JPEGImage, DecodesIntoTheBitmapByteOrder)
{
  QImage source(16, 8, QImage::Format_RGB32);
  source.fill(QColor(200, 40, 10));
  TJPEGImage jpeg;
  jpeg.LoadFromData(encodeJpeg(source));
  ASSERT_EQ(jpeg.Width(), 16);
  ASSERT_EQ(jpeg.Height(), 8);
  const QColor decoded = jpeg.Image().pixelColor(5, 5);
  EXPECT_NEAR(decoded.red(), 200, 4);
  EXPECT_NEAR(decoded.green(), 40, 4);
  EXPECT_NEAR(decoded.blue(), 10, 4);
  EXPECT_EQ(jpeg.Image().pixel(5, 5) >> 24, 0xFFu);
}

// libjpeg's own handling would end the process; every fault must come back
// as an exception and leave the previous picture in place.
TEST(JPEGImage, CorruptDataRaisesAndKeepsThePicture)
{
  QImage source(16, 8, QImage::Format_RGB32);
  source.fill(Qt::blue);
  const QByteArray good = encodeJpeg(source);
  TJPEGImage jpeg;
  jpeg.LoadFromData(good);
  const QList<QByteArray> bad = {QByteArray(), QByteArray("not a picture at all"), good.left(good.size() / 3),
                                 QByteArray(good).replace(2, 40, QByteArray(40, '\x7f'))};
  for (const QByteArray &data : bad) {
    EXPECT_THROW(jpeg.LoadFromData(data), EInvalidGraphic);
    EXPECT_EQ(jpeg.Width(), 16);
  }
}
