#include "SetupCtrls/TRadioPanel.h"
#include "SetupCtrls/TTwoJumper.h"
#include "TestSupport.h"
#include "toolkit/controls/WinControl.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace toolkit;

TEST(RadioPanel, Construction)
{
  TRadioPanel panel;
  EXPECT_FALSE(panel.RadioEnabled);
  EXPECT_TRUE(panel.Lines().isEmpty());
  EXPECT_EQ(panel.MemoHeight, 58);
  EXPECT_EQ(panel.FinalAnchors(), TAnchors(akLeft | akTop));
  EXPECT_EQ(panel.Anchors(), TAnchors(akLeft | akTop));
  EXPECT_FALSE(panel.Placed());
  EXPECT_EQ(panel.BevelOuter(), bvNone);
  EXPECT_EQ(panel.Width(), 194);
  EXPECT_EQ(panel.Height(), 100);
  EXPECT_FALSE(panel.Visible());
  EXPECT_EQ(panel.Caption(), "");
  EXPECT_EQ(panel.Color(), clBtnFace);
}

TEST(RadioPanel, FinalAnchorsReachAnchorsOnlyOncePlaced)
{
  TRadioPanel panel;
  panel.SetFinalAnchors(akLeft | akTop | akRight);
  EXPECT_EQ(panel.Anchors(), TAnchors(akLeft | akTop));
  panel.SetPlaced();
  EXPECT_TRUE(panel.Placed());
  EXPECT_EQ(panel.Anchors(), TAnchors(akLeft | akTop | akRight));
  panel.SetFinalAnchors(akLeft | akBottom);
  EXPECT_EQ(panel.Anchors(), TAnchors(akLeft | akBottom));
}

namespace {
class TDerivedJumper : public TTwoJumper {
  Q_OBJECT
public:
  using TTwoJumper::TTwoJumper;
};
} // namespace

// The panel holds jumpers j0..j2, a jumper of a derived class, and a nested
// panel with a jumper of its own. Closed states are written as "j0 j1 j2 d n".
struct SelectRow {
  const char *name;
  const char *before;
  int select; // 0..2, or -1 for a jumper not on the panel
  const char *after;
  bool raised;
};

void PrintTo(const SelectRow &row, std::ostream *out)
{
  *out << row.name;
}

class RadioPanelSelect : public testing::TestWithParam<SelectRow> {};

TEST_P(RadioPanelSelect, ChangeRule)
{
  const SelectRow &row = GetParam();
  TRadioPanel panel;
  TTwoJumper j0(&panel), j1(&panel), j2(&panel);
  for (TTwoJumper *jumper : {&j0, &j1, &j2})
    jumper->SetParent(&panel);
  TDerivedJumper derived(&panel);
  derived.SetParent(&panel);
  TRadioPanel nested(&panel);
  nested.SetParent(&panel);
  TTwoJumper inner(&nested);
  inner.SetParent(&nested);
  TTwoJumper stranger;
  TTwoJumper *all[] = {&j0, &j1, &j2, &derived, &inner};
  for (int i = 0; i < 5; ++i)
    all[i]->SetClosed(row.before[2 * i] == '1');
  QList<QObject *> senders;
  panel.OnRadioChange = [&](QObject *sender) { senders << sender; };
  TTwoJumper *selected = row.select < 0 ? &stranger : all[row.select];
  panel.SelectJumper(selected);
  QString after;
  for (int i = 0; i < 5; ++i)
    after += QString(i ? " " : "") + (all[i]->Closed() ? "1" : "0");
  EXPECT_EQ(after, row.after);
  EXPECT_EQ(senders, row.raised ? QList<QObject *>{selected} : QList<QObject *>{});
}

INSTANTIATE_TEST_SUITE_P(
    Select, RadioPanelSelect,
    testing::Values(SelectRow{"AlreadyTheOnlyClosedRaisesNothing", "0 1 0 0 0", 1, "0 1 0 0 0", false},
                    SelectRow{"JustToggledOpenEndsClosedAndRaises", "0 0 0 0 0", 1, "0 1 0 0 0", true},
                    SelectRow{"OtherClosedIsOpened", "1 0 0 0 0", 2, "0 0 1 0 0", true},
                    SelectRow{"StrangerOpensAllAndRaises", "0 0 1 0 0", -1, "0 0 0 0 0", true},
                    SelectRow{"StrangerWithAllOpenRaisesNothing", "0 0 0 0 0", -1, "0 0 0 0 0", false},
                    SelectRow{"DerivedAndNestedJumpersUntouched", "0 1 0 1 1", 0, "1 0 0 1 1", true}),
    [](const auto &info) { return std::string(info.param.name); });

// A real click on a jumper of a RadioEnabled panel: toggle, then the panel's
// selection with its change event, then OnClick.
TEST(RadioPanel, ClickOrderOnARadioPanel)
{
  toolkit::TWinControl window;
  window.Surface()->resize(300, 200);
  TRadioPanel panel(&window);
  panel.SetParent(&window);
  panel.RadioEnabled = true;
  panel.Surface()->show();
  TTwoJumper a(&panel), b(&panel);
  a.SetParent(&panel);
  b.SetParent(&panel);
  a.SetBounds(10, 10, 34, 18);
  b.SetBounds(50, 10, 34, 18);
  b.SetClosed(true);
  window.Surface()->show();
  QStringList log;
  panel.OnRadioChange = [&](QObject *sender) {
    log << QStringLiteral("change %1 closed=%2").arg(sender == &a ? "a" : "b").arg(a.Closed());
  };
  a.OnClick = [&](QObject *) { log << QStringLiteral("click a closed=%1 b=%2").arg(a.Closed()).arg(b.Closed()); };
  QTest::mouseClick(a.Surface(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(log, QStringList({"change a closed=1", "click a closed=1 b=0"}));
  EXPECT_TRUE(a.Closed());
  EXPECT_FALSE(b.Closed());

  // Clicking the closed one: it toggles open, the panel closes it again and
  // reports the change (its state before the call differed).
  log.clear();
  QTest::mouseClick(a.Surface(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(log, QStringList({"change a closed=1", "click a closed=1 b=0"}));

  // With RadioEnabled false the panel is not called.
  panel.RadioEnabled = false;
  log.clear();
  QTest::mouseClick(a.Surface(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(log, QStringList({"click a closed=0 b=0"}));
}

#include "RadioPanelTest.moc"
