#include "TestSupport.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/graphics/JPEGImage.h"
#include "toolkit/graphics/Picture.h"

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

QByteArray photograph()
{
  QFile file(QStringLiteral(SETTINGS_SOURCE_DIR "/resources/board.jpg"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture with detail everywhere, so that its data is long enough to damage.
QByteArray noisyJpeg()
{
  QImage source(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      source.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 4 % 256));
  return encodeJpeg(source);
}

// The same data declaring another size in its frame header.
QByteArray declaringSize(QByteArray data, int width, int height)
{
  const qsizetype frame = data.indexOf("\xff\xc0");
  if (frame >= 0) {
    data[frame + 5] = char(height >> 8);
    data[frame + 6] = char(height & 0xFF);
    data[frame + 7] = char(width >> 8);
    data[frame + 8] = char(width & 0xFF);
  }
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

// A header may declare any size up to 65535 x 65535, and the decoder would
// allocate it all before reading a pixel. Past the limits the picture is
// refused from its header alone, also when decoding in the background.
TEST(JPEGImage, DeclaredSizesPastTheLimitsAreRefused)
{
  struct Size {
    int width, height;
  };
  const QByteArray small = encodeJpeg(QImage(16, 8, QImage::Format_RGB32));
  for (const Size size : {Size{9000, 8}, Size{16, 9000}, Size{8000, 8000}, Size{600, 64411}}) {
    const QByteArray data = declaringSize(small, size.width, size.height);
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    EXPECT_THROW(TJPEGImage().LoadFromData(data), EInvalidGraphic);
    EXPECT_THROW(TJPEGImage().StartLoadFromData(data), EInvalidGraphic);
  }
  // Within the limits a wrong size is damaged data like any other.
  EXPECT_THROW(TJPEGImage().LoadFromData(declaringSize(small, 4000, 8)), EInvalidGraphic);
}

// libjpeg only warns about damaged data and makes up the missing pixels;
// here damage is an error, now or at the first use of background-decoded
// pixels, and the whole photograph still decodes.
TEST(JPEGImage, DamagedDataIsAnError)
{
  const QByteArray noisy = noisyJpeg();
  const QByteArray photo = photograph();
  ASSERT_FALSE(photo.isEmpty());
  struct Damage {
    const char *what;
    QByteArray data;
  };
  const Damage damages[] = {
      {"picture cut short", noisy.left(noisy.size() * 3 / 4)},
      {"photograph cut short", photo.left(photo.size() * 3 / 5)},
      {"bytes before the end marker", QByteArray(noisy).insert(noisy.size() - 2, "junk")},
  };
  for (const Damage &damage : damages) {
    SCOPED_TRACE(damage.what);
    EXPECT_THROW(TJPEGImage().LoadFromData(damage.data), EInvalidGraphic);
    TJPEGImage later;
    later.StartLoadFromData(damage.data); // the header is whole
    EXPECT_THROW(later.Image(), EInvalidGraphic);
  }
  TJPEGImage whole;
  EXPECT_NO_THROW(whole.LoadFromData(photo));
  EXPECT_NO_THROW(whole.LoadFromData(noisy));
}

// Pictures come from the program's resources only: a window description
// naming a file, a device or a directory gets an error and reads nothing.
TEST(Picture, LoadsResourcesOnly)
{
  TPicture picture;
  picture.LoadFromResource(QStringLiteral(":/board.jpg"));
  EXPECT_EQ(picture.Width(), 600);
  for (const char *name : {SETTINGS_SOURCE_DIR "/resources/board.jpg", "/" SETTINGS_SOURCE_DIR "/resources/board.jpg",
                           ":/../" SETTINGS_SOURCE_DIR "/resources/board.jpg", "/dev/null", ":/", ""}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(picture.LoadFromResource(QString::fromUtf8(name)), EInvalidGraphic);
    EXPECT_EQ(picture.Width(), 600); // the old picture stays
  }
}
