// Whether the card's address and interrupt level are free on the computer it
// goes into: the sentences, the lines of --free and of the settings sheet,
// and the set-up windows' status lines, on the kernel tables of
// tests/computers.

#include "MainFormSession.h"
#include "SetupCtrls/SwitchBank.h"
#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/THelpForm.h"
#include "SetupCtrls/TPopupForm.h"
#include "SetupCtrls/TSetupSupporter.h"
#include "SetupCtrls/TTwoJumper.h"
#include "TestSupport.h"
#include "app/ClashCheck.h"
#include "app/template.h"
#include "toolkit/platform/ComputerResources.h"
#include "toolkit/stdctrls/ComboBox.h"
#include "toolkit/stdctrls/Edit.h"
#include "toolkit/stdctrls/StatusBar.h"

#include <QAccessible>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace toolkit;

namespace {

std::filesystem::path Computer(const char *name)
{
  return std::filesystem::path(SETTINGS_SOURCE_DIR) / "tests" / "computers" / name;
}

struct Sentences {
  const char *computer;
  std::uint32_t base;
  const char *address;
  int level;
  const char *irq;
};

void PrintTo(const Sentences &c, std::ostream *out)
{
  *out << c.computer << " " << std::hex << c.base << " IRQ " << std::dec << c.level;
}

class ClashSentences : public testing::TestWithParam<Sentences> {};

} // namespace

TEST_P(ClashSentences, SayWhoUsesWhatTheCardWouldTake)
{
  const Sentences &c = GetParam();
  const TComputerResources computer(Computer(c.computer));
  const TClashCheck check(computer);
  EXPECT_EQ(check.AddressSentence(c.base), QString::fromUtf8(c.address));
  EXPECT_EQ(check.IRQSentence(c.level), QString::fromUtf8(c.irq));
}

INSTANTIATE_TEST_SUITE_P(
    Computers, ClashSentences,
    testing::Values(
        Sentences{"desktop-parport", 0x300, "300–303 is free on this computer", 5, "IRQ 5 is free on this computer"},
        Sentences{"desktop-parport", 0x378, "378–37B is used by parport0 on this computer", 7,
                  "IRQ 7 is used by parport0 on this computer"},
        // The card's IRQ 2 is heard as IRQ 9, where the desktop has ACPI.
        Sentences{"desktop-parport", 0x3DC, "3DC–3DF is used by vga+ on this computer", 2,
                  "IRQ 2 (IRQ 9 on this computer) is used by acpi"},
        // The firmware keeps 290-29F for a board device; it87 holds a part.
        Sentences{"desktop-parport", 0x290,
                  "290–293 is reserved by the firmware for a board device (pnp 00:07) on this computer", 12,
                  "IRQ 12 is used by i8042 on this computer"},
        Sentences{"desktop-parport", 0x294,
                  "294–297 is used by it87 and reserved by the firmware for a board device (pnp 00:07) on this "
                  "computer",
                  3, "IRQ 3 is free on this computer"},
        Sentences{"virtual-machine", 0x3F4, "3F4–3F7 is used by floppy and ata_piix on this computer", 11,
                  "IRQ 11 is used by uhci_hcd:usb1 and virtio0 on this computer"},
        // Kernel interrupts 24 and 26 are pins 5 and 4.
        Sentences{"no-legacy-pic", 0x2F8, "2F8–2FB is used by serial on this computer", 5,
                  "IRQ 5 is used by ACPI:Ged on this computer"},
        Sentences{"no-legacy-pic", 0x100, "100–103 is free on this computer", 2,
                  "IRQ 2 (IRQ 9 on this computer) is free"},
        Sentences{"non-root", 0x300, "300–303 was not checked: run as administrator to check the address", 7,
                  "IRQ 7 is used by parport0 on this computer"},
        Sentences{"no such computer", 0x300, "", 7, ""}));

TEST(Reservations, SayWhatTheFirmwareKeepsThePortsFor)
{
  QTemporaryDir dir;
  const std::filesystem::path folder = dir.path().toStdString();
  std::filesystem::create_directories(folder / "sys" / "kernel");
  std::ofstream(folder / "sys" / "kernel" / "hostname") << "bench-pc\n";
  std::ofstream(folder / "ioports") << "0300-031f : reserved\n"
                                      "0320-032d : pnp 00:01\n"
                                      "032e-033f : pnp 00:02\n"
                                      "  0330-0330 : it87\n"
                                      "0340-034f : reserved\n"
                                      "  0340-0345 : pnp 00:03\n";
  const TComputerResources computer(folder);
  const TClashCheck check(computer);
  EXPECT_EQ(check.AddressSentence(0x300), "300–303 is reserved by the firmware on this computer");
  EXPECT_EQ(check.AddressSentence(0x32C),
            "32C–32F is reserved by the firmware for board devices (pnp 00:01 and pnp 00:02) on this computer");
  // Reserved for a board device says more than reserved alone.
  EXPECT_EQ(check.AddressSentence(0x344),
            "344–347 is reserved by the firmware for a board device (pnp 00:03) on this computer");
  EXPECT_EQ(check.SheetLine(0x32C, std::nullopt, "2025-12-16"),
            "Checked on bench-pc, 2025-12-16: address 32C–32F reserved by the firmware for board devices "
            "(pnp 00:01 and pnp 00:02)");
}

TEST(FreeLines, TheCardsFreeAddressesAsRangesAndItsFreeLevels)
{
  const struct {
    const char *computer;
    const char *addresses;
    const char *levels;
  } cases[] = {
      {"desktop-parport", "Free addresses: 100-28C, 2A0-2F4, 300-374, 37C-3BC, 3E0-3F4",
       "Free IRQ levels: 3, 5, 6, 10, 11, 14, 15"},
      {"virtual-machine", "Free addresses: 100-16C, 178-1EC, 1F8-370, 378-3BC, 3E0-3EC", "Free IRQ levels: 3, 5, 7"},
      {"no-legacy-pic", "Free addresses: 100-2F4, 300-3F4", "Free IRQ levels: 2, 7, 10, 11, 12, 14, 15"},
      {"non-root", "Free addresses: cannot tell: run as administrator to check the addresses",
       "Free IRQ levels: 3, 5, 6, 10, 11, 14, 15"},
  };
  for (const auto &c : cases) {
    const TComputerResources computer(Computer(c.computer));
    const TClashCheck check(computer);
    EXPECT_EQ(check.FreeAddressesLine(), c.addresses) << c.computer;
    EXPECT_EQ(check.FreeIRQLevelsLine(), c.levels) << c.computer;
  }
}

TEST(FreeLines, RunsReachTheLastAddressAndStandAlone)
{
  QTemporaryDir dir;
  const std::filesystem::path folder = dir.path().toStdString();
  auto linesFor = [&folder](const char *ports, const char *interrupts) {
    std::ofstream(folder / "ioports") << ports;
    std::ofstream(folder / "interrupts") << interrupts;
    const TComputerResources computer(folder);
    const TClashCheck check(computer);
    return check.FreeAddressesLine() + QLatin1Char('\n') + check.FreeIRQLevelsLine();
  };
  const char *allLevels = "           CPU0\n"
                          "  3:  1  XT-PIC  a\n  4:  1  XT-PIC  b\n  5:  1  XT-PIC  c\n  6:  1  XT-PIC  d\n"
                          "  7:  1  XT-PIC  e\n  9:  1  XT-PIC  f\n 10:  1  XT-PIC  g\n 11:  1  XT-PIC  h\n"
                          " 12:  1  XT-PIC  i\n 14:  1  XT-PIC  j\n 15:  1  XT-PIC  k\n";
  EXPECT_EQ(linesFor("0100-01ff : a\n", "           CPU0\n  9:  1  XT-PIC  acpi\n"),
            "Free addresses: 200-3FC\nFree IRQ levels: 3, 4, 5, 6, 7, 10, 11, 12, 14, 15");
  EXPECT_EQ(linesFor("0100-01ff : a\n0204-03ff : b\n", allLevels), "Free addresses: 200\nFree IRQ levels: none");
  EXPECT_EQ(linesFor("0000-ffff : everything\n", ""),
            "Free addresses: none\nFree IRQ levels: cannot tell: this computer shows no ISA interrupt controller");
  std::filesystem::remove(folder / "ioports");
  const TComputerResources withoutPorts(folder);
  EXPECT_EQ(TClashCheck(withoutPorts).FreeAddressesLine().toStdString(),
            "Free addresses: cannot tell: " + (folder / "ioports").string() + " cannot be read");
}

TEST(SheetLine, SaysWhereWhenAndWhatClashed)
{
  const QString date = QStringLiteral("2025-12-16");
  const TComputerResources desktop(Computer("desktop-parport"));
  const TClashCheck onDesktop(desktop);
  EXPECT_EQ(onDesktop.SheetLine(0x300, 5, date), "Checked on bench-pc, 2025-12-16: address and IRQ free");
  EXPECT_EQ(onDesktop.SheetLine(0x300, std::nullopt, date), "Checked on bench-pc, 2025-12-16: address free");
  EXPECT_EQ(onDesktop.SheetLine(0x378, 7, date),
            "Checked on bench-pc, 2025-12-16: address 378–37B used by parport0, IRQ 7 used by parport0");
  EXPECT_EQ(onDesktop.SheetLine(0x300, 12, date),
            "Checked on bench-pc, 2025-12-16: address free, IRQ 12 used by i8042");
  EXPECT_EQ(onDesktop.SheetLine(0x290, 2, date),
            "Checked on bench-pc, 2025-12-16: address 290–293 reserved by the firmware for a board device "
            "(pnp 00:07), IRQ 2 (IRQ 9 on this computer) used by acpi");

  // What could not be read is not passed for checked.
  const TComputerResources notRoot(Computer("non-root"));
  EXPECT_EQ(TClashCheck(notRoot).SheetLine(0x300, 5, date),
            "Checked on bench-pc, 2025-12-16: IRQ free; address not checked");
  EXPECT_EQ(TClashCheck(notRoot).SheetLine(0x300, std::nullopt, date), "");
  const TComputerResources nowhere(Computer("no such computer"));
  EXPECT_EQ(TClashCheck(nowhere).SheetLine(0x300, 5, date), "");
}

// ---- the set-up windows ------------------------------------------------------

namespace {

// What a screen reader reads of the status strip (see ReadBackTest).
QString SpokenName(TStatusBar *bar)
{
  QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(bar->Handle());
  return spoken ? spoken->text(QAccessible::Name) : QStringLiteral("(not accessible)");
}

class SetupWindows : public testing::Test {
protected:
  void SetUp() override
  {
    testsupport::ShowActive(form);
    if (!HasFatalFailure())
      testsupport::PutInstructionsAway(form);
  }

  TPopupForm *openPopup(TBoardHighlight *circle) { return testsupport::OpenPopup(circle); }
  static QPoint addressLever(int i) { return testsupport::AddressLever(i); }
  void enter(const QString &text) { testsupport::EnterAddress(form, text); }

  // The status line, as shown and as a screen reader has it.
  void expectStatus(TPopupForm *popup, const QString &sentence)
  {
    EXPECT_EQ(popup->PopupStatus->SimpleText(), sentence);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    EXPECT_EQ(SpokenName(popup->PopupStatus), sentence);
#endif
  }

  TMainForm form;
};

} // namespace

TEST_F(SetupWindows, TheAddressWindowSaysWhetherTheAddressIsFreeAndCorrectionsComeFirst)
{
  form.CheckResourcesIn(Computer("desktop-parport"));
  TPopupForm *popup = openPopup(form.BaseHighlight);
  ASSERT_NE(popup, nullptr);
  enter("300");
  expectStatus(popup, "300–303 is free on this computer");
  // A key leaves the standing sentence alone.
  QTest::keyClick(form.BaseEdit->Surface(), Qt::Key_Left);
  expectStatus(popup, "300–303 is free on this computer");
  enter("378");
  expectStatus(popup, "378–37B is used by parport0 on this computer");
  // The correction has the line until the next key; then what the address
  // it was set to meets on this computer.
  enter("37A");
  expectStatus(popup, "37A is not a multiple of 4: set to 378");
  QTest::keyClick(form.BaseEdit->Surface(), Qt::Key_End);
  expectStatus(popup, "378–37B is used by parport0 on this computer");
  // A lever read back from the card is checked as a typed address is: A6
  // on makes 300 into 340.
  enter("300");
  QTest::mouseClick(form.BaseBA->Surface(), Qt::LeftButton, {}, addressLever(4));
  EXPECT_EQ(form.BaseBA->BaseAddressStr(), "340");
  expectStatus(popup, "340–343 is free on this computer");
}

// Settings given on the command line are told in their windows as typed ones
// are, once the windows open: whoever starts the program from the desktop's
// menu sees no standard error.
TEST_F(SetupWindows, SettingsMadeAtStartAreToldWhenTheirWindowsOpen)
{
  form.CheckResourcesIn(Computer("desktop-parport"));
  form.StartWith(CheckStartSettings(QStringLiteral("378"), QStringLiteral("7"), QStringLiteral("2"), std::nullopt));
  TPopupForm *address = openPopup(form.BaseHighlight);
  ASSERT_NE(address, nullptr);
  expectStatus(address, "378–37B is used by parport0 on this computer");
  TPopupForm *irq = openPopup(form.IRQHighlight);
  ASSERT_NE(irq, nullptr);
  expectStatus(irq, "IRQ 7 is used by parport0 on this computer");
}

// An empty line would read as free: every address says it was not checked,
// and why once.
TEST_F(SetupWindows, WithoutRightsEveryAddressSaysItWasNotChecked)
{
  form.CheckResourcesIn(Computer("non-root"));
  form.ApplyStartSettings(CheckStartSettings(QStringLiteral("300"), std::nullopt, std::nullopt, std::nullopt));
  TPopupForm *popup = openPopup(form.BaseHighlight);
  ASSERT_NE(popup, nullptr);
  expectStatus(popup, "300–303 was not checked: run as administrator to check the address");
  enter("378");
  expectStatus(popup, "378–37B: not checked (run as administrator)");
  enter("123");
  expectStatus(popup, "123 is not a multiple of 4: set to 120");
  QTest::keyClick(form.BaseEdit->Surface(), Qt::Key_End);
  expectStatus(popup, "120–123: not checked (run as administrator)");
}

TEST_F(SetupWindows, TheIRQWindowSaysWhetherTheLevelIsFreeAndNoneSaysNothing)
{
  form.CheckResourcesIn(Computer("desktop-parport"));
  TPopupForm *popup = openPopup(form.IRQHighlight);
  ASSERT_NE(popup, nullptr);
  const TIRQJumpers &row = form.IRQJumpers();
  // Built as the focus first enters the panel, once the window is active.
  ASSERT_TRUE(QTest::qWaitFor([&row] { return row[6] != nullptr; }));
  QTest::mouseClick(row[6]->Surface(), Qt::LeftButton); // the jumper above "7"
  expectStatus(popup, "IRQ 7 is used by parport0 on this computer");
  QTest::mouseClick(row[4]->Surface(), Qt::LeftButton); // "5"
  expectStatus(popup, "IRQ 5 is free on this computer");
  QTest::mouseClick(row[4]->Surface(), Qt::LeftButton); // open again: "None"
  expectStatus(popup, "");
}

TEST_F(SetupWindows, WhereNothingCanBeToldNothingIsSaid)
{
  form.CheckResourcesIn(Computer("no such computer"));
  TPopupForm *address = openPopup(form.BaseHighlight);
  ASSERT_NE(address, nullptr);
  enter("378");
  expectStatus(address, "");
  TPopupForm *irq = openPopup(form.IRQHighlight);
  ASSERT_NE(irq, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([this] { return form.IRQJumpers()[6] != nullptr; }));
  QTest::mouseClick(form.IRQJumpers()[6]->Surface(), Qt::LeftButton);
  expectStatus(irq, "");
}

TEST_F(SetupWindows, TheSheetSaysWhereAndWhenItWasChecked)
{
  form.CheckResourcesIn(Computer("desktop-parport"));
  form.ApplyStartSettings(CheckStartSettings(QStringLiteral("378"), QStringLiteral("5"), std::nullopt, std::nullopt));
  QTemporaryDir dir;
  const QString pdf = dir.filePath("checked.pdf");
  form.WriteSettingsSheet(pdf.toStdString());
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(30000));
  const QString words = QString::fromUtf8(text.readAllStandardOutput());
  const QString expected = QStringLiteral("Checked on bench-pc, %1: address 378–37B used by parport0, IRQ free")
                               .arg(QDate::currentDate().toString(Qt::ISODate));
  EXPECT_TRUE(words.contains(expected)) << words.toStdString();

  // Not checked: not a word of it.
  TMainForm unchecked;
  const QString plain = dir.filePath("plain.pdf");
  unchecked.WriteSettingsSheet(plain.toStdString());
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), plain, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(30000));
  EXPECT_FALSE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Checked")));
}

// Device and host names are the kernel's bytes: a terminal escape or a
// direction override in them is shown escaped in every sentence, so that
// it can neither retitle or clear the user's terminal nor turn the line.
TEST(ClashSentences, NamesFromTheKernelAreShownEscaped)
{
  QTemporaryDir dir;
  const std::filesystem::path folder = dir.path().toStdString();
  std::ofstream(folder / "ioports") << "  0300-0303 : evil\x1b]0;PWNED\x07\x1b[2J\n";
  std::ofstream(folder / "interrupts") << "  CPU0\n  5:  0  IO-APIC  5-edge  snd\xe2\x80\xae" "dm\n";
  std::filesystem::create_directories(folder / "sys" / "kernel");
  std::ofstream(folder / "sys" / "kernel" / "hostname") << "bench\x1b[2Jpc\xff\n";
  const TComputerResources computer(folder);
  const TClashCheck check(computer);
  EXPECT_EQ(check.AddressSentence(0x300), "300–303 is used by evil\\e]0;PWNED\\x07\\e[2J on this computer");
  EXPECT_EQ(check.IRQSentence(5), "IRQ 5 is used by snd\\u202Edm on this computer");
  EXPECT_EQ(check.SheetLine(0x300, 5, QStringLiteral("2025-12-16")),
            "Checked on bench\\e[2Jpc\\xFF, 2025-12-16: address 300–303 used by evil\\e]0;PWNED\\x07\\e[2J, IRQ 5 "
            "used by snd\\u202Edm");
}

// An empty port table tells nothing: not every address free.
TEST(FreeLines, AnEmptyPortTableCannotTell)
{
  QTemporaryDir dir;
  const std::filesystem::path folder = dir.path().toStdString();
  std::ofstream(folder / "ioports") << "";
  const TComputerResources computer(folder);
  EXPECT_EQ(TClashCheck(computer).FreeAddressesLine().toStdString(),
            "Free addresses: cannot tell: " + (folder / "ioports").string() + " lists no ports");
  EXPECT_EQ(TClashCheck(computer).AddressSentence(0x300), "");
}

namespace {

// The computer of the tests made to overflow every line: four drivers of
// long names on the card's ports. Its sentence need not fit the window; it
// must leave the window as it was all the same (the bar ends it in an
// ellipsis, and a tooltip and a screen reader have it whole).
constexpr const char *kOverflowingComputer = "crowded-bus";

// Whether the window shows its status sentence whole, at the size it had.
testing::AssertionResult ShowsWhole(TPopupForm *popup, QSize outer, bool mayOverflow = false)
{
  const TStatusBar *status = popup->PopupStatus;
  if (!mayOverflow && status->TextHeight() > status->Height())
    return testing::AssertionFailure() << "\"" << status->SimpleText().toStdString() << "\" needs "
                                       << status->TextHeight() << " pixels, has " << status->Height();
  if (popup->Surface()->frameGeometry().size() != outer)
    return testing::AssertionFailure() << "\"" << status->SimpleText().toStdString() << "\" resized the window";
  return testing::AssertionSuccess();
}

} // namespace

// Every sentence a set-up window can show, on every computer of the tests,
// shows whole in the window as it opened: every address and correction in
// the address window, every level in the IRQ window.
TEST_F(SetupWindows, EverySentenceShowsWholeInItsWindowAsItOpened)
{
  TPopupForm *address = openPopup(form.BaseHighlight);
  TPopupForm *irq = openPopup(form.IRQHighlight);
  ASSERT_TRUE(address && irq);
  ASSERT_TRUE(QTest::qWaitFor([this] { return form.IRQJumpers()[1] != nullptr; }));
  const QSize addressOuter = address->Surface()->frameGeometry().size();
  const QSize irqOuter = irq->Surface()->frameGeometry().size();
  const QStringList corrections = {"1000", "123", "0300", "zz", "FFFFFFFF", "123456789", "12"};
  for (const auto &computer : std::filesystem::directory_iterator(Computer(""))) {
    if (!computer.is_directory())
      continue;
    SCOPED_TRACE(computer.path().filename().string());
    const bool mayOverflow = computer.path().filename() == kOverflowingComputer;
    form.CheckResourcesIn(computer.path());
    for (int base = 0x100; base <= 0x3FC; base += 4) {
      enter(QString::number(base, 16).toUpper());
      ASSERT_TRUE(ShowsWhole(address, addressOuter, mayOverflow));
    }
    for (const QString &typed : corrections) {
      enter(typed);
      ASSERT_TRUE(ShowsWhole(address, addressOuter));
    }
    for (int item = 1; item < form.IRQBox->Items().size(); ++item) {
      form.IRQBox->SetItemIndex(item);
      form.IRQBoxChange(form.IRQBox);
      ASSERT_TRUE(ShowsWhole(irq, irqOuter, mayOverflow));
    }
  }
}
