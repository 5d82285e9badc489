#include "MainFormSession.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/THelpForm.h"
#include "SetupCtrls/TPopupForm.h"
#include "SetupCtrls/TSetupSupporter.h"
#include "SetupCtrls/TTechForm.h"
#include "TestSupport.h"
#include "app/template.h"
#include "toolkit/controls/Control.h"
#include "toolkit/core/Component.h"
#include "toolkit/forms/Screen.h"
#include "toolkit/stdctrls/Button.h"

#include <QApplication>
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

class KeyboardCourse : public testing::TestWithParam<KeyboardCase> {
protected:
  void SetUp() override
  {
    testsupport::ShowActive(form);
    if (!HasFatalFailure())
      testsupport::PutInstructionsAway(form);
  }

  TMainForm form;
};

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
        KeyboardCase{"BaseHighlight", {"BaseEdit", "StatusMemo", "PreviousButton", "NextButton", "DoneButton"}},
        KeyboardCase{"IRQHighlight", {"IRQBox", "StatusMemo", "PreviousButton", "NextButton", "DoneButton"}},
        KeyboardCase{"FilterHighlight",
                     {"FilterCheck0", "FilterCheck1", "FilterCheck2", "FilterCheck3", "FilterCheck4", "FilterCheck5",
                      "FilterCheck6", "FilterCheck7", "StatusMemo", "PreviousButton", "NextButton", "DoneButton"}}),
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
