/*
 * Turns what a TComputerResources knows of ports and interrupt lines into sentences, lists of free
 * settings and the sheet's line. A base address is first widened to the card's range of ports and
 * a level mapped to its bus line; the answer (used, free or cannot tell) then picks the words. The
 * two lists ask first whether the whole table is unknown and, if so, give the reason instead.
 * TClashCheck keeps only a reference, so the resources object must outlive it.
 */
#include "app/ClashCheck.h"

#include "app/CardResources.h"
#include "toolkit/core/Printable.h"
#include "toolkit/platform/ComputerResources.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace toolkit;

namespace {

constexpr const char *kTablesFolderVariable = "SETTINGS_PROC_DIR";
// SheetLine compares the clauses with these two texts to merge them into one phrase, so
// addressClause and irqClause must return them unchanged.
const QString kAddressFree = QStringLiteral("address free");
const QString kIRQFree = QStringLiteral("IRQ free");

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
  // takeLast also removes the name from the list, so a list empty afterwards held one name or
  // none. From a, b and c it leaves "a, b" to stand before " and c"; no users at all give an empty
  // string.
  const QString last = names.isEmpty() ? QString() : names.takeLast();
  return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// Who holds ports, as the sentences go on after "is" and the sheet after
// the range: "used by parport0", "reserved by the firmware for a board
// device (pnp 00:07)", or both, joined by "and".
QString HolderWords(const TResourceUse &use)
{
  QStringList holders;
  if (!use.Users.empty())
    holders << QStringLiteral("used by %1").arg(InWords(use.Users));
  // Named board devices take precedence over the bare FirmwareReserved flag, so the firmware is
  // mentioned once at most.
  if (!use.BoardDevices.empty())
    holders << (use.BoardDevices.size() == 1 ? QStringLiteral("reserved by the firmware for a board device (%1)")
                                             : QStringLiteral("reserved by the firmware for board devices (%1)"))
                   .arg(InWords(use.BoardDevices));
  else if (use.FirmwareReserved)
    holders << QStringLiteral("reserved by the firmware");
  return holders.join(QStringLiteral(" and "));
}

// The card's level as the sentences name it. The line it arrives on is said
// where that is another, so that nobody looks for the level in the kernel's
// table and finds it empty: "IRQ 2 (IRQ 9 on this computer)".
QString IRQName(int level)
{
  const int line = CardIRQLine(level);
  return line == level ? QStringLiteral("IRQ %1").arg(level)
                       : QStringLiteral("IRQ %1 (IRQ %2 on this computer)").arg(level).arg(line);
}

// "IRQ 5 is free on this computer": the place is said once, in the level's
// name where that says it.
QString IRQSentenceOf(int level, const QString &verdict)
{
  if (CardIRQLine(level) == level)
    return QStringLiteral("%1 %2 on this computer").arg(IRQName(level), verdict);
  return QStringLiteral("%1 %2").arg(IRQName(level), verdict);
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

QString CannotTell(TCannotTell why, const std::filesystem::path &table)
{
  // Both callers come here only when the reason is not ctNothing, so the closing sentence in
  // practice speaks for ctUnreadable. The table's path is escaped because its folder can come from
  // the environment.
  switch (why) {
  case ctNeedsRights:
    return QStringLiteral("cannot tell: run as administrator to check the addresses");
  case ctNoIsaController:
    return QStringLiteral("cannot tell: this computer shows no ISA interrupt controller");
  case ctNoPorts:
    return QStringLiteral("cannot tell: %1 lists no ports").arg(PrintableBytes(table.string()));
  case ctUnreadable:
  case ctNothing:
    break;
  }
  return QStringLiteral("cannot tell: %1 cannot be read").arg(PrintableBytes(table.string()));
}

// Runs of consecutive free base addresses: "100-2F4, 300-374".
QString FreeRuns(const TComputerResources &computer)
{
  QStringList runs;
  std::optional<std::uint32_t> runStart;
  // Runs one step beyond kHighestBase. That extra base counts as not free without the computer
  // being asked, which closes a run still open at the top; without it the last run would be
  // missing from the list.
  for (std::uint32_t base = kLowestBase; base <= kHighestBase + kCardPorts; base += kCardPorts) {
    // An answer of raCannotTell breaks a run just as a used base does.
    const bool free = base <= kHighestBase && PortsOfBase(computer, base).Answer == raFree;
    if (free && !runStart)
      runStart = base;
    if (!free && runStart) {
      // The run ended one step back: started at 300 and stopped by 378, it ends at 374 and reads
      // "300-374". A run of a single base is written as that base alone.
      const std::uint32_t runEnd = base - kCardPorts;
      runs << (*runStart == runEnd ? Hex(runEnd) : Hex(*runStart) + QLatin1Char('-') + Hex(runEnd));
      runStart.reset();
    }
  }
  return runs.isEmpty() ? QStringLiteral("none") : runs.join(QStringLiteral(", "));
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
  // Missing rights concern the whole table and have a sentence of their own, so they are dealt
  // with before any single range; a range that cannot be told for another reason gives an empty
  // string.
  if (AddressNeedsRights())
    return rightsToldBefore ? QStringLiteral("%1: not checked (run as administrator)").arg(PortRange(base))
                            : QStringLiteral("%1 was not checked: run as administrator to check the address")
                                  .arg(PortRange(base));
  const TResourceUse use = PortsOfBase(computer_, base);
  switch (use.Answer) {
  case raFree:
    return QStringLiteral("%1 is free on this computer").arg(PortRange(base));
  case raUsed:
    // One arg call fills both markers in a single pass, so a "%1" inside a driver's name is left
    // as it is.
    return QStringLiteral("%1 is %2 on this computer").arg(PortRange(base), HolderWords(use));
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
    return IRQSentenceOf(level, QStringLiteral("is free"));
  case raUsed:
    return IRQSentenceOf(level, QStringLiteral("is used by %1").arg(InWords(use.Users)));
  case raCannotTell:
    break;
  }
  return {};
}

QString TClashCheck::FreeAddressesLine() const
{
  const QString free = computer_.PortsUnknown() == ctNothing
                           ? FreeRuns(computer_)
                           : CannotTell(computer_.PortsUnknown(), computer_.PortsFile());
  return QStringLiteral("Free addresses: ") + free;
}

QString TClashCheck::FreeIRQLevelsLine() const
{
  if (computer_.InterruptsUnknown() != ctNothing)
    return QStringLiteral("Free IRQ levels: ") + CannotTell(computer_.InterruptsUnknown(), computer_.InterruptsFile());
  QStringList levels;
  // Levels are listed as the jumpers name them, whatever line they were looked up on: with IRQ 9
  // free the list says 2.
  for (const int level : kCardIRQLevels)
    if (LineOfLevel(computer_, level).Answer == raFree)
      levels << QString::number(level);
  return QStringLiteral("Free IRQ levels: ") +
         (levels.isEmpty() ? QStringLiteral("none") : levels.join(QStringLiteral(", ")));
}

// An empty clause means that the computer could not tell; SheetLine relies on that to add its "not
// checked".
QString TClashCheck::addressClause(std::uint32_t base) const
{
  const TResourceUse use = PortsOfBase(computer_, base);
  if (use.Answer == raUsed)
    return QStringLiteral("address %1 %2").arg(PortRange(base), HolderWords(use));
  return use.Answer == raFree ? kAddressFree : QString();
}

QString TClashCheck::irqClause(int level) const
{
  const TResourceUse use = LineOfLevel(computer_, level);
  if (use.Answer == raUsed)
    return QStringLiteral("%1 used by %2").arg(IRQName(level), InWords(use.Users));
  return use.Answer == raFree ? kIRQFree : QString();
}

QString TClashCheck::SheetLine(std::uint32_t base, std::optional<int> level, const QString &date) const
{
  const QString address = addressClause(base);
  // A card without a level and a level that could not be told both leave irq empty; the test of
  // level further down tells them apart.
  const QString irq = level ? irqClause(*level) : QString();
  QStringList told;
  if (address == kAddressFree && irq == kIRQFree)
    told << QStringLiteral("address and IRQ free");
  else
    told << QStringList{address, irq};
  // Empty clauses go before the join, which would otherwise leave a stray comma. If none remains,
  // nothing was checked and there is no line to write.
  told.removeAll(QString());
  if (told.isEmpty())
    return {};
  // A setting the computer would not tell about is not passed for checked.
  QString result = told.join(QStringLiteral(", "));
  // With the ports used and the level unknown, the result reads "address 378–37B used by parport0;
  // IRQ not checked".
  if (address.isEmpty())
    result += QStringLiteral("; address not checked");
  if (level && irq.isEmpty())
    result += QStringLiteral("; IRQ not checked");
  const QString host = PrintableBytes(computer_.HostName());
  return QStringLiteral("Checked on %1, %2: %3")
      .arg(host.isEmpty() ? QStringLiteral("this computer") : host, date, result);
}

std::filesystem::path KernelTablesFolder()
{
  // A variable set to an empty string counts as not set.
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
