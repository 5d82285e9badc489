#include "TestSupport.h"
#include "toolkit/forms/FrameSettling.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

// A top-level window with its settling, a menu bar of menuHeight pixels and
// the given area to centre in. The offscreen platform draws no frame, so a
// shown window's outer bounds are its client bounds.
struct Window {
  explicit Window(int menuHeight = 0, QRect area = QRect(0, 0, 1000, 800))
      : settling(&widget, {[menuHeight] { return menuHeight; }, [this](QSize frame) { framesKnown << frame; },
                           [area] { return area; }})
  {
  }
  QWidget widget;
  TFrameSettling settling;
  QList<QSize> framesKnown;
};

} // namespace

// The outer bounds written stay the outer bounds once the frame is drawn:
// the client area gives up the frame's room. (The offscreen platform draws a
// thin frame of its own.)
TEST(FrameSettling, OuterBoundsWrittenStayOuterOnceFramed)
{
  Window w;
  w.settling.SetOuterBounds(40, 30, 300, 200);
  EXPECT_EQ(w.settling.OuterBounds(), QRect(40, 30, 300, 200));
  w.settling.SetOuterBounds(40, 30, -5, 200); // no negative size
  EXPECT_EQ(w.settling.OuterBounds(), QRect(40, 30, 0, 200));
  w.settling.SetOuterBounds(40, 30, 300, 200);
  w.widget.show();
  w.settling.Shown();
  ASSERT_EQ(w.framesKnown.size(), 1) << "the frame is known once";
  const QSize frame = w.framesKnown.first();
  EXPECT_EQ(w.settling.OuterBounds(), QRect(40, 30, 300, 200));
  EXPECT_EQ(w.widget.size(), QSize(300, 200) - frame);
  EXPECT_EQ(TFrameSettling::FrameGuess(bsSizeable), frame) << "remembered for the next window of its kind";
}

// A client size asked before the window is framed is the client size it
// gets once framed, whatever the frame: the outer size grows by it.
TEST(FrameSettling, AClientSizeAskedBeforeFramingSurvivesTheFrame)
{
  Window w(/*menuHeight*/ 20);
  w.settling.SetClientWidth(300);
  w.settling.SetClientHeight(100);
  w.widget.show();
  w.settling.Shown();
  ASSERT_EQ(w.framesKnown.size(), 1);
  const QSize frame = w.framesKnown.first();
  EXPECT_EQ(w.widget.size(), QSize(300, 120));
  EXPECT_EQ(w.settling.OuterBounds().size(), QSize(300, 120) + frame);
}

// Written while maximized, bounds wait for the restore: the window keeps the
// screen, the restored bounds take the new ones.
TEST(FrameSettling, BoundsWrittenWhileMaximizedWaitForTheRestore)
{
  Window w;
  w.settling.SetOuterBounds(10, 10, 200, 100);
  w.settling.SetWindowState(wsMaximized);
  EXPECT_EQ(w.settling.WindowState(), wsMaximized);
  w.widget.show();
  const QRect maximized = w.widget.geometry();
  w.settling.SetOuterBounds(50, 60, 250, 150);
  EXPECT_EQ(w.widget.geometry(), maximized);
  EXPECT_EQ(w.settling.Restored(), QRect(50, 60, 250, 150));
}

// A client size counts the menu bar into the window's height, and the
// frame last seen on a window of its kind into its outer size.
TEST(FrameSettling, AClientSizeMakesTheOuterSizeWithTheMenuBar)
{
  Window w(/*menuHeight*/ 20);
  w.settling.SetClientWidth(300);
  w.settling.SetClientHeight(100);
  EXPECT_EQ(w.settling.Restored().size(), QSize(300, 120) + TFrameSettling::FrameGuess(bsSizeable));
  EXPECT_EQ(w.widget.size(), QSize(300, 120));
}

struct PlacementCase {
  const char *what;
  TFrameSettling::TPlacement placement;
  QPoint expected;
};

void PrintTo(const PlacementCase &c, std::ostream *out)
{
  *out << c.what;
}

class FrameSettlingPlacement : public testing::TestWithParam<PlacementCase> {};

// Where a window 200 by 100 written at (40, 30) goes when shown, in an area
// of 1000 by 800 at (100, 50).
TEST_P(FrameSettlingPlacement, ShowingPlacesTheWindowAsItsPlacementSays)
{
  Window w(0, QRect(100, 50, 1000, 800));
  w.settling.SetPlacement(GetParam().placement);
  w.settling.SetOuterBounds(40, 30, 200, 100);
  w.settling.PlaceForShow();
  EXPECT_EQ(w.settling.Restored().topLeft(), GetParam().expected);
  EXPECT_EQ(w.settling.Restored().size(), QSize(200, 100)) << "placing changes no size";
  EXPECT_EQ(w.widget.testAttribute(Qt::WA_Moved), GetParam().placement != TFrameSettling::TPlacement::WindowManager)
      << "a window the window manager places was never moved by the program";
}

INSTANTIATE_TEST_SUITE_P(
    Placements, FrameSettlingPlacement,
    testing::Values(PlacementCase{"where written", TFrameSettling::TPlacement::Program, QPoint(40, 30)},
                    PlacementCase{"centred", TFrameSettling::TPlacement::Centred, QPoint(100 + 400, 50 + 350)},
                    PlacementCase{"by the window manager", TFrameSettling::TPlacement::WindowManager,
                                  QPoint(40, 30)}),
    [](const auto &info) { return testsupport::CaseName(info.param.what); });

// However thick the frame the window manager draws (a compositor may count
// its shadow in), the client area keeps the room its controls need: outer
// bounds that leave less once framed make the window larger instead, and so
// does a least outer size.
TEST(FrameSettling, AFrameThickerThanTheOuterSizeAllowsForLeavesTheControlsTheirRoom)
{
  Window w;
  const QSize need(186, 109);
  w.settling.SetMinimumClientSize(need);
  w.settling.SetMinimumOuterSize(need.width() - 25, need.height() - 25);
  w.settling.SetOuterBounds(40, 30, need.width() - 25, need.height() - 25);
  EXPECT_EQ(w.widget.size(), need) << "before the frame is known";
  w.widget.show();
  w.settling.Shown();
  ASSERT_EQ(w.framesKnown.size(), 1);
  const QSize frame = w.framesKnown.first();
  EXPECT_EQ(w.widget.size(), need) << "once framed";
  EXPECT_EQ(w.settling.OuterBounds().size(), need + frame);
  EXPECT_EQ(w.widget.minimumSize(), need) << "the user cannot take the room either";
  w.settling.SetOuterBounds(40, 30, 100, 60);
  EXPECT_EQ(w.widget.size(), need) << "nor outer bounds written later";
  // Room beyond the need is the outer size's to give.
  w.settling.SetOuterBounds(40, 30, 300, 200);
  EXPECT_EQ(w.widget.size(), QSize(300, 200) - frame);
}
