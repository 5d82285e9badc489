/*
 * Checks how TBoardImage sizes, places and paints its picture, and how it centres itself on its
 * parent. The table-driven test sets the layout flags and bounds, assigns a SolidGraphic last,
 * then compares the reported geometry and two grabbed corner pixels with the row. The other tests
 * cover creation defaults, repaint requests, recentring while a shown parent is resized, and a
 * message sent when there is nothing to open. Each test builds its own board, so their order does
 * not matter, but a QApplication must exist before any of them runs.
 */
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "TestSupport.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Graphic.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

using namespace toolkit;

namespace {

// A plain-coloured picture of any size.
class SolidGraphic : public TGraphic {
public:
  // The image is at least 1 x 1 because a QImage with a zero side is null and cannot be filled.
  // The size asked for is kept apart, so a 0 x 0 picture still reports itself empty and Draw skips
  // it.
  SolidGraphic(int w, int h, QColor color) : image_(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32), w_(w), h_(h)
  {
    image_.fill(color);
  }
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  void Draw(TCanvas &canvas, const QRect &rect) const override
  {
    if (w_ > 0 && h_ > 0)
      canvas.StretchDraw(rect, image_);
  }

private:
  QImage image_;
  int w_, h_;
};

struct PictureCase {
  // Also becomes the test's name through CaseName, so rows must still differ once spaces and
  // punctuation are dropped: "centred, smaller" gives CentredSmaller.
  const char *what;
  bool autoSize, stretch, center;
  QSize panel, picture;
  // In the panel's own coordinates; it may start below zero and reach past the panel.
  QRect pictureRect;
  // True in the rows where the picture covers the whole panel.
  bool opaque;
  QSize boundsAfter;
};

// Must stay in PictureCase's namespace, where GoogleTest finds it by argument-dependent lookup;
// otherwise a failure prints the row's raw bytes.
void PrintTo(const PictureCase &row, std::ostream *out)
{
  *out << row.what;
}

class BoardPicture : public testing::TestWithParam<PictureCase> {};

} // namespace

TEST_P(BoardPicture, PlacesAndMarksThePicture)
{
  const PictureCase &c = GetParam();
  TBoardImage board;
  board.SetAutoSize(c.autoSize);
  board.SetStretch(c.stretch);
  board.SetCenter(c.center);
  board.SetBounds(10, 20, c.panel.width(), c.panel.height());
  // Assigned after the bounds, so an automatic-size row shows the picture replacing them: 50 x 40
  // becomes 70 x 30.
  board.Picture().SetGraphic(std::make_shared<SolidGraphic>(c.picture.width(), c.picture.height(), Qt::red));
  EXPECT_EQ(board.Surface()->size(), c.boundsAfter) << c.what;
  EXPECT_EQ(board.Surface()->pos(), QPoint(10, 20)) << c.what;
  EXPECT_EQ(board.PictureRect(), c.pictureRect) << c.what;
  EXPECT_EQ(board.Opaque(), c.opaque) << c.what;

  // What the panel shows: the picture where PictureRect lies, the panel's
  // colour elsewhere.
  const QImage shown = board.Surface()->grab().toImage();
  // Clipped to the panel: (-15, -10, 81, 61) on a 50 x 40 panel leaves all of it, so both corners
  // must be red.
  const QRect visible = c.pictureRect.intersected(board.Surface()->rect());
  for (const QPoint p : {QPoint(0, 0), QPoint(board.Surface()->width() - 1, board.Surface()->height() - 1)}) {
    const unsigned expected = visible.contains(p) ? 0xFF0000u : ColorToRGB(board.Color());
    EXPECT_EQ(testsupport::Rgb(shown, p.x(), p.y()), expected) << c.what << " at " << p.x() << "," << p.y();
  }
}

// The centred rows use odd differences to fix the rounding: (50 - 81) / 2 is -15, not -16, and (50
// - 21) / 2 is 14.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardPicture,
    testing::Values(
        // The main window's board: the photograph fills the panel exactly.
        PictureCase{
            "stretched, same size", false, true, false, {600, 411}, {600, 411}, {0, 0, 600, 411}, true, {600, 411}},
        PictureCase{"small picture at the top left",
                    false,
                    false,
                    false,
                    {100, 80},
                    {30, 20},
                    {0, 0, 30, 20},
                    false,
                    {100, 80}},
        PictureCase{"centred, larger than the panel",
                    false,
                    false,
                    true,
                    {50, 40},
                    {81, 61},
                    {-15, -10, 81, 61},
                    true,
                    {50, 40}},
        PictureCase{"centred, smaller", false, false, true, {50, 40}, {21, 11}, {14, 14, 21, 11}, false, {50, 40}},
        PictureCase{"automatic size", true, false, false, {50, 40}, {70, 30}, {0, 0, 70, 30}, true, {70, 30}},
        PictureCase{"automatic size ignores an empty picture",
                    true,
                    false,
                    false,
                    {50, 40},
                    {0, 0},
                    {0, 0, 0, 0},
                    false,
                    {50, 40}}),
    [](const testing::TestParamInfo<PictureCase> &info) { return testsupport::CaseName(info.param.what); });

TEST(BoardImage, DefaultsAtCreation)
{
  TBoardImage board;
  EXPECT_EQ(board.Surface()->size(), QSize(105, 105));
  EXPECT_TRUE(board.AutoSize());
  EXPECT_TRUE(board.CenterOnForm);
  EXPECT_FALSE(board.Stretch());
  EXPECT_FALSE(board.Center());
  EXPECT_FALSE(board.Transparent());
  EXPECT_FALSE(board.Painted());
  EXPECT_EQ(board.First(), nullptr);
  EXPECT_EQ(board.Menu(), nullptr);
  EXPECT_EQ(board.DesignLeft(), 0);
  EXPECT_FALSE(board.HasPalette()); // true-colour pictures carry none
}

TEST(BoardImage, RewritingStretchCenterOrTransparentRequestsNoRepaint)
{
  TBoardImage board;
  board.Picture().SetGraphic(std::make_shared<SolidGraphic>(10, 10, Qt::red));
  // Taken after the picture is assigned, so requests made by that are not counted.
  const int before = board.RepaintRequests();
  board.SetStretch(false);
  board.SetCenter(false);
  board.SetTransparent(false);
  EXPECT_EQ(board.RepaintRequests(), before);
  board.SetStretch(true);
  EXPECT_EQ(board.RepaintRequests(), before + 1);
}

// The panel follows its parent's size at every change, but remembers where
// the design put it before the first centring.
TEST(BoardImage, RecentresOnItsParentAndKeepsTheDesignPosition)
{
  toolkit::TWinControl parent;
  parent.Surface()->resize(800, 600);
  auto *board = new TBoardImage(&parent);
  board->SetParent(&parent);
  board->SetAutoSize(false);
  board->SetBounds(150, 66, 600, 411);
  parent.Surface()->show();
  QApplication::processEvents();
  // Grabbing forces a paint even if the platform has not yet delivered one.
  board->Surface()->grab(); // first paint
  EXPECT_TRUE(board->Painted());
  EXPECT_EQ(board->DesignLeft(), 150);
  EXPECT_EQ(board->DesignTop(), 66);
  // (800 - 600) / 2 is 100 and (600 - 411) / 2 truncates to 94.
  EXPECT_EQ(board->Surface()->pos(), QPoint(100, 94));
  parent.Surface()->resize(1001, 900);
  QApplication::processEvents();
  EXPECT_EQ(board->Surface()->pos(), QPoint(200, 244)); // (1001 - 600) / 2 truncates
  parent.Surface()->resize(500, 300);
  QApplication::processEvents();
  EXPECT_EQ(board->Surface()->pos(), QPoint(-50, -55)); // a negative quotient truncates toward zero
  EXPECT_EQ(board->DesignLeft(), 150);
  EXPECT_EQ(board->DesignTop(), 66);

  // With centring off the board stays put; otherwise the 900 x 900 parent would move it to (150,
  // 244).
  board->CenterOnForm = false;
  parent.Surface()->resize(900, 900);
  QApplication::processEvents();
  EXPECT_EQ(board->Surface()->pos(), QPoint(-50, -55));
}

TEST(BoardImage, OpenFirstPopupWithoutFirstDoesNothing)
{
  TBoardImage board;
  EXPECT_EQ(SendMessage(&board, WM_OPENFIRSTPOPUP), 0);
  EXPECT_EQ(WM_OPENFIRSTPOPUP, 1186u);
}
