// The highlight circles as screen readers meet them: push buttons named by
// their plain titles, checked while their window is pinned, whose press
// opens and pins the window as the circle's menu entry does.

#include "AccessibleEvents.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TPopupForm.h"
#include "SetupCtrls/TRadioPanel.h"
#include "TestSupport.h"
#include "toolkit/forms/MainMenu.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

// A main window with a menu bar, a board with two linked circles and one
// more, each group with its option panel.
class CircleReader : public testing::Test {
protected:
  void SetUp() override
  {
    menu = new TMainMenu(&main);
    main.SetMenu(menu);
    board = new TBoardImage;
    board->SetParent(&main);
    board->SetAutoSize(false);
    board->SetBounds(150, 66, 300, 200);
    board->SetMenu(menu);
    main.SetBounds(0, 0, 640, 480);
    irq = circle("&IRQ Level", panel(QRect(6, 300, 200, 100)), QRect(10, 10, 40, 30));
    irqToo = circle("&IRQ Level", irq->RadioPanel(), QRect(100, 100, 30, 30));
    base = circle("&Base Address", panel(QRect(70, 56, 160, 120)), QRect(60, 10, 40, 30));
    main.Show();
    main.Surface()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.Surface()));
    for (TControl *child : board->ControlList())
      child->Surface()->grab(); // the first paint makes the menu entries
  }

  TRadioPanel *panel(QRect bounds)
  {
    auto *p = new TRadioPanel;
    p->SetParent(&main);
    p->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    p->SetLines({"Explanation"});
    return p;
  }

  TBoardHighlight *circle(const QString &title, TRadioPanel *radioPanel, QRect bounds)
  {
    auto *c = new TBoardHighlight(board);
    c->SetParent(board);
    c->SetTitle(title);
    c->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    c->SetRadioPanel(radioPanel);
    return c;
  }

  static QAccessibleInterface *reader(TControl *control)
  {
    return QAccessible::queryAccessibleInterface(control->Surface());
  }

  static void press(TControl *circle)
  {
    reader(circle)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
  }

  static bool checked(TControl *circle) { return reader(circle)->state().checked; }

  TForm main;
  TMainMenu *menu = nullptr;
  TBoardImage *board = nullptr;
  TBoardHighlight *irq = nullptr, *irqToo = nullptr, *base = nullptr;
};

} // namespace

TEST_F(CircleReader, CirclesArePushButtonsNamedByTheirPlainTitles)
{
  for (TBoardHighlight *c : {irq, irqToo, base}) {
    QAccessibleInterface *accessible = reader(c);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), c->PlainTitle());
    EXPECT_TRUE(accessible->state().checkable);
    EXPECT_FALSE(accessible->state().checked);
    EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  }
  EXPECT_EQ(reader(base)->text(QAccessible::Name), "Base Address");
}

// Pressed, the group's window opens pinned and every circle of the group
// reads checked, with an event each; the window closed, they read unchecked
// again, and a press opens it anew.
TEST_F(CircleReader, PressPinsTheGroupsWindowAndTheCirclesReadCheckedWhileItIsPinned)
{
  testsupport::AccessibleEvents events;
  for (TBoardHighlight *c : {irq, irqToo, base})
    ASSERT_NE(reader(c), nullptr);

  press(irqToo);
  TPopupForm *window = irq->Popup() ? irq->Popup() : irqToo->Popup();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->Caption(), "IRQ Level");
  EXPECT_TRUE(menu->Items()->Items(0)->Items(0)->Checked()) << "the menu entry is checked as for its own click";
  EXPECT_TRUE(checked(irq) && checked(irqToo));
  EXPECT_FALSE(checked(base));
  EXPECT_EQ(events.CheckedChanges(irq), 1);
  EXPECT_EQ(events.CheckedChanges(irqToo), 1);
  EXPECT_EQ(events.CheckedChanges(base), 0);

  press(irq); // already pinned: stays so, nothing to tell
  EXPECT_TRUE(window->Visible());
  EXPECT_TRUE(checked(irq));
  EXPECT_EQ(events.CheckedChanges(irq), 1);

  window->Close();
  QApplication::processEvents();
  EXPECT_FALSE(window->Visible());
  EXPECT_FALSE(checked(irq) || checked(irqToo));
  EXPECT_EQ(events.CheckedChanges(irq), 2);
  EXPECT_EQ(events.CheckedChanges(irqToo), 2);

  press(irq);
  EXPECT_TRUE(window->Visible());
  EXPECT_TRUE(checked(irq));
}
