// Controls as screen readers meet them: the role a control names, its name,
// description and checked state read afresh at every query, its press
// action, and the events that tell a reader of a change.

#include "AccessibleEvents.h"
#include "TestSupport.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/controls/GraphicControl.h"
#include "toolkit/forms/Form.h"
#include "toolkit/stdctrls/CheckBox.h"
#include "toolkit/stdctrls/ComboBox.h"
#include "toolkit/stdctrls/Edit.h"
#include "toolkit/streaming/FormReader.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace toolkit;

namespace {

// A control that says whatever the test sets.
class TSpokenControl : public TGraphicControl {
public:
  using TGraphicControl::TGraphicControl;
  TAccessibleRole AccessibleRole() const override { return role; }
  QString AccessibleDescription() const override { return description; }
  std::optional<bool> AccessibleChecked() const override { return checked; }
  void AccessiblePress() override { ++presses; }

  TAccessibleRole role = arImage;
  QString description;
  std::optional<bool> checked;
  int presses = 0;
};

struct RoleCase {
  const char *name;
  TAccessibleRole role;
  QAccessible::Role qtRole;
  bool pressAction;
  bool imageInterface;
};

class ControlRole : public testing::TestWithParam<RoleCase> {};

} // namespace

TEST_P(ControlRole, ReachesReadersWithItsRoleAndItsRolesInterfaces)
{
  const RoleCase &c = GetParam();
  toolkit::TWinControl parent;
  auto *control = new TSpokenControl(&parent);
  control->SetParent(&parent);
  control->role = c.role;
  control->description = "three levers";
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control->Surface());
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), c.qtRole);
  QAccessibleActionInterface *actions = accessible->actionInterface();
  EXPECT_EQ(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()), c.pressAction);
  auto *image = static_cast<QAccessibleImageInterface *>(accessible->interface_cast(QAccessible::ImageInterface));
  ASSERT_EQ(image != nullptr, c.imageInterface);
  if (image) {
    EXPECT_EQ(image->imageDescription(), "three levers");
  }
}

INSTANTIATE_TEST_SUITE_P(Roles, ControlRole,
                         testing::Values(RoleCase{"push button", arPushButton, QAccessible::Button, true, false},
                                         RoleCase{"image", arImage, QAccessible::Graphic, false, true},
                                         // Left to Qt: a plain container.
                                         RoleCase{"default", arDefault, QAccessible::Client, false, false}),
                         [](const auto &info) { return testsupport::CaseName(info.param.name); });

TEST(ControlAccessible, NameDescriptionAndCheckedStateAreTheControlsOfTheMoment)
{
  toolkit::TWinControl parent;
  auto *control = new TSpokenControl(&parent);
  control->SetParent(&parent);
  control->role = arPushButton;
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control->Surface());
  ASSERT_NE(accessible, nullptr);
  EXPECT_FALSE(accessible->state().checkable);

  control->SetAccessibleName("Base Address");
  control->description = "opens the address window";
  control->checked = true;
  EXPECT_EQ(accessible->text(QAccessible::Name), "Base Address");
  EXPECT_EQ(accessible->text(QAccessible::Description), "opens the address window");
  EXPECT_TRUE(accessible->state().checkable);
  EXPECT_TRUE(accessible->state().checked);

  control->checked = false;
  EXPECT_TRUE(accessible->state().checkable);
  EXPECT_FALSE(accessible->state().checked);
}

TEST(ControlAccessible, PressRunsTheControlsPressOnlyForAPushButton)
{
  toolkit::TWinControl parent;
  auto *button = new TSpokenControl(&parent);
  button->SetParent(&parent);
  button->role = arPushButton;
  QAccessible::queryAccessibleInterface(button->Surface())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(button->presses, 1);

  auto *image = new TSpokenControl(&parent);
  image->SetParent(&parent);
  QAccessible::queryAccessibleInterface(image->Surface())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(image->presses, 0);
}

// A reader hears of each change once; a call with nothing changed, or about
// a control no reader has asked about, tells nothing.
TEST(ControlAccessible, ChangesAreAnnouncedOnceAndOnlyToAReaderThatMetTheControl)
{
  testsupport::AccessibleEvents events;
  toolkit::TWinControl parent;
  auto *control = new TSpokenControl(&parent);
  control->SetParent(&parent);
  control->description = "all off";
  control->AccessibleChanged();
  control->description = "F2 on";
  control->AccessibleChanged();
  EXPECT_EQ(events.Count(control, QAccessible::DescriptionChanged), 0) << "no reader has met the control yet";

  ASSERT_NE(QAccessible::queryAccessibleInterface(control->Surface()), nullptr);
  control->AccessibleChanged();
  EXPECT_EQ(events.Count(control, QAccessible::DescriptionChanged), 0) << "the reader met it as it is";

  control->description = "F3 on";
  control->AccessibleChanged();
  control->AccessibleChanged();
  EXPECT_EQ(events.Count(control, QAccessible::DescriptionChanged), 1);

  control->checked = false;
  control->AccessibleChanged();
  control->checked = true;
  control->AccessibleChanged();
  EXPECT_EQ(events.CheckedChanges(control), 2) << "checkable, then checked";

  control->SetAccessibleName("Filter switch");
  control->SetAccessibleName("Filter switch");
  EXPECT_EQ(events.Count(control, QAccessible::NameChanged), 1);
  EXPECT_EQ(events.Count(control, QAccessible::DescriptionChanged), 1);
}

// Announcing for a control made where a destroyed one stood must not reach
// the destroyed one's interface.
TEST(ControlAccessible, AnInterfaceGoesWithItsControl)
{
  testsupport::AccessibleEvents events;
  for (int i = 0; i < 20; ++i) {
    auto control = std::make_unique<TSpokenControl>();
    ASSERT_NE(QAccessible::queryAccessibleInterface(control->Surface()), nullptr);
    control.reset();
    TSpokenControl successor;
    successor.description = "changed";
    successor.AccessibleChanged();
    EXPECT_EQ(events.Count(&successor, QAccessible::DescriptionChanged), 0);
  }
}

// An edit or combo box is a container around Qt's own box: the name from
// the window description goes to the box the reader meets.
TEST(ControlAccessible, WindowedControlsNameTheBoxTheReaderMeets)
{
  TForm root;
  FormReader::Read(&root, "object Root: TForm\n"
                          "  object BaseEdit: TEdit\n"
                          "    AccessibleName = 'Base address (hexadecimal)'\n"
                          "  end\n"
                          "  object IRQBox: TComboBox\n"
                          "    AccessibleName = 'IRQ level'\n"
                          "  end\n"
                          "end\n");
  auto *edit = root.findChild<TEdit *>("BaseEdit");
  auto *box = root.findChild<TComboBox *>("IRQBox");
  ASSERT_TRUE(edit && box);
  QAccessibleInterface *text = QAccessible::queryAccessibleInterface(edit->Handle());
  QAccessibleInterface *combo = QAccessible::queryAccessibleInterface(box->Handle());
  ASSERT_TRUE(text && combo);
  EXPECT_EQ(text->role(), QAccessible::EditableText);
  EXPECT_EQ(text->text(QAccessible::Name), "Base address (hexadecimal)");
  EXPECT_EQ(combo->role(), QAccessible::ComboBox);
  EXPECT_EQ(combo->text(QAccessible::Name), "IRQ level");

  // Qt's own combo box would take its current text for its name.
  box->SetItems({"None", "IRQ5"});
  box->SetItemIndex(1);
  EXPECT_EQ(combo->text(QAccessible::Name), "IRQ level");
  EXPECT_EQ(combo->text(QAccessible::Value), "IRQ5");
  ASSERT_EQ(combo->childCount(), 2) << "the list and the edit field";
  EXPECT_EQ(combo->child(0)->object(), box->Surface()->findChild<QAbstractItemView *>());
  EXPECT_EQ(combo->indexOfChild(combo->child(1)), 1);
}

// A screen reader ticks a box with its toggle action, which tells of no
// click: the box's owner must hear of it all the same, once, as of a click.
TEST(ControlAccessible, AReadersToggleOfACheckBoxIsTheUsersClick)
{
  toolkit::TWinControl parent;
  auto *box = new TCheckBox(&parent);
  box->SetParent(&parent);
  int clicks = 0;
  box->OnClick = [&clicks](QObject *) { ++clicks; };
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box->Handle());
  ASSERT_NE(accessible, nullptr);
  accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(clicks, 1);

  box->SetChecked(false);
  EXPECT_EQ(clicks, 1) << "a write in code is no click";
  box->Click();
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(clicks, 2);
}

// An edit box's text as a reader asks for it: one run of attributes over
// the whole text (a reader joins the runs into what it speaks, and Qt's own
// interface made "200" into "20"), and the items around every offset, the
// end of the text included (where Qt's own interface never returned).
TEST(ControlAccessible, AnEditBoxTellsItsTextWholeAndEveryItemAroundAnOffset)
{
  toolkit::TWinControl parent;
  auto *edit = new TEdit(&parent);
  edit->SetParent(&parent);
  edit->SetText("200 is free.");
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit->Handle());
  ASSERT_NE(accessible, nullptr);
  QAccessibleTextInterface *text = accessible->textInterface();
  ASSERT_NE(text, nullptr);
  const int length = text->characterCount();
  ASSERT_EQ(length, 12);
  for (int offset : {0, 2, length - 1, length}) {
    int start = -1, end = -1;
    text->attributes(offset, &start, &end);
    EXPECT_EQ(QPair(start, end), QPair(0, length)) << "at " << offset;
  }

  struct Item {
    const char *asked;
    int offset;
    QAccessible::TextBoundaryType boundary;
    QString said;
    int start, end;
  };
  const Item items[] = {
      {"at", 0, QAccessible::WordBoundary, "200", 0, 3},
      {"at", 5, QAccessible::WordBoundary, "is", 4, 6},
      {"at", length, QAccessible::WordBoundary, "", length, length},
      {"at", length, QAccessible::SentenceBoundary, "", length, length},
      {"at", length, QAccessible::CharBoundary, "", length, length},
      {"at", length, QAccessible::LineBoundary, "200 is free.", 0, length},
      {"at", -1, QAccessible::WordBoundary, "", length, length},
      {"before", length, QAccessible::WordBoundary, ".", 11, 12},
      {"before", 0, QAccessible::WordBoundary, "", -1, -1},
      {"before", length, QAccessible::SentenceBoundary, "200 is free.", 0, length},
      {"after", 0, QAccessible::WordBoundary, " ", 3, 4},
      {"after", length, QAccessible::WordBoundary, "", -1, -1},
      {"after", length - 1, QAccessible::CharBoundary, "", -1, -1},
      {"at", length + 1, QAccessible::WordBoundary, "", -1, -1},
  };
  for (const Item &item : items) {
    int start = -2, end = -2;
    const QString said = item.asked == QString("at")       ? text->textAtOffset(item.offset, item.boundary, &start, &end)
                         : item.asked == QString("before") ? text->textBeforeOffset(item.offset, item.boundary, &start, &end)
                                                           : text->textAfterOffset(item.offset, item.boundary, &start, &end);
    EXPECT_EQ(said, item.said) << item.asked << " " << item.offset << " by " << item.boundary;
    EXPECT_EQ(QPair(start, end), QPair(item.start, item.end)) << item.asked << " " << item.offset << " by " << item.boundary;
  }

  // A reader's edit goes where it says; a box that takes no typing takes none.
  accessible->editableTextInterface()->replaceText(0, 3, "300");
  EXPECT_EQ(edit->Text(), "300 is free.");
  edit->SetReadOnly(true);
  accessible->editableTextInterface()->insertText(0, "1");
  EXPECT_EQ(edit->Text(), "300 is free.");
  EXPECT_TRUE(accessible->state().readOnly);
}
