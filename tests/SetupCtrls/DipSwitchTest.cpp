#include "PictureChecks.h"
#include "SetupCtrls/TDipSwitch.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace picturetest;

// Each row starts from a fresh control with NumSwitches set, makes the
// setup writes, then the write under test, which requests a repaint or not.
struct DipWrites {
  const char *name;
  int numSwitches;
  std::function<void(TDipSwitch &)> setup;
  std::function<void(TDipSwitch &)> write;
  const char *binary;
  quint32 value;
  bool repaints;
};

void PrintTo(const DipWrites &row, std::ostream *out)
{
  *out << row.name;
}

class DipSwitchRules : public testing::TestWithParam<DipWrites> {};

TEST_P(DipSwitchRules, FilterPadCutAndMask)
{
  const DipWrites &row = GetParam();
  TDipSwitch dip;
  dip.setProperty("NumSwitches", row.numSwitches);
  row.setup(dip);
  const int before = dip.RepaintRequests();
  row.write(dip);
  EXPECT_EQ(dip.BinaryValueStr(), row.binary);
  EXPECT_EQ(dip.Value(), row.value);
  EXPECT_EQ(dip.BinaryValueStr().size(), dip.NumSwitches());
  EXPECT_EQ(dip.RepaintRequests() > before, row.repaints);
}

const auto none = [](TDipSwitch &) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, DipSwitchRules,
    testing::Values(
        DipWrites{"OtherCharactersDroppedThenPadded", 8, none, [](TDipSwitch &d) { d.SetBinaryValueStr("1 0 1x1"); },
                  "00001011", 11, true},
        DipWrites{"NineOnesCutAtTheLeft", 8, none, [](TDipSwitch &d) { d.SetBinaryValueStr("111111111"); }, "11111111",
                  255, true},
        DipWrites{"NoDigitChangesNothing", 8, [](TDipSwitch &d) { d.SetBinaryValueStr("101"); },
                  [](TDipSwitch &d) { d.SetBinaryValueStr("abc"); }, "00000101", 5, false},
        DipWrites{"SameSwitchesAfterPaddingChangeNothing", 8, [](TDipSwitch &d) { d.SetBinaryValueStr("101"); },
                  [](TDipSwitch &d) { d.SetBinaryValueStr("0 101"); }, "00000101", 5, false},
        DipWrites{"ValuePastTheSwitchesIsMasked", 8, none, [](TDipSwitch &d) { d.SetValue(256); }, "00000000", 0, true},
        DipWrites{"ValueOnThreeSwitches", 3, none, [](TDipSwitch &d) { d.SetValue(5); }, "101", 5, true},
        DipWrites{"ValueMaskedToLowBits", 3, none, [](TDipSwitch &d) { d.SetValue(0xFD); }, "101", 5, true},
        DipWrites{"ShrinkKeepsTheRightmostSwitches", 8, [](TDipSwitch &d) { d.SetBinaryValueStr("10110110"); },
                  [](TDipSwitch &d) { d.SetNumSwitches(4); }, "0110", 6, true},
        DipWrites{"GrowAddsOffSwitchesOnTheLeft", 8,
                  [](TDipSwitch &d) {
                    d.SetBinaryValueStr("10110110");
                    d.SetNumSwitches(4);
                  },
                  [](TDipSwitch &d) { d.SetNumSwitches(6); }, "000110", 6, true},
        DipWrites{"ThirtyTwoSwitchesHoldAllBits", 32, none, [](TDipSwitch &d) { d.SetValue(0x80000001u); },
                  "10000000000000000000000000000001", 0x80000001u, true},
        // NumSwitches outside 1..32 is clamped into it.
        DipWrites{"ZeroSwitchesClampedToOne", 8, [](TDipSwitch &d) { d.SetBinaryValueStr("00000001"); },
                  [](TDipSwitch &d) { d.setProperty("NumSwitches", 0); }, "1", 1, true},
        DipWrites{"MoreThan32SwitchesClamped", 8, none, [](TDipSwitch &d) { d.setProperty("NumSwitches", 40); },
                  "00000000000000000000000000000000", 0, true},
        DipWrites{"ClampedToTheCurrentCountChangesNothing", 32, none,
                  [](TDipSwitch &d) { d.setProperty("NumSwitches", 33); }, "00000000000000000000000000000000", 0,
                  false}),
    [](const auto &info) { return std::string(info.param.name); });

// A write that changes the picture asks for one repaint (the writes that
// change nothing ask for none: PictureContracts).
TEST(DipSwitch, AChangedColourRequestsOneRepaint)
{
  TDipSwitch dip;
  dip.SetNumSwitches(8);
  const int before = dip.RepaintRequests();
  dip.SetSwitchColor(0x00FFFF);
  EXPECT_EQ(dip.RepaintRequests(), before + 1);
}

// The filter switch of the main window: 105 x 41, 8 switches, otUp.
TEST(DipSwitch, FilterSwitchPixels)
{
  toolkit::TWinControl host;
  TDipSwitch dip(&host);
  dip.SetParent(&host);
  dip.SetBounds(0, 0, 105, 41);
  dip.SetNumSwitches(8);
  dip.SetBinaryValueStr("10110010");
  const QImage image = Grab(dip);
  ASSERT_EQ(image.size(), QSize(105, 41));
  const ToScreen upright = [](int x, int y) { return QPoint(x, y); };
  for (int i = 0; i < 8; ++i) {
    const int x = 2 + 12 * i; // w 11, g 2, p 12
    const bool on = dip.BinaryValueStr()[i] == '1';
    EXPECT_EQ(CheckSwitch(image, upright, x, 11, 13, 38, on ? 13 : 28, on ? 23 : 38), "") << "switch " << i;
    // The column between two slots is body.
    EXPECT_EQ(testsupport::Rgb(image, x + 11, 25), kBlack) << "gap after switch " << i;
  }
  // Body below the slots and right of the last one.
  EXPECT_EQ(testsupport::Rgb(image, 50, 38), kBlack);
  EXPECT_EQ(testsupport::Rgb(image, 50, 40), kBlack);
  EXPECT_EQ(testsupport::Rgb(image, 103, 20), kBlack);
  // "ON" in white at the top left, nothing white elsewhere in the top rows.
  int whiteInLabel = 0, whiteBeside = 0;
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 105; ++x)
      (x < 20 ? whiteInLabel : whiteBeside) += testsupport::Rgb(image, x, y) == kWhite;
  EXPECT_GT(whiteInLabel, 5);
  EXPECT_EQ(whiteBeside, 0);
}

// A new control: 53 x 43, 3 switches: w 12, g 5, p 16, x 5, 21, 37, L 11.
TEST(DipSwitch, NewControlPixels)
{
  toolkit::TWinControl host;
  TDipSwitch dip(&host);
  dip.SetParent(&host);
  dip.SetValue(4); // "100": the leftmost ON
  const QImage image = Grab(dip);
  ASSERT_EQ(image.size(), QSize(53, 43));
  const ToScreen upright = [](int x, int y) { return QPoint(x, y); };
  const int b = 40;
  EXPECT_EQ(CheckSwitch(image, upright, 5, 12, 13, b, 13, 24), "");
  EXPECT_EQ(CheckSwitch(image, upright, 21, 12, 13, b, b - 11, b), "");
  EXPECT_EQ(CheckSwitch(image, upright, 37, 12, 13, b, b - 11, b), "");
  EXPECT_EQ(testsupport::Rgb(image, 4, 20), kBlack);
  EXPECT_EQ(testsupport::Rgb(image, 49, 20), kBlack);
}

TEST(DipSwitch, SwitchColorFillsTheLevers)
{
  toolkit::TWinControl host;
  TDipSwitch dip(&host);
  dip.SetParent(&host);
  dip.SetSwitchColor(0x0000FF); // $00BBGGRR: red
  dip.SetValue(4);
  const QImage image = Grab(dip);
  EXPECT_EQ(testsupport::Rgb(image, 10, 18), 0xFF0000u); // ON lever of switch 0
  EXPECT_EQ(testsupport::Rgb(image, 26, 35), 0xFF0000u); // OFF lever of switch 1
}
