/*
 * Drives the windows that open from the circles on a board picture, through the same calls and
 * clicks a user's pointer, buttons and menu would cause. The fixture builds a main window with
 * menu and board; a test adds panels and circles, shows the window and then enters, leaves or
 * clicks. Circles have to be painted once before their menu entries exist, which is why the tests
 * show the window or grab the circles first. Since windows and focus change through the event
 * queue, the tests let events run before they look at the result. The pointer's real position
 * matters as well and is shared by all tests in the process.
 */
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TPopupForm.h"
#include "SetupCtrls/TRadioPanel.h"
#include "TestSupport.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/core/Component.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/forms/Screen.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Graphic.h"
#include "toolkit/stdctrls/Button.h"
#include "toolkit/stdctrls/Memo.h"
#include "toolkit/stdctrls/StatusBar.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace toolkit;

namespace {

// Stands in for a board photograph at a fixed 300 by 200, the same size the fixture gives the
// board, so the picture needs no scaling there.
class PlainPhoto : public TGraphic {
public:
  PlainPhoto() : image_(300, 200, QImage::Format_RGB32) { image_.fill(QColor(20, 120, 40)); }
  int Width() const override { return 300; }
  int Height() const override { return 200; }
  void Draw(TCanvas &canvas, const QRect &rect) const override { canvas.StretchDraw(rect, image_); }

private:
  QImage image_;
};

// Owner and parent do different work: the owner is where FindComponent later looks the item up by
// name, while the parent fixes its place in the menu, after the items already there.
TMenuItem *menuItem(TComponent *owner, TMenuItem *parent, const QString &name, const QString &caption)
{
  auto *item = new TMenuItem(owner);
  item->setObjectName(name);
  item->SetCaption(caption);
  parent->Add(item);
  return item;
}

// Lists the direct children only, with the ampersands of their captions kept, so expected lists
// must spell "&File" and not "File".
QStringList captions(const TMenuItem *item)
{
  QStringList list;
  for (int i = 0; i < item->Count(); ++i)
    list << item->Items(i)->Caption();
  return list;
}

// A small main window: a board with a photograph, option panels designed on
// the window, circles on the board, and a menu bar with File and Help.
class Popups : public testing::Test {
protected:
  // Builds everything but shows nothing. The board's place (150, 66) is its designed one; it moves
  // when the window is shown, and the tests work out the difference. Window and board get the same
  // menu object, so entries made for circles turn up in the main window's menu bar.
  void SetUp() override
  {
    main.setObjectName("MainForm");
    menu = new TMainMenu(&main);
    menu->setObjectName("MainMenu1");
    TMenuItem *file = menuItem(&main, menu->Items(), "File1", "&File");
    menuItem(&main, file, "Exit2", "&Exit");
    TMenuItem *help = menuItem(&main, menu->Items(), "Help1", "&Help");
    menuItem(&main, help, "TechnicalSupport1", "&Technical Support");
    main.SetMenu(menu);
    board = new TBoardImage;
    board->setObjectName("BoardImage1");
    board->SetParent(&main);
    board->SetAutoSize(false);
    board->SetBounds(150, 66, 300, 200);
    board->SetMenu(menu);
    board->Picture().SetGraphic(std::make_shared<PlainPhoto>());
    main.SetBounds(0, 0, 640, 480);
  }

  // The pointer's position outlives a test, so it is put back to a fixed corner and the next test
  // does not start with it over some window.
  void TearDown() override { QCursor::setPos(0, 0); }

  // The panel starts as a child of the main window, as a designer would leave it. Its bounds serve
  // twice later: as the place where the window opens and as the basis of its client size.
  TRadioPanel *panel(const QString &name, QRect bounds, QStringList lines = {"Explanation"})
  {
    auto *p = new TRadioPanel;
    p->setObjectName(name);
    p->SetParent(&main);
    p->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    p->SetLines(lines);
    return p;
  }

  // Title, kind and panel are all set before the first paint, because that paint is what enters
  // the circle in the menu. Circles given the same panel form a linked group; a null panel gives a
  // window without one.
  TBoardHighlight *circle(const QString &name, const QString &title, TRadioPanel *radioPanel = nullptr,
                          THighlightType type = htSettings, QRect bounds = QRect(10, 10, 40, 30))
  {
    auto *c = new TBoardHighlight(board);
    c->SetParent(board);
    c->setObjectName(name);
    c->SetTitle(title);
    c->SetHighlightType(type);
    c->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    c->SetRadioPanel(radioPanel);
    return c;
  }

  // Shows the main window: the board centres itself, the circles paint for
  // the first time and enter the menu.
  void showMain()
  {
    // The window must be shown before it can become active, and activation is only granted later
    // by the window system, hence the wait. The assertion works only in a function returning void,
    // and on failure it leaves this helper alone, not the test that called it.
    main.Show();
    main.Surface()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.Surface()));
    // grab() renders each child at once instead of waiting until the window system exposes it. The
    // circles therefore enter the menu in the order of the board's control list.
    for (TControl *child : board->ControlList())
      child->Surface()->grab();
    QApplication::processEvents();
  }

  // Runs the event loop twice, so that what the first pass sets off, such as a window being shown
  // and then activated, is handled before a test checks it.
  static void settle()
  {
    QApplication::processEvents();
    QApplication::processEvents();
  }

  // Two pixels inside the bottom right corner of the screen. A test that uses it relies on none of
  // its windows reaching that far.
  static QPoint outsideEverything() { return QPoint(Screen::Width() - 2, Screen::Height() - 2); }

  // Counts popup windows whether they are visible or not, so a hidden window that is kept for
  // reuse still counts as one.
  static int popupCount()
  {
    int n = 0;
    for (TForm *form : Screen::Forms())
      n += IsClass(form, "TPopupForm") ? 1 : 0;
    return n;
  }

  // The menu is made with this form as its owner. The two pointers below only give the tests
  // access, and nothing here deletes through them.
  TForm main;
  TMainMenu *menu = nullptr;
  TBoardImage *board = nullptr;
};

// One step of a user's course through a circle and its window.
enum Step { Enter, LeaveElsewhere, LeaveIntoWindow, ClickCircle, LeaveWindow, Done, CloseBox, OtherWindowActive };

// What is read back after a step: window visible, circle pinned, circle lit, window active. Pinned
// may stay true after the window has closed, so shown and pinned have to be given separately.
struct Expect {
  bool shown, pinned, lit, active;
};

// The steps build on each other, and the state is not reset between them. A step that acts on the
// window needs an earlier Enter in the same course, as that is what creates it.
struct Course {
  const char *what;
  std::vector<std::pair<Step, Expect>> steps;
};

// Joins the fixture with a table parameter, so each course runs as a test of its own with a new
// main window.
class PopupCourses : public Popups, public testing::WithParamInterface<Course> {};

} // namespace

// Carries out one course step by step and compares four states and the menu entry's check mark
// after each. The messages carry the step's number, counted from 1, because the same step can
// occur twice in a course.
TEST_P(PopupCourses, FollowTheTable)
{
  TRadioPanel *basePanel = panel("BasePanel", QRect(70, 56, 161, 129));
  TBoardHighlight *c = circle("BaseHighlight", "&Base Address", basePanel);
  TForm other;
  other.SetBounds(500, 300, 100, 80);
  showMain();
  int index = 0;
  for (const auto &[step, expect] : GetParam().steps) {
    // Fetched again for each step, since it is still null before the first Enter.
    TPopupForm *popup = c->Popup();
    switch (step) {
    case Enter:
      c->PointerEnter(0);
      break;
    case LeaveElsewhere:
      // The pointer is moved before the leave is reported. PointerLeave gets the same argument
      // here and in the next case, so only the pointer's position tells leaving for elsewhere from
      // moving into the window.
      QCursor::setPos(outsideEverything());
      c->PointerLeave(0);
      break;
    case LeaveIntoWindow:
      QCursor::setPos(popup->Surface()->frameGeometry().center());
      c->PointerLeave(0);
      break;
    case ClickCircle:
      QTest::mouseClick(c->Surface(), Qt::LeftButton);
      break;
    case LeaveWindow:
      QCursor::setPos(outsideEverything());
      // This is the window's own leave, not the circle's. What it does depends on the course: it
      // closes a window that was only visited, but not one pinned by a click.
      popup->PointerLeave();
      break;
    case Done:
      static_cast<TButton *>(FindComponent(popup, "DoneButton"))->Click();
      break;
    case CloseBox:
      // The window manager's close request, not the close that Done makes.
      ASSERT_NE(popup->Surface()->windowHandle(), nullptr);
      popup->Surface()->windowHandle()->close();
      break;
    case OtherWindowActive:
      other.Show();
      other.Surface()->activateWindow();
      // Activation arrives later from the window system. Without the wait the checks could still
      // see the popup as the active window.
      ASSERT_TRUE(QTest::qWaitForWindowActive(other.Surface()));
      break;
    }
    settle();
    ++index;
    // Closing only hides the window, so the circle must still hold it after each step, those that
    // close it included.
    ASSERT_NE(c->Popup(), nullptr) << GetParam().what << ", step " << index;
    EXPECT_EQ(c->Popup()->Surface()->isVisible(), expect.shown) << GetParam().what << ", step " << index;
    EXPECT_EQ(c->Pinned(), expect.pinned) << GetParam().what << ", step " << index;
    EXPECT_EQ(c->Lit(), expect.lit) << GetParam().what << ", step " << index;
    EXPECT_EQ(c->PopupActive(), expect.active) << GetParam().what << ", step " << index;
    // The entry's name comes from the title "&Base Address" without ampersand and blank, plus the
    // first free number.
    TMenuItem *entry = qobject_cast<TMenuItem *>(FindComponent(&main, "BaseAddress1"));
    ASSERT_NE(entry, nullptr);
    // The check mark needs both states. After Done in a pinned course, pinned is still true but
    // shown is false, and the entry must be unchecked.
    EXPECT_EQ(entry->Checked(), expect.pinned && expect.shown) << GetParam().what << ", step " << index;
  }
}

// In the second course, moving into the window sets pinned, yet leaving the window closes it. In
// the third, a click has set pinned too, but the same leave closes nothing, so Pinned() alone does
// not tell whether a leave closes the window. A new Enter clears the pin, as the fourth course
// shows. In the fifth, the click brings back the window pinned while the circle stays unlit,
// because Done put the light out and no new Enter came.
INSTANTIATE_TEST_SUITE_P(Table, PopupCourses,
                         testing::Values(Course{"pointer passes over the circle",
                                                {{Enter, {true, false, true, true}},
                                                 {LeaveElsewhere, {false, false, false, false}}}},
                                         Course{"pointer moves on into the window, then out of it",
                                                {{Enter, {true, false, true, true}},
                                                 {LeaveIntoWindow, {true, true, true, true}},
                                                 {LeaveWindow, {false, true, false, false}}}},
                                         Course{"a click pins; leaving keeps it; Done closes",
                                                {{Enter, {true, false, true, true}},
                                                 {ClickCircle, {true, true, true, true}},
                                                 {LeaveElsewhere, {true, true, true, true}},
                                                 {LeaveWindow, {true, true, true, true}},
                                                 {Done, {false, true, false, false}}}},
                                         Course{"the close box is Done; a new visit is unpinned",
                                                {{Enter, {true, false, true, true}},
                                                 {ClickCircle, {true, true, true, true}},
                                                 {CloseBox, {false, true, false, false}},
                                                 {Enter, {true, false, true, true}},
                                                 {LeaveElsewhere, {false, false, false, false}}}},
                                         Course{"a click after the window closed under the pointer shows it pinned",
                                                {{Enter, {true, false, true, true}},
                                                 {Done, {false, false, false, false}},
                                                 {ClickCircle, {true, true, false, true}}}},
                                         Course{"another window active: lit, not active",
                                                {{Enter, {true, false, true, true}},
                                                 {ClickCircle, {true, true, true, true}},
                                                 {OtherWindowActive, {true, true, true, false}},
                                                 {Done, {false, true, false, false}}}}),
                         [](const auto &info) { return testsupport::CaseName(info.param.what); });

// Follows one window from its first opening through a resize to a close and a second opening, and
// checks that the panel has moved into it and that place, size and text are kept.
TEST_F(Popups, WindowTakesThePanelInForGood)
{
  TRadioPanel *basePanel = panel("BasePanel", QRect(70, 56, 217, 129), {"First line", "", "Third"});
  basePanel->MemoHeight = 40;
  basePanel->SetFinalAnchors(akLeft | akTop | akRight);
  bool activated = false;
  // Set from the panel's own event, to show that being taken into the window also activates the
  // panel.
  basePanel->OnActivate = [&](QObject *) { activated = true; };
  TBoardHighlight *c = circle("BaseHighlight", "&Base Address", basePanel);
  showMain();
  c->PointerEnter(0);
  settle();
  TPopupForm *popup = c->Popup();
  ASSERT_NE(popup, nullptr);
  // The ampersand marks the access key in the menu and is left out of the window's caption.
  EXPECT_EQ(popup->Caption(), "Base Address");
  EXPECT_EQ(popup->Tag, 1);
  EXPECT_EQ(basePanel->Parent(), popup);
  EXPECT_EQ(basePanel->Surface()->pos(), QPoint(0, 0));
  EXPECT_TRUE(basePanel->Surface()->isVisible());
  EXPECT_TRUE(basePanel->Placed());
  EXPECT_EQ(basePanel->Anchors(), TAnchors(akLeft | akTop | akRight));
  EXPECT_TRUE(activated);
  // The client area is the panel's width, and its height with the memo,
  // the buttons and the status bar below it.
  EXPECT_EQ(popup->ClientWidth(), 217);
  // Panel 129, memo 40 and 51 for the rest make 220, the height from which the places below are
  // counted.
  EXPECT_EQ(popup->ClientHeight(), 129 + 40 + 51);
  EXPECT_EQ(popup->Surface()->minimumSize(), QSize(217, 220));
  auto *memo = qobject_cast<TMemo *>(FindComponent(popup, "StatusMemo"));
  auto *done = qobject_cast<TButton *>(FindComponent(popup, "DoneButton"));
  auto *next = qobject_cast<TButton *>(FindComponent(popup, "NextButton"));
  ASSERT_TRUE(memo && done && next);
  // In a client area of 217 by 220 the Done button runs from x = 153 to 211, which leaves 6 pixels
  // at the right, and the tops of the buttons are at 176.
  EXPECT_EQ(done->Surface()->geometry(), QRect(217 - 64, 220 - 44, 58, 25));
  // Integer division puts the middle button at (217 - 58) / 2 = 79.
  EXPECT_EQ(next->Surface()->geometry(), QRect((217 - 58) / 2, 220 - 44, 58, 25));
  // The memo starts at 130 and ends at 170, 6 pixels above the buttons, with 6 pixels free on both
  // sides.
  EXPECT_EQ(memo->Surface()->geometry(), QRect(6, 220 - 44 - 6 - 40, 217 - 12, 40));
  EXPECT_EQ(memo->Lines(), QStringList({"First line", "", "Third"}));

  // Resizing grows the memo; what is below it keeps to the bottom edge.
  popup->Surface()->resize(popup->Surface()->width() + 30, popup->Surface()->height() + 20);
  settle();
  // The memo takes all of the 20 extra pixels in height, 40 + 20, while the buttons move down by
  // the same 20.
  EXPECT_EQ(memo->Surface()->height(), 60);
  EXPECT_EQ(memo->Surface()->width(), 217 - 12 + 30);
  EXPECT_EQ(done->Surface()->geometry().topLeft(), QPoint(217 - 64 + 30, 220 - 44 + 20));
  // A centred button gets half of the extra width: 30 / 2 = 15.
  EXPECT_EQ(next->Surface()->x(), (217 - 58) / 2 + 15);
  EXPECT_EQ(basePanel->Surface()->width(), 217 + 30); // FinalAnchors stretch it

  // Closed and reopened: where and as large as it was left, same text.
  popup->Surface()->move(popup->Surface()->x() + 7, popup->Surface()->y() + 9);
  settle();
  // Taken after the move and the resize, so it is the place the user left and not the one computed
  // at the first opening.
  const QRect left = popup->Surface()->geometry();
  // Changed after the window was made. The memo must go on showing the old lines, as the text is
  // taken over once and not at each opening.
  basePanel->SetLines({"Changed later"});
  popup->Surface()->close();
  c->PointerEnter(0);
  settle();
  EXPECT_EQ(popup->Surface()->geometry(), left);
  EXPECT_EQ(memo->Lines(), QStringList({"First line", "", "Third"}));
  EXPECT_EQ(popupCount(), 1);
}

// A status sentence wider than the window wraps, and its lines take their
// room from the explanation: the buttons stand on the taller strip, the
// window keeps its place and size, and everything is back as it was when
// the sentence has gone. The explanation keeps a line's room however long
// the sentence.
TEST_F(Popups, ALongStatusSentenceWrapsInsideTheWindow)
{
  TBoardHighlight *c = circle("BaseHighlight", "&Base Address", panel("BasePanel", QRect(70, 56, 161, 129)));
  showMain();
  c->PointerEnter(0);
  settle();
  TPopupForm *popup = c->Popup();
  ASSERT_NE(popup, nullptr);
  auto *memo = qobject_cast<TMemo *>(FindComponent(popup, "StatusMemo"));
  ASSERT_NE(memo, nullptr);
  TStatusBar *status = popup->PopupStatus;
  // The positions in this list are used as indexes below: 0 is the window frame, 1 the memo, 2 to
  // 4 the buttons and 5 the status bar. A new entry has to go at the end.
  auto layout = [&] {
    return QList<QRect>{popup->Surface()->frameGeometry(),   memo->BoundsRect(),
                        popup->PreviousButton->BoundsRect(), popup->NextButton->BoundsRect(),
                        popup->DoneButton->BoundsRect(),     status->BoundsRect()};
  };
  // Taken before any sentence is shown. All later comparisons refer to it, including the last one,
  // which expects exactly these rectangles again.
  const QList<QRect> atRest = layout();
  ASSERT_EQ(status->Height(), TPopupForm::StatusHeight);

  status->ShowStatus("300–303 is free on this computer");
  EXPECT_EQ(layout(), atRest) << "a sentence that fits on one line moves nothing";

  status->ShowStatus("290–293 is reserved by the firmware for a board device (pnp 00:07) on this computer");
  // The extra height the wrapped sentence takes. The memo must shrink and the buttons must rise by
  // this same number.
  const int grown = status->Height() - TPopupForm::StatusHeight;
  EXPECT_GT(grown, 0);
  EXPECT_EQ(status->Height(), status->TextHeight()) << "the whole sentence shows";
  EXPECT_EQ(popup->Surface()->frameGeometry(), atRest[0]) << "the window neither grows nor moves";
  EXPECT_EQ(status->BoundsRect().bottom(), atRest[5].bottom());
  // Only the bottom edge gives way; the top stays where it was, right below the panel.
  EXPECT_EQ(memo->BoundsRect(), atRest[1].adjusted(0, 0, 0, -grown));
  for (int i = 2; i <= 4; ++i)
    EXPECT_EQ(layout()[i], atRest[i].translated(0, -grown)) << "button " << i - 1;

  // Wider, the sentence needs fewer lines, and gives the room back.
  popup->Surface()->resize(popup->Surface()->width() + 200, popup->Surface()->height());
  // The bar must measure the sentence again for the new width, and that happens only once the
  // resize has been handled.
  settle();
  // One line may need less than the resting height, so the bar's height is the larger of the two.
  // The cast gives std::max two arguments of the same type.
  EXPECT_EQ(status->Height(), std::max(int(TPopupForm::StatusHeight), status->TextHeight()));
  EXPECT_LT(status->Height() - TPopupForm::StatusHeight, grown);
  EXPECT_EQ(memo->Top(), atRest[1].top());
  // QRect::bottom() is the last row inside the rectangle, so one more is the first row below it,
  // where the bar has to begin without a gap.
  EXPECT_EQ(popup->DoneButton->BoundsRect().bottom() + 1, status->Top());
  popup->Surface()->resize(popup->Surface()->width() - 200, popup->Surface()->height());
  settle();

  // Endless: the explanation keeps its least height; the bar still holds
  // every word of it for a screen reader.
  const QString endless = QStringLiteral("used by a very long list of drivers ").repeated(12);
  // Twelve times 36 characters, 432 in all, need more lines than the window can give. The memo
  // stops shrinking at its least height, and the bar then stays lower than its text.
  status->ShowStatus(endless);
  EXPECT_EQ(memo->Height(), TPopupForm::LeastMemoHeight);
  EXPECT_LT(status->Height(), status->TextHeight());
  EXPECT_EQ(status->SimpleText(), endless);
  EXPECT_EQ(popup->Surface()->frameGeometry(), atRest[0]);

  status->ShowStatus(QString());
  EXPECT_EQ(layout(), atRest) << "the sentence gone, everything is back where it was";
}

// The window opens at the panel's designed place, moved by as much as the board has moved from its
// own, so it keeps its position relative to the board.
TEST_F(Popups, OpensWhereThePanelWasDesignedShiftedWithTheBoard)
{
  TRadioPanel *basePanel = panel("BasePanel", QRect(70, 56, 161, 129));
  TBoardHighlight *c = circle("BaseHighlight", "&Base Address", basePanel);
  showMain();
  // The board centred itself on the window after its designed place; the
  // layout counts from the main window's outer corner.
  const QPoint moved = board->Surface()->pos() - QPoint(board->DesignLeft(), board->DesignTop());
  // Centring must not overwrite the designed place. If it did, the shift would come out as zero
  // and the test would prove nothing.
  ASSERT_EQ(board->DesignLeft(), 150);
  c->PointerEnter(0);
  settle();
  // If, say, the board went from (150, 66) to (170, 120), the shift is (20, 54), and the window
  // opens at (90, 110) from the main window's outer corner.
  const QPoint designed = main.Surface()->frameGeometry().topLeft() + QPoint(70, 56) + moved;
  EXPECT_EQ(c->Popup()->Surface()->frameGeometry().topLeft(), designed);
  // A window opened after the main window was moved follows it.
  c->Popup()->Surface()->close();
  // A second circle with equal panel bounds, because the first one's window already exists and
  // reopens where it was left.
  TBoardHighlight *later = circle("Later", "Later", panel("LaterPanel", QRect(70, 56, 161, 129)));
  main.Surface()->move(main.Surface()->pos() + QPoint(37, 23));
  settle();
  later->PointerEnter(0);
  settle();
  ASSERT_NE(later->Popup(), nullptr);
  EXPECT_EQ(later->Popup()->Surface()->frameGeometry().topLeft(), designed + QPoint(37, 23));
}

// With no panel to give a place or size, the window gets a fixed frame size and is placed by the
// board as it stands after centring.
TEST_F(Popups, WithoutAPanelTheWindowOpensBelowTheBoard)
{
  TBoardHighlight *c = circle("Lonely", "Lonely");
  showMain();
  c->PointerEnter(0);
  settle();
  TPopupForm *popup = c->Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Surface()->frameGeometry().size(), QSize(194, 141));
  const QPoint boardPlace = main.Surface()->frameGeometry().topLeft() + board->Surface()->pos();
  // Same left edge as the board; the top lies 38 pixels below the board's lower edge, which is 200
  // below its top.
  EXPECT_EQ(popup->Surface()->frameGeometry().topLeft(), QPoint(boardPlace.x(), boardPlace.y() + 200 + 38));
  auto *done = qobject_cast<TButton *>(FindComponent(popup, "DoneButton"));
  ASSERT_NE(done, nullptr);
  // No panel means no control of the user's to start with, so the focus is expected on Done.
  EXPECT_TRUE(done->Focused());
  auto *memo = qobject_cast<TControl *>(FindComponent(popup, "StatusMemo"));
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->Height(), 58);
}

// A panel of 100 by 20 with a memo of 10 asks for a client area of only 100 by 20 + 10 + 51 = 81.
// Both are below the least frame of 194 by 122, which therefore wins.
TEST_F(Popups, SmallWindowsGrowToTheLeastSizeAndKeepIt)
{
  TRadioPanel *tiny = panel("Tiny", QRect(20, 20, 100, 20));
  tiny->MemoHeight = 10;
  TBoardHighlight *c = circle("Tiny", "Tiny", tiny);
  showMain();
  c->PointerEnter(0);
  settle();
  TPopupForm *popup = c->Popup();
  EXPECT_EQ(popup->Surface()->frameGeometry().size(), QSize(194, 122));
  // The user cannot make it smaller than that (the minimum is kept on the
  // client area, inside the frame).
  EXPECT_EQ(popup->Surface()->minimumSize() + (popup->Surface()->frameGeometry().size() - popup->Surface()->size()), QSize(194, 122));
}

// Once per axis onto the screen: too far right or down moves back just
// enough; a negative left or top becomes 0; a window wider than the screen
// that starts on it ends with a negative left.
TEST_F(Popups, WindowsAreMovedOntoTheScreenOncePerAxis)
{
  const int sw = Screen::Width(), sh = Screen::Height();
  // What is expected on one axis: the edge at 0, the far edge exactly on the screen's edge, or the
  // place as computed.
  enum Rule { Zero, FarEdgeOnScreen, Unmoved };
  struct {
    QPoint designed;
    QSize size;
    Rule x, y;
  } cases[] = {
      {{-400, -300}, {250, 129}, Zero, Zero},
      {{5000, 10}, {250, 129}, FarEdgeOnScreen, Unmoved},
      {{10, 5000}, {250, 129}, Unmoved, FarEdgeOnScreen},
      {{-400, 10}, {sw + 100, 50}, Zero, Unmoved},
      {{10, 10}, {sw + 100, 50}, FarEdgeOnScreen, Unmoved},
  };
  showMain();
  // Can only be measured after showMain, as the board moves when the window is shown. It is added
  // to each designed place to get the one the window asks for.
  const QPoint shift = main.Surface()->frameGeometry().topLeft() + board->Surface()->pos() - QPoint(board->DesignLeft(), board->DesignTop());
  int n = 0;
  for (const auto &c : cases) {
    // Each case needs its own panel and circle under a new name and title, since an existing
    // window would be found again and reopened at its old place.
    TRadioPanel *p = panel(QStringLiteral("P%1").arg(n), QRect(c.designed, c.size));
    TBoardHighlight *h = circle(QStringLiteral("C%1").arg(n), QStringLiteral("Case %1").arg(n), p);
    ++n;
    h->PointerEnter(0);
    settle();
    const QRect frame = h->Popup()->Surface()->frameGeometry();
    const QPoint unmoved = c.designed + shift;
    // On a screen 800 wide a frame of 250 ends up at 550. For the window wider than the screen the
    // same rule gives a negative left. The one that starts left of the screen is set to 0 and
    // stays there, although its far edge is then off the screen, because an axis is corrected only
    // once.
    const int x = c.x == Zero ? 0 : c.x == FarEdgeOnScreen ? sw - frame.width() : unmoved.x();
    const int y = c.y == Zero ? 0 : c.y == FarEdgeOnScreen ? sh - frame.height() : unmoved.y();
    EXPECT_EQ(frame.topLeft(), QPoint(x, y)) << "case " << n;
    // Wider than the screen and starting on it: the far edge is kept on the
    // screen, so the near edge goes off it.
    if (c.size.width() > sw && c.designed.x() + shift.x() >= 0) {
      EXPECT_LT(frame.left(), 0) << "case " << n;
    }
    // Closed before the next case, so that no earlier window is left standing on the screen.
    h->Popup()->Surface()->close();
  }
}

// One shared panel links A and B into a group with a single window. Entering or leaving either
// circle acts on both, whichever of them holds the window.
TEST_F(Popups, LinkedCirclesShareOneWindowAndAnyMatchingFormBlocksANewOne)
{
  TRadioPanel *irq = panel("IRQPanel", QRect(6, 300, 235, 118));
  TBoardHighlight *a = circle("A", "&IRQ Level", irq);
  TBoardHighlight *b = circle("B", "&IRQ Level", irq, htSettings, QRect(100, 100, 30, 30));
  TBoardHighlight *blocked = circle("Blocked", "Taken");
  // An ordinary form, not a popup. Its caption and its Tag, the kind as a number, match what the
  // circle Taken would give its own window, and that is enough to keep the window from being made.
  TForm squatter;
  squatter.SetCaption("Taken");
  squatter.Tag = int(htSettings);
  showMain();

  // Entered first, B makes the group's window; A's relayed enter finds it.
  b->PointerEnter(0);
  settle();
  ASSERT_NE(b->Popup(), nullptr);
  // Only the circle that made the window holds it. A keeps a null pointer for the whole test, so
  // code that wants the group's window cannot ask just one circle.
  EXPECT_EQ(a->Popup(), nullptr);
  EXPECT_TRUE(b->Popup()->Surface()->isVisible());
  EXPECT_TRUE(a->Lit() && b->Lit());
  QCursor::setPos(outsideEverything());
  // The leave is reported to A, yet it must close B's window and put out the light on both
  // circles.
  a->PointerLeave(0);
  settle();
  EXPECT_FALSE(b->Popup()->Surface()->isVisible());
  EXPECT_FALSE(a->Lit() || b->Lit());
  // Later, A entered first: still no second window; B shows its own.
  a->PointerEnter(0);
  settle();
  EXPECT_EQ(a->Popup(), nullptr);
  EXPECT_TRUE(b->Popup()->Surface()->isVisible());
  EXPECT_EQ(popupCount(), 1);

  blocked->PointerEnter(0);
  settle();
  // The circle is left without a window, and the count is still 1, as the form in the way is not a
  // popup.
  EXPECT_EQ(blocked->Popup(), nullptr);
  EXPECT_EQ(popupCount(), 1);
}

// The message acts on the board's first circle as a click would: the window opens pinned and the
// circle's own click handler runs.
TEST_F(Popups, OpenFirstPopupOpensTheFirstCirclePinned)
{
  TRadioPanel *basePanel = panel("BasePanel", QRect(70, 56, 161, 129));
  TBoardHighlight *c = circle("BaseHighlight", "&Base Address", basePanel);
  int clicks = 0;
  c->OnClick = [&](QObject *) { ++clicks; };
  showMain();
  // Keeps the pointer off the circle, so that the window can only come from the message and not
  // from a visit.
  QCursor::setPos(outsideEverything());
  SendMessage(board, WM_OPENFIRSTPOPUP); // First not set yet: nothing
  EXPECT_EQ(c->Popup(), nullptr);
  board->SetFirst(c);
  SendMessage(board, WM_OPENFIRSTPOPUP);
  settle();
  ASSERT_NE(c->Popup(), nullptr);
  EXPECT_TRUE(c->Popup()->Surface()->isVisible());
  EXPECT_TRUE(c->Pinned());
  EXPECT_TRUE(c->Lit());
  // One and not two, as the message sent before SetFirst had no circle to click.
  EXPECT_EQ(clicks, 1);
}

// ---- the kind menus and Previous / Next -----------------------------------

TEST_F(Popups, KindMenusStandInOrderBeforeHelpWhateverOrderCirclesPaintIn)
{
  TBoardHighlight *opt = circle("Opt", "Features", nullptr, htOptions);
  TBoardHighlight *cal = circle("Cal", "Calibrate", nullptr, htCalibration);
  TBoardHighlight *set = circle("Set", "&Jumpers", nullptr, htSettings);
  TBoardHighlight *empty = circle("Empty", "", nullptr, htOptions);
  // Painted in an order unlike that of the menus, with no window shown. The first paint alone
  // creates a kind's menu and must put it in its place among those already there, ahead of Help.
  for (TBoardHighlight *c : {opt, empty, cal, set})
    c->Surface()->grab();
  EXPECT_EQ(captions(menu->Items()), QStringList({"&File", "&Settings", "&Calibration", "&Options", "&Help"}));
  EXPECT_EQ(captions(menu->Items()->Items(3)), QStringList({"Features"})); // the empty title makes no entry
  // The names of the menus follow the rule for the entries: the caption without its ampersand,
  // then a number.
  EXPECT_EQ(menu->Items()->Items(1)->objectName(), "Settings1");
  EXPECT_EQ(menu->Items()->Items(2)->objectName(), "Calibration1");
  EXPECT_EQ(menu->Items()->Items(1)->Items(0)->objectName(), "Jumpers1");
  EXPECT_EQ(set->LinkedMenu(), menu);
}

// Goes through all six orders in which three circles of different kinds can be painted. Each round
// builds a new form, because a menu once made would stay for the next one.
TEST(KindMenus, OrderIsTheSameForEveryPaintOrder)
{
  // Must start in ascending order, as next_permutation returns false after the last permutation in
  // sorted order and would skip those that come before the start.
  std::vector<int> order = {0, 1, 2};
  do {
    TForm form;
    auto *menu = new TMainMenu(&form);
    menuItem(&form, menu->Items(), "File1", "&File");
    menuItem(&form, menu->Items(), "Help1", "&Help");
    auto *board = new TBoardImage(&form);
    board->SetParent(&form);
    board->SetMenu(menu);
    // The circles are made in this order each time; the permutation changes only the order in
    // which they are painted.
    const THighlightType types[] = {htOptions, htCalibration, htSettings};
    TBoardHighlight *circles[3];
    for (int i = 0; i < 3; ++i) {
      circles[i] = new TBoardHighlight(board);
      circles[i]->SetParent(board);
      circles[i]->SetHighlightType(types[i]);
      circles[i]->SetTitle(QStringLiteral("Circle %1").arg(i));
    }
    for (int i : order)
      circles[i]->Surface()->grab();
    EXPECT_EQ(captions(menu->Items()), QStringList({"&File", "&Settings", "&Calibration", "&Options", "&Help"}))
        << order[0] << order[1] << order[2];
  } while (std::next_permutation(order.begin(), order.end()));
}

// Names are compared without regard to case and must be free within the whole form, not just
// within the menu. Both components made first take a number 1 that the menus would otherwise use.
TEST_F(Popups, NamesTakeTheSmallestFreeNumberWhateverTheCase)
{
  (new TComponent(&main))->SetName("SETTINGS1");
  (new TComponent(&main))->SetName("baseaddress1");
  // Both titles come down to the letters BaseAddress. With number 1 taken by the component, the
  // first to be painted gets 2 and the second gets 3.
  TBoardHighlight *a = circle("A", "&Base Address");
  TBoardHighlight *b = circle("B", "Base-Address");
  TBoardHighlight *digits = circle("D", "1 + 2");
  for (TBoardHighlight *c : {a, b, digits})
    c->Surface()->grab();
  TMenuItem *settings = menu->Items()->Items(1);
  EXPECT_EQ(settings->objectName(), "Settings2");
  EXPECT_EQ(settings->Items(0)->objectName(), "BaseAddress2");
  EXPECT_EQ(settings->Items(1)->objectName(), "BaseAddress3");
  // Settings1 is taken by the component and Settings2 by the menu itself, so this entry gets 3.
  EXPECT_EQ(settings->Items(2)->objectName(), "Settings3"); // no letter in the title: the kind's name
}

// One entry stands for the whole group. It works as a switch: a click opens the window pinned, and
// a click on the checked entry closes it again.
TEST_F(Popups, LinkedCirclesShareOneEntryThatOpensTheirWindow)
{
  TRadioPanel *irq = panel("IRQPanel", QRect(6, 300, 235, 118));
  TBoardHighlight *a = circle("A", "&IRQ Level", irq);
  TBoardHighlight *b = circle("B", "&IRQ Level", irq, htSettings, QRect(100, 100, 30, 30));
  showMain();
  TMenuItem *settings = menu->Items()->Items(1);
  ASSERT_EQ(captions(settings), QStringList({"&IRQ Level"}));
  TMenuItem *entry = settings->Items(0);
  entry->Click();
  settle();
  // The entry opens the window through A, which was made and painted before B.
  ASSERT_NE(a->Popup(), nullptr);
  EXPECT_TRUE(a->Popup()->Surface()->isVisible());
  EXPECT_TRUE(a->Pinned());
  EXPECT_TRUE(entry->Checked());
  // The checked entry closes the window, from whichever circle it belongs to.
  entry->Click();
  settle();
  EXPECT_FALSE(a->Popup()->Surface()->isVisible());
  EXPECT_FALSE(entry->Checked());
  EXPECT_FALSE(a->Lit() || b->Lit());
  entry->Click();
  settle();
  EXPECT_TRUE(a->Popup()->Surface()->isVisible());
  EXPECT_TRUE(entry->Checked());
}

// The entries stand in the order of painting: One, Two, Three. The buttons follow that order,
// close the present window and open the neighbour's pinned.
TEST_F(Popups, PreviousAndNextStepThroughTheKindWithWrapAround)
{
  TBoardHighlight *first = circle("First", "One", panel("P1", QRect(10, 10, 150, 60)));
  TBoardHighlight *second =
      circle("Second", "Two", panel("P2", QRect(10, 10, 150, 60)), htSettings, QRect(60, 10, 30, 30));
  TBoardHighlight *third =
      circle("Third", "Three", panel("P3", QRect(10, 10, 150, 60)), htSettings, QRect(110, 10, 30, 30));
  showMain();
  // Clicks a button in the circle's own window, so that circle must have been opened before.
  auto press = [](TBoardHighlight *c, const char *button) {
    static_cast<TButton *>(FindComponent(c->Popup(), button))->Click();
    settle();
  };
  // A circle that has not been opened yet has no window, so the pointer is tested before its
  // visibility is asked for.
  auto openOnly = [&](TBoardHighlight *expected) {
    for (TBoardHighlight *c : {first, second, third}) {
      const bool open = c->Popup() && c->Popup()->Surface()->isVisible();
      EXPECT_EQ(open, c == expected) << c->objectName().toStdString();
    }
    EXPECT_TRUE(expected->Pinned());
  };
  first->MenuItemClick(first);
  settle();
  // Back from One, the first entry, leads round to Three, the last; Next from Three leads to One
  // again.
  press(first, "PreviousButton");
  openOnly(third);
  press(third, "NextButton");
  openOnly(first);
  press(first, "NextButton");
  openOnly(second);
  press(second, "PreviousButton");
  openOnly(first);
}

// A top-level menu of the kind's caption put in front by hand does not hide
// the circles' own entries: the check mark and Previous/Next find them in the
// later menu.
TEST_F(Popups, KindMenusAreSearchedPastAnEarlierOneOfTheSameCaption)
{
  TBoardHighlight *first = circle("First", "One", panel("P1", QRect(10, 10, 150, 60)));
  TBoardHighlight *second =
      circle("Second", "Two", panel("P2", QRect(10, 10, 150, 60)), htSettings, QRect(60, 10, 30, 30));
  showMain();
  auto *byHand = new TMenuItem(&main);
  byHand->setObjectName("HandMade");
  byHand->SetCaption("&Settings");
  menuItem(&main, byHand, "Other1", "Something else");
  menu->Items()->Insert(0, byHand);
  // Inserting at 0 moves the others along: the hand-made menu is at 0, File at 1 and the circles'
  // own Settings menu at 2.
  TMenuItem *ownMenu = menu->Items()->Items(2);
  ASSERT_EQ(ownMenu->Caption(), "&Settings");
  ASSERT_EQ(captions(ownMenu), QStringList({"One", "Two"}));

  first->MenuItemClick(first);
  settle();
  EXPECT_TRUE(ownMenu->Items(0)->Checked()) << "the pinned circle's entry has no check mark";
  static_cast<TButton *>(FindComponent(first->Popup(), "NextButton"))->Click();
  settle();
  EXPECT_FALSE(first->Popup()->Surface()->isVisible());
  ASSERT_NE(second->Popup(), nullptr) << "Next opened nothing";
  EXPECT_TRUE(second->Popup()->Surface()->isVisible());
  EXPECT_TRUE(ownMenu->Items(1)->Checked());
  // Stepping on must also clear the mark of the entry just left, as its window is now hidden.
  EXPECT_FALSE(ownMenu->Items(0)->Checked());
}

// This circle sits on a plain control that has no menu, so it has no entry from which a neighbour
// could be found. The buttons must then do nothing rather than close the window.
TEST_F(Popups, PreviousAndNextWithoutAMenuEntryLeaveTheWindowOpen)
{
  toolkit::TWinControl plain;
  plain.Surface()->resize(300, 300);
  auto *c = new TBoardHighlight(&plain);
  c->SetParent(&plain);
  c->SetTitle("Off the board");
  plain.Surface()->show();
  // The first paint, where a circle on a board would enter the menu. Here it has to get by without
  // one.
  c->Surface()->grab();
  c->PointerEnter(0);
  settle();
  ASSERT_NE(c->Popup(), nullptr);
  EXPECT_EQ(c->LinkedMenu(), nullptr);
  static_cast<TButton *>(FindComponent(c->Popup(), "NextButton"))->Click();
  static_cast<TButton *>(FindComponent(c->Popup(), "PreviousButton"))->Click();
  settle();
  EXPECT_TRUE(c->Popup()->Surface()->isVisible());
}

// With one entry both neighbours are the circle itself, so Next comes back to the same window.
TEST_F(Popups, ASingleEntryReopensItsOwnWindowPinnedInPlace)
{
  TBoardHighlight *only = circle("Only", "Only", panel("P", QRect(40, 40, 160, 80)));
  showMain();
  only->PointerEnter(0);
  settle();
  const QRect place = only->Popup()->Surface()->frameGeometry();
  static_cast<TButton *>(FindComponent(only->Popup(), "NextButton"))->Click();
  settle();
  EXPECT_TRUE(only->Popup()->Surface()->isVisible());
  // The visit by pointer had left the window unpinned; coming back through the menu's entry pins
  // it.
  EXPECT_TRUE(only->Pinned());
  // Compares the outer frame, so closing and reopening must not let the window creep by the width
  // of its border.
  EXPECT_EQ(only->Popup()->Surface()->frameGeometry(), place);
}
