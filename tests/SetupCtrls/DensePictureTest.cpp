// The switch and jumper pictures on screens of higher density: drawn at the
// screen's own pixels from the exact drawing at their size.

#include "PictureChecks.h"
#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TTwoJumper.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace picturetest;

namespace {

// What the control paints on a surface of the given pixel ratio, in that
// surface's own pixels.
QImage PaintAt(toolkit::TControl &picture, double ratio)
{
  QWidget &control = *picture.Surface();
  QImage surface(int(std::ceil(control.width() * ratio)), int(std::ceil(control.height() * ratio)),
                 QImage::Format_RGB32);
  surface.setDevicePixelRatio(ratio);
  surface.fill(Qt::magenta); // shows through wherever the picture is missing
  control.render(&surface);
  return surface;
}

enum class Kind { DipSwitch, BaseAddress, TwoJumper };

// Each picture set to something asymmetric, in the size its creators give it.
std::unique_ptr<SetupCtrls::TOrientedControl> Make(Kind kind, TOrientationType o, toolkit::TWinControl *host)
{
  const bool vertical = o == otLeft || o == otRight;
  std::unique_ptr<SetupCtrls::TOrientedControl> control;
  QSize upright;
  switch (kind) {
  case Kind::DipSwitch: {
    auto dip = std::make_unique<TDipSwitch>(host);
    dip->SetNumSwitches(8);
    dip->SetBinaryValueStr("10110010");
    control = std::move(dip);
    upright = {105, 41};
    break;
  }
  case Kind::BaseAddress: {
    auto address = std::make_unique<TBaseAddress>(host);
    address->SetNumSwitches(8);
    address->SetBaseAddressStr("2A0");
    control = std::move(address);
    upright = {113, 61};
    break;
  }
  case Kind::TwoJumper: {
    auto jumper = std::make_unique<TTwoJumper>(host);
    jumper->SetClosed(true);
    control = std::move(jumper);
    upright = {34, 18};
    break;
  }
  }
  control->SetParent(host);
  control->SetOrientation(o);
  control->SetBounds(0, 0, vertical ? upright.height() : upright.width(),
                     vertical ? upright.width() : upright.height());
  return control;
}

struct DenseCase {
  Kind kind;
  TOrientationType orientation;
};

void PrintTo(const DenseCase &row, std::ostream *out)
{
  *out << "kind " << int(row.kind) << ", orientation " << int(row.orientation);
}

class DensePicture : public testing::TestWithParam<DenseCase> {};

unsigned At(const toolkit::TBitmap &bitmap, int x, int y)
{
  return bitmap.ScanLine(y)[x] & 0xFFFFFF;
}

} // namespace

// At ratio 1 the screen shows the turned drawing itself; at ratio 2 every
// pixel of it as a 2 x 2 block, and the picture is drawn only once for both.
TEST_P(DensePicture, RatioTwoShowsTheExactDrawingInWholePixels)
{
  toolkit::TWinControl host;
  auto control = Make(GetParam().kind, GetParam().orientation, &host);
  const QImage normal = PaintAt(*control, 1.0);
  const QImage dense = PaintAt(*control, 2.0);
  const toolkit::TBitmap &drawing = control->OrientedBitmap();
  ASSERT_EQ(drawing.Width(), control->Width());
  ASSERT_EQ(drawing.Height(), control->Height());
  ASSERT_EQ(dense.size(), QSize(2 * control->Width(), 2 * control->Height()));
  for (int y = 0; y < control->Height(); ++y)
    for (int x = 0; x < control->Width(); ++x)
      ASSERT_EQ(testsupport::Rgb(normal, x, y), At(drawing, x, y)) << x << "," << y;
  for (int y = 0; y < dense.height(); ++y)
    for (int x = 0; x < dense.width(); ++x)
      ASSERT_EQ(testsupport::Rgb(dense, x, y), At(drawing, x / 2, y / 2)) << "device " << x << "," << y;
  EXPECT_EQ(control->UprightDrawings(), 1);
}

// At ratio 1.5 the picture is at the screen's pixels: it fills them all, and
// a screen pixel that covers drawing pixels of one colour only shows that
// colour exactly: the blending stays within the pixels an edge crosses (a
// smooth enlargement of the small picture would spread it further), and
// nothing is shifted.
TEST_P(DensePicture, RatioOneAndAHalfKeepsEveryAreaItsExactColour)
{
  constexpr double ratio = 1.5;
  toolkit::TWinControl host;
  auto control = Make(GetParam().kind, GetParam().orientation, &host);
  const QImage dense = PaintAt(*control, ratio);
  const toolkit::TBitmap &drawing = control->OrientedBitmap();
  int checked = 0;
  for (int y = 0; y < dense.height(); ++y)
    for (int x = 0; x < dense.width(); ++x) {
      ASSERT_NE(testsupport::Rgb(dense, x, y), 0xFF00FFu) << "device " << x << "," << y << " not painted";
      // The drawing's pixels the device pixel covers, in part or whole.
      const int x0 = int(x / ratio), x1 = std::min(drawing.Width() - 1, int(std::ceil((x + 1) / ratio)) - 1);
      const int y0 = int(y / ratio), y1 = std::min(drawing.Height() - 1, int(std::ceil((y + 1) / ratio)) - 1);
      const unsigned colour = At(drawing, x0, y0);
      bool uniform = true;
      for (int v = y0; v <= y1 && uniform; ++v)
        for (int u = x0; u <= x1 && uniform; ++u)
          uniform = At(drawing, u, v) == colour;
      if (!uniform)
        continue;
      ++checked;
      ASSERT_EQ(testsupport::Rgb(dense, x, y), colour) << "device " << x << "," << y;
    }
  EXPECT_GT(checked, dense.width() * dense.height() / 5); // the check covered the picture
}

namespace {

std::string DenseName(const testing::TestParamInfo<DenseCase> &info)
{
  static const char *const kinds[] = {"DipSwitch", "BaseAddress", "TwoJumper"};
  static const char *const orientations[] = {"Up", "Down", "Left", "Right"};
  return std::string(kinds[int(info.param.kind)]) + orientations[int(info.param.orientation)];
}

std::vector<DenseCase> AllCases()
{
  std::vector<DenseCase> cases;
  for (Kind kind : {Kind::DipSwitch, Kind::BaseAddress, Kind::TwoJumper})
    for (TOrientationType o : {otUp, otDown, otLeft, otRight})
      cases.push_back({kind, o});
  return cases;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Pictures, DensePicture, testing::ValuesIn(AllCases()), DenseName);

// A change of the picture reaches the dense copy too.
TEST(DensePicture, AChangeRedrawsTheDensePicture)
{
  toolkit::TWinControl host;
  TDipSwitch dip(&host);
  dip.SetParent(&host);
  dip.SetBounds(0, 0, 105, 41);
  dip.SetNumSwitches(8);
  dip.SetBinaryValueStr("10000000");
  PaintAt(dip, 2.0);
  dip.SetBinaryValueStr("01000000");
  const QImage dense = PaintAt(dip, 2.0);
  for (int y = 0; y < dense.height(); ++y)
    for (int x = 0; x < dense.width(); ++x)
      ASSERT_EQ(testsupport::Rgb(dense, x, y), At(dip.OrientedBitmap(), x / 2, y / 2)) << x << "," << y;
  // Upright: switch 0 (now OFF) at x 2..12, its ON end rows 13..22 empty grey.
  EXPECT_EQ(testsupport::Rgb(dense, 2 * 7, 2 * 18), kGrey);
}
