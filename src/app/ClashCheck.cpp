#include "app/ClashCheck.h"

#include "app/CardResources.h"
#include "toolkit/core/Printable.h"
#include "toolkit/core/Translation.h"
#include "toolkit/platform/ComputerResources.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace toolkit;

namespace {

constexpr const char *kTablesFolderVariable = "SETTINGS_PROC_DIR";

QString Hex(std::uint32_t value)
{
  return QString::number(value, 16).toUpper();
}

// The ports a base address takes, as the status line writes them: "378–37B".
QString PortRange(std::uint32_t base)
{
  return Hex(base) + QChar(0x2013) + Hex(base + kCardPorts - 1);
}

// "parport0", "acpi and i8042", "a, b and c". The names are the kernel's
// drivers' own bytes, which reach a terminal and the sheet: escaped.
QString InWords(const std::vector<std::string> &users)
{
  QStringList names;
  for (const std::string &user : users)
    names << PrintableBytes(user);
  return JoinedList(names);
}

// Who holds a base's ports, each shape a sentence of its own: the devices
// that use them, the firmware keeping them for devices of the board or
// for itself, or both.
enum THolders { hoUsers, hoBoardDevices, hoFirmware, hoUsersAndBoardDevices, hoUsersAndFirmware };

THolders HoldersOf(const TResourceUse &use)
{
  const bool users = !use.Users.empty();
  if (!use.BoardDevices.empty())
    return users ? hoUsersAndBoardDevices : hoBoardDevices;
  if (use.FirmwareReserved)
    return users ? hoUsersAndFirmware : hoFirmware;
  return hoUsers;
}

// "378–37B is used by parport0 on this computer", "290–293 is reserved by
// the firmware for a board device (pnp 00:07) on this computer".
QString UsedAddressSentence(const QString &range, const TResourceUse &use)
{
  const QString users = InWords(use.Users), devices = InWords(use.BoardDevices);
  const int deviceCount = int(use.BoardDevices.size());
  switch (HoldersOf(use)) {
  case hoUsers:
    break;
  case hoBoardDevices:
    //: %1 a port range, %2 the board devices' names
    return Translate("ClashCheck", "%1 is reserved by the firmware for %n board device(s) (%2) on this computer",
                     nullptr, deviceCount)
        .arg(range, devices);
  case hoFirmware:
    return Translate("ClashCheck", "%1 is reserved by the firmware on this computer").arg(range);
  case hoUsersAndBoardDevices:
    //: %1 a port range, %2 the devices using it, %3 the board devices' names
    return Translate("ClashCheck",
                     "%1 is used by %2 and reserved by the firmware for %n board device(s) (%3) on this computer",
                     nullptr, deviceCount)
        .arg(range, users, devices);
  case hoUsersAndFirmware:
    return Translate("ClashCheck", "%1 is used by %2 and reserved by the firmware on this computer").arg(range, users);
  }
  //: %1 a port range, %2 the devices using it
  return Translate("ClashCheck", "%1 is used by %2 on this computer").arg(range, users);
}

// The same, as the settings sheet lists it after "Checked on ...":
// "address 378–37B used by parport0".
QString UsedAddressFinding(const QString &range, const TResourceUse &use)
{
  const QString users = InWords(use.Users), devices = InWords(use.BoardDevices);
  const int deviceCount = int(use.BoardDevices.size());
  switch (HoldersOf(use)) {
  case hoUsers:
    break;
  case hoBoardDevices:
    //: A finding on the settings sheet; %1 a port range, %2 the board devices' names
    return Translate("ClashCheck", "address %1 reserved by the firmware for %n board device(s) (%2)", nullptr,
                     deviceCount)
        .arg(range, devices);
  case hoFirmware:
    //: A finding on the settings sheet; %1 a port range
    return Translate("ClashCheck", "address %1 reserved by the firmware").arg(range);
  case hoUsersAndBoardDevices:
    //: A finding on the settings sheet; %1 a port range, %2 the devices using it, %3 the board devices' names
    return Translate("ClashCheck", "address %1 used by %2 and reserved by the firmware for %n board device(s) (%3)",
                     nullptr, deviceCount)
        .arg(range, users, devices);
  case hoUsersAndFirmware:
    //: A finding on the settings sheet; %1 a port range, %2 the devices using it
    return Translate("ClashCheck", "address %1 used by %2 and reserved by the firmware").arg(range, users);
  }
  //: A finding on the settings sheet; %1 a port range, %2 the devices using it
  return Translate("ClashCheck", "address %1 used by %2").arg(range, users);
}

// The card's level as the sentences name it. The line it arrives on is said
// where that is another, so that nobody looks for the level in the kernel's
// table and finds it empty: "IRQ 2 (IRQ 9 on this computer) is free"; the
// place is said once, in the level's name where that says it.
bool ArrivesElsewhere(int level)
{
  return CardIRQLine(level) != level;
}

QString FreeIRQSentence(int level)
{
  if (ArrivesElsewhere(level))
    //: %1 the card's interrupt level, %2 the computer's line it arrives on
    return Translate("ClashCheck", "IRQ %1 (IRQ %2 on this computer) is free").arg(level).arg(CardIRQLine(level));
  return Translate("ClashCheck", "IRQ %1 is free on this computer").arg(level);
}

QString UsedIRQSentence(int level, const QString &users)
{
  if (ArrivesElsewhere(level))
    //: %1 the card's interrupt level, %2 the computer's line it arrives on, %3 the devices using it
    return Translate("ClashCheck", "IRQ %1 (IRQ %2 on this computer) is used by %3")
        .arg(QString::number(level), QString::number(CardIRQLine(level)), users);
  //: %1 the card's interrupt level, %2 the devices using it
  return Translate("ClashCheck", "IRQ %1 is used by %2 on this computer").arg(QString::number(level), users);
}

// As the settings sheet lists it: "IRQ 7 used by parport0".
QString UsedIRQFinding(int level, const QString &users)
{
  if (ArrivesElsewhere(level))
    //: A finding on the settings sheet; %1 the card's interrupt level, %2 the computer's line it arrives on, %3 the
    //: devices using it
    return Translate("ClashCheck", "IRQ %1 (IRQ %2 on this computer) used by %3")
        .arg(QString::number(level), QString::number(CardIRQLine(level)), users);
  //: A finding on the settings sheet; %1 the card's interrupt level, %2 the devices using it
  return Translate("ClashCheck", "IRQ %1 used by %2").arg(QString::number(level), users);
}

TResourceUse PortsOfBase(const TComputerResources &computer, std::uint32_t base)
{
  // The second argument is the last port itself, not one past it: base 300 asks for 300 to 303.
  return computer.Ports(base, base + kCardPorts - 1);
}

TResourceUse LineOfLevel(const TComputerResources &computer, int level)
{
  // The level is looked up under the line it arrives on, so level 2 asks about IRQ 9.
  return computer.IsaInterrupt(CardIRQLine(level));
}

QString TableName(const std::filesystem::path &table)
{
  return PrintableBytes(table.string());
}

// Why the free addresses cannot be told: the kernel hides the ranges from
// users other than root, lists none, or cannot be read.
QString FreeAddressesUntold(TCannotTell why, const std::filesystem::path &table)
{
  switch (why) {
  case ctNeedsRights:
    return Translate("ClashCheck", "Free addresses: cannot tell: run as administrator to check the addresses");
  case ctNoPorts:
    //: %1 the kernel's table of ports, such as /proc/ioports
    return Translate("ClashCheck", "Free addresses: cannot tell: %1 lists no ports").arg(TableName(table));
  case ctUnreadable:
  case ctNoIsaController:
  case ctNothing:
    break;
  }
  //: %1 the kernel's table of ports, such as /proc/ioports
  return Translate("ClashCheck", "Free addresses: cannot tell: %1 cannot be read").arg(TableName(table));
}

// Why the free levels cannot be told: no controller that ISA lines reach,
// or a table that cannot be read.
QString FreeIRQLevelsUntold(TCannotTell why, const std::filesystem::path &table)
{
  if (why == ctNoIsaController)
    return Translate("ClashCheck", "Free IRQ levels: cannot tell: this computer shows no ISA interrupt controller");
  //: %1 the kernel's table of interrupts, such as /proc/interrupts
  return Translate("ClashCheck", "Free IRQ levels: cannot tell: %1 cannot be read").arg(TableName(table));
}

// Runs of consecutive free base addresses: "100-2F4", "300-374".
QStringList FreeRuns(const TComputerResources &computer)
{
  QStringList runs;
  std::optional<std::uint32_t> runStart;
  for (std::uint32_t base = kLowestBase; base <= kHighestBase + kCardPorts; base += kCardPorts) {
    const bool free = base <= kHighestBase && PortsOfBase(computer, base).Answer == raFree;
    if (free && !runStart)
      runStart = base;
    if (!free && runStart) {
      const std::uint32_t runEnd = base - kCardPorts;
      runs << (*runStart == runEnd ? Hex(runEnd) : Hex(*runStart) + QLatin1Char('-') + Hex(runEnd));
      runStart.reset();
    }
  }
  return runs;
}

// Addresses and levels are listed as numbers are, whatever the language.
QString NumberList(const QStringList &numbers)
{
  return numbers.join(QStringLiteral(", "));
}

} // namespace

TClashCheck::TClashCheck(const TComputerResources &computer) : computer_(computer) {}

bool TClashCheck::AddressNeedsRights() const
{
  return computer_.PortsUnknown() == ctNeedsRights;
}

// False covers raCannotTell too, so it does not mean that the address is free.
bool TClashCheck::AddressClashes(std::uint32_t base) const
{
  return PortsOfBase(computer_, base).Answer == raUsed;
}

// As with the address, false may also mean that the computer could not tell.
bool TClashCheck::IRQClashes(int level) const
{
  return LineOfLevel(computer_, level).Answer == raUsed;
}

QString TClashCheck::AddressSentence(std::uint32_t base, bool rightsToldBefore) const
{
  const QString range = PortRange(base);
  if (AddressNeedsRights() && rightsToldBefore)
    //: %1 a port range; said of each address once the reason (run as administrator) has been told in full
    return Translate("ClashCheck", "%1: not checked (run as administrator)").arg(range);
  if (AddressNeedsRights())
    //: %1 a port range
    return Translate("ClashCheck", "%1 was not checked: run as administrator to check the address").arg(range);
  const TResourceUse use = PortsOfBase(computer_, base);
  switch (use.Answer) {
  case raFree:
    //: %1 a port range
    return Translate("ClashCheck", "%1 is free on this computer").arg(range);
  case raUsed:
    return UsedAddressSentence(range, use);
  case raCannotTell:
    break;
  }
  return {};
}

QString TClashCheck::IRQSentence(int level) const
{
  const TResourceUse use = LineOfLevel(computer_, level);
  switch (use.Answer) {
  case raFree:
    return FreeIRQSentence(level);
  case raUsed:
    return UsedIRQSentence(level, InWords(use.Users));
  case raCannotTell:
    break;
  }
  return {};
}

QString TClashCheck::FreeAddressesLine() const
{
  if (computer_.PortsUnknown() != ctNothing)
    return FreeAddressesUntold(computer_.PortsUnknown(), computer_.PortsFile());
  const QStringList runs = FreeRuns(computer_);
  if (runs.isEmpty())
    return Translate("ClashCheck", "Free addresses: none");
  //: %1 runs of base addresses, such as "100-2F4, 300-374"
  return Translate("ClashCheck", "Free addresses: %1").arg(NumberList(runs));
}

QString TClashCheck::FreeIRQLevelsLine() const
{
  if (computer_.InterruptsUnknown() != ctNothing)
    return FreeIRQLevelsUntold(computer_.InterruptsUnknown(), computer_.InterruptsFile());
  QStringList levels;
  for (const int level : kCardIRQLevels)
    if (LineOfLevel(computer_, level).Answer == raFree)
      levels << QString::number(level);
  if (levels.isEmpty())
    return Translate("ClashCheck", "Free IRQ levels: none");
  //: %1 interrupt levels, such as "2, 3, 5, 10"
  return Translate("ClashCheck", "Free IRQ levels: %1").arg(NumberList(levels));
}

std::optional<TClashCheck::TFinding> TClashCheck::addressFinding(std::uint32_t base) const
{
  const TResourceUse use = PortsOfBase(computer_, base);
  switch (use.Answer) {
  case raFree:
    return TFinding{true, {}};
  case raUsed:
    return TFinding{false, UsedAddressFinding(PortRange(base), use)};
  case raCannotTell:
    break;
  }
  return std::nullopt;
}

std::optional<TClashCheck::TFinding> TClashCheck::irqFinding(int level) const
{
  const TResourceUse use = LineOfLevel(computer_, level);
  switch (use.Answer) {
  case raFree:
    return TFinding{true, {}};
  case raUsed:
    return TFinding{false, UsedIRQFinding(level, InWords(use.Users))};
  case raCannotTell:
    break;
  }
  return std::nullopt;
}

QString TClashCheck::SheetLine(std::uint32_t base, std::optional<int> level, const QString &date) const
{
  const std::optional<TFinding> address = addressFinding(base);
  const std::optional<TFinding> irq = level ? irqFinding(*level) : std::nullopt;
  QStringList told;
  if (address && irq && address->Free && irq->Free)
    //: A finding on the settings sheet
    told << Translate("ClashCheck", "address and IRQ free");
  else {
    if (address)
      //: A finding on the settings sheet
      told << (address->Free ? Translate("ClashCheck", "address free") : address->Clash);
    if (irq)
      //: A finding on the settings sheet
      told << (irq->Free ? Translate("ClashCheck", "IRQ free") : irq->Clash);
  }
  if (told.isEmpty())
    return {};
  // A setting the computer would not tell about is not passed for checked:
  // the findings first, then what went unchecked.
  QStringList unchecked;
  if (!address)
    //: Said on the settings sheet after the findings
    unchecked << Translate("ClashCheck", "address not checked");
  if (level && !irq)
    //: Said on the settings sheet after the findings
    unchecked << Translate("ClashCheck", "IRQ not checked");
  const QString findings = (QStringList{told.join(QStringLiteral(", "))} + unchecked).join(QStringLiteral("; "));
  const QString host = PrintableBytes(computer_.HostName());
  if (host.isEmpty())
    //: %1 the date, %2 the findings, such as "address free, IRQ 7 used by parport0"
    return Translate("ClashCheck", "Checked on this computer, %1: %2").arg(date, findings);
  //: %1 the computer's name, %2 the date, %3 the findings, such as "address free, IRQ 7 used by parport0"
  return Translate("ClashCheck", "Checked on %1, %2: %3").arg(host, date, findings);
}
std::filesystem::path KernelTablesFolder()
{
  const char *folder = std::getenv(kTablesFolderVariable);
  return folder && *folder ? std::filesystem::path(folder) : std::filesystem::path(TComputerResources::DefaultFolder);
}

void PrintFreeOnThisComputer(const std::filesystem::path &kernelTables)
{
  // Declared before check, which refers to it until the function ends.
  const TComputerResources computer(kernelTables);
  const TClashCheck check(computer);
  std::printf("%s\n%s\n", qPrintable(check.FreeAddressesLine()), qPrintable(check.FreeIRQLevelsLine()));
  std::fflush(stdout);
}
