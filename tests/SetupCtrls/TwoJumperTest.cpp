#include "PictureChecks.h"
#include "SetupCtrls/TRadioPanel.h"
#include "SetupCtrls/TTwoJumper.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace picturetest;
using testsupport::Rgb;

namespace {
constexpr unsigned kPin = 0xFFFF00, kBase = 0x808080, kCap = 0x800000, kFace = 0xF0F0F0;

// The pixels of colour inside the box (x1, y1)-(x2, y2) and outside it.
std::pair<int, int> CountIn(const QImage &image, unsigned colour, int x1, int y1, int x2, int y2)
{
  int in = 0, out = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Rgb(image, x, y) == colour)
        (x >= x1 && x < x2 && y >= y1 && y < y2 ? in : out) += 1;
  return {in, out};
}

class TDerivedPanel : public TRadioPanel {
  Q_OBJECT
public:
  using TRadioPanel::TRadioPanel;
};
} // namespace

// Writing Closed only stores and repaints: no OnClick (the writes that
// change nothing ask for no repaint: PictureContracts).
TEST(TwoJumper, WritingClosedRepaintsAndRaisesNoClick)
{
  TTwoJumper jumper;
  int clicks = 0;
  jumper.OnClick = [&](QObject *) { ++clicks; };
  jumper.SetClosed(true);
  EXPECT_EQ(jumper.RepaintRequests(), 1);
  EXPECT_EQ(clicks, 0);
}

TEST(TwoJumper, PinGeometry)
{
  struct Row {
    int Wd, Hd, a, cx, cy, r;
  };
  for (const Row &row : {Row{34, 18, 10, 11, 9, 3}, Row{34, 10, 10, 11, 5, 2}, Row{18, 34, 5, 6, 17, 1}}) {
    const auto pins = TTwoJumper::PinsFor(row.Wd, row.Hd);
    EXPECT_EQ(pins.a, row.a) << row.Wd << "x" << row.Hd;
    EXPECT_EQ(pins.cx, row.cx) << row.Wd << "x" << row.Hd;
    EXPECT_EQ(pins.cy, row.cy) << row.Wd << "x" << row.Hd;
    EXPECT_EQ(pins.r, row.r) << row.Wd << "x" << row.Hd;
  }
}

// The interrupt-level jumper, 34 x 18: pins in (8, 6)-(14, 12) and
// (20, 6)-(26, 12); the open base (1, 1)-(33, 17) with 9 x 9 corner arcs.
TEST(TwoJumper, OpenJumperPixels)
{
  toolkit::TWinControl host;
  TTwoJumper jumper(&host);
  jumper.SetParent(&host);
  const QImage image = Grab(jumper);
  ASSERT_EQ(image.size(), QSize(34, 18));
  // Pins: inside their boxes, reaching each side of them, nowhere else.
  EXPECT_EQ(CountIn(image, kPin, 0, 0, 34, 18).first, 2 * 32);
  for (int x0 : {8, 20}) {
    EXPECT_EQ(CountIn(image, kPin, x0, 6, x0 + 6, 12).first, 32) << x0; // a disc of 6: 4 + 4 x 6 + 4
    EXPECT_EQ(Rgb(image, x0, 9), kPin);
    EXPECT_EQ(Rgb(image, x0 + 5, 9), kPin);
    EXPECT_EQ(Rgb(image, x0 + 2, 6), kPin);
    EXPECT_EQ(Rgb(image, x0 + 3, 11), kPin);
    EXPECT_EQ(Rgb(image, x0, 6), kBase); // corners of the box stay base
    EXPECT_EQ(Rgb(image, x0 + 5, 11), kBase);
  }
  // The base: the outermost ring of the picture is the background; the
  // outline runs on columns 1 and 32 and rows 1 and 16 away from the corners.
  for (int x = 0; x < 34; ++x) {
    EXPECT_EQ(Rgb(image, x, 0), kFace);
    EXPECT_EQ(Rgb(image, x, 17), kFace);
  }
  for (int y = 0; y < 18; ++y) {
    EXPECT_EQ(Rgb(image, 0, y), kFace);
    EXPECT_EQ(Rgb(image, 33, y), kFace);
  }
  for (int x = 6; x <= 27; ++x) {
    EXPECT_EQ(Rgb(image, x, 1), kBlack) << x;
    EXPECT_EQ(Rgb(image, x, 16), kBlack) << x;
  }
  for (int y = 6; y <= 11; ++y) {
    EXPECT_EQ(Rgb(image, 1, y), kBlack) << y;
    EXPECT_EQ(Rgb(image, 32, y), kBlack) << y;
    EXPECT_EQ(Rgb(image, 2, y), kBase) << y;
  }
  // The corners are cut: the box's corner pixels are background.
  for (const QPoint &corner : {QPoint(1, 1), QPoint(32, 1), QPoint(1, 16), QPoint(32, 16)})
    EXPECT_EQ(Rgb(image, corner.x(), corner.y()), kFace);
  // Exactly symmetric about both middle lines.
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 34; ++x) {
      ASSERT_EQ(Rgb(image, x, y), Rgb(image, 33 - x, y)) << x << "," << y;
      ASSERT_EQ(Rgb(image, x, y), Rgb(image, x, 17 - y)) << x << "," << y;
    }
}

TEST(TwoJumper, ClosedJumperAndBorderStyle)
{
  toolkit::TWinControl host;
  TTwoJumper jumper(&host);
  jumper.SetParent(&host);
  jumper.SetClosed(true);
  QImage image = Grab(jumper);
  EXPECT_EQ(Rgb(image, 0, 0), kBlack);
  EXPECT_EQ(Rgb(image, 33, 17), kBlack);
  EXPECT_EQ(Rgb(image, 1, 1), kCap);
  EXPECT_EQ(Rgb(image, 11, 9), kPin); // pins show on top of the cap
  EXPECT_EQ(Rgb(image, 22, 9), kPin);
  jumper.SetBorderStyle(toolkit::bsNone);
  image = Grab(jumper);
  EXPECT_EQ(CountIn(image, kBlack, 0, 0, 34, 18).first, 0);
  EXPECT_EQ(Rgb(image, 0, 0), kCap);
  jumper.SetClosed(false);
  image = Grab(jumper);
  EXPECT_EQ(CountIn(image, kBlack, 0, 0, 34, 18).first, 0);
  EXPECT_EQ(Rgb(image, 1, 9), kBase);
  EXPECT_EQ(Rgb(image, 10, 1), kBase);
}

TEST(TwoJumper, TenHighGetsPinsOfRadiusTwo)
{
  toolkit::TWinControl host;
  TTwoJumper jumper(&host);
  jumper.SetParent(&host);
  jumper.SetBounds(0, 0, 34, 10);
  const QImage image = Grab(jumper);
  // a 10, cx 11, cy 5, r 2: pins in (9, 3)-(13, 7) and (21, 3)-(25, 7).
  EXPECT_EQ(CountIn(image, kPin, 9, 3, 13, 7).first, 12);
  EXPECT_EQ(CountIn(image, kPin, 21, 3, 25, 7).first, 12);
  EXPECT_EQ(CountIn(image, kPin, 0, 0, 34, 10).first, 24);
}

TEST(TwoJumper, BackgroundFollowsOnlyAnOptionPanel)
{
  TRadioPanel panel;
  panel.SetColor(0x00FF00); // green
  TTwoJumper onPanel(&panel);
  onPanel.SetParent(&panel);
  EXPECT_EQ(Rgb(Grab(onPanel), 0, 0), 0x00FF00u);

  // A class derived from TRadioPanel is no option panel here.
  TDerivedPanel derived;
  derived.SetColor(0x00FF00);
  TTwoJumper onDerived(&derived);
  onDerived.SetParent(&derived);
  EXPECT_EQ(Rgb(Grab(onDerived), 0, 0), kFace);

  toolkit::TCustomPanel plain;
  plain.SetColor(0x00FF00);
  TTwoJumper onPlain(&plain);
  onPlain.SetParent(&plain);
  EXPECT_EQ(Rgb(Grab(onPlain), 0, 0), kFace);
}

// The background is the panel's, which the panel changes without telling
// the jumper: the kept picture must not show the old colour.
TEST(TwoJumper, KeptPictureFollowsThePanelsColourAndParent)
{
  TRadioPanel panel, other;
  toolkit::TCustomPanel plain;
  panel.SetColor(0x00FF00);
  other.SetColor(0x0000FF);
  TTwoJumper jumper(&panel); // declared last: leaves whichever panel holds it first
  jumper.SetParent(&panel);
  EXPECT_EQ(Rgb(Grab(jumper), 0, 0), 0x00FF00u);
  panel.SetColor(0xFF0000); // $00BBGGRR: blue
  EXPECT_EQ(Rgb(Grab(jumper), 0, 0), 0x0000FFu);
  EXPECT_EQ(jumper.UprightDrawings(), 2);

  jumper.SetParent(&other);
  EXPECT_EQ(Rgb(Grab(jumper), 0, 0), 0xFF0000u);
  jumper.SetParent(&plain);
  EXPECT_EQ(Rgb(Grab(jumper), 0, 0), kFace);
  EXPECT_EQ(Rgb(Grab(jumper), 0, 0), kFace);
  EXPECT_EQ(jumper.UprightDrawings(), 4);
}

// Only a real press and release on the control clicks.
TEST(TwoJumper, ClickTogglesAndRaisesOnClick)
{
  toolkit::TWinControl host;
  host.Surface()->resize(100, 100);
  TTwoJumper jumper(&host);
  jumper.SetParent(&host);
  host.Surface()->show();
  QStringList log;
  jumper.OnClick = [&](QObject *sender) { log << (sender == &jumper ? "click" : "other"); };
  QTest::mouseClick(jumper.Surface(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(jumper.Closed());
  QTest::mouseClick(jumper.Surface(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(jumper.Closed());
  EXPECT_EQ(log, QStringList({"click", "click"}));
  QTest::mousePress(jumper.Surface(), Qt::RightButton, {}, QPoint(5, 5));
  QTest::mouseRelease(jumper.Surface(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_FALSE(jumper.Closed());
  EXPECT_EQ(log.size(), 2);
}

#include "TwoJumperTest.moc"
