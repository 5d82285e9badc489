// The words a screen reader hears for the switch and jumper pictures: the
// wording rules on their own, then each picture saying its setting and
// telling a reader when a setting changes its words.

#include "AccessibleEvents.h"
#include "SetupCtrls/SettingWords.h"
#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TTwoJumper.h"
#include "TestSupport.h"
#include "toolkit/controls/WinControl.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

using SetupCtrls::TLineSetting;

namespace {

// Lines named prefix + number from first, set as the 0s and 1s of pattern.
QList<TLineSetting> Lines(const QString &prefix, int first, const QString &pattern)
{
  // The leftmost character belongs to the lowest number, unlike a binary number, whose lowest bit
  // stands at the right. Lines("A", 2, "11111100") gives A2 to A7 on and A8 and A9 off. Any
  // character other than 1 counts as off, and an empty pattern gives an empty list.
  QList<TLineSetting> lines;
  for (int i = 0; i < pattern.size(); ++i)
    lines.append({prefix + QString::number(first + i), pattern.at(i) == QLatin1Char('1')});
  return lines;
}

// One wording row. subject is the text before the colon, and prefix, first and pattern feed
// Lines(); an empty prefix with first 1 yields the bare numbers 1, 2 and so on.
struct SwitchCase {
  const char *name;
  const char *subject;
  const char *prefix;
  int first;
  const char *pattern;
  const char *words;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of SwitchCase.
// Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const SwitchCase &row, std::ostream *out)
{
  *out << row.name;
}

class SwitchWording : public testing::TestWithParam<SwitchCase> {};

} // namespace

TEST_P(SwitchWording, SaysWhichLinesAreOnAndWhichOff)
{
  const SwitchCase &c = GetParam();
  EXPECT_EQ(SetupCtrls::SwitchWords(c.subject, Lines(c.prefix, c.first, c.pattern)), c.words);
}

// In these rows three or more neighbours are joined as a range, while two stay a pair of names.
// Where both states occur, the off lines are named if they form one unbroken run and are otherwise
// called the rest: 11101111 leaves only F3 off, so F3 is named, but 11011011 leaves F2 and F5,
// which are apart. The row names hold spaces, which gtest does not allow in test names, so they
// pass through CaseName.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchWording,
    testing::Values(
        SwitchCase{"one on the rest off", "Filter switch", "F", 0, "00100000", "Filter switch: F2 on, the rest off"},
        SwitchCase{"all off", "Filter switch", "F", 0, "00000000", "Filter switch: all off"},
        SwitchCase{"all on", "Filter switch", "F", 0, "11111111", "Filter switch: all on"},
        SwitchCase{"several apart", "Filter switch", "F", 0, "10100100",
                   "Filter switch: F0, F2 and F5 on, the rest off"},
        SwitchCase{"a range on and a pair off", "Address switch for 300", "A", 2, "11111100",
                   "Address switch for 300: A2 to A7 on, A8 and A9 off"},
        SwitchCase{"a pair on and a range off", "Address switch for 300", "A", 2, "00000011",
                   "Address switch for 300: A8 and A9 on, A2 to A7 off"},
        SwitchCase{"one off in the middle", "Filter switch", "F", 0, "11101111",
                   "Filter switch: F0 to F2 and F4 to F7 on, F3 off"},
        SwitchCase{"a range and a line apart on", "Address switch for 100", "A", 2, "11111101",
                   "Address switch for 100: A2 to A7 and A9 on, A8 off"},
        SwitchCase{"pairs are named one by one", "Filter switch", "F", 0, "11011011",
                   "Filter switch: F0, F1, F3, F4, F6 and F7 on, the rest off"},
        SwitchCase{"the off lines apart are the rest", "Filter switch", "F", 0, "01000010",
                   "Filter switch: F1 and F6 on, the rest off"},
        SwitchCase{"a single switch on is named", "DIP switch", "", 1, "1", "DIP switch: 1 on"},
        SwitchCase{"a single switch off is named", "DIP switch", "", 1, "0", "DIP switch: 1 off"},
        SwitchCase{"two switches one each way", "DIP switch", "", 1, "01", "DIP switch: 2 on, 1 off"}),
    [](const auto &info) { return testsupport::CaseName(info.param.name); });

namespace {

// self is an index into pattern counted from 0, not an IRQ number: in a row that starts at IRQ2,
// self 3 is IRQ5.
struct JumperCase {
  const char *name;
  const char *pattern; // the row IRQ2 to IRQ7, 1 for closed
  int self;
  const char *words;
};

void PrintTo(const JumperCase &row, std::ostream *out)
{
  *out << row.name;
}

class JumperWording : public testing::TestWithParam<JumperCase> {};

} // namespace

TEST_P(JumperWording, SaysTheJumpersStateThenTheOthers)
{
  const JumperCase &c = GetParam();
  EXPECT_EQ(SetupCtrls::JumperWords(Lines("IRQ", 2, c.pattern), c.self), c.words);
}

// The jumper at self is named first and left out of what follows. If the others share one state,
// one phrase sums them up; otherwise the closed ones are listed and the rest are open. For 100111
// with self 0, IRQ2 is set aside, positions 3 to 5 give IRQ5 to IRQ7, and IRQ3 and IRQ4 are the
// rest. A jumper with no others gets no second part.
INSTANTIATE_TEST_SUITE_P(
    Cases, JumperWording,
    testing::Values(
        JumperCase{"closed the others open", "000100", 3, "Jumper for IRQ5 closed, the others open"},
        JumperCase{"open with another closed", "000100", 1, "Jumper for IRQ3 open, IRQ5 closed, the rest open"},
        JumperCase{"all open", "000000", 1, "Jumper for IRQ3 open, the others open"},
        JumperCase{"all closed", "111111", 1, "Jumper for IRQ3 closed, the others closed"},
        JumperCase{"the others closed a range", "100111", 0, "Jumper for IRQ2 closed, IRQ5 to IRQ7 closed, the rest open"},
        // IRQ2 and IRQ3 then IRQ5 and IRQ6: no range reaches across IRQ4.
        JumperCase{"no range across the jumper itself", "110110", 2,
                   "Jumper for IRQ4 open, IRQ2, IRQ3, IRQ5 and IRQ6 closed, the rest open"},
        JumperCase{"a lone jumper", "1", 0, "Jumper for IRQ2 closed"}),
    [](const auto &info) { return testsupport::CaseName(info.param.name); });

TEST(JumperWording, AJumperWithoutALineIsJustAJumper)
{
  // An empty line name drops the "for" part instead of leaving a gap in the sentence.
  EXPECT_EQ(SetupCtrls::JumperWords({{QString(), false}}, 0), "Jumper open");
  // Index 0 lies outside an empty row, and the answer is an empty string.
  EXPECT_EQ(SetupCtrls::JumperWords({}, 0), QString());
}

// ---- the pictures ------------------------------------------------------------

namespace {

// address is hexadecimal text, and onIsOne tells whether a bit of 1 is a lever at on. Bit n of the
// address is line An, so A2 is worth 4 and A9 is worth 200 hex.
struct AddressCase {
  const char *name;
  bool onIsOne;
  bool leftToRight;
  int numSwitches;
  const char *address;
  const char *words;
};

class AddressWords : public testing::TestWithParam<AddressCase> {};

} // namespace

// The words follow the levers as the picture draws them, lines in their own
// order whichever way the switches stand.
TEST_P(AddressWords, DescribeTheLeversThePictureShows)
{
  const AddressCase &c = GetParam();
  TBaseAddress picture;
  picture.SetOrientation(otDown);
  picture.SetOnIsOne(c.onIsOne);
  picture.SetLeftToRight(c.leftToRight);
  picture.SetNumSwitches(c.numSwitches);
  picture.SetBaseAddressStr(c.address);
  EXPECT_EQ(picture.AccessibleName(), "Address switch");
  EXPECT_EQ(picture.AccessibleDescription(), c.words);
}

// 300 hex sets bits 8 and 9, so A8 and A9 are off when a 1 means off, and on when onIsOne turns
// that round. 3FC sets bits 2 to 9, which is every lever. 2A8 sets bits 3, 5, 7 and 9; its seven
// switches reach from A3 to A9, so A2, which is 0 in this address, is not said to be on.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddressWords,
    testing::Values(
        // The main window's switch: a bit of 1 is a lever at OFF.
        AddressCase{"300", false, false, 8, "300", "Address switch for 300: A2 to A7 on, A8 and A9 off"},
        AddressCase{"200 as at start", false, false, 8, "200", "Address switch for 200: A2 to A8 on, A9 off"},
        AddressCase{"3FC every lever off", false, false, 8, "3FC", "Address switch for 3FC: all off"},
        AddressCase{"0 every lever on", false, false, 8, "0", "Address switch for 0: all on"},
        AddressCase{"100", false, false, 8, "100", "Address switch for 100: A2 to A7 and A9 on, A8 off"},
        AddressCase{"a 1 is on", true, false, 8, "300", "Address switch for 300: A8 and A9 on, A2 to A7 off"},
        AddressCase{"left to right reads the same", false, true, 8, "300",
                    "Address switch for 300: A2 to A7 on, A8 and A9 off"},
        AddressCase{"seven switches", false, false, 7, "2A8",
                    "Address switch for 2A8: A4, A6 and A8 on, the rest off"}),
    [](const auto &info) { return testsupport::CaseName(info.param.name); });

TEST(PictureWords, TheFilterSwitchNamesItsLinesAndAPlainSwitchItsNumbers)
{
  // The first character of the binary string goes with the first entry of LineNames, so the 1 in
  // third place is F2.
  TDipSwitch filters;
  filters.SetNumSwitches(8);
  filters.SetAccessibleName("Filter switch");
  filters.LineNames = {"F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7"};
  filters.SetBinaryValueStr("00100000");
  EXPECT_EQ(filters.AccessibleDescription(), "Filter switch: F2 on, the rest off");

  // With neither an accessible name nor line names given, the subject falls back to DIP switch and
  // the switches are numbered from 1.
  TDipSwitch plain;
  plain.SetBinaryValueStr("101");
  EXPECT_EQ(plain.AccessibleName(), "DIP switch");
  EXPECT_EQ(plain.AccessibleDescription(), "DIP switch: 1 and 3 on, 2 off");
}

TEST(PictureWords, EachJumperOfARowSaysItsOwnState)
{
  // The jumpers share a parent, yet each description ends after the jumper's own state; unlike
  // JumperWords given a whole row, no phrase about the others follows.
  toolkit::TWinControl panel;
  QList<TTwoJumper *> row;
  // Row index 0 is IRQ3 and index 2 is IRQ5.
  for (const int level : {3, 4, 5}) {
    auto *jumper = new TTwoJumper(&panel);
    jumper->SetParent(&panel);
    jumper->LineName = QStringLiteral("IRQ%1").arg(level);
    row << jumper;
  }
  row[2]->SetClosed(true);
  EXPECT_EQ(row[2]->AccessibleName(), "Jumper for IRQ5");
  EXPECT_EQ(row[2]->AccessibleDescription(), "Jumper for IRQ5 closed");
  EXPECT_EQ(row[0]->AccessibleDescription(), "Jumper for IRQ3 open");

  TTwoJumper lone;
  EXPECT_EQ(lone.AccessibleName(), "Jumper");
  EXPECT_EQ(lone.AccessibleDescription(), "Jumper open");
}

// A setting that changes the words tells a reader once; a change the words
// do not show (a colour, the same setting again) tells nothing.
TEST(PictureWords, ASettingThatChangesTheWordsTellsAReader)
{
  // The recorder is made before the pictures and is not cleared in this test, so each count is a
  // running total for its control.
  testsupport::AccessibleEvents events;
  TBaseAddress address;
  address.SetNumSwitches(8);
  address.SetBaseAddressStr("200");
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(address.Surface());
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Graphic);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Address switch");

  // Neither call alters the words: the colour is not spoken, and 0200 is the same hexadecimal
  // number as 200.
  address.SetSwitchColor(toolkit::clYellow);
  address.SetBaseAddressStr("0200");
  EXPECT_EQ(events.Count(&address, QAccessible::DescriptionChanged), 0);
  // Going from 200 to 300 adds bit 8, so A8 joins A9 among the levers that are off and the text
  // differs.
  address.SetBaseAddressStr("300");
  EXPECT_EQ(events.Count(&address, QAccessible::DescriptionChanged), 1);
  // Read through the interface, the description also carries a key hint, which the AddressWords
  // rows do not get from AccessibleDescription().
  EXPECT_EQ(accessible->text(QAccessible::Description),
            "Address switch for 300: A2 to A7 on, A8 and A9 off. Left and Right mark a lever, Space flips it");

  TDipSwitch filters;
  filters.SetNumSwitches(8);
  // The total of 1 below spans both setters, so setting the number of switches before this query
  // adds no event.
  ASSERT_NE(QAccessible::queryAccessibleInterface(filters.Surface()), nullptr);
  filters.SetValue(0x20);
  EXPECT_EQ(events.Count(&filters, QAccessible::DescriptionChanged), 1);
}

// A jumper of a row that changes tells a reader once; the jumpers whose
// state stays tell nothing.
TEST(PictureWords, AJumpersChangeTellsThatJumperOnly)
{
  testsupport::AccessibleEvents events;
  toolkit::TWinControl panel;
  QList<TTwoJumper *> row;
  for (const int level : {3, 4, 5}) {
    auto *jumper = new TTwoJumper(&panel);
    jumper->SetParent(&panel);
    jumper->LineName = QStringLiteral("IRQ%1").arg(level);
    row << jumper;
    ASSERT_NE(QAccessible::queryAccessibleInterface(jumper->Surface()), nullptr);
  }
  row[2]->SetClosed(true);
  // The counts stand in row order, IRQ3, IRQ4, IRQ5, and add up since the last Clear(). The lambda
  // holds references, so each call reads the events recorded up to that moment.
  const auto told = [&events, &row] {
    QList<int> counts;
    for (TTwoJumper *jumper : row)
      counts << events.Count(jumper, QAccessible::DescriptionChanged);
    return counts;
  };
  EXPECT_EQ(told(), (QList<int>{0, 0, 1}));
  // Without this the 1 already counted for IRQ5 would turn its next result into 2.
  events.Clear();
  row[2]->SetClosed(false);
  // Closing IRQ3 twice yields one event, since the second call finds it closed already.
  row[0]->SetClosed(true);
  row[0]->SetClosed(true);
  EXPECT_EQ(told(), (QList<int>{1, 0, 1}));
  EXPECT_EQ(row[0]->AccessibleDescription(), "Jumper for IRQ3 closed");
  EXPECT_EQ(row[2]->AccessibleDescription(), "Jumper for IRQ5 open");
  events.Clear();
  // The parent is a plain control and not a radio panel, so toggling IRQ4 leaves the closed IRQ3
  // as it is and only IRQ4 is counted.
  row[1]->Click();
  EXPECT_EQ(told(), (QList<int>{0, 1, 0}));
}
