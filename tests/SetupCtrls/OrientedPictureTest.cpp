#include "PictureChecks.h"
#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TTwoJumper.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

using namespace picturetest;

namespace {


// Runs queued calls: the size exchange a paint asked for.
void RunQueued()
{
  QCoreApplication::sendPostedEvents();
}

} // namespace

// Every pixel of the upright drawing lands where its orientation puts it, and the
// screen shows the oriented bitmap.
class OrientedTurn : public testing::TestWithParam<TOrientationType> {};

TEST_P(OrientedTurn, EveryPixelGoesToItsPlace)
{
  const TOrientationType o = GetParam();
  const bool vertical = o == otLeft || o == otRight;
  toolkit::TWinControl host;
  TBaseAddress address(&host); // the least symmetric picture
  address.SetParent(&host);
  address.SetNumSwitches(8);
  address.SetBaseAddressStr("2A0");
  address.SetOrientation(o);
  address.SetBounds(0, 0, vertical ? 61 : 113, vertical ? 113 : 61);
  const QImage screen = Grab(address);
  const toolkit::TBitmap &up = address.UprightBitmap();
  const toolkit::TBitmap &turned = address.OrientedBitmap();
  ASSERT_EQ(up.Width(), 113);
  ASSERT_EQ(up.Height(), 61);
  ASSERT_EQ(turned.Width(), address.Width());
  ASSERT_EQ(turned.Height(), address.Height());
  ASSERT_EQ(screen.size(), QSize(address.Width(), address.Height()));
  for (int y = 0; y < 61; ++y)
    for (int x = 0; x < 113; ++x) {
      const QPoint to = Turned(o, x, y, 113, 61);
      ASSERT_EQ(turned.ScanLine(to.y())[to.x()] & 0xFFFFFF, up.ScanLine(y)[x] & 0xFFFFFF) << x << "," << y;
      ASSERT_EQ(testsupport::Rgb(screen, to.x(), to.y()), up.ScanLine(y)[x] & 0xFFFFFF) << x << "," << y;
    }
}

std::string OrientationName(const testing::TestParamInfo<TOrientationType> &info)
{
  static const char *const names[] = {"otUp", "otDown", "otLeft", "otRight"};
  return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Cases, OrientedTurn, testing::Values(otUp, otDown, otLeft, otRight), OrientationName);

// Orientation writes and the size exchange, on a 105 x 41 control.
struct SizeExchange {
  const char *name;
  TOrientationType from, to;
  bool paintedBefore;
  bool flagAfterWrite;
  int width, height; // after the next paint
};

void PrintTo(const SizeExchange &row, std::ostream *out)
{
  *out << row.name;
}

class OrientedSizeExchange : public testing::TestWithParam<SizeExchange> {};

TEST_P(OrientedSizeExchange, OnlyOnceTheControlHasPainted)
{
  const SizeExchange &row = GetParam();
  toolkit::TWinControl host;
  TDipSwitch dip(&host);
  dip.SetParent(&host);
  dip.SetBounds(0, 0, 105, 41);
  dip.SetOrientation(row.from);
  if (row.paintedBefore) {
    Grab(dip);
    RunQueued();
    ASSERT_EQ(dip.Width(), 105);
  }
  const int before = dip.RepaintRequests();
  dip.SetOrientation(row.to);
  EXPECT_EQ(dip.RepaintRequests(), before + (row.from != row.to ? 1 : 0));
  EXPECT_EQ(dip.SizeSwapPending(), row.flagAfterWrite);
  EXPECT_EQ(dip.Width(), 105); // nothing moves before the paint
  Grab(dip);
  EXPECT_FALSE(dip.SizeSwapPending());
  EXPECT_TRUE(dip.HasPainted());
  RunQueued();
  EXPECT_EQ(dip.Width(), row.width);
  EXPECT_EQ(dip.Height(), row.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrientedSizeExchange,
                         testing::Values(SizeExchange{"UpToDownKeepsTheSize", otUp, otDown, true, false, 105, 41},
                                         SizeExchange{"UpToLeftAfterPaintExchanges", otUp, otLeft, true, true, 41, 105},
                                         SizeExchange{"UpToLeftBeforePaintKeeps", otUp, otLeft, false, true, 105, 41},
                                         SizeExchange{"LeftToRightKeeps", otLeft, otRight, true, false, 105, 41},
                                         SizeExchange{"RightToDownAfterPaintExchanges", otRight, otDown, true, true, 41,
                                                      105},
                                         SizeExchange{"SameValueDoesNothing", otLeft, otLeft, true, false, 105, 41}),
                         [](const auto &info) { return std::string(info.param.name); });

// After the exchange, the next paint draws the turned picture at the new size.
TEST(OrientedPicture, PaintAfterTheExchangeShowsTheTurnedPicture)
{
  toolkit::TWinControl host;
  TDipSwitch dip(&host);
  dip.SetParent(&host);
  dip.SetBounds(0, 0, 105, 41);
  dip.SetNumSwitches(8);
  dip.SetBinaryValueStr("10000000");
  Grab(dip);
  dip.SetOrientation(otLeft);
  Grab(dip);
  RunQueued();
  const QImage image = Grab(dip);
  ASSERT_EQ(image.size(), QSize(41, 105));
  // Upright 105 x 41: switch 0 (ON) at x 2..12, switch 1 (OFF) at 14..24.
  const ToScreen left = [](int x, int y) { return Turned(otLeft, x, y, 105, 41); };
  EXPECT_EQ(CheckSwitch(image, left, 2, 11, 13, 38, 13, 23), "");
  EXPECT_EQ(CheckSwitch(image, left, 14, 11, 13, 38, 28, 38), "");
}

// Each picture keeps the size and orientation it was given before its first
// paint, as the interrupt-level jumpers are made (otRight, then 18 x 34).
TEST(OrientedPicture, SizeSetWithTheOrientationBeforeTheFirstPaintIsKept)
{
  toolkit::TWinControl host;
  TTwoJumper jumper(&host);
  jumper.SetParent(&host);
  jumper.SetOrientation(otRight);
  jumper.SetBounds(0, 0, 18, 34);
  EXPECT_EQ(Grab(jumper).size(), QSize(18, 34));
  RunQueued();
  EXPECT_EQ(jumper.Width(), 18);
  EXPECT_EQ(jumper.Height(), 34);
  EXPECT_EQ(jumper.UprightBitmap().Width(), 34);
  EXPECT_EQ(jumper.UprightBitmap().Height(), 18);
}

// The turned picture is kept between paints: a repaint with no change in
// between draws nothing and copies the same picture.
TEST(OrientedPicture, RepaintWithoutAChangeDrawsNothing)
{
  toolkit::TWinControl host;
  TDipSwitch dip(&host);
  dip.SetParent(&host);
  dip.SetNumSwitches(8);
  dip.SetBinaryValueStr("10110010");
  EXPECT_EQ(dip.UprightDrawings(), 0); // writes alone draw nothing
  const QImage first = Grab(dip);
  EXPECT_EQ(dip.UprightDrawings(), 1);
  dip.Invalidate(); // a repaint asked for from outside, as a parent's repaint does
  EXPECT_EQ(Grab(dip), first);
  EXPECT_EQ(Grab(dip), first);
  EXPECT_EQ(dip.UprightDrawings(), 1);
}

// Every change to what a picture shows draws it once more at the next paint,
// and that paint shows what a control set up that way from the start shows;
// a write that changes nothing keeps the cached picture.
TEST(OrientedPicture, EachChangeDrawsThePictureOnceMore)
{
  using Make = std::function<std::unique_ptr<SetupCtrls::TOrientedControl>(toolkit::TWinControl *)>;
  using Change = std::function<void(SetupCtrls::TOrientedControl &)>;
  const Make dip = [](toolkit::TWinControl *host) {
    auto control = std::make_unique<TDipSwitch>(host);
    control->SetParent(host);
    return control;
  };
  const Make address = [](toolkit::TWinControl *host) {
    auto control = std::make_unique<TBaseAddress>(host);
    control->SetParent(host);
    control->SetNumSwitches(8);
    control->SetBaseAddressStr("200");
    return control;
  };
  const Make jumper = [](toolkit::TWinControl *host) {
    auto control = std::make_unique<TTwoJumper>(host);
    control->SetParent(host);
    return control;
  };
  const Make closedJumper = [](toolkit::TWinControl *host) {
    auto control = std::make_unique<TTwoJumper>(host);
    control->SetParent(host);
    control->SetClosed(true);
    return control;
  };
  const auto set = [](const char *name, QVariant value) -> Change {
    return [name, value](SetupCtrls::TOrientedControl &c) { ASSERT_TRUE(c.setProperty(name, value)) << name; };
  };
  const auto colour = [](toolkit::TColor c) { return QVariant::fromValue(c); };

  struct Row {
    const char *name;
    Make make;
    Change change;
    bool redraws;
  };
  const Row rows[] = {
      {"DipValue", dip, set("Value", 5), true},
      {"DipBinaryValueStr", dip, set("BinaryValueStr", "110"), true},
      {"DipNumSwitches", dip, set("NumSwitches", 5), true},
      {"DipSwitchColor", dip, set("SwitchColor", colour(0x0000FF)), true},
      {"DipOrientation", dip, set("Orientation", QVariant::fromValue(otDown)), true},
      {"DipWidth", dip, set("Width", 70), true},
      {"DipHeight", dip, set("Height", 50), true},
      {"DipSameValue", dip, set("Value", 0), false},
      {"DipSameSwitchesPadded", dip, set("BinaryValueStr", "0"), false},
      {"AddressText", address, set("BaseAddressStr", "3F8"), true},
      {"AddressOnIsOne", address, set("OnIsOne", true), true},
      {"AddressLeftToRight", address, set("LeftToRight", true), true},
      {"AddressNumSwitches", address, set("NumSwitches", 9), true},
      {"AddressSwitchColor", address, set("SwitchColor", colour(0x0000FF)), true},
      {"AddressHeight", address, set("Height", 70), true},
      {"AddressMaskedToTheSameAddress", address, set("BaseAddressStr", "201"), false},
      {"JumperClosed", jumper, set("Closed", true), true},
      {"JumperBaseColor", jumper, set("BaseColor", colour(0x00FF00)), true},
      {"JumperPinColor", jumper, set("PinColor", colour(0xFF0000)), true},
      {"JumperJumperColor", closedJumper, set("JumperColor", colour(0xFF0000)), true},
      {"JumperBorderStyle", jumper, set("BorderStyle", QVariant::fromValue(toolkit::bsNone)), true},
      {"JumperClick", jumper, [](SetupCtrls::TOrientedControl &c) { c.Click(); }, true},
      {"JumperWidth", jumper, set("Width", 40), true},
      {"JumperBorderStyleStillSingle", jumper, set("BorderStyle", QVariant::fromValue(toolkit::bsSizeable)), false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    toolkit::TWinControl host;
    const auto cached = row.make(&host);
    const QImage before = Grab(*cached);
    row.change(*cached);
    const QImage after = Grab(*cached);
    EXPECT_EQ(Grab(*cached), after);
    EXPECT_EQ(cached->UprightDrawings(), row.redraws ? 2 : 1);
    // A change must show, or a stale picture would pass unnoticed.
    EXPECT_EQ(after != before, row.redraws);

    const auto fresh = row.make(&host);
    row.change(*fresh);
    EXPECT_EQ(after, Grab(*fresh));
  }
}
