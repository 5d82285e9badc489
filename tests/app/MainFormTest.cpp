/*
 * Builds the main window in each test and compares it with the fixed values its description should
 * give: caption, bounds, picture and menus, then how it shows, restores and ends the program.
 * Every form is a local, so no window state passes from one test to the next. The last test also
 * works through the shared application object, whose terminated flag and main form pointer outlive
 * a form and have to be reset by the test.
 */
#include "SetupCtrls/TBoardImage.h"
#include "TestSupport.h"
#include "app/template.h"
#include "toolkit/forms/Application.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/graphics/JPEGImage.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

// Reads one level only: entries below an item are not descended into. The & marks stay in the
// captions, so a moved shortcut letter fails the comparison as well.
QStringList captions(const TMenuItem *item)
{
  QStringList list;
  for (int i = 0; i < item->Count(); ++i)
    list << item->Items(i)->Caption();
  return list;
}

} // namespace

TEST(MainForm, IsBuiltFromItsStoredDescription)
{
  TMainForm form;
  EXPECT_EQ(form.Caption(), "Setup");
  EXPECT_EQ(form.objectName(), "MainForm");
  EXPECT_EQ(form.WindowState(), wsMaximized);
  // Left, top, width and height. These are kept apart from the maximized state and are the numbers
  // a return to wsNormal must give back.
  EXPECT_EQ(form.RestoredBounds(), QRect(481, 188, 831, 645));
  EXPECT_EQ(ColorToRGB(form.Color()), 0xFFFFFFu);

  ASSERT_NE(form.BoardImage1, nullptr);
  EXPECT_EQ(form.BoardImage1->Surface()->geometry(), QRect(150, 66, 600, 411));
  EXPECT_TRUE(form.BoardImage1->Stretch());
  EXPECT_FALSE(form.BoardImage1->AutoSize());
  EXPECT_TRUE(form.BoardImage1->Opaque());
  EXPECT_EQ(form.BoardImage1->Menu(), form.MainMenu1);
  EXPECT_EQ(form.Menu(), form.MainMenu1);

  auto *photo = dynamic_cast<TJPEGImage *>(form.BoardImage1->Picture().Graphic());
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->Width(), 600);
  EXPECT_EQ(photo->Height(), 411);
  EXPECT_TRUE(photo->Progressive());

  EXPECT_EQ(captions(form.MainMenu1->Items()), QStringList({"&File", "&Help"}));
  EXPECT_EQ(captions(form.File1), QStringList({"&Save Settings Sheet...", "&Print...", "Print Pre&view...", "&Exit"}));
  EXPECT_EQ(captions(form.Help1), QStringList({"H&ow to use this program", "&Technical Support", "&About"}));
}

TEST(MainForm, ShowsMaximizedWithTheMenuBarMirroringTheMenu)
{
  TMainForm form;
  form.Show();
  QApplication::processEvents();
  EXPECT_TRUE(form.Surface()->isMaximized());
  ASSERT_NE(form.MenuBar(), nullptr);
  QStringList bar;
  for (QAction *action : form.MenuBar()->actions())
    bar << action->text();
  EXPECT_EQ(bar, QStringList({"&File", "&Help"}));
  // Restoring gives back the designed bounds.
  form.SetWindowState(wsNormal);
  QApplication::processEvents();
  EXPECT_EQ(form.Left(), 481);
  EXPECT_EQ(form.Top(), 188);
  EXPECT_EQ(form.Width(), 831);
  EXPECT_EQ(form.Height(), 645);
}

// "&Exit" and the close box both end the program.
TEST(MainForm, ExitAndTheCloseBoxEndTheProgram)
{
  auto *app = testsupport::Application::Instance();
  for (int viaMenu = 0; viaMenu < 2; ++viaMenu) {
    // The pass before this one ended with the flag set; left standing, it would fail the check
    // that showing the form alone does not terminate.
    app->ClearTerminated();
    TMainForm form;
    app->SetMainForm(&form);
    form.Show();
    QApplication::processEvents();
    ASSERT_FALSE(app->Terminated());
    if (viaMenu)
      form.Exit2->Click();
    else
      form.Surface()->close();
    EXPECT_FALSE(form.Surface()->isVisible());
    EXPECT_TRUE(app->Terminated());
    // The form is destroyed at the end of this pass, so the application has to drop its pointer
    // first.
    app->SetMainForm(nullptr);
  }
}
