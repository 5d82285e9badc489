// The photograph and its circles on screens of higher density: drawn from the
// photograph made at twice the size, which an ordinary screen never decodes.

#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "TestSupport.h"
#include "toolkit/graphics/JPEGImage.h"
#include "toolkit/graphics/JPEGImageSet.h"

#include <QBuffer>
#include <QResource>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace toolkit;

namespace {

QImage PaintAt(toolkit::TControl &picture, double ratio)
{
  QWidget &control = *picture.Surface();
  QImage surface(int(std::ceil(control.width() * ratio)), int(std::ceil(control.height() * ratio)),
                 QImage::Format_RGB32);
  surface.setDevicePixelRatio(ratio);
  surface.fill(Qt::magenta);
  control.render(&surface);
  return surface;
}

QByteArray SolidJpeg(QSize size, QColor colour)
{
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 95);
  return data;
}

QImage Decoded(const QString &resource)
{
  TJPEGImage jpeg;
  jpeg.LoadFromData(QResource(resource).uncompressedData());
  return jpeg.Image();
}

const TJPEGImageSet *SetOf(TBoardImage &board)
{
  return dynamic_cast<const TJPEGImageSet *>(board.Picture().Graphic());
}

struct RatioCase {
  const char *name;
  double ratio;
  bool large;
};

void PrintTo(const RatioCase &row, std::ostream *out)
{
  *out << row.name;
}

class PhotographChoice : public testing::TestWithParam<RatioCase> {};

} // namespace

// A pair whose two sizes differ in colour shows which one a paint drew, and
// whether the large one was decoded at all.
TEST_P(PhotographChoice, TheLargeOneOnDenseSurfacesOnly)
{
  const RatioCase &c = GetParam();
  auto pair = std::make_shared<TJPEGImageSet>(SolidJpeg({80, 60}, Qt::blue));
  pair->LoadFromData(SolidJpeg({40, 30}, Qt::red));
  TBoardImage board;
  board.Picture().SetGraphic(pair);
  ASSERT_EQ(board.Surface()->size(), QSize(40, 30));
  const QImage shown = PaintAt(board, c.ratio);
  const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
  EXPECT_GT(c.large ? middle.blue() : middle.red(), 240) << middle.name().toStdString();
  EXPECT_LT(c.large ? middle.red() : middle.blue(), 16) << middle.name().toStdString();
  EXPECT_EQ(SetOf(board)->LargeRequested(), c.large);
}

INSTANTIATE_TEST_SUITE_P(Ratios, PhotographChoice,
                         testing::Values(RatioCase{"One", 1.0, false}, RatioCase{"OneAndAHalf", 1.5, true},
                                         RatioCase{"Two", 2.0, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The program's photograph: at ratio 1 exactly the one it always showed, the
// large one left undecoded; at ratio 2 the large one, device pixel for pixel.
TEST(DensePhotograph, TheProgramsPhotographAtOneAndTwo)
{
  TBoardImage board;
  board.LoadPicture(QStringLiteral("board.jpg"));
  ASSERT_NE(SetOf(board), nullptr) << "board@2x.jpg is not built in";
  ASSERT_EQ(board.Surface()->size(), QSize(600, 411));
  const QImage normal = Decoded(QStringLiteral(":/board.jpg"));
  const QImage large = Decoded(QStringLiteral(":/board@2x.jpg"));
  ASSERT_EQ(large.size(), QSize(1200, 822));

  const QImage atOne = PaintAt(board, 1.0);
  EXPECT_FALSE(SetOf(board)->LargeRequested());
  for (int y = 0; y < 411; ++y)
    for (int x = 0; x < 600; ++x)
      ASSERT_EQ(testsupport::Rgb(atOne, x, y), normal.pixel(x, y) & 0xFFFFFFu) << x << "," << y;

  const QImage atTwo = PaintAt(board, 2.0);
  for (int y = 0; y < 822; ++y)
    for (int x = 0; x < 1200; ++x)
      ASSERT_EQ(testsupport::Rgb(atTwo, x, y), large.pixel(x, y) & 0xFFFFFFu) << x << "," << y;
}

// A circle on a dense surface shades its looks by the same rule over the
// large photograph's pixels: twice the pixels a side, the corners the
// photograph itself, the middle the photograph tinted at 0.16 x 0.5.
TEST(DensePhotograph, CircleLooksAreShadedOverTheLargePhotograph)
{
  TBoardImage board;
  board.LoadPicture(QStringLiteral("board.jpg"));
  auto *circle = new TBoardHighlight(&board);
  circle->SetParent(&board);
  circle->SetBounds(100, 60, 65, 65);
  const QImage large = Decoded(QStringLiteral(":/board@2x.jpg"));

  const QImage shown = PaintAt(board, 2.0);
  const TBitmap &look = circle->RestingLook();
  ASSERT_EQ(circle->LookScale(), 2);
  ASSERT_EQ(look.Width(), 130);
  ASSERT_EQ(look.Height(), 130);
  for (QPoint corner : {QPoint(0, 0), QPoint(129, 0), QPoint(0, 129), QPoint(129, 129)}) {
    const unsigned photo = large.pixel(200 + corner.x(), 120 + corner.y()) & 0xFFFFFFu;
    EXPECT_EQ(look.ScanLine(corner.y())[corner.x()] & 0xFFFFFFu, photo);
    EXPECT_EQ(testsupport::Rgb(shown, 200 + corner.x(), 120 + corner.y()), photo);
  }
  // Pixel (64, 64) lies in the inner disc: a = 0.16 x 0.5 towards yellow.
  const QColor base = large.pixelColor(264, 184);
  const double a = 0.16 * 0.5;
  const unsigned expected = (unsigned(std::nearbyint(base.red() * (1 - a) + 255 * a)) << 16) |
                            (unsigned(std::nearbyint(base.green() * (1 - a) + 255 * a)) << 8) |
                            unsigned(std::nearbyint(base.blue() * (1 - a)));
  EXPECT_EQ(look.ScanLine(64)[64] & 0xFFFFFFu, expected);
  EXPECT_EQ(testsupport::Rgb(shown, 264, 184), expected);
}

// At ratio 1 the circle keeps its looks at its own size.
TEST(DensePhotograph, CircleLooksAtRatioOneKeepTheCirclesSize)
{
  TBoardImage board;
  board.LoadPicture(QStringLiteral("board.jpg"));
  auto *circle = new TBoardHighlight(&board);
  circle->SetParent(&board);
  circle->SetBounds(100, 60, 65, 65);
  PaintAt(board, 1.0);
  EXPECT_EQ(circle->LookScale(), 1);
  EXPECT_EQ(circle->RestingLook().Width(), 65);
  EXPECT_FALSE(SetOf(board)->LargeRequested());
}
