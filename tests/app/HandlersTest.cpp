#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TRadioPanel.h"
#include "SetupCtrls/TTwoJumper.h"
#include "AccessibleEvents.h"
#include "TestSupport.h"
#include "app/template.h"
#include "toolkit/core/Component.h"
#include "toolkit/stdctrls/CheckBox.h"
#include "toolkit/stdctrls/ComboBox.h"
#include "toolkit/stdctrls/Edit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

// The main window, with one of its option panels shown in a window of its
// own the way a popup window shows it.
class Handlers : public testing::Test {
protected:
  void showPanel(TRadioPanel *panel)
  {
    panel->Surface()->move(0, 0);
    panel->SetParent(&host);
    panel->Surface()->show();
    host.Surface()->resize(panel->Surface()->width() + 40, panel->Surface()->height() + 60);
    outside = new TEdit(&host);
    outside->SetParent(&host);
    outside->Surface()->move(0, panel->Surface()->height() + 5);
    outside->Surface()->show();
    host.Show();
    host.Surface()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.Surface()));
  }

  // The Qt box behind the IRQ box, to choose from its list as a user does.
  QComboBox *irqList() const { return qobject_cast<QComboBox *>(form.IRQBox->Handle()); }

  // The indices of the jumpers of the row that are closed.
  QList<int> closedJumpers() const
  {
    QList<int> list;
    for (int index = 1; index <= 11; ++index)
      if (form.IRQJumpers()[index]->Closed())
        list << index;
    return list;
  }

  TMainForm form;
  TForm host;
  TEdit *outside = nullptr;
};

struct AddressCase {
  const char *typed;  // keys typed into the box, then Enter
  const char *before; // what the box shows before Enter
  const char *after;  // what the box and the picture show after Enter
};

void PrintTo(const AddressCase &c, std::ostream *out)
{
  *out << "typed \"" << c.typed << "\"";
}

class AddressCommit : public Handlers, public testing::WithParamInterface<AddressCase> {};

} // namespace

TEST_F(Handlers, TheMainWindowAsStored)
{
  EXPECT_EQ(form.BaseBA->BaseAddressStr(), "200");
  EXPECT_EQ(form.BaseEdit->Text(), "200");
  EXPECT_EQ(form.FilterDips->BinaryValueStr(), "00000000");
  EXPECT_EQ(form.FilterDips->Value(), 0u);
  EXPECT_EQ(form.BoardImage1->First(), form.BaseHighlight);
  EXPECT_EQ(form.BaseHighlight->RadioPanel(), form.BasePanel);
  EXPECT_EQ(form.IRQHighlight->RadioPanel(), form.IRQPanel);
  EXPECT_EQ(form.FilterHighlight->RadioPanel(), form.FilterPanel);
  EXPECT_EQ(form.FilterHighlight->Surface()->geometry(), QRect(130, 96, 99, 48));
  EXPECT_EQ(form.IRQBox->ItemIndex(), -1);
  EXPECT_EQ(form.IRQBox->Items().size(), 12);

  // No option panel ever shows on the main window itself.
  form.Show();
  QApplication::processEvents();
  for (TRadioPanel *panel : {form.FilterPanel, form.BasePanel, form.IRQPanel})
    EXPECT_FALSE(panel->Surface()->isVisible()) << panel->objectName().toStdString();
  // The circles stand over the photograph where the design put them,
  // relative to the board, which has moved to the window's centre.
  EXPECT_EQ(form.BaseHighlight->Parent(), form.BoardImage1);
  EXPECT_EQ(form.BaseHighlight->Surface()->geometry(), QRect(1, 222, 89, 51));
  EXPECT_EQ(form.BoardImage1->DesignLeft(), 150);
  EXPECT_EQ(form.BoardImage1->DesignTop(), 66);
}

// The tab order follows TabOrder, not the order the boxes were created in.
TEST_F(Handlers, TabOrderRunsFromFilter1ToFilter8)
{
  showPanel(form.FilterPanel);
  form.FilterChecks[0]->Surface()->setFocus();
  QStringList visited;
  for (int i = 0; i < 8; ++i) {
    auto *box = qobject_cast<TCheckBox *>(FindControl(QApplication::focusWidget()));
    ASSERT_NE(box, nullptr) << "the focus left the filter boxes after " << visited.join(", ").toStdString();
    visited << box->Caption();
    QTest::keyClick(box->Surface(), Qt::Key_Tab);
  }
  EXPECT_EQ(visited, QStringList({"Filter 1", "Filter 2", "Filter 3", "Filter 4", "Filter 5", "Filter 6", "Filter 7",
                                  "Filter 8"}));
}

TEST_P(AddressCommit, CleansClampsAndShowsWhatThePictureShows)
{
  const AddressCase &c = GetParam();
  showPanel(form.BasePanel);
  form.BaseEdit->SetFocus();
  form.BaseEdit->Clear();
  QTest::keyClicks(form.BaseEdit->Surface(), QString::fromLatin1(c.typed));
  EXPECT_EQ(form.BaseEdit->Text(), QString::fromLatin1(c.before)) << c.typed;
  QTest::keyClick(form.BaseEdit->Surface(), Qt::Key_Return);
  EXPECT_EQ(form.BaseEdit->Text(), QString::fromLatin1(c.after)) << c.typed;
  EXPECT_EQ(form.BaseBA->BaseAddressStr(), QString::fromLatin1(c.after)) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(Typed, AddressCommit,
                         testing::Values(AddressCase{"3ff", "3FF", "3FC"}, AddressCase{"123", "123", "120"},
                                         AddressCase{"50", "50", "100"}, AddressCase{"0", "0", "100"},
                                         AddressCase{"FFF", "FFF", "3FC"}, AddressCase{"ffffffff", "FFFFFFFF", "100"},
                                         AddressCase{"000000000200", "000000000200", "200"},
                                         AddressCase{"201", "201", "200"},
                                         // Letters past F, blanks and signs never reach the box.
                                         AddressCase{"2g -x0z+0", "200", "200"}, AddressCase{"1FF", "1FF", "1FC"},
                                         AddressCase{"3bc", "3BC", "3BC"}, AddressCase{"12345678", "12345678", "3FC"},
                                         AddressCase{"", "", "200"}),
                         [](const auto &info) {
                           return info.param.typed[0] ? "Typed_" + testsupport::CaseName(info.param.typed) + "_" +
                                                            std::to_string(info.index)
                                                      : "Nothing_" + std::to_string(info.index);
                         });

// Text that reaches the box other than by typing is cleaned only at Enter.
TEST_F(Handlers, PastedTextIsCleanedAtEnter)
{
  showPanel(form.BasePanel);
  const struct {
    const char *pasted, *after;
  } cases[] = {{"12 34", "3FC"}, {"2G0", "100"}, {"$2a0", "2A0"}, {"-xyz-", "2A0"}, {"0x0300h", "300"}};
  for (const auto &c : cases) {
    form.BaseEdit->SetText(QString::fromLatin1(c.pasted));
    QTest::keyClick(form.BaseEdit->Surface(), Qt::Key_Enter);
    EXPECT_EQ(form.BaseEdit->Text(), QString::fromLatin1(c.after)) << c.pasted;
    EXPECT_EQ(form.BaseBA->BaseAddressStr(), QString::fromLatin1(c.after)) << c.pasted;
  }
}

// Leaving the box, or closing its window, commits what it holds: the box and
// the picture never disagree once the user has moved on. Switching to
// another window is no leaving.
TEST_F(Handlers, LeavingTheBoxOrClosingItsWindowCommits)
{
  showPanel(form.BasePanel);
  form.BaseEdit->SetFocus();
  form.BaseEdit->Clear();
  QTest::keyClicks(form.BaseEdit->Surface(), "3e0");
  QTest::keyClick(form.BaseEdit->Surface(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(form.BaseBA->BaseAddressStr(), "3E0");
  EXPECT_EQ(form.BaseEdit->Text(), "3E0");

  form.BaseEdit->SetFocus();
  form.BaseEdit->Clear();
  QTest::keyClicks(form.BaseEdit->Surface(), "30");
  TForm other;
  other.Show();
  other.Surface()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(other.Surface()));
  EXPECT_EQ(form.BaseBA->BaseAddressStr(), "3E0") << "switching windows committed the half-typed text";
  host.Surface()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(host.Surface()));
  ASSERT_TRUE(form.BaseEdit->Focused());
  host.Close();
  EXPECT_EQ(form.BaseBA->BaseAddressStr(), "100");
  EXPECT_EQ(form.BaseEdit->Text(), "100");
}

// A character that would enter the address box, typed with Shift or AltGr
// (on Windows Ctrl+Alt), goes through its filter; a chord with Alt or the
// system key types nothing at all. Input methods commit through the filter
// too. The clipboard chords keep their meaning.
TEST_F(Handlers, EveryCharacterThatWouldEnterTheAddressBoxIsFiltered)
{
  showPanel(form.BasePanel);
  form.BaseEdit->SetFocus();
  form.BaseEdit->Clear();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
  } chords[] = {{Qt::Key_1, Qt::AltModifier, "1"},         {Qt::Key_B, Qt::AltModifier, "b"},
                {Qt::Key_C, Qt::MetaModifier, "c"},        {Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier, "D"},
                {Qt::Key_2, Qt::NoModifier, "2"},          {Qt::Key_A, Qt::ShiftModifier, "A"},
                {Qt::Key_B, Qt::GroupSwitchModifier, "b"}, {Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "e"},
                {Qt::Key_Q, Qt::GroupSwitchModifier, "@"}, {Qt::Key_unknown, Qt::NoModifier, "\u00e9"}};
  for (const auto &chord : chords) {
    QKeyEvent press(QEvent::KeyPress, chord.key, chord.modifiers, QString::fromUtf8(chord.text));
    QApplication::sendEvent(form.BaseEdit->Surface(), &press);
  }
  EXPECT_EQ(form.BaseEdit->Text(), "2ABE");

  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("g0x\u200d\U0001F600f"));
  QApplication::sendEvent(form.BaseEdit->Surface(), &commit);
  EXPECT_EQ(form.BaseEdit->Text(), "2ABE0F");

  form.BaseEdit->SelectAll();
  QTest::keyClick(form.BaseEdit->Surface(), Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(form.BaseEdit->Surface(), Qt::Key_End);
  QTest::keyClick(form.BaseEdit->Surface(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form.BaseEdit->Text(), "2ABE0F2ABE0F") << "paste no longer works";
}

// However text arrives, pasted or committed by an input method, the address
// box takes hexadecimal digits alone: an emoji, the zero-width joiners, a
// soft hyphen, a ligature of two f's and a line break never enter it.
TEST_F(Handlers, PastedAndComposedTextKeepsHexadecimalDigitsAlone)
{
  auto *box = qobject_cast<QLineEdit *>(form.BaseEdit->Handle());
  ASSERT_NE(box, nullptr);
  form.BaseEdit->Clear();
  QGuiApplication::clipboard()->setText(QStringLiteral("2\U0001F600"
                                                       "0\u200C"
                                                       "0\u200D\u00AD\r\n"));
  QTest::keySequence(box, QKeySequence::Paste);
  EXPECT_EQ(form.BaseEdit->Text(), "200");

  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("\U0001F600\uFB00"
                                        "c"));
  QApplication::sendEvent(box, &commit);
  EXPECT_EQ(form.BaseEdit->Text(), "200C");
}

TEST_F(Handlers, TheIRQJumperRowFollowsClicksAndTheBox)
{
  EXPECT_EQ(form.IRQJumpers()[1], nullptr); // built when the focus first enters the panel
  showPanel(form.IRQPanel);
  form.IRQPanel->Surface()->setFocus();
  QApplication::processEvents();
  const TIRQJumpers &row = form.IRQJumpers();
  for (int index = 1; index <= 11; ++index) {
    ASSERT_NE(row[index], nullptr);
    EXPECT_EQ(row[index]->Surface()->geometry(), QRect(210 - 17 * index, 48, 18, 34));
    EXPECT_EQ(row[index]->Orientation(), otRight);
    EXPECT_EQ(row[index]->Tag, index);
    EXPECT_EQ(row[index]->Parent(), form.IRQPanel);
    EXPECT_EQ(row[index]->Owner(), &form);
  }
  EXPECT_EQ(form.IRQBox->ItemIndex(), 0);
  auto closed = [this] { return closedJumpers(); };

  // The jumper above the label "5" selects IRQ5; a second click, None.
  QTest::mouseClick(row[4]->Surface(), Qt::LeftButton);
  EXPECT_EQ(form.IRQBox->Text(), "IRQ5");
  EXPECT_EQ(closed(), QList<int>({4}));
  QTest::mouseClick(row[4]->Surface(), Qt::LeftButton);
  EXPECT_EQ(form.IRQBox->Text(), "None");
  EXPECT_TRUE(closed().isEmpty());

  // Choosing IRQ10 closes the seventh jumper from the right, above "10".
  irqList()->setCurrentIndex(7);
  emit irqList()->activated(7);
  EXPECT_EQ(closed(), QList<int>({7}));
  EXPECT_EQ(row[7]->Surface()->x(), 91);
  QTest::mouseClick(row[2]->Surface(), Qt::LeftButton);
  EXPECT_EQ(closed(), QList<int>({2}));
  EXPECT_EQ(form.IRQBox->Text(), "IRQ3");

  // Focus leaving the panel and coming back keeps the choice: only the
  // first entry starts the row over.
  outside->Surface()->setFocus();
  QApplication::processEvents();
  form.IRQBox->Surface()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(form.IRQBox->ItemIndex(), 2);
  EXPECT_EQ(closed(), QList<int>({2}));
  EXPECT_EQ(form.IRQJumpers()[1], row[1]); // the row is built only once

  // Text typed into the box is a change too: an exact item text selects that
  // item, anything else no item, and every jumper opens.
  const struct {
    const char *typed;
    int itemIndex;
    QList<int> closed;
  } typedCases[] = {{"IRQ7", 6, {6}}, {"IRQ8", -1, {}}, {"IRQ12", 9, {9}}, {"hello", -1, {}}, {"irq5", -1, {}}};
  for (const auto &c : typedCases) {
    irqList()->lineEdit()->selectAll();
    QTest::keyClicks(irqList()->lineEdit(), QString::fromLatin1(c.typed));
    EXPECT_EQ(form.IRQBox->ItemIndex(), c.itemIndex) << c.typed;
    EXPECT_EQ(closed(), c.closed) << c.typed;
  }
}

// A change of level tells a reader of each jumper it changed, once: the one
// that opens and the one that closes, from the box and from a click alike.
TEST_F(Handlers, AChangeOfLevelTellsTheJumpersItChangedOnce)
{
  showPanel(form.IRQPanel);
  form.IRQPanel->Surface()->setFocus();
  QApplication::processEvents();
  const TIRQJumpers &row = form.IRQJumpers();
  for (int index = 1; index <= 11; ++index)
    ASSERT_NE(QAccessible::queryAccessibleInterface(row[index]->Surface()), nullptr);
  testsupport::AccessibleEvents events;
  const auto told = [&events, &row] {
    QMap<int, int> counts;
    for (int index = 1; index <= 11; ++index)
      if (const int count = events.Count(row[index], QAccessible::DescriptionChanged))
        counts[index] = count;
    return counts;
  };
  irqList()->setCurrentIndex(4);
  emit irqList()->activated(4);
  EXPECT_EQ(told(), (QMap<int, int>{{4, 1}}));
  events.Clear();
  irqList()->setCurrentIndex(6);
  emit irqList()->activated(6);
  EXPECT_EQ(told(), (QMap<int, int>{{4, 1}, {6, 1}}));
  events.Clear();
  QTest::mouseClick(row[2]->Surface(), Qt::LeftButton);
  EXPECT_EQ(told(), (QMap<int, int>{{2, 1}, {6, 1}}));
}

// The box has one current item, however it was chosen: the arrows step from
// the item typed last, and whatever the box shows when the focus leaves it,
// completed or typed, is what the row shows.
TEST_F(Handlers, TheArrowsAndTheRowFollowOneItem)
{
  showPanel(form.IRQPanel);
  form.IRQPanel->Surface()->setFocus();
  QApplication::processEvents();
  const TIRQJumpers &row = form.IRQJumpers();
  ASSERT_NE(row[1], nullptr);
  auto closed = [this] { return closedJumpers(); };
  QLineEdit *text = irqList()->lineEdit();

  QTest::mouseClick(row[4]->Surface(), Qt::LeftButton); // above "5"
  ASSERT_EQ(form.IRQBox->Text(), "IRQ5");
  form.IRQBox->SetFocus();
  text->selectAll();
  QTest::keyClicks(text, "IRQ3");
  EXPECT_EQ(closed(), QList<int>({2}));
  QTest::keyClick(text, Qt::Key_Down);
  EXPECT_EQ(form.IRQBox->Text(), "IRQ4");
  EXPECT_EQ(closed(), QList<int>({3}));
  QTest::keyClick(text, Qt::Key_Up);
  QTest::keyClick(text, Qt::Key_Up);
  EXPECT_EQ(form.IRQBox->Text(), "IRQ2");
  EXPECT_EQ(closed(), QList<int>({1}));

  // Text that names no level is no item: the text stays as typed, and the
  // arrows start again from the top of the list.
  text->selectAll();
  QTest::keyClicks(text, "IRQ9");
  EXPECT_EQ(text->text(), "IRQ9");
  EXPECT_EQ(text->cursorPosition(), 4);
  EXPECT_TRUE(closed().isEmpty());
  QTest::keyClick(text, Qt::Key_Down);
  EXPECT_EQ(form.IRQBox->Text(), "None");

  // Leaving the box takes what it shows as Enter does, even where the list's
  // last pick is the very item the completion shows: "IRQ1" completes to
  // "IRQ10", its "0" selected.
  const struct {
    const char *typed;
    QList<Qt::Key> keys;
    const char *shown;
    QList<int> closed;
  } leaving[] = {{"IRQ1", {Qt::Key_Tab}, "IRQ10", {7}},
                 {"IRQ1", {Qt::Key_Backspace, Qt::Key_Tab}, "IRQ1", {}},
                 {"IRQ1", {Qt::Key_Return}, "IRQ10", {7}},
                 {"irq3", {Qt::Key_Tab}, "IRQ3", {2}}};
  for (const auto &c : leaving) {
    irqList()->setCurrentIndex(7); // IRQ10, picked from the list
    emit irqList()->activated(7);
    ASSERT_EQ(closed(), QList<int>({7}));
    form.IRQBox->SetFocus();
    text->selectAll();
    QTest::keyClicks(text, QString::fromLatin1(c.typed));
    for (const Qt::Key key : c.keys)
      QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
    EXPECT_EQ(form.IRQBox->Text(), c.shown) << c.typed;
    EXPECT_EQ(closed(), c.closed) << c.typed;
  }
}

TEST_F(Handlers, FilterBoxesSetTheirSwitch)
{
  showPanel(form.FilterPanel);
  TCheckBox *filter3 = form.FilterChecks[2];
  ASSERT_EQ(filter3->Caption(), "Filter 3");
  QTest::mouseClick(filter3->Surface(), Qt::LeftButton);
  EXPECT_EQ(form.FilterDips->BinaryValueStr(), "00100000");
  EXPECT_EQ(form.FilterDips->Value(), 0x20u);
  QTest::mouseClick(form.FilterChecks[7]->Surface(), Qt::LeftButton);
  EXPECT_EQ(form.FilterDips->BinaryValueStr(), "00100001");
  QTest::mouseClick(filter3->Surface(), Qt::LeftButton);
  EXPECT_EQ(form.FilterDips->BinaryValueStr(), "00000001");
  // Ticked in code, a box changes nothing.
  form.FilterChecks[0]->SetChecked(true);
  EXPECT_EQ(form.FilterDips->BinaryValueStr(), "00000001");
}
