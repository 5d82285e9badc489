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

// Decoding on a worker thread gives the same pixels; a body that turns out bad
// raises when the pixels are first used, not later and not twice.
TEST(JPEGImage, BackgroundDecodingMatchesAndReportsLateFaults)
{
  QImage source(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      source.setPixel(x, y, qRgb(x * 6, y * 8, (x + y) * 3));
  const QByteArray good = encodeJpeg(source);
  TJPEGImage now, later;
  now.LoadFromData(good);
  later.StartLoadFromData(good);
  EXPECT_EQ(later.Width(), 40);
  EXPECT_EQ(later.Height(), 30);
  EXPECT_EQ(later.Image(), now.Image());

  EXPECT_THROW(TJPEGImage().StartLoadFromData(QByteArray("no header here")), EInvalidGraphic);
}

// The photograph is progressive: its later scans are read only while the
// pixels decode. Damaged parameters in the second scan pass the header and
// fail on the worker; the fault is raised at the first use of the pixels.
TEST(JPEGImage, FaultInALaterScanRaisesAtFirstUse)
{
  QFile file(QStringLiteral(SETTINGS_SOURCE_DIR "/resources/board.jpg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray data = file.readAll();
  const qsizetype first = data.indexOf("\xff\xda");
  const qsizetype second = data.indexOf("\xff\xda", first + 2);
  ASSERT_GT(second, first);
  const int components = quint8(data.at(second + 4));
  data[second + 5 + 2 * components] = char(0x50); // spectral start past 63
  TJPEGImage jpeg;
  jpeg.StartLoadFromData(data);
  EXPECT_TRUE(jpeg.Progressive());
  EXPECT_EQ(jpeg.Width(), 600);
  EXPECT_THROW(jpeg.Image(), EInvalidGraphic);
  EXPECT_TRUE(jpeg.Image().isNull()); // reported once; nothing is drawn
}
