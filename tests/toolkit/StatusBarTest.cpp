// The status bar's two texts: the standing one, and the passing note over it
// until the next key; and a long sentence wrapped in the bar's width.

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

namespace {

// The rows and the rightmost column of the bar where its text is drawn.
struct Ink {
  QList<int> rows;
  int right = -1;
};

Ink InkOf(TStatusBar *bar)
{
  const QImage image = bar->Surface()->grab().toImage();
  const QRgb background = image.pixel(image.width() - 1, 0);
  Ink ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) {
        if (ink.rows.isEmpty() || ink.rows.last() != y)
          ink.rows << y;
        ink.right = std::max(ink.right, x);
      }
  return ink;
}

// Runs of consecutive rows: the lines of text.
int Bands(const QList<int> &rows)
{
  int bands = 0;
  for (int i = 0; i < rows.size(); ++i)
    bands += (i == 0 || rows[i] != rows[i - 1] + 1) ? 1 : 0;
  return bands;
}

} // namespace

// A sentence wider than the bar goes onto more lines in the bar's width; the
// window keeps its size, and the bar says how tall it would show the text
// whole. Given less, it shows what fits; the whole sentence is still the
// bar's text, for a screen reader.
TEST_F(StatusLine, ALongSentenceWrapsInTheBarsWidth)
{
  const QSize window = form.Surface()->frameGeometry().size();
  EXPECT_EQ(bar->TextHeight(), 0) << "no text, no height wanted";
  bar->ShowStatus("short");
  const int oneLine = bar->TextHeight();
  EXPECT_GT(oneLine, bar->Handle()->fontMetrics().height());

  const QString sentence = QStringLiteral("378–37B is used by parport0 and vga+ on this computer, and more besides");
  ASSERT_GT(neededWidth(sentence), bar->Width());
  bar->ShowStatus(QString(), sentence);
  const int lineSpacing = bar->Handle()->fontMetrics().lineSpacing();
  const int wrapped = bar->TextHeight();
  EXPECT_GE(wrapped, oneLine + lineSpacing);
  EXPECT_EQ((wrapped - oneLine) % lineSpacing, 0) << "whole lines";
  EXPECT_EQ(form.Surface()->frameGeometry().size(), window) << "the window stays as it was";
  EXPECT_EQ(bar->SimpleText(), sentence);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  EXPECT_EQ(spoken(), sentence);
#endif

  bar->SetBounds(bar->Left(), form.ClientHeight() - wrapped, bar->Width(), wrapped);
  const Ink whole = InkOf(bar);
  EXPECT_EQ(Bands(whole.rows), 1 + (wrapped - oneLine) / lineSpacing);
  EXPECT_LT(whole.right, bar->Width() - 12) << "each line inside the bar's margins";

  // Half the height: the first lines, the last of them cut short.
  bar->SetBounds(bar->Left(), form.ClientHeight() - oneLine, bar->Width(), oneLine);
  EXPECT_EQ(Bands(InkOf(bar).rows), 1);
  EXPECT_EQ(bar->TextHeight(), wrapped) << "what the text needs does not depend on the height given";

  // Wide enough, one line again.
  bar->SetBounds(bar->Left(), bar->Top(), neededWidth(sentence) + 1, oneLine);
  EXPECT_EQ(bar->TextHeight(), oneLine);
}

// The window hears of each new text, and of no text shown again.
TEST_F(StatusLine, TellsEachChangeOfItsText)
{
  QStringList heard;
  bar->OnChange = [&](TComponent *) { heard << bar->SimpleText(); };
  bar->ShowStatus("standing", "note");
  bar->ShowStatus("standing", "note");
  QTest::keyClick(box->Handle(), Qt::Key_Left);
  EXPECT_EQ(heard, QStringList({"note", "standing"}));
}

namespace {

// The notification of strip that readers are told of, by the names it had
// each time it showed up (Qt tells a reader of each showing; offscreen no
// reader listens, so the showings themselves are counted).
class ShownNotifications : public QObject {
public:
  explicit ShownNotifications(QWidget *strip)
  {
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(strip);
    for (int i = 0; bar && i < bar->childCount(); ++i)
      if (bar->child(i)->role() == QAccessible::Notification)
        notice_ = bar->child(i)->object();
    if (notice_)
      notice_->installEventFilter(this);
  }
  bool Found() const { return notice_ != nullptr; }
  QStringList Names() const { return names_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override
  {
    if (watched == notice_ && event->type() == QEvent::Show)
      names_ << QAccessible::queryAccessibleInterface(notice_)->text(QAccessible::Name);
    return false;
  }

private:
  QObject *notice_ = nullptr;
  QStringList names_;
};

} // namespace

// Each sentence, the same one again too, and the standing text as it comes
// back, shows up as a notification inside the strip, which readers speak
// wherever the focus is; the window shown again tells nothing again.
TEST_F(StatusLine, EachSentenceShowsUpAsANotificationOfTheStrip)
{
  ShownNotifications told(bar->Handle());
  ASSERT_TRUE(told.Found()) << "the strip has no notification";
  bar->ShowStatus("300\u2013303 is free on this computer", "123 is not a multiple of 4: set to 120");
  bar->ShowNote("123 is not a multiple of 4: set to 120");
  QTest::keyClick(box->Handle(), Qt::Key_Left);
  EXPECT_EQ(told.Names(), QStringList({"123 is not a multiple of 4: set to 120", "123 is not a multiple of 4: set to 120",
                                       "300\u2013303 is free on this computer"}));
  form.Hide();
  form.Show();
  EXPECT_EQ(told.Names().size(), 3);
}
