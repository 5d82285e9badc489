// The status bar's two texts: the standing one, and the passing note over it
// until the next key; and a window widened to show a long sentence whole.

#include "TestSupport.h"
#include "toolkit/forms/Form.h"
#include "toolkit/stdctrls/Edit.h"
#include "toolkit/stdctrls/StatusBar.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

class StatusLine : public testing::Test {
protected:
  void SetUp() override
  {
    form.SetBounds(10, 10, 200, 120);
    box = new TEdit;
    box->SetParent(&form);
    box->SetBounds(8, 8, 100, 22);
    bar = new TStatusBar;
    bar->SetParent(&form);
    bar->SetBounds(0, form.ClientHeight() - 19, form.ClientWidth(), 19);
    bar->SetAnchors(akLeft | akRight | akBottom);
    form.Show();
    form.Surface()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Surface()));
    box->SetFocus();
  }

  QString spoken() const
  {
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(bar->Handle());
    return reader ? reader->text(QAccessible::Name) : QStringLiteral("(not accessible)");
  }

  int neededWidth(const QString &text) const { return bar->Handle()->fontMetrics().horizontalAdvance(text) + 18; }

  TForm form;
  TEdit *box = nullptr;
  TStatusBar *bar = nullptr;
};

} // namespace

TEST_F(StatusLine, TheNoteCoversTheStandingTextUntilTheNextKey)
{
  bar->ShowStatus("standing", "note");
  EXPECT_EQ(bar->SimpleText(), "note");
  bar->ShowNote("second note"); // over the same standing text
  EXPECT_EQ(bar->SimpleText(), "second note");
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  EXPECT_EQ(spoken(), "second note");
#endif
  QTest::keyClick(box->Handle(), Qt::Key_Left);
  EXPECT_EQ(bar->SimpleText(), "standing");
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  EXPECT_EQ(spoken(), "standing");
#endif
  // The standing text stays through keys; a new one replaces it.
  QTest::keyClick(box->Handle(), Qt::Key_Right);
  EXPECT_EQ(bar->SimpleText(), "standing");
  bar->ShowStatus(QString());
  EXPECT_EQ(bar->SimpleText(), "");
}

TEST_F(StatusLine, ALongSentenceWidensTheWindowWithinTheScreen)
{
  const int before = form.ClientWidth();
  bar->ShowStatus("short");
  EXPECT_EQ(form.ClientWidth(), before);

  const QString sentence = QStringLiteral("378–37B is used by parport0 and vga+ on this computer, and more besides");
  ASSERT_GT(neededWidth(sentence), bar->Handle()->width());
  bar->ShowStatus(QString(), sentence);
  EXPECT_GE(bar->Handle()->width(), neededWidth(sentence));
  EXPECT_LE(bar->Handle()->width(), neededWidth(sentence) + 1);

  // Never past the screen's right edge.
  const QString endless(2 * form.Surface()->screen()->availableGeometry().width() /
                            bar->Handle()->fontMetrics().averageCharWidth(),
                        QLatin1Char('x'));
  bar->ShowStatus(endless);
  EXPECT_LE(form.Surface()->frameGeometry().right(), form.Surface()->screen()->availableGeometry().right());
  EXPECT_EQ(bar->SimpleText(), endless);
}
