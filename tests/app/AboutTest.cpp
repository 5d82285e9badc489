// Help > About: the program's name, the build's version, the licence and
// what the program is for, in a message box with the program's icon, which
// Enter and Esc close as they close any box with just OK.

#include "app/template.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/forms/MessageBox.h"

#include <gtest/gtest.h>

#ifndef SETTINGS_VERSION
#error "SETTINGS_VERSION comes from the build (CMakeLists.txt)"
#endif

using namespace toolkit;

TEST(HelpAbout, TellsTheNameVersionLicenceAndPurpose)
{
  TMainForm form;
  QString text, caption;
  unsigned flags = 0;
  int asked = 0;
  TMessageBox::OnMessageBox = [&](const QString &t, const QString &c, unsigned f) {
    ++asked;
    text = t;
    caption = c;
    flags = f;
    return IDOK;
  };
  form.About1->Click();
  TMessageBox::OnMessageBox = nullptr;
  ASSERT_EQ(asked, 1);
  EXPECT_EQ(caption, "About QRL-8 Settings");
  const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
  ASSERT_EQ(paragraphs.size(), 3) << text.toStdString();
  EXPECT_EQ(paragraphs[0], QStringLiteral("QRL-8 Settings\nVersion " SETTINGS_VERSION));
  EXPECT_TRUE(paragraphs[1].contains("QRL-8 relay and input card")) << paragraphs[1].toStdString();
  EXPECT_EQ(paragraphs[2], "Free software under the MIT License.");
  EXPECT_EQ(flags, MB_OK | MB_USERICON);
}
