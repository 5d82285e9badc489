#include "PictureChecks.h"
#include "SetupCtrls/TBaseAddress.h"
#include "toolkit/core/Exceptions.h"

#include <QMetaProperty>
#include <gtest/gtest.h>

using namespace picturetest;

// A new one stands for address 0 (its properties' values: PictureContracts).
TEST(BaseAddress, ANewOneStandsForZero)
{
  TBaseAddress address;
  EXPECT_EQ(address.AddressValue(), 0u);
  EXPECT_EQ(TBaseAddress::FontH(), 11);
}

struct AddressWrite {
  int numSwitches;
  const char *text;
  const char *stored;
  quint32 value;
};

// The text written, which may not be ASCII, and the number of switches.
void PrintTo(const AddressWrite &row, std::ostream *out)
{
  *out << row.numSwitches << " switches, \"" << row.text << "\"";
}

class BaseAddressParse : public testing::TestWithParam<AddressWrite> {};

TEST_P(BaseAddressParse, FilterMaskAndCanonicalText)
{
  const AddressWrite &row = GetParam();
  TBaseAddress address;
  address.SetNumSwitches(row.numSwitches);
  address.SetBaseAddressStr(row.text);
  EXPECT_EQ(address.BaseAddressStr(), row.stored);
  EXPECT_EQ(address.AddressValue(), row.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, BaseAddressParse,
                         testing::Values(AddressWrite{8, "200", "200", 0x200}, AddressWrite{8, "$2a0", "2A0", 0x2A0},
                                         AddressWrite{8, "0x300", "300", 0x300}, AddressWrite{8, "1FF", "1FC", 0x1FC},
                                         AddressWrite{8, "400", "0", 0}, AddressWrite{8, "FFFFFFFF", "3FC", 0x3FC},
                                         AddressWrite{8, "300h", "300", 0x300},
                                         AddressWrite{8, "000000000000200", "200", 0x200},
                                         AddressWrite{7, "3FF", "3F8", 0x3F8}, AddressWrite{7, "xyz", "0", 0},
                                         AddressWrite{10, "3FF", "3FF", 0x3FF},
                                         // Only ASCII hexadecimal digits count: the ligature
                                         // U+FB00 is no "FF", fullwidth A is no A.
                                         AddressWrite{8, "2\uFB000", "20", 0x20},
                                         AddressWrite{8, "3\uFF21\uFF10", "0", 0},
                                         // NumSwitches outside 1..10 is clamped into it.
                                         AddressWrite{0, "3FF", "200", 0x200}, AddressWrite{12, "3FF", "3FF", 0x3FF}));

// Text that masks to the address held changes nothing (and asks for no
// repaint: PictureContracts).
TEST(BaseAddress, TextThatMasksToTheAddressHeldKeepsIt)
{
  TBaseAddress address;
  address.SetNumSwitches(8);
  address.SetBaseAddressStr("200");
  for (const char *text : {"0200", "xyz", "201"}) {
    address.SetBaseAddressStr(text);
    EXPECT_EQ(address.BaseAddressStr(), "200") << text;
  }
}

// A number is kept as its digits would be: reduced to the decoded bits, the
// text following it, and the same address again asks for no repaint.
TEST(BaseAddress, ANumberIsMaskedAsItsDigitsAre)
{
  TBaseAddress address;
  address.SetNumSwitches(8);
  address.SetAddressValue(0x3FB);
  EXPECT_EQ(address.AddressValue(), 0x3F8u);
  EXPECT_EQ(address.BaseAddressStr(), "3F8");
  const int before = address.RepaintRequests();
  address.SetAddressValue(0x3F9);
  EXPECT_EQ(address.RepaintRequests(), before);
}

TEST(BaseAddress, NumSwitchesChangesNeitherAddressNorText)
{
  TBaseAddress address;
  address.SetNumSwitches(8);
  address.SetBaseAddressStr("1FC");
  const int before = address.RepaintRequests();
  address.SetNumSwitches(7);
  EXPECT_EQ(address.RepaintRequests(), before + 1);
  EXPECT_EQ(address.BaseAddressStr(), "1FC");
  EXPECT_EQ(address.AddressValue(), 0x1FCu);
  // The picture then shows A3 to A9.
  EXPECT_EQ(address.LabelOfSwitch(0), 3);
  EXPECT_EQ(address.LabelOfSwitch(6), 9);
}

TEST(BaseAddress, ValuePast32BitsIsAConversionErrorAndKeepsTheState)
{
  TBaseAddress address;
  address.SetNumSwitches(8);
  address.SetBaseAddressStr("2A0");
  const int before = address.RepaintRequests();
  try {
    address.SetBaseAddressStr("$1 2345 6789");
    FAIL() << "no conversion error";
  } catch (const toolkit::EConvertError &error) {
    EXPECT_EQ(error.Message, "'$123456789' is not a valid integer value");
  }
  EXPECT_EQ(address.BaseAddressStr(), "2A0");
  EXPECT_EQ(address.AddressValue(), 0x2A0u);
  EXPECT_EQ(address.RepaintRequests(), before);
  // Leading zeros are not significant digits.
  EXPECT_NO_THROW(address.SetBaseAddressStr("000000000FFFFFFFF"));
  EXPECT_EQ(address.BaseAddressStr(), "3FC");
}

TEST(BaseAddress, ConversionErrorEscapingAHandlerReachesTheStandardErrorHandler)
{
  TBaseAddress address;
  testsupport::TakeReportedErrors();
  QMetaObject::invokeMethod(
      &address, [&address] { address.SetBaseAddressStr("fffffffff"); }, Qt::QueuedConnection);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(testsupport::TakeReportedErrors(), QStringList({"'$FFFFFFFFF' is not a valid integer value"}));
  EXPECT_EQ(address.BaseAddressStr(), "0");
}

// Which bit each switch shows, which line its label names, and ON or OFF.
struct SwitchRow {
  bool leftToRight, onIsOne;
  const char *bits;   // bit of switch 0..7
  const char *labels; // label of switch 0..7
  const char *on;     // "1" ON, "0" OFF, for address 200
};

void PrintTo(const SwitchRow &row, std::ostream *out)
{
  *out << (row.leftToRight ? "left to right, " : "right to left, ") << (row.onIsOne ? "ON is 1" : "ON is 0");
}

std::string SwitchRowName(const testing::TestParamInfo<SwitchRow> &info)
{
  return std::string(info.param.leftToRight ? "LeftToRight" : "LowestLeft") +
         (info.param.onIsOne ? "_OnIsOne" : "_OnIsZero");
}

class BaseAddressSwitches : public testing::TestWithParam<SwitchRow> {};

TEST_P(BaseAddressSwitches, EightSwitchesAt200)
{
  const SwitchRow &row = GetParam();
  TBaseAddress address;
  address.SetNumSwitches(8);
  address.SetLeftToRight(row.leftToRight);
  address.SetOnIsOne(row.onIsOne);
  address.SetBaseAddressStr("200");
  QString bits, labels, on;
  for (int i = 0; i < 8; ++i) {
    bits += QString::number(address.BitOfSwitch(i));
    labels += QString::number(address.LabelOfSwitch(i));
    on += address.SwitchIsOn(i) ? '1' : '0';
  }
  EXPECT_EQ(bits, row.bits);
  EXPECT_EQ(labels, row.labels);
  EXPECT_EQ(on, row.on);
}

INSTANTIATE_TEST_SUITE_P(Cases, BaseAddressSwitches,
                         testing::Values(SwitchRow{false, false, "23456789", "23456789", "11111110"},
                                         SwitchRow{false, true, "23456789", "23456789", "00000001"},
                                         // With LeftToRight the labels follow the reversal.
                                         SwitchRow{true, false, "98765432", "98765432", "01111111"},
                                         SwitchRow{true, true, "98765432", "98765432", "10000000"}),
                         SwitchRowName);

// The main window's switch: 113 x 61, otDown, 8 switches, "200". Upright:
// BodyH 38, w 12, g 2, p 13, slots rows 13..34, L 9; A2-A8 ON, A9 OFF; after
// the half turn A9 is the leftmost switch on screen.
TEST(BaseAddress, MainWindowSwitchPixels)
{
  toolkit::TWinControl host;
  TBaseAddress address(&host);
  address.SetParent(&host);
  address.SetOrientation(otDown);
  address.SetNumSwitches(8);
  address.SetBaseAddressStr("200");
  address.SetBounds(0, 0, 113, 61);
  const QImage image = Grab(address);
  ASSERT_EQ(image.size(), QSize(113, 61));
  const ToScreen down = [](int x, int y) { return QPoint(112 - x, 60 - y); };
  const int b = 35, L = 9;
  for (int i = 0; i < 8; ++i) {
    const int x = 2 + 13 * i;
    const bool on = i < 7; // A2..A8 ON, A9 OFF
    EXPECT_EQ(CheckSwitch(image, down, x, 12, 13, b, on ? 13 : b - L, on ? 13 + L : b), "") << "switch A" << i + 2;
  }
  // On screen, the leftmost slot (columns 8..19) is A9's, its lever OFF:
  // away from the ON edge, which faces down, so at the top of its slot.
  EXPECT_EQ(CheckSwitch(
                image, [](int x, int y) { return QPoint(x, y); }, 8, 12, 26, 48, 26, 35),
            "");
  // The green label strip (upright rows 38..60) is at the top; the body below.
  for (int y = 0; y <= 22; ++y)
    EXPECT_EQ(testsupport::Rgb(image, 0, y), kGreen) << y;
  EXPECT_EQ(testsupport::Rgb(image, 0, 23), kBlack);
  EXPECT_EQ(testsupport::Rgb(image, 112, 23), kBlack);
  EXPECT_EQ(testsupport::Rgb(image, 0, 60), kBlack);
  // Labels: white text in the strip over each switch, none between.
  for (int i = 0; i < 8; ++i) {
    const int x = 2 + 13 * i;
    int white = 0;
    for (int y = 38; y < 61; ++y)
      for (int px = x; px < x + 12; ++px) {
        const QPoint at = down(px, y);
        white += testsupport::Rgb(image, at.x(), at.y()) == kWhite;
      }
    EXPECT_GT(white, 4) << "label of switch " << i;
  }
}

// A new control: 102 x 61, 7 switches: w 12, g 3, p 14, labels A3 to A9.
TEST(BaseAddress, NewControlPixels)
{
  toolkit::TWinControl host;
  TBaseAddress address(&host);
  address.SetParent(&host);
  const QImage image = Grab(address);
  ASSERT_EQ(image.size(), QSize(102, 61));
  const ToScreen up = [](int x, int y) { return QPoint(x, y); };
  for (int i = 0; i < 7; ++i) // address 0, OnIsOne false: every switch ON
    EXPECT_EQ(CheckSwitch(image, up, 3 + 14 * i, 12, 13, 35, 13, 22), "") << i;
  EXPECT_EQ(address.LabelOfSwitch(0), 3);
  EXPECT_EQ(address.LabelOfSwitch(6), 9);
}
