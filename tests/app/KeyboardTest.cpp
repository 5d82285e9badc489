#include "MainFormSession.h"
#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/THelpForm.h"
#include "SetupCtrls/TPopupForm.h"
#include "SetupCtrls/TSetupSupporter.h"
#include "SetupCtrls/TTechForm.h"
#include "SetupCtrls/TTwoJumper.h"
#include "TestSupport.h"
#include "app/template.h"
#include "toolkit/controls/Control.h"
#include "toolkit/controls/PointerGraphicControl.h"
#include "toolkit/core/Component.h"
#include "toolkit/forms/Screen.h"
#include "toolkit/stdctrls/Button.h"
#include "toolkit/stdctrls/ComboBox.h"
#include "toolkit/stdctrls/Edit.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QToolTip>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

struct KeyboardCase {
  const char *circle;
  // The controls Tab visits, in order, from the one that has the focus when
  // the window opens, round to it again.
  QStringList tabCycle;
};

void PrintTo(const KeyboardCase &c, std::ostream *out)
{
  *out << c.circle;
}

// The main window shown and active, the instructions put away.
class WindowKeys : public testing::Test {
protected:
  void SetUp() override
  {
    testsupport::ShowActive(form);
    if (!HasFatalFailure())
      testsupport::PutInstructionsAway(form);
  }

  TMainForm form;
};

class KeyboardCourse : public WindowKeys, public testing::WithParamInterface<KeyboardCase> {};

} // namespace

// Opened from its menu entry, a window is worked and closed by keys alone:
// the focus starts on the panel's first control, Tab walks every control in
// the stored order, Space presses a focused button, and Esc works as Done.
TEST_P(KeyboardCourse, OpenWorkAndCloseWithoutAMouse)
{
  const KeyboardCase &c = GetParam();
  auto *circle = qobject_cast<TBoardHighlight *>(FindComponent(&form, c.circle));
  ASSERT_NE(circle, nullptr);
  circle->MenuItemClick(nullptr);
  TPopupForm *popup = circle->Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(popup->Surface()));
  ASSERT_TRUE(circle->Pinned());

  // The window's own focus, which the focus is once the window is active.
  TControl *first = FindControl(popup->Surface()->focusWidget());
  EXPECT_EQ(first ? first->Name().toStdString() : "(none)", c.tabCycle.front().toStdString());
  // Tool windows count as active while their main window is (they share
  // its activation): wait for the platform's focus itself.
  popup->Surface()->windowHandle()->requestActivate();
  ASSERT_TRUE(QTest::qWaitFor([popup] { return QGuiApplication::focusWindow() == popup->Surface()->windowHandle(); }));
  QStringList visited{testsupport::FocusedControlName()};
  for (int i = 1; i < c.tabCycle.size() + 1; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << testsupport::FocusedControlName();
  }
  EXPECT_EQ(visited.join(", ").toStdString(), (c.tabCycle + QStringList{c.tabCycle.front()}).join(", ").toStdString());
  // Shift+Tab walks the same controls the other way round.
  QStringList back{testsupport::FocusedControlName()};
  for (int i = 1; i < c.tabCycle.size() + 1; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    back << testsupport::FocusedControlName();
  }
  QStringList reversed(visited.rbegin(), visited.rend());
  EXPECT_EQ(back.join(", ").toStdString(), reversed.join(", ").toStdString());

  // Space on a focused Next steps on to the next window; Esc there closes it
  // as Done would, unpinned.
  popup->NextButton->SetFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QApplication::processEvents();
  TForm *next = Screen::ActiveForm();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, popup) << "Space did not press Next";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(next->Surface()->isVisible()) << "Esc did not close the window";
}

INSTANTIATE_TEST_SUITE_P(
    Circles, KeyboardCourse,
    testing::Values(
        KeyboardCase{"BaseHighlight",
                     {"BaseEdit", "BaseBA", "StatusMemo", "PreviousButton", "NextButton", "DoneButton"}},
        // The jumper row is one stop: its first jumper until the mark moves.
        KeyboardCase{"IRQHighlight",
                     {"IRQBox", "(TTwoJumper)", "StatusMemo", "PreviousButton", "NextButton", "DoneButton"}},
        KeyboardCase{"FilterHighlight",
                     {"FilterCheck0", "FilterCheck1", "FilterCheck2", "FilterCheck3", "FilterCheck4", "FilterCheck5",
                      "FilterCheck6", "FilterCheck7", "FilterDips", "StatusMemo", "PreviousButton", "NextButton",
                      "DoneButton"}}),
    [](const testing::TestParamInfo<KeyboardCase> &info) { return std::string(info.param.circle); });

namespace {

// What the focus is on: the control's name, or the Qt class of a widget that
// stands for no control.
QString FocusedPlace()
{
  QWidget *focused = QApplication::focusWidget();
  if (!focused)
    return QStringLiteral("(nothing)");
  TControl *control = FindControl(focused);
  return control ? control->Name() : QString::fromLatin1(focused->metaObject()->className());
}

// The places key visits from the window's focus, until the focus comes back
// to where it started (at most limit presses).
QStringList WalkWith(Qt::Key key, Qt::KeyboardModifiers modifiers, int limit)
{
  QWidget *start = QApplication::focusWidget();
  QStringList visited{FocusedPlace()};
  for (int i = 0; i < limit; ++i) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    visited << FocusedPlace();
    if (QApplication::focusWidget() == start)
      break;
  }
  return visited;
}

// Shows window in front with its keys and walks its controls both ways:
// Shift+Tab takes the way Tab takes, backwards, through every control.
void ExpectTheSameWayRoundBothWays(TForm *window, const QStringList &stops)
{
  window->Show();
  window->Surface()->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->Surface()->windowHandle(); }));
  const QStringList forward = WalkWith(Qt::Key_Tab, Qt::NoModifier, 2 * int(stops.size()) + 2);
  const QStringList backward = WalkWith(Qt::Key_Backtab, Qt::ShiftModifier, 2 * int(stops.size()) + 2);
  QStringList sortedStops = stops, visited = forward.mid(1);
  sortedStops.sort();
  visited.sort();
  EXPECT_EQ(visited.join(", ").toStdString(), sortedStops.join(", ").toStdString()) << "Tab: " << forward.join(", ").toStdString();
  EXPECT_EQ(backward.join(", ").toStdString(), QStringList(forward.rbegin(), forward.rend()).join(", ").toStdString());
}

} // namespace

TEST_F(WindowKeys, TheInstructionsAreWalkedTheSameWayRoundBothWays)
{
  ExpectTheSameWayRoundBothWays(form.SetSup->HelpForm, {"HelpRich", "StartButton"});
}

TEST_F(WindowKeys, TechnicalSupportIsWalkedTheSameWayRoundBothWays)
{
  ExpectTheSameWayRoundBothWays(form.SetSup->TechForm, {"TechMemo", "CloseButton"});
}

// Shown again, a window has the focus on its panel's first control, wherever
// the user left it: the digits typed next go into the value.
TEST_P(KeyboardCourse, ShownAgainTheFocusIsOnThePanelsFirstControl)
{
  auto *circle = qobject_cast<TBoardHighlight *>(FindComponent(&form, GetParam().circle));
  ASSERT_NE(circle, nullptr);
  for (const char *leftOn : {"StatusMemo", "DoneButton"}) {
    TPopupForm *popup = testsupport::OpenPopup(circle);
    ASSERT_NE(popup, nullptr);
    auto *left = dynamic_cast<TControl *>(FindComponent(popup, leftOn));
    ASSERT_NE(left, nullptr) << leftOn;
    left->SetFocus();
    ASSERT_EQ(testsupport::FocusedControlName(), leftOn);
    popup->Close();
    ASSERT_FALSE(popup->Visible());
    testsupport::OpenPopup(circle);
    EXPECT_EQ(testsupport::FocusedControlName().toStdString(), GetParam().tabCycle.front().toStdString())
        << "left on " << leftOn;
    popup->Close();
  }
}

namespace {

// The parts of a picture (or row of pictures) in the order Right walks them:
// the screen x of each part's middle.
int ScreenXOf(TPointerGraphicControl *control, int part)
{
  return control->ClientToScreen(control->PartRect(part).center()).x();
}

void Press(Qt::Key key)
{
  QTest::keyClick(QApplication::focusWidget(), key);
}

} // namespace

// The address switch read back and set from the keys: Tab reaches it from
// the box, the mark walks the levers as they stand on the screen, and Space
// flips the marked lever as a click there does (a click flips it back).
TEST_F(WindowKeys, TheAddressSwitchIsWorkedFromTheKeys)
{
  TPopupForm *popup = testsupport::OpenPopup(qobject_cast<TBoardHighlight *>(FindComponent(&form, "BaseHighlight")));
  ASSERT_NE(popup, nullptr);
  TBaseAddress *address = form.BaseBA;
  const QString before = address->BaseAddressStr();
  Press(Qt::Key_Tab);
  ASSERT_EQ(testsupport::FocusedControlName(), "BaseBA");

  // From the leftmost lever on the screen to the rightmost, one by one.
  QList<int> xs{ScreenXOf(address, address->MarkedPart())};
  for (int i = 1; i < address->PartCount(); ++i) {
    Press(Qt::Key_Right);
    xs << ScreenXOf(address, address->MarkedPart());
  }
  QList<int> sorted = xs;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(xs, sorted);
  EXPECT_EQ(QSet<int>(xs.begin(), xs.end()).size(), address->PartCount()) << "a lever was marked twice";
  Press(Qt::Key_Right); // past the last: the mark stays
  EXPECT_EQ(ScreenXOf(address, address->MarkedPart()), xs.back());
  Press(Qt::Key_Home);
  EXPECT_EQ(ScreenXOf(address, address->MarkedPart()), xs.front());
  Press(Qt::Key_End);
  EXPECT_EQ(ScreenXOf(address, address->MarkedPart()), xs.back());

  // The marked lever's hint shows beside it and follows it to a reader.
  const int marked = address->MarkedPart();
  const QString hint = address->SwitchHint(marked);
  EXPECT_TRUE(hint.startsWith("Address line A")) << hint.toStdString();
  EXPECT_EQ(address->AccessibleMarkedPart(), hint);
  EXPECT_EQ(QToolTip::text(), hint);
  QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(address->Surface());
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->text(QAccessible::Name), "Address switch, " + hint);

  Press(Qt::Key_Space);
  const QString flipped = address->BaseAddressStr();
  EXPECT_NE(flipped, before);
  EXPECT_NE(address->SwitchHint(marked), hint) << "the lever did not flip";
  EXPECT_EQ(form.BaseEdit->Text(), flipped) << "the box does not show what the switch shows";
  EXPECT_EQ(reader->text(QAccessible::Name), "Address switch, " + address->SwitchHint(marked));
  QTest::mouseClick(address->Surface(), Qt::LeftButton, Qt::NoModifier, address->PartRect(marked).center());
  EXPECT_EQ(address->BaseAddressStr(), before) << "Space and a click there did not do the same";

  // Leaving it, the mark goes from the picture and the reader's name.
  Press(Qt::Key_Tab);
  EXPECT_EQ(reader->text(QAccessible::Name), "Address switch");
}

// The jumper row is one Tab stop; Right walks from jumper to jumper as they
// stand, Space closes the marked one as a click does, and Shift+Tab comes
// back to the jumper the mark was on last.
TEST_F(WindowKeys, TheJumperRowIsWorkedFromTheKeys)
{
  TPopupForm *popup = testsupport::OpenPopup(qobject_cast<TBoardHighlight *>(FindComponent(&form, "IRQHighlight")));
  ASSERT_NE(popup, nullptr);
  Press(Qt::Key_Tab);
  auto *first = dynamic_cast<TTwoJumper *>(FindControl(QApplication::focusWidget()));
  ASSERT_NE(first, nullptr) << "Tab from the IRQ box reached " << FocusedPlace().toStdString();
  const TIRQJumpers &row = form.IRQJumpers();
  EXPECT_EQ(first, row[11]) << "the row does not start at its leftmost jumper (IRQ15)";
  Press(Qt::Key_Right);
  Press(Qt::Key_Right);
  EXPECT_EQ(FindControl(QApplication::focusWidget()), row[9]);
  EXPECT_EQ(QToolTip::text(), "Jumper for IRQ12 open");
  Press(Qt::Key_Space);
  EXPECT_EQ(form.IRQBox->Text(), "IRQ12");
  EXPECT_EQ(QToolTip::text(), "Jumper for IRQ12 closed");
  EXPECT_TRUE(row[9]->Closed());
  Press(Qt::Key_Tab);
  EXPECT_EQ(testsupport::FocusedControlName(), "StatusMemo") << "the row is more than one Tab stop";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FindControl(QApplication::focusWidget()), row[9]);
  Press(Qt::Key_Space);
  EXPECT_EQ(form.IRQBox->Text(), "None") << "Space on a closed jumper is a click on it: it opens";
}

// The mark shows only while the picture has the focus, and only round the
// marked lever: the rest of the picture is its exact drawing.
TEST_F(WindowKeys, TheMarkShowsOnlyWithTheFocus)
{
  TPopupForm *popup = testsupport::OpenPopup(qobject_cast<TBoardHighlight *>(FindComponent(&form, "FilterHighlight")));
  ASSERT_NE(popup, nullptr);
  TDipSwitch *filters = form.FilterDips;
  const QImage unfocused = filters->Surface()->grab().toImage();
  filters->SetFocus();
  ASSERT_TRUE(QTest::qWaitFor([filters] { return filters->Surface()->hasFocus(); }));
  Press(Qt::Key_Right);
  const QRect mark = filters->PartRect(filters->MarkedPart());
  const QImage focused = filters->Surface()->grab().toImage();
  ASSERT_EQ(focused.size(), unfocused.size());
  int changedOutside = 0, changedOnRing = 0;
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x) {
      const bool onRing = mark.contains(x, y) && !mark.adjusted(1, 1, -1, -1).contains(x, y);
      const bool changed = focused.pixel(x, y) != unfocused.pixel(x, y);
      (onRing ? changedOnRing : changedOutside) += changed ? 1 : 0;
    }
  EXPECT_EQ(changedOutside, 0);
  EXPECT_GT(changedOnRing, 0);
  popup->DoneButton->SetFocus();
  ASSERT_TRUE(QTest::qWaitFor([filters] { return !filters->Surface()->hasFocus(); }));
  EXPECT_EQ(filters->Surface()->grab().toImage(), unfocused);
}

// The pointer works the pictures as it always did: a click on a lever or a
// jumper takes no focus from the box the user is typing in.
TEST_F(WindowKeys, AClickOnAPictureLeavesTheFocusWhereItWas)
{
  TPopupForm *popup = testsupport::OpenPopup(qobject_cast<TBoardHighlight *>(FindComponent(&form, "BaseHighlight")));
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(testsupport::FocusedControlName(), "BaseEdit");
  TBaseAddress *address = form.BaseBA;
  const QString before = address->BaseAddressStr();
  QTest::mouseClick(address->Surface(), Qt::LeftButton, Qt::NoModifier, address->PartRect(0).center());
  EXPECT_NE(address->BaseAddressStr(), before);
  EXPECT_EQ(testsupport::FocusedControlName(), "BaseEdit");
}
