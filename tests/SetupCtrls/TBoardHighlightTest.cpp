/*
 * Checks the highlight circles that lie on a board picture: how their pixels are shaded, which
 * look is shown in each state, and how circles with the same title and type act as one group. The
 * Board fixture gives the board a one-colour photograph, so tests can work out expected pixels
 * with blend() and compare them with what at() reads from a look or a grab takes from the screen.
 * The first paint fixes the tint, so the type set before the first grab decides the colours. The
 * Highlight tests use circles without a board.
 */
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TRadioPanel.h"
#include "TestSupport.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/core/Component.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Graphic.h"

#include <QApplication>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace toolkit;

namespace {

// The three channels differ, so a mix-up of red and blue in the shading would show in the expected
// values.
const QColor photo(100, 150, 200);

// One colour everywhere keeps the expected pixels independent of where a circle lies and of how
// the board scales the picture.
class SolidGraphic : public TGraphic {
public:
  SolidGraphic(int w, int h) : image_(w, h, QImage::Format_RGB32) { image_.fill(photo); }
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  void Draw(TCanvas &canvas, const QRect &rect) const override { canvas.StretchDraw(rect, image_); }

private:
  QImage image_;
};

// A board with a plain photograph, and circles on it.
class Board : public testing::Test {
protected:
  void SetUp() override
  {
    board = new TBoardImage(&window);
    board->SetParent(&window);
    board->CenterOnForm = false;
    board->Picture().SetGraphic(std::make_shared<SolidGraphic>(300, 200));
  }

  // The type is set before the circle is ever painted, because the first paint fixes the tint.
  // With the default bounds circles lie on top of one another; grouping goes by title and type,
  // not by place.
  TBoardHighlight *circle(const QString &name, const QString &title, THighlightType type = htSettings,
                          QRect bounds = QRect(10, 10, 65, 65))
  {
    auto *c = new TBoardHighlight(board);
    c->SetParent(board);
    c->setObjectName(name);
    c->SetTitle(title);
    c->SetHighlightType(type);
    c->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return c;
  }

  // The list runs from back to front: a circle brought to the front ends up last.
  static QStringList order(TWinControl *parent)
  {
    QStringList names;
    for (TControl *child : parent->ControlList())
      names << child->Name();
    return names;
  }

  toolkit::TWinControl window;
  TBoardImage *board = nullptr;
};

// Expected pixel when a share a of tint is mixed into base, with tint and result as 0xRRGGBB; a
// must lie between 0 and 1 so that no channel spills into its neighbour. For the photograph,
// yellow and 0.08, red is 100 * 0.92 + 255 * 0.08 = 112.4, so 112, green is 158.4, so 158, and
// blue is 184.
unsigned blend(QColor base, unsigned tint, double a)
{
  auto mix = [a](int b, int t) { return unsigned(std::nearbyint(b * (1 - a) + t * a)); };
  return (mix(base.red(), (tint >> 16) & 0xFF) << 16) | (mix(base.green(), (tint >> 8) & 0xFF) << 8) |
         mix(base.blue(), tint & 0xFF);
}

// The mask drops the top byte, so the result compares with plain 0xRRGGBB values whatever that
// byte holds.
unsigned at(const TBitmap &look, int x, int y)
{
  return look.ScanLine(y)[x] & 0xFFFFFF;
}

} // namespace

TEST_F(Board, LooksAreShadedOnceFromThePhotographUnderTheCircle)
{
  TBoardHighlight *c = circle("Base", "&Base Address");
  EXPECT_FALSE(c->Prepared());
  const QImage shown = c->Surface()->grab().toImage(); // the first paint
  ASSERT_TRUE(c->Prepared());
  // Here yellow is written 0xRRGGBB, while TintColor() reports the same tint as 0x00FFFF, with red
  // in the lowest byte.
  const unsigned yellow = 0xFFFF00, plain = photo.rgb() & 0xFFFFFF;
  const TBitmap *looks[] = {&c->RestingLook(), &c->LitLook(), &c->ActiveLook()};
  const double intensity[] = {0.5, 0.75, 1.0};
  // In a circle 65 pixels wide the centre is at 32 and the radius is 32. The point (8, 8) is 24
  // away on both axes, about 33.9 in all, and so falls just outside. At the centre the resting
  // look takes 0.16 * 0.5 = 0.08 of the tint.
  for (int i = 0; i < 3; ++i) {
    // Outside the inscribed ellipse the photograph shows unchanged.
    for (QPoint corner : {QPoint(0, 0), QPoint(64, 0), QPoint(0, 64), QPoint(64, 64), QPoint(8, 8)})
      EXPECT_EQ(at(*looks[i], corner.x(), corner.y()), plain) << "look " << i;
    // The inner disc carries weight 0.16.
    EXPECT_EQ(at(*looks[i], 32, 32), blend(photo, yellow, 0.16 * intensity[i])) << "look " << i;
  }
  // At the ring's crest (rho = 0.875) the tint has full weight; the active
  // look has a white core there instead.
  EXPECT_EQ(at(c->RestingLook(), 60, 32), blend(photo, yellow, 0.5));
  EXPECT_EQ(at(c->RestingLook(), 60, 32), 0xB2CA64u); // 177.5 and 202.5 round to even
  EXPECT_EQ(at(c->LitLook(), 60, 32), blend(photo, yellow, 0.75));
  EXPECT_EQ(at(c->ActiveLook(), 60, 32), 0xFFFFFFu);
  // (32, 4) lies 28 above the centre just as (60, 32) lies 28 to its right, and 28 / 32 = 0.875,
  // so both points are on the crest.
  EXPECT_EQ(at(c->ActiveLook(), 32, 4), 0xFFFFFFu);
  // The screen shows the resting look.
  EXPECT_EQ(testsupport::Rgb(shown, 32, 32), blend(photo, yellow, 0.08));
  EXPECT_EQ(testsupport::Rgb(shown, 60, 32), 0xB2CA64u);
}

TEST_F(Board, TheLookFollowsLitAndPopupActive)
{
  TBoardHighlight *c = circle("Base", "&Base Address");
  c->Surface()->grab();
  // Lit and popup-active together choose the look: neither gives the resting one, either alone
  // gives the lit one, and both give the active one. The steps below pass through lit, both, popup
  // only and neither.
  const unsigned resting = at(c->RestingLook(), 60, 32), lit = at(c->LitLook(), 60, 32);
  c->PointerEnter(0);
  EXPECT_EQ(testsupport::Rgb(c->Surface()->grab().toImage(), 60, 32), lit);
  c->SetPopupActive(true, false);
  EXPECT_EQ(testsupport::Rgb(c->Surface()->grab().toImage(), 60, 32), 0xFFFFFFu);
  c->Unlight();
  EXPECT_EQ(testsupport::Rgb(c->Surface()->grab().toImage(), 60, 32), lit);
  c->SetPopupActive(false, false);
  EXPECT_EQ(testsupport::Rgb(c->Surface()->grab().toImage(), 60, 32), resting);
}

TEST_F(Board, ChangingTheTypeAfterTheFirstPaintKeepsWhatIsShown)
{
  TBoardHighlight *c = circle("Base", "&Base Address");
  const unsigned before = testsupport::Rgb(c->Surface()->grab().toImage(), 60, 32);
  c->SetHighlightType(htCalibration);
  // The value is in 0xBBGGRR order, so this is red, and the 0xFF0000 of htOptions is blue. The
  // getters answer for the new type at once, although the painted pixel keeps its yellow tint.
  EXPECT_EQ(c->TintColor(), 0x0000FFu);
  EXPECT_EQ(c->RestingIntensity(), 0.5f);
  EXPECT_EQ(testsupport::Rgb(c->Surface()->grab().toImage(), 60, 32), before);
  c->SetHighlightType(htOptions);
  EXPECT_EQ(c->TintColor(), 0xFF0000u);
  EXPECT_EQ(c->RestingIntensity(), 0.25f);
  EXPECT_EQ(c->LitIntensity(), 0.5f);
  EXPECT_EQ(c->ActiveIntensity(), 1.0f);
}

// The lit and active looks are shaded after the first paint: a type changed
// in between must not reach them either.
TEST_F(Board, TheLaterLooksKeepTheTintOfTheFirstPaint)
{
  TBoardHighlight *c = circle("Base", "&Base Address");
  c->CreatePopup = false;
  c->Surface()->grab();
  // Neither LitLook() nor ActiveLook() has been read yet, so a look that took its tint on first
  // use would come out red here.
  c->SetHighlightType(htCalibration);
  const unsigned yellow = 0xFFFF00;
  EXPECT_EQ(at(c->LitLook(), 60, 32), blend(photo, yellow, 0.75));
  EXPECT_EQ(at(c->ActiveLook(), 60, 32), 0xFFFFFFu);
  c->PointerEnter(0);
  EXPECT_EQ(testsupport::Rgb(c->Surface()->grab().toImage(), 60, 32), blend(photo, yellow, 0.75));
}

TEST_F(Board, EnteringLightsTheLinkedCirclesWithoutEcho)
{
  TBoardHighlight *a = circle("A", "&IRQ Level");
  TBoardHighlight *other = circle("Other", "&Base Address");
  TBoardHighlight *b = circle("B", "&IRQ Level");
  TBoardHighlight *blue = circle("Blue", "&IRQ Level", htOptions);
  // Without popup windows, lighting is all there is to see.
  for (TBoardHighlight *each : {a, other, b, blue})
    each->CreatePopup = false;
  // 0 stands for an enter by the pointer itself, which is passed on to the linked circles; 1
  // stands for a relayed one, which goes no further. So two linked circles cannot send an enter
  // back and forth.
  a->PointerEnter(0);
  EXPECT_TRUE(a->Lit());
  EXPECT_TRUE(b->Lit());
  EXPECT_FALSE(other->Lit());
  EXPECT_FALSE(blue->Lit()); // same title, other kind: not linked

  // Entering a lit circle does nothing at all, relayed or not.
  const int aRepaints = a->RepaintRequests(), bRepaints = b->RepaintRequests();
  a->PointerEnter(0);
  b->PointerEnter(1);
  EXPECT_EQ(a->RepaintRequests(), aRepaints);
  EXPECT_EQ(b->RepaintRequests(), bRepaints);

  // A relayed enter lights only the circle it reaches.
  other->PointerEnter(1);
  EXPECT_TRUE(other->Lit());
  blue->Unlight();
  // The list includes the circle that is asked and follows the child order.
  EXPECT_EQ(a->LinkedCircles(), (QList<TBoardHighlight *>{a, b}));

  // Leaving an unlit circle does nothing; leaving never unlights (only the
  // closing of the group's popup window does, and these have none).
  TBoardHighlight *c = circle("C", "Manual &Filter Selection");
  c->CreatePopup = false;
  c->PointerLeave(0);
  a->PointerLeave(0);
  EXPECT_TRUE(a->Lit());
}

TEST(Highlight, CircleOffABoardPassesNothingOn)
{
  toolkit::TWinControl parent;
  auto *a = new TBoardHighlight(&parent);
  a->SetParent(&parent);
  auto *b = new TBoardHighlight(&parent);
  b->SetParent(&parent);
  a->SetTitle("Same");
  b->SetTitle("Same");
  a->PointerEnter(0);
  EXPECT_TRUE(a->Lit());
  EXPECT_FALSE(b->Lit());
  // Off a board the list lacks even the circle itself, so the spreading call below has no other
  // circle to reach.
  EXPECT_TRUE(a->LinkedCircles().isEmpty());
  a->SetPopupActive(true, true);
  EXPECT_FALSE(b->PopupActive());
  // Its looks start from what the parent paints under it.
  EXPECT_EQ(testsupport::Rgb(a->Surface()->grab().toImage(), 0, 0), parent.Surface()->palette().color(QPalette::Window).rgb() & 0xFFFFFF);
}

// Bringing a circle to the front reorders the child list under the walk; each
// linked circle must still be updated exactly once.
TEST_F(Board, SetPopupActiveBringsTheWholeGroupToTheFrontUpdatingEachOnce)
{
  TBoardHighlight *a = circle("A", "Group");
  circle("X", "Else");
  TBoardHighlight *b = circle("B", "Group");
  circle("Y", "Else too");
  TBoardHighlight *a2 = circle("A2", "Group");
  // The children start as A, X, B, Y, A2. Moving A to the end shifts X into its place, so a walk
  // by index over the live list would skip X and meet A again later. The group keeps its own
  // order, and moving plus activating costs each circle a single repaint request.
  const int before[] = {a->RepaintRequests(), b->RepaintRequests(), a2->RepaintRequests()};
  a->SetPopupActive(true, true);
  EXPECT_EQ(order(board), QStringList({"X", "Y", "A", "B", "A2"}));
  EXPECT_EQ(a->RepaintRequests(), before[0] + 1);
  EXPECT_EQ(b->RepaintRequests(), before[1] + 1);
  EXPECT_EQ(a2->RepaintRequests(), before[2] + 1);
  EXPECT_TRUE(a->PopupActive() && b->PopupActive() && a2->PopupActive());
  // The group is switched off through B although A switched it on.
  b->SetPopupActive(false, true);
  EXPECT_FALSE(a->PopupActive() || b->PopupActive() || a2->PopupActive());
}

TEST(Highlight, TitlesGiveThePopupCaptionAndTheMenuName)
{
  // The plain title drops only the ampersands, which is why 9 & 10 keeps two spaces. The
  // identifier keeps ASCII letters, digits and underscores, but no digit ahead of the first letter
  // or underscore: "9 & 10: _pins-2" loses 9 and 10, then the hyphen, and leaves _pins2. A title
  // with neither letter nor underscore gives an empty identifier.
  const struct {
    const char *title, *plain, *ident;
  } cases[] = {
      {"&Base Address", "Base Address", "BaseAddress"},
      {"&IRQ Level", "IRQ Level", "IRQLevel"},
      {"Manual &Filter Selection", "Manual Filter Selection", "ManualFilterSelection"},
      {"9 & 10: _pins-2", "9  10: _pins-2", "_pins2"},
      {"Already_An_Ident3", "Already_An_Ident3", "Already_An_Ident3"},
      {"123 + 456 &", "123 + 456 ", ""},
      {"", "", ""},
      {"Réglage ü", "Réglage ü", "Rglage"},
  };
  for (const auto &c : cases) {
    TBoardHighlight circle;
    circle.SetTitle(QString::fromUtf8(c.title));
    EXPECT_EQ(circle.PlainTitle(), QString::fromUtf8(c.plain)) << c.title;
    EXPECT_EQ(circle.IdentTitle(), QString::fromUtf8(c.ident)) << c.title;
  }
}

TEST_F(Board, OnePanelServesOneGroupOfLinkedCircles)
{
  TRadioPanel panel, spare;
  TBoardHighlight *a = circle("A", "&Base Address");
  TBoardHighlight *linked = circle("Linked", "&Base Address");
  TBoardHighlight *stranger = circle("Stranger", "&IRQ Level");
  // The first circle to take the panel claims it for its group; Linked has the same title and
  // type, so it may share it.
  a->SetRadioPanel(&panel);
  linked->SetRadioPanel(&panel);
  EXPECT_EQ(linked->RadioPanel(), &panel);
  stranger->SetRadioPanel(&spare);
  // A refused call leaves the earlier panel in place instead of clearing it.
  stranger->SetRadioPanel(&panel); // refused: the panel belongs to another group
  EXPECT_EQ(stranger->RadioPanel(), &spare);
  stranger->SetRadioPanel(nullptr);
  EXPECT_EQ(stranger->RadioPanel(), nullptr);
}

TEST(Highlight, DefaultsAtCreation)
{
  TBoardHighlight c;
  EXPECT_EQ(c.Surface()->size(), QSize(65, 65));
  EXPECT_TRUE(c.CreatePopup);
  EXPECT_EQ(c.HighlightType(), htSettings);
  EXPECT_EQ(c.TintColor(), 0x00FFFFu);
  // These fractions are exact in binary, so the floats can be compared without a tolerance.
  EXPECT_EQ(c.RestingIntensity(), 0.5f);
  EXPECT_EQ(c.LitIntensity(), 0.75f);
  EXPECT_EQ(c.ActiveIntensity(), 1.0f);
  EXPECT_FALSE(c.Lit() || c.PopupActive() || c.Pinned() || c.Prepared());
  EXPECT_EQ(c.Popup(), nullptr);
  EXPECT_EQ(c.LinkedMenu(), nullptr);
  EXPECT_EQ(c.RadioPanel(), nullptr);
}
