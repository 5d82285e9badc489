// Reading a card back from its switches, and the base-address box telling why
// it shows something else than was typed.

#include "MainFormSession.h"
#include "SetupCtrls/SwitchBank.h"
#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TPopupForm.h"
#include "TestSupport.h"
#include "app/template.h"
#include "toolkit/stdctrls/CheckBox.h"
#include "toolkit/stdctrls/Edit.h"
#include "toolkit/stdctrls/StatusBar.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

// The main window with the base-address window open and pinned, as a user
// opens it from the Settings menu.
class ReadBack : public testing::Test {
protected:
  void SetUp() override { testsupport::ShowActive(form); }

  TPopupForm *openPopup(TBoardHighlight *circle) { return testsupport::OpenPopup(circle); }
  static QPoint addressLever(int i) { return testsupport::AddressLever(i); }
  void enter(const QString &text) { testsupport::EnterAddress(form, text); }

  TMainForm form;
};

struct SentenceCase {
  const char *inBox; // what the box holds at Enter
  const char *shown; // what it shows afterwards
  const char *sentence;
};

void PrintTo(const SentenceCase &c, std::ostream *out)
{
  *out << "\"" << c.inBox << "\"";
}

std::string SentenceName(const testing::TestParamInfo<SentenceCase> &info)
{
  return "Text" + testsupport::CaseName(info.param.inBox);
}

class CorrectionSentence : public ReadBack, public testing::WithParamInterface<SentenceCase> {};

} // namespace

TEST_P(CorrectionSentence, SaysHowTheTextWasRead)
{
  const SentenceCase &c = GetParam();
  TPopupForm *popup = openPopup(form.BaseHighlight);
  ASSERT_NE(popup, nullptr);
  enter(c.inBox);
  EXPECT_EQ(form.BaseEdit->Text(), c.shown);
  EXPECT_EQ(form.AddressCorrection(), c.sentence);
  EXPECT_EQ(popup->PopupStatus->SimpleText(), c.sentence);
}

// The box starts at 200. Text with other characters than hexadecimal digits
// reached the box by pasting (typing cannot put them there).
INSTANTIATE_TEST_SUITE_P(
    Committed, CorrectionSentence,
    testing::Values(SentenceCase{"1000", "3FC", "1000 is above 3FC: set to 3FC"},
                    SentenceCase{"3FF", "3FC", "3FF is above 3FC: set to 3FC"},
                    SentenceCase{"123", "120", "123 is not a multiple of 4: set to 120"},
                    SentenceCase{"201", "200", "201 is not a multiple of 4: set to 200"},
                    SentenceCase{"50", "100", "50 is below 100: set to 100"},
                    SentenceCase{"", "200", "no hexadecimal digit: kept 200"},
                    SentenceCase{"xyz", "200", "no hexadecimal digit: kept 200"},
                    SentenceCase{"2 E 0", "2E0", "pasted text cleaned to 2E0"},
                    SentenceCase{"$2e0h", "2E0", "pasted text cleaned to 2E0"},
                    // A pasted correction says the one that changed the value.
                    SentenceCase{"12 34", "3FC", "1234 is above 3FC: set to 3FC"},
                    SentenceCase{"FFFFFFFF", "100", "FFFFFFFF reads as a negative number: set to 100"},
                    SentenceCase{"123456789", "3FC", "123456789 has more than eight digits: set to 3FC"},
                    SentenceCase{"0200", "200", "leading zeros dropped: 200"},
                    // Only ASCII letters are digits: the ligature U+FB00 is no
                    // "FF" (read so, 2FF0 would be above 3FC).
                    SentenceCase{"2\uFB000", "100", "20 is below 100: set to 100"},
                    // Nothing to explain: as typed, or only the letters' case.
                    SentenceCase{"2A0", "2A0", ""}, SentenceCase{"2a0", "2A0", ""}),
    SentenceName);

// What a screen reader reads of the status strip: Qt tells it of every
// change of the strip's accessible name (where Qt has announcements, the
// strip announces the sentence instead). The offscreen platform has no
// screen reader to tell, so the test reads the name as one would.
QString SpokenName(TStatusBar *bar)
{
  QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(bar->Handle());
  return spoken ? spoken->text(QAccessible::Name) : QStringLiteral("(not accessible)");
}

TEST_F(ReadBack, TheSentenceGoesAtTheNextKeyAndIsSpoken)
{
  TPopupForm *popup = openPopup(form.BaseHighlight);
  ASSERT_NE(popup, nullptr);
  enter("123");
  EXPECT_EQ(popup->PopupStatus->SimpleText(), "123 is not a multiple of 4: set to 120");
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  EXPECT_EQ(SpokenName(popup->PopupStatus), "123 is not a multiple of 4: set to 120");
#endif
  // Any key in the window clears it, one that types nothing too.
  QTest::keyClick(form.BaseEdit->Surface(), Qt::Key_Left);
  EXPECT_EQ(popup->PopupStatus->SimpleText(), "");
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  EXPECT_EQ(SpokenName(popup->PopupStatus), "");
#endif
  // Enter writes the next sentence after clearing the last.
  enter("1000");
  EXPECT_EQ(popup->PopupStatus->SimpleText(), "1000 is above 3FC: set to 3FC");
  QTest::keyClick(form.BaseEdit->Surface(), Qt::Key_Return);
  EXPECT_EQ(popup->PopupStatus->SimpleText(), "");
}

// A paste reaches the box cleaned by its keyboard filter: the box never holds
// the pasted text, and only the paste can say it was cleaned.
TEST_F(ReadBack, ACleanedPasteIsExplainedAtTheCommit)
{
  TPopupForm *popup = openPopup(form.BaseHighlight);
  ASSERT_NE(popup, nullptr);
  QLineEdit *box = form.BaseEdit->Surface()->findChild<QLineEdit *>();
  ASSERT_NE(box, nullptr);
  const struct {
    const char *pasted;
    const char *sentence;
  } pastes[] = {{"0x2e0", "pasted text cleaned to 2E0"},
                {"2 e 0", "pasted text cleaned to 2E0"},
                {"2e0", ""},
                {"1 000", "1000 is above 3FC: set to 3FC"}};
  for (const auto &paste : pastes) {
    form.BaseEdit->SetFocus();
    box->selectAll();
    QGuiApplication::clipboard()->setText(paste.pasted);
    QTest::keySequence(box, QKeySequence::Paste);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(popup->PopupStatus->SimpleText().toStdString(), paste.sentence) << paste.pasted;
  }
  // Typing over a cleaned paste leaves nothing of it to explain.
  box->selectAll();
  QGuiApplication::clipboard()->setText("3 00");
  QTest::keySequence(box, QKeySequence::Paste);
  box->selectAll();
  QTest::keyClicks(box, "2A0");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(form.BaseEdit->Text(), "2A0");
  EXPECT_EQ(popup->PopupStatus->SimpleText(), "");
}

TEST_F(ReadBack, AddressLeversAreCommittedAsIfTyped)
{
  TPopupForm *popup = openPopup(form.BaseHighlight);
  ASSERT_NE(popup, nullptr);
  // Lever 4 from the left of the upright drawing is A6: 200 gains 40.
  QTest::mouseClick(form.BaseBA->Surface(), Qt::LeftButton, {}, addressLever(4));
  EXPECT_EQ(form.BaseBA->BaseAddressStr(), "240");
  EXPECT_EQ(form.BaseEdit->Text(), "240");
  EXPECT_EQ(popup->PopupStatus->SimpleText(), "");
  // A9 off leaves 40, below the lowest address: it comes back as 100.
  QTest::mouseClick(form.BaseBA->Surface(), Qt::LeftButton, {}, addressLever(7));
  EXPECT_EQ(form.BaseBA->BaseAddressStr(), "100");
  EXPECT_EQ(form.BaseEdit->Text(), "100");
  EXPECT_EQ(popup->PopupStatus->SimpleText(), "40 is below 100: set to 100");
}

// Typed address -> levers -> address: the levers an address sets, flipped
// by hand from 200, give that address back.
TEST_F(ReadBack, LeversSetByHandGiveTheTypedAddressBack)
{
  ASSERT_NE(openPopup(form.BaseHighlight), nullptr);
  for (const char *typed : {"100", "104", "2A0", "300", "3FC", "1F8"}) {
    enter(typed);
    std::array<bool, 8> wanted{};
    for (int i = 0; i < 8; ++i)
      wanted[i] = form.BaseBA->SwitchIsOn(i);
    enter("200");
    // From the lowest line up, so that A9 goes last and the address never
    // drops below the lowest on the way.
    for (int i = 0; i < 8; ++i)
      if (form.BaseBA->SwitchIsOn(i) != wanted[i])
        QTest::mouseClick(form.BaseBA->Surface(), Qt::LeftButton, {}, addressLever(i));
    EXPECT_EQ(form.BaseEdit->Text(), typed);
    EXPECT_EQ(form.AddressCorrection(), "") << typed;
  }
}

TEST_F(ReadBack, FilterLeversTickTheirBoxes)
{
  ASSERT_NE(openPopup(form.FilterHighlight), nullptr);
  const SetupCtrls::TSwitchBankLayout layout = SetupCtrls::SwitchBankLayout(105, 41, 8);
  auto lever = [&layout](int i) { return QPoint(layout.SlotLeft(i) + 2, 30); };
  // Switch F2 is "Filter 3"; F7 is "Filter 8".
  QTest::mouseClick(form.FilterDips->Surface(), Qt::LeftButton, {}, lever(2));
  QTest::mouseClick(form.FilterDips->Surface(), Qt::LeftButton, {}, lever(7));
  EXPECT_EQ(form.FilterDips->BinaryValueStr(), "00100001");
  for (TCheckBox *box : form.FilterChecks)
    EXPECT_EQ(box->Checked(), box->Tag == 2 || box->Tag == 7) << box->Caption().toStdString();
  EXPECT_EQ(form.FilterDips->HintAt(lever(2)), "Filter 3 (lever F2): ON");
  // The boxes count from 1, the levers from F0: the hint and the words a
  // screen reader hears name both.
  EXPECT_EQ(form.FilterDips->AccessibleDescription(),
            "Filter switch: filter 3 (lever F2) and filter 8 (lever F7) on, the rest off");
  // And back: the box ticked by hand moves the lever as before.
  QTest::mouseClick(form.FilterDips->Surface(), Qt::LeftButton, {}, lever(2));
  EXPECT_FALSE(form.FilterChecks[2]->Checked());
  QTest::mouseClick(form.FilterChecks[2]->Surface(), Qt::LeftButton);
  EXPECT_EQ(form.FilterDips->BinaryValueStr(), "00100001");
}
