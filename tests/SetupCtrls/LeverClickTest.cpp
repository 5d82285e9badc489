// Clicking a lever on a switch picture flips that lever, whichever way the
// picture is turned, and the hint over a lever names it.

#include "PictureChecks.h"
#include "SetupCtrls/SwitchBank.h"
#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TDipSwitch.h"
#include "TestSupport.h"
#include "toolkit/controls/WinControl.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Where the turn puts the pixel upright of a drawing of the given size.
QPoint OnScreen(TOrientationType o, QPoint upright, QSize size)
{
  return picturetest::Turned(o, upright.x(), upright.y(), size.width(), size.height());
}

const char *OrientationName(TOrientationType o)
{
  static const char *const names[] = {"Up", "Down", "Left", "Right"};
  return names[o];
}

// The main window's two switches: the address switch 113 by 61 with eight
// levers over lines A2 to A9 at address 200, the filter switch 105 by 41.
struct LeverCase {
  bool address;       // the address switch, else the filter switch
  TOrientationType o; // how it is turned
  int lever;          // counted from the left of the upright drawing
  int bit;            // the address bit, or the filter's position (0: F0)
  const char *after;  // BaseAddressStr or BinaryValueStr after the click
};

void PrintTo(const LeverCase &c, std::ostream *out)
{
  *out << (c.address ? "address" : "filter") << " switch turned " << OrientationName(c.o) << ", lever " << c.lever;
}

std::string LeverName(const testing::TestParamInfo<LeverCase> &info)
{
  const LeverCase &c = info.param;
  return std::string(c.address ? "Address" : "Filter") + OrientationName(c.o) + "Lever" + std::to_string(c.lever);
}

class LeverClick : public testing::TestWithParam<LeverCase> {
protected:
  void SetUp() override
  {
    const LeverCase &c = GetParam();
    const bool vertical = c.o == otLeft || c.o == otRight;
    const QSize upright = c.address ? QSize(113, 61) : QSize(105, 41);
    if (c.address) {
      auto *address = new TBaseAddress(&host);
      address->SetParent(&host);
      address->SetNumSwitches(8);
      address->SetBaseAddressStr("200");
      picture = address;
    } else {
      auto *dips = new TDipSwitch(&host);
      dips->SetParent(&host);
      dips->SetNumSwitches(8);
      picture = dips;
    }
    picture->SetOrientation(c.o);
    picture->SetBounds(0, 0, vertical ? upright.height() : upright.width(),
                       vertical ? upright.width() : upright.height());
    picture->OnClick = [this](QObject *) { clicked = text(); };
    host.Surface()->resize(200, 200);
    host.Surface()->show();
    // The middle of the lever's slot, upright, then turned onto the screen.
    const int bodyH = SetupCtrls::SwitchBodyHeight(upright.height(), c.address);
    const SetupCtrls::TSwitchBankLayout layout = SetupCtrls::SwitchBankLayout(upright.width(), bodyH, 8);
    const QPoint middle(layout.SlotLeft(c.lever) + layout.SlotWidth / 2, (layout.SlotTop + layout.SlotBottom) / 2);
    at = OnScreen(c.o, middle, upright);
  }

  QString text() const
  {
    if (auto *address = qobject_cast<TBaseAddress *>(picture))
      return address->BaseAddressStr();
    return static_cast<TDipSwitch *>(picture)->BinaryValueStr();
  }

  toolkit::TWinControl host;
  SetupCtrls::TOrientedControl *picture = nullptr;
  QPoint at;
  QString clicked = "OnClick not raised";
};

} // namespace

TEST_P(LeverClick, FlipsTheLeverUnderThePointer)
{
  const LeverCase &c = GetParam();
  const QString expectedHint = c.address ? QStringLiteral("Address line A%1: %2").arg(c.bit).arg(c.bit == 9 ? "OFF" : "ON")
                                         : QStringLiteral("Switch %1: OFF").arg(c.bit + 1);
  EXPECT_EQ(picture->HintAt(at), expectedHint);
  const int repaints = picture->RepaintRequests();
  QTest::mouseClick(picture->Surface(), Qt::LeftButton, {}, at);
  EXPECT_EQ(text(), c.after);
  // The picture has flipped the lever by the time its owner hears of it.
  EXPECT_EQ(clicked, c.after);
  EXPECT_GT(picture->RepaintRequests(), repaints);
  // A second click puts the lever back.
  QTest::mouseClick(picture->Surface(), Qt::LeftButton, {}, at);
  EXPECT_EQ(text(), c.address ? "200" : "00000000");
}

// Lever -> bit -> address or filter. Address 200 has only A9 set: A9 clears
// it, any other lever adds its line. Every orientation turns the clicks
// with the picture: the lowest and the highest lever and one between.
INSTANTIATE_TEST_SUITE_P(
    Levers, LeverClick,
    testing::Values(LeverCase{true, otUp, 0, 2, "204"}, LeverCase{true, otUp, 3, 5, "220"},
                    LeverCase{true, otUp, 7, 9, "0"}, LeverCase{true, otDown, 0, 2, "204"},
                    LeverCase{true, otDown, 5, 7, "280"}, LeverCase{true, otDown, 7, 9, "0"},
                    LeverCase{true, otLeft, 0, 2, "204"}, LeverCase{true, otLeft, 6, 8, "300"},
                    LeverCase{true, otLeft, 7, 9, "0"}, LeverCase{true, otRight, 0, 2, "204"},
                    LeverCase{true, otRight, 1, 3, "208"}, LeverCase{true, otRight, 7, 9, "0"},
                    LeverCase{false, otUp, 0, 0, "10000000"}, LeverCase{false, otUp, 2, 2, "00100000"},
                    LeverCase{false, otUp, 7, 7, "00000001"}, LeverCase{false, otDown, 0, 0, "10000000"},
                    LeverCase{false, otDown, 4, 4, "00001000"}, LeverCase{false, otDown, 7, 7, "00000001"},
                    LeverCase{false, otLeft, 0, 0, "10000000"}, LeverCase{false, otLeft, 5, 5, "00000100"},
                    LeverCase{false, otLeft, 7, 7, "00000001"}, LeverCase{false, otRight, 0, 0, "10000000"},
                    LeverCase{false, otRight, 6, 6, "00000010"}, LeverCase{false, otRight, 7, 7, "00000001"}),
    LeverName);

// Places that are no lever: the "ON" line, the gap between two slots, the
// label strip. A click there changes nothing, shows no hint, and is still a
// click for the owner.
TEST(LeverClick, AClickBesideTheLeversChangesNothing)
{
  toolkit::TWinControl host;
  TBaseAddress address(&host);
  address.SetParent(&host);
  address.SetNumSwitches(8);
  address.SetBaseAddressStr("2A0");
  address.SetOrientation(otDown);
  address.SetBounds(0, 0, 113, 61);
  int clicks = 0;
  address.OnClick = [&clicks](QObject *) { ++clicks; };
  host.Surface()->show();
  const SetupCtrls::TSwitchBankLayout layout = SetupCtrls::SwitchBankLayout(113, 38, 8);
  const QPoint misses[] = {{1, 5}, {layout.SlotLeft(1) - 1, 20}, {layout.SlotLeft(3) + 3, 50}};
  for (const QPoint upright : misses) {
    const QPoint at = OnScreen(otDown, upright, {113, 61});
    EXPECT_EQ(address.HintAt(at), QString()) << upright.x() << "," << upright.y();
    QTest::mouseClick(address.Surface(), Qt::LeftButton, {}, at);
    EXPECT_EQ(address.BaseAddressStr(), "2A0") << upright.x() << "," << upright.y();
  }
  EXPECT_EQ(clicks, 3);
  // A click made in code has no place: it flips nothing either.
  address.Click();
  EXPECT_EQ(address.BaseAddressStr(), "2A0");
}

// The filter switch's hint uses the names its owner gives its levers.
TEST(LeverClick, TheHintNamesTheLeverAsItsOwnerCallsIt)
{
  toolkit::TWinControl host;
  TDipSwitch dips(&host);
  dips.SetParent(&host);
  dips.SetNumSwitches(8);
  dips.SetBounds(0, 0, 105, 41);
  dips.SetBinaryValueStr("00100000");
  dips.SwitchNames = QStringList{"Filter 1 (F0)", "Filter 2 (F1)", "Filter 3 (F2)"};
  const SetupCtrls::TSwitchBankLayout layout = SetupCtrls::SwitchBankLayout(105, 41, 8);
  EXPECT_EQ(dips.HintAt({layout.SlotLeft(2) + 1, 20}), "Filter 3 (F2): ON");
  EXPECT_EQ(dips.HintAt({layout.SlotLeft(1) + 1, 20}), "Filter 2 (F1): OFF");
  EXPECT_EQ(dips.HintAt({layout.SlotLeft(4) + 1, 20}), "Switch 5: OFF");

  // The pointer resting there shows it as a tool tip; beside the levers, none.
  host.Surface()->show();
  const QPoint third(layout.SlotLeft(2) + 1, 20);
  QHelpEvent rest(QEvent::ToolTip, third, dips.Surface()->mapToGlobal(third));
  QApplication::sendEvent(dips.Surface(), &rest);
  EXPECT_EQ(QToolTip::text(), "Filter 3 (F2): ON");
  const QPoint gap(layout.SlotLeft(2) - 1, 20);
  QHelpEvent beside(QEvent::ToolTip, gap, dips.Surface()->mapToGlobal(gap));
  QApplication::sendEvent(dips.Surface(), &beside);
  // A tool tip fades out rather than vanish at once.
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
}
