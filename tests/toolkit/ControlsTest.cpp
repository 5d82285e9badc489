#include "TestSupport.h"
#include "toolkit/controls/Anchoring.h"
#include "toolkit/controls/Control.h"
#include "toolkit/controls/CustomPanel.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/forms/Form.h"
#include "toolkit/graphics/Font.h"
#include "toolkit/stdctrls/Button.h"
#include "toolkit/stdctrls/ComboBox.h"
#include "toolkit/stdctrls/Label.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTest>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

struct AnchorCase {
  const char *name;
  TAnchors anchors;
  QRect placed;   // in a 200 x 100 parent
  QRect expected; // once the parent has reached 240 x 130
};

void PrintTo(const AnchorCase &c, std::ostream *out)
{
  *out << c.name;
}

class Anchored : public testing::TestWithParam<AnchorCase> {};

} // namespace

// However the parent gets to its new size, in one step or pixel by pixel, a
// child ends where its anchors put it: nothing is lost to rounding on the way.
TEST_P(Anchored, EndWhereTheAnchorsPutThemAfterAnySequenceOfSizes)
{
  const AnchorCase &c = GetParam();
  for (const int step : {40, 1, 3}) {
    toolkit::TWinControl parent;
    parent.Surface()->resize(200, 100);
    auto *child = new TControl(&parent);
    child->SetParent(&parent);
    child->Surface()->setGeometry(c.placed);
    child->SetAnchors(c.anchors);
    parent.Surface()->show();
    QApplication::processEvents();
    for (int w = 200, h = 100; w < 240 || h < 130;) {
      w = std::min(240, w + step);
      h = std::min(130, h + step);
      parent.Surface()->resize(w, h);
    }
    EXPECT_EQ(child->Surface()->geometry(), c.expected) << "in steps of " << step;
    parent.Surface()->resize(200, 100);
    EXPECT_EQ(child->Surface()->geometry(), c.placed) << "back to the first size, steps of " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, Anchored,
    testing::Values(AnchorCase{"LeftTop", akLeft | akTop, {10, 10, 58, 25}, {10, 10, 58, 25}},
                    AnchorCase{"BottomOnlyStaysCentred", TAnchors(akBottom), {71, 56, 58, 25}, {91, 86, 58, 25}},
                    AnchorCase{"RightBottom", akRight | akBottom, {136, 56, 58, 25}, {176, 86, 58, 25}},
                    AnchorCase{
                        "AllEdgesStretch", akLeft | akTop | akRight | akBottom, {6, 6, 188, 40}, {6, 6, 228, 70}},
                    AnchorCase{"NoneKeepsItsCentre", TAnchors(), {71, 25, 58, 50}, {91, 40, 58, 50}}),
    [](const testing::TestParamInfo<AnchorCase> &info) { return std::string(info.param.name); });

// A child moved in code after the parent has grown is anchored from where it
// was put, not from where it stood before.
TEST(Anchors, AChildPlacedAnewIsAnchoredFromItsNewPlace)
{
  toolkit::TWinControl parent;
  parent.Surface()->resize(200, 100);
  auto *child = new TControl(&parent);
  child->SetParent(&parent);
  child->Surface()->setGeometry(136, 56, 58, 25);
  child->SetAnchors(akRight | akBottom);
  parent.Surface()->show();
  QApplication::processEvents();
  parent.Surface()->resize(220, 110);
  child->Surface()->setGeometry(10, 10, 58, 25);
  parent.Surface()->resize(230, 120);
  EXPECT_EQ(child->Surface()->geometry(), QRect(20, 20, 58, 25));
}

// The second press of a double click is a double click, not a second click.
TEST(Controls, ADoubleClickClicksOnce)
{
  TForm form;
  auto *control = new TControl(&form);
  control->SetParent(&form);
  control->Surface()->setGeometry(0, 0, 40, 40);
  int clicks = 0, doubleClicks = 0;
  control->OnClick = [&](QObject *) { ++clicks; };
  control->OnDblClick = [&](QObject *) { ++doubleClicks; };
  // What a double click delivers: press, release, double click (the second
  // press), release.
  auto send = [control](QEvent::Type type) {
    const QPointF at(5, 5);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, control->Surface()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(control->Surface(), &event);
  };
  for (const QEvent::Type type :
       {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
    send(type);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(doubleClicks, 1);
  send(QEvent::MouseButtonPress);
  send(QEvent::MouseButtonRelease);
  EXPECT_EQ(clicks, 2);
}

// A window built in code starts from the form font, as one read from a
// description does: controls keep their face wherever they move.
TEST(Forms, StartFromTheFormFont)
{
  TForm form;
  auto *label = new TLabel(&form);
  label->SetParent(&form);
  const QFont formFont = TFont().ToQFont();
  EXPECT_EQ(form.Surface()->font().family(), formFont.family());
  EXPECT_EQ(form.Surface()->font().pixelSize(), 11);
  EXPECT_EQ(label->Surface()->font(), form.Surface()->font());
  EXPECT_NE(form.Surface()->font(), QApplication::font());
}

// The stored settings the description writes take effect: a combo box's
// ItemHeight sizes the lines of its list, ParentFont gives a control its
// parent's font back, ParentColor paints a panel in its parent's colour.
TEST(Controls, StoredListFontAndColourSettingsTakeEffect)
{
  TForm form;
  auto *box = new TComboBox(&form);
  box->SetParent(&form);
  box->SetItems({"None", "IRQ2"});
  box->SetItemHeight(13);
  auto *list = qobject_cast<QComboBox *>(box->Handle());
  ASSERT_NE(list, nullptr);
  QStyleOptionViewItem option;
  EXPECT_EQ(list->itemDelegate()->sizeHint(option, list->model()->index(1, 0)).height(), 13);
  // One line replaced in place: the choice stays, and the box shows the new text.
  box->SetItemIndex(1);
  box->SetItem(1, "IRQ3");
  EXPECT_EQ(box->Items(), QStringList({"None", "IRQ3"}));
  EXPECT_EQ(box->ItemIndex(), 1);
  EXPECT_EQ(box->Text(), "IRQ3");
  EXPECT_THROW(box->SetItem(2, "IRQ4"), EListError);

  auto *label = new TLabel(&form);
  label->SetParent(&form);
  TFont arial;
  arial.Name = "Arial";
  arial.Height = -9;
  label->SetFont(arial);
  EXPECT_FALSE(label->ParentFont());
  EXPECT_EQ(label->Surface()->font().pixelSize(), 9);
  label->SetParentFont(true);
  EXPECT_EQ(label->Surface()->font(), form.Surface()->font());

  auto *panel = new TCustomPanel;
  panel->SetParent(&form);
  panel->SetColor(clBtnFace);
  form.SetColor(clWhite);
  EXPECT_EQ(panel->ShownColor(), clBtnFace);
  panel->ParentColor = true;
  EXPECT_EQ(panel->ShownColor(), clWhite);
}

// A control is made by its owner and placed with SetParent; the parent lists
// its controls in the order they were placed, a form its client area's.
// A combo box tells each choice once, however it was made: the list, the
// keys or leaving the box; leaving with what is already chosen tells nothing.
TEST(Controls, AComboBoxTellsEachChoiceOnce)
{
  TForm form;
  auto *box = new TComboBox(&form);
  box->SetParent(&form);
  box->SetItems({"None", "IRQ2", "IRQ3"});
  auto *other = new TButton(&form);
  other->SetParent(&form);
  other->SetTop(40);
  int told = 0;
  box->OnChange = [&told](TComponent *) { ++told; };
  form.Show();
  form.Surface()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Surface()));
  QLineEdit *text = qobject_cast<QComboBox *>(box->Handle())->lineEdit();

  box->SetFocus();
  QTest::keyClicks(text, "IRQ");
  ASSERT_EQ(told, 3);
  QTest::keyClick(text, Qt::Key_Return); // completed to the first item in "IRQ"
  EXPECT_EQ(box->ItemIndex(), 1);
  EXPECT_EQ(told, 4);
  QTest::keyClick(text, Qt::Key_Down);
  EXPECT_EQ(box->ItemIndex(), 2);
  EXPECT_EQ(told, 5);
  QTest::keyClick(text, Qt::Key_Tab);
  ASSERT_FALSE(box->Focused());
  EXPECT_EQ(told, 5) << "leaving with the chosen item told it again";
  box->SetFocus();
  text->selectAll();
  QTest::keyClicks(text, "n");
  QTest::keyClick(text, Qt::Key_Tab);
  EXPECT_EQ(box->Text(), "None");
  EXPECT_EQ(box->ItemIndex(), 0);
  EXPECT_EQ(told, 7);

  // Typed text that names no item is no choice, even where it completes to
  // the item chosen last; leaving takes the completion.
  box->SetFocus();
  QTest::keyClick(text, Qt::Key_Down);
  text->selectAll();
  QTest::keyClicks(text, "IRQ");
  EXPECT_EQ(text->text(), "IRQ2");
  EXPECT_EQ(box->ItemIndex(), -1);
  EXPECT_EQ(told, 11);
  QTest::keyClick(text, Qt::Key_Tab);
  EXPECT_EQ(box->ItemIndex(), 1);
  EXPECT_EQ(told, 12);
}

TEST(Hierarchy, ParentsListTheControlsPlacedOnThem)
{
  TForm form;
  auto *panel = new TCustomPanel(&form);
  auto *first = new TButton(&form);
  auto *second = new TLabel(&form);
  EXPECT_EQ(form.ControlCount(), 0) << "made, not placed";
  panel->SetParent(&form);
  first->SetParent(panel);
  second->SetParent(panel);
  EXPECT_EQ(form.ControlList(), QList<TControl *>{panel});
  EXPECT_EQ(panel->ControlList(), (QList<TControl *>{first, second}));
  EXPECT_EQ(first->Parent(), panel);
  EXPECT_EQ(GetParentForm(first), &form);
  EXPECT_EQ(first->Owner(), &form) << "placing changes no owner";
  second->SetParent(&form);
  EXPECT_EQ(panel->ControlList(), QList<TControl *>{first});
  EXPECT_EQ(form.ControlList(), (QList<TControl *>{panel, second}));
  EXPECT_EQ(form.Components(0), panel);
  EXPECT_EQ(form.ComponentCount(), 3);
}

// A windowed control takes the controls standing on it along when it goes,
// whoever owns them; an owner frees what it owns, a window it owns first of
// all, while the owner's own window still stands.
TEST(Hierarchy, ParentsAndOwnersFreeWhatTheyHold)
{
  TForm form;
  auto *panel = new TCustomPanel(&form);
  panel->SetParent(&form);
  TComponent other;
  QPointer<TButton> onPanel = new TButton(&other);
  onPanel->SetParent(panel);
  delete panel;
  EXPECT_TRUE(onPanel.isNull()) << "the panel's control went with it";
  EXPECT_EQ(other.ComponentCount(), 0);

  auto *circle = new TControl(&form);
  circle->SetParent(&form);
  QPointer<TForm> owned = new TForm(circle);
  owned->Show();
  delete circle;
  EXPECT_TRUE(owned.isNull()) << "the window the control owned went with it";
}

