// Menu shortcuts: the stored number read as a key with its modifiers, and the
// key pressed in the window choosing the item.

#include "toolkit/core/Component.h"
#include "toolkit/forms/Form.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/forms/MenuItem.h"
#include "toolkit/stdctrls/Button.h"
#include "toolkit/streaming/ClassRegistry.h"
#include "toolkit/streaming/FormReader.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

using namespace toolkit;

// A number as a window description stores it, and the sequence it must give. The low byte is the
// key and the bits above it are modifiers: 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt. So 0x4000 + 'Q'
// is 0x4051, Ctrl+Q.
struct StoredShortCut {
  const char *description;
  int stored;
  const char *keys; // as Qt writes the sequence; "" for none
};

void PrintTo(const StoredShortCut &c, std::ostream *out)
{
  *out << c.description;
}

class MenuShortCut : public testing::TestWithParam<StoredShortCut> {};

TEST_P(MenuShortCut, ReadsAsTheKeyAndModifiers)
{
  // toString() writes the portable form by default, so the expected names do not depend on the
  // system's language.
  EXPECT_EQ(TMenuItem::KeySequenceOf(GetParam().stored).toString(), QLatin1String(GetParam().keys));
}

// Function keys run from 0x70 (F1) to 0x7B (F12). Letters are stored as capitals: 'q' is 0x71,
// inside that range, and so reads as F2. 0xE000 is the three modifiers added together.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuShortCut,
    testing::Values(StoredShortCut{"none", 0, ""}, StoredShortCut{"ctrl and a letter", 0x4000 + 'Q', "Ctrl+Q"},
                    StoredShortCut{"shift and a letter", 0x2000 + 'A', "Shift+A"},
                    StoredShortCut{"alt and a digit", 0x8000 + '0', "Alt+0"},
                    StoredShortCut{"all three and the last letter", 0xE000 + 'Z', "Ctrl+Alt+Shift+Z"},
                    StoredShortCut{"first function key alone", 0x70, "F1"},
                    StoredShortCut{"last function key", 0x4000 + 0x7B, "Ctrl+F12"},
                    StoredShortCut{"a key code past F12 is no shortcut", 0x4000 + 0x7C, ""},
                    StoredShortCut{"the code of a lower case q is F2", 0x4000 + 0x71, "Ctrl+F2"},
                    StoredShortCut{"modifiers without a key are none", 0x4000, ""}),
    [](const testing::TestParamInfo<StoredShortCut> &info) { return testsupport::CaseName(info.param.description); });

class TShortCutForm : public TForm {
  Q_OBJECT
public:
  TShortCutForm()
  {
    // OnClick in Description refers to the handler by this name, so it is published in the
    // constructor, before the form is read.
    Publish<TNotifyEvent>(QStringLiteral("ExitClick"), [this](QObject *) { ++exits; });
  }
  int exits = 0;
};

// 16465 is 0x4051, that is 0x4000 + 'Q', or Ctrl+Q. Menu names M before M is declared, so the link
// can be made only once the reader has come to M.
const char *const Description = "object F: TShortCutForm\n"
                                "  Menu = M\n"
                                "  object M: TMainMenu\n"
                                "    object File1: TMenuItem\n"
                                "      Caption = '&File'\n"
                                "      object Exit1: TMenuItem\n"
                                "        Caption = '&Exit'\n"
                                "        ShortCut = 16465\n"
                                "        OnClick = ExitClick\n"
                                "      end\n"
                                "    end\n"
                                "  end\n"
                                "end\n";

class MenuShortCutKey : public testing::Test {
protected:
  static void SetUpTestSuite() { RegisterStandardClasses(); }
};

// Follows the widgets built for the menu: the first entry of the bar, its popup, the popup's first
// action. Null means that the entry has no popup or that the popup is empty.
QAction *exitAction(TForm &form)
{
  QMenu *file = form.MenuBar()->actions().value(0)->menu();
  return file ? file->actions().value(0) : nullptr;
}

TEST_F(MenuShortCutKey, ChoosesTheStoredItemAndShowsInTheMenu)
{
  TShortCutForm form;
  FormReader::Read(&form, Description);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Surface()));
  QAction *action = exitAction(form);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->shortcut().toString(), QStringLiteral("Ctrl+Q"));

  // The bare key goes first, to show that the modifier is needed.
  QTest::keyClick(form.Surface(), Qt::Key_Q);
  EXPECT_EQ(form.exits, 0);
  QTest::keyClick(form.Surface(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(form.exits, 1);
}

TEST_F(MenuShortCutKey, AChangedShortCutTakesEffectAtOnce)
{
  TShortCutForm form;
  FormReader::Read(&form, Description);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Surface()));
  auto *exit = qobject_cast<TMenuItem *>(FindComponent(&form, QStringLiteral("Exit1")));
  ASSERT_NE(exit, nullptr);
  // The menu is already built and on screen, so the new number must replace the shortcut of a live
  // action: Ctrl+Q stops working and Ctrl+X starts.
  exit->SetShortCut(TMenuItem::CtrlShortCut + 'X');
  QTest::keyClick(form.Surface(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(form.exits, 0);
  QTest::keyClick(form.Surface(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(form.exits, 1);
}

// The main form's menu answers its shortcut keys in the program's other
// windows too, whatever has the focus there; a modal dialog keeps the keys
// to itself. The menu bar's letters stay with the main form: a tool window
// it owns opens none of its menus.
TEST_F(MenuShortCutKey, TheMainFormsShortCutsWorkInItsOtherWindows)
{
  TShortCutForm form;
  FormReader::Read(&form, Description);
  testsupport::Application::Instance()->SetMainForm(&form);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Surface()));

  // (The application forgets its main form when the form goes.)
  TForm owned(&form);
  (new TButton(&owned))->SetParent(&owned);
  // Declared after the form that owns them, both windows are destroyed before it.
  TForm tool(&form);
  tool.SetBorderStyle(bsSizeToolWin);
  (new TButton(&tool))->SetParent(&tool);
  int expected = 0;
  for (TForm *window : {&owned, &tool}) {
    window->Show();
    window->Surface()->activateWindow();
    // The button gives each window something to focus. Keys are sent to the focus widget, so
    // sending one before the focus has moved would test the wrong window.
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->Surface()->isAncestorOf(QApplication::focusWidget()); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    // The expected count rises by one per window, 1 then 2, so a key that chose the item twice
    // fails just as one that did nothing.
    EXPECT_EQ(form.exits, ++expected) << (window == &tool ? "tool window" : "owned window");
  }
  // The tool window came last in the loop and still has the focus, so this key goes to it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Alt+F opened the main form's File menu";

  QDialog modal(owned.Surface());
  modal.setModal(true);
  modal.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
  QTest::keyClick(&modal, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(form.exits, expected) << "Ctrl+Q went past a modal dialog";
}

} // namespace

#include "MenuShortCutTest.moc"
