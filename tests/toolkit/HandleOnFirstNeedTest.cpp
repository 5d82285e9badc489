/*
 * Checks that controls read into a window hold their own state until a native widget is needed,
 * and that the widget then takes the state over without raising events. Before each test the
 * fixture reads one description into a form and leaves it unshown, so the first two tests start
 * without handles and force them through Handle(). The last test shows the window instead and
 * walks the tab order with the keyboard, waiting at each stage that depends on the event loop.
 */
#include "TestSupport.h"
#include "toolkit/controls/Control.h"
#include "toolkit/forms/Form.h"
#include "toolkit/stdctrls/CheckBox.h"
#include "toolkit/stdctrls/ComboBox.h"
#include "toolkit/stdctrls/Edit.h"
#include "toolkit/stdctrls/Label.h"
#include "toolkit/streaming/FormReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

// Edit and combo boxes in a window as read: the tab order differs from the
// order of making; one box, a label and a check box are hidden.
class HandleOnFirstNeed : public testing::Test {
protected:
  void SetUp() override
  {
    // Tab order runs Address, OK, Later, Levels. The order of declaration (Later, OK, Address,
    // Levels) and the order down the window (Address, Levels, Later, OK) both differ from it, so
    // neither can pass for it by chance.
    FormReader::Read(&form, "object Form1: TForm\n"
                            "  Width = 300\n"
                            "  Height = 200\n"
                            "  object Later: TEdit\n"
                            "    Top = 60\n"
                            "    TabOrder = 2\n"
                            "  end\n"
                            "  object OK: TButton\n"
                            "    Top = 90\n"
                            "    TabOrder = 1\n"
                            "  end\n"
                            "  object Address: TEdit\n"
                            "    TabOrder = 0\n"
                            "    Text = '200'\n"
                            "  end\n"
                            "  object Levels: TComboBox\n"
                            "    Top = 30\n"
                            "    TabOrder = 3\n"
                            "    Items = (\n"
                            "      'None'\n"
                            "      'IRQ5')\n"
                            "  end\n"
                            "  object Hidden: TEdit\n"
                            "    Top = 120\n"
                            "    TabOrder = 4\n"
                            "    Visible = False\n"
                            "  end\n"
                            "  object Note: TLabel\n"
                            "    Top = 145\n"
                            "    Alignment = taRightJustify\n"
                            "    Caption = 'Filter'\n"
                            "    Visible = False\n"
                            "  end\n"
                            "  object Filter: TCheckBox\n"
                            "    Top = 160\n"
                            "    TabOrder = 5\n"
                            "    Caption = 'Filter &0'\n"
                            "    Checked = True\n"
                            "    Visible = False\n"
                            "  end\n"
                            "end\n");
  }
  // Gives null when no child has both this name and this type.
  template <typename T> T *control(const char *name) { return form.findChild<T *>(name); }

  TForm form;
};

} // namespace

// Until its handle is made a box keeps what it is given, and tells of a
// change of text as the box would; the handle, once made, holds it all.
TEST_F(HandleOnFirstNeed, BoxesKeepWhatTheyAreGivenUntilTheHandleIsMade)
{
  auto *address = control<TEdit>("Address");
  auto *levels = control<TComboBox>("Levels");
  ASSERT_TRUE(address && levels);
  EXPECT_FALSE(address->HandleAllocated());
  EXPECT_FALSE(levels->HandleAllocated());
  EXPECT_EQ(address->Text(), "200");
  EXPECT_EQ(levels->Items(), QStringList({"None", "IRQ5"}));
  EXPECT_EQ(levels->ItemIndex(), -1);

  int changes = 0;
  address->OnChange = [&changes](QObject *) { ++changes; };
  // The text read was '200', so the first call is a change; the second gives the same text and
  // must not count.
  address->SetText("2E0");
  address->SetText("2E0");
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(address->HandleAllocated());

  auto *line = qobject_cast<QLineEdit *>(address->Handle());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), "2E0");
  EXPECT_EQ(changes, 1) << "making the handle is no change";
  // With the widget in place a change must still count once, not once for the control and again
  // for the widget: 1 becomes 2.
  address->SetText("300");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(address->Text(), "300");

  auto *box = qobject_cast<QComboBox *>(levels->Handle());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->count(), 2);
  EXPECT_EQ(box->itemText(1), "IRQ5");
  // A QComboBox selects its first item by itself when an empty box is filled, so -1 shows that the
  // control's own index was carried over.
  EXPECT_EQ(box->currentIndex(), -1);
  EXPECT_EQ(levels->Text(), "");
}

// A label and a check box keep their caption, alignment and state until
// their handles are made; making one is no click, a click on it is.
TEST_F(HandleOnFirstNeed, LabelsAndCheckBoxesKeepWhatTheyAreGiven)
{
  auto *note = control<TLabel>("Note");
  auto *filter = control<TCheckBox>("Filter");
  ASSERT_TRUE(note && filter);
  EXPECT_FALSE(note->HandleAllocated());
  EXPECT_FALSE(filter->HandleAllocated());
  EXPECT_EQ(note->Caption(), "Filter");
  EXPECT_EQ(note->Alignment(), taRightJustify);
  EXPECT_TRUE(filter->Checked());

  int clicks = 0;
  filter->OnClick = [&clicks](QObject *) { ++clicks; };
  filter->SetCaption("Filter &1");
  note->SetCaption("Filters");
  EXPECT_FALSE(filter->HandleAllocated());

  auto *text = qobject_cast<QLabel *>(note->Handle());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "Filters");
  // A QLabel starts out left aligned and vertically centred, so both flags must have been set on
  // it.
  EXPECT_EQ(text->alignment(), Qt::AlignRight | Qt::AlignTop);
  // The Qt default, AutoText, would render a caption that looks like markup.
  EXPECT_EQ(text->textFormat(), Qt::PlainText);

  auto *box = qobject_cast<QCheckBox *>(filter->Handle());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "Filter &1");
  EXPECT_TRUE(box->isChecked());
  // Handing over Checked = True changes the state of a new, unchecked QCheckBox, and that change
  // must not reach OnClick.
  EXPECT_EQ(clicks, 0) << "making the handle is no click";
  box->click();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(filter->Checked());
  // A state set from code moves the check mark but is no click, so the count stays at 1.
  filter->SetChecked(true);
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(clicks, 1);
}

// Shown, the boxes make their handles, which take their places in the tab
// order; hidden ones make theirs right after the window's first activation.
TEST_F(HandleOnFirstNeed, HandlesMadeLaterTakeTheirPlaceInTheTabOrder)
{
  form.Show();
  form.Surface()->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([this] { return form.Surface()->isActiveWindow(); }));
  auto *hidden = control<TEdit>("Hidden");
  // An active window is not enough: the hidden controls get their handles from the event loop
  // after activation, so this has to wait too.
  ASSERT_TRUE(QTest::qWaitFor([hidden] { return hidden->HandleAllocated(); }));
  EXPECT_TRUE(control<TLabel>("Note")->HandleAllocated());
  EXPECT_TRUE(control<TCheckBox>("Filter")->HandleAllocated());

  control<TEdit>("Address")->SetFocus();
  ASSERT_TRUE(QTest::qWaitFor([] { return testsupport::FocusedControlName() == "Address"; }));
  QStringList visited{testsupport::FocusedControlName()};
  // Four Tabs pass the three other visible controls and wrap to Address. Hidden and Filter, with
  // tab orders 4 and 5, must be skipped although their handles exist by now. The focus widget is
  // looked up afresh for each key, since the last Tab moved it.
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << testsupport::FocusedControlName();
  }
  EXPECT_EQ(visited.join(", ").toStdString(), "Address, OK, Later, Levels, Address");
}
