#pragma once
// The main window shown and active, as the app suites drive it: put the
// instructions away as a user would, open a circle's window from its menu
// entry, find a lever of the address switch, type an address and commit it.

#include "SetupCtrls/SwitchBank.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/THelpForm.h"
#include "SetupCtrls/TPopupForm.h"
#include "SetupCtrls/TSetupSupporter.h"
#include "app/template.h"
#include "toolkit/stdctrls/Edit.h"

#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace testsupport {

// Shows form and waits until it is the active window.
inline void ShowActive(TMainForm &form)
{
  form.Show();
  form.Surface()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Surface()));
}

// The instructions greet the user first; puts them away as a user would and
// gives the main window the keys again.
inline void PutInstructionsAway(TMainForm &form)
{
  ASSERT_TRUE(QTest::qWaitFor([&form] { return form.SetSup->HelpForm && form.SetSup->HelpForm->Surface()->isVisible(); }));
  form.SetSup->HelpForm->Close();
  form.Surface()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Surface()));
}

// Opens circle's window from its menu entry and waits until the platform has
// focused it: the focus then comes into the panel (the IRQ panel builds its
// jumper row then).
inline TPopupForm *OpenPopup(TBoardHighlight *circle)
{
  circle->MenuItemClick(nullptr);
  TPopupForm *popup = circle->Popup();
  EXPECT_NE(popup, nullptr);
  if (popup) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(popup->Surface()));
    EXPECT_TRUE(QTest::qWaitFor([popup] { return QGuiApplication::focusWindow() == popup->Surface()->windowHandle(); }));
  }
  return popup;
}

// The middle of switch i's slot on screen, on the address switch as the main
// window has it: upright 113 by 61, turned half round.
inline QPoint AddressLever(int i)
{
  const SetupCtrls::TSwitchBankLayout layout =
      SetupCtrls::SwitchBankLayout(113, SetupCtrls::SwitchBodyHeight(61, true), 8);
  const QPoint upright(layout.SlotLeft(i) + layout.SlotWidth / 2, (layout.SlotTop + layout.SlotBottom) / 2);
  return {113 - 1 - upright.x(), 61 - 1 - upright.y()};
}

// Types text into the address box and presses Enter.
inline void EnterAddress(TMainForm &form, const QString &text)
{
  form.BaseEdit->SetFocus();
  form.BaseEdit->SetText(text);
  QTest::keyClick(form.BaseEdit->Surface(), Qt::Key_Return);
}

} // namespace testsupport
