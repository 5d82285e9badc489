/*
 * Draws small shapes on white in-memory images and reads pixels back to pin down which ones a
 * shape covers and in what colour. Canvas colours are $00BBGGRR while Rgb gives red in the high
 * byte, so red goes in as 0x0000FF and comes out as 0xFF0000. Each canvas lives in an inner block
 * that ends before its image is read.
 */
#include "TestSupport.h"
#include "toolkit/graphics/Canvas.h"

#include <gtest/gtest.h>

using namespace toolkit;
using testsupport::Rgb;

namespace {

QImage blank(int w, int h)
{
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

} // namespace

// A rectangle (x1, y1)-(x2, y2) covers columns x1..x2-1 and rows y1..y2-1,
// its outermost ring in the pen colour and the inside in the brush colour.
TEST(Canvas, RectangleCoversRightOpenBoxWithPenRing)
{
  QImage image = blank(12, 12);
  {
    TCanvas canvas(&image);
    canvas.Pen.Color = clRed;    // $0000FF: red
    canvas.Brush.Color = clBlue; // $FF0000: blue
    canvas.Rectangle(2, 3, 7, 9);
  }
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      // Right 7 and bottom 9 are excluded, leaving columns 2..6 and rows 3..8.
      const bool inside = x >= 2 && x <= 6 && y >= 3 && y <= 8;
      const bool ring = inside && (x == 2 || x == 6 || y == 3 || y == 8);
      const unsigned expected = !inside ? 0xFFFFFF : ring ? 0xFF0000 : 0x0000FF;
      ASSERT_EQ(Rgb(image, x, y), expected) << "pixel " << x << "," << y;
    }
  }
}

TEST(Canvas, FillAndClearPenPaintTheSameBoxInTheBrushColour)
{
  for (int clearPen = 0; clearPen < 2; ++clearPen) {
    QImage image = blank(8, 8);
    {
      TCanvas canvas(&image);
      canvas.Brush.Color = clGreen;
      if (clearPen) {
        canvas.Pen.Style = TPenStyle::Clear;
        canvas.Rectangle(1, 1, 4, 5);
      } else {
        canvas.FillRect(1, 1, 4, 5);
      }
    }
    // Box (1, 1)-(4, 5) ends at pixel (3, 4); the white pixels checked lie one step right of it
    // and one step below.
    EXPECT_EQ(Rgb(image, 1, 1), 0x008000u);
    EXPECT_EQ(Rgb(image, 3, 4), 0x008000u);
    EXPECT_EQ(Rgb(image, 4, 4), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 3, 5), 0xFFFFFFu);
  }
}

TEST(Canvas, EllipseStaysInsideItsBox)
{
  QImage image = blank(20, 20);
  {
    TCanvas canvas(&image);
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlack;
    canvas.Ellipse(4, 5, 14, 13);
  }
  // Starting values lie outside the 20-pixel image, so an ellipse that paints nothing black fails
  // all four checks.
  int minX = 99, maxX = -1, minY = 99, maxY = -1;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      if (Rgb(image, x, y) == 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  EXPECT_EQ(minX, 4);
  EXPECT_EQ(maxX, 13);
  EXPECT_EQ(minY, 5);
  EXPECT_EQ(maxY, 12);
}

TEST(Colors, SystemColoursResolveToFixedValues)
{
  EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0u);
  // A plain colour comes back unchanged.
  EXPECT_EQ(ColorToRGB(0x00123456), 0x123456u);
  EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0)); // $00BBGGRR: red in the low byte
}
