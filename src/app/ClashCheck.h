#pragma once
// What the card's address and interrupt level meet on this computer, in the
// words that the set-up windows' status lines, the command line and the
// settings sheet use.

#include <QString>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace toolkit {
class TComputerResources;
}

class TClashCheck {
public:
  explicit TClashCheck(const toolkit::TComputerResources &computer);

  // "300–303 is free on this computer", "378–37B is used by parport0 on this
  // computer", "290–293 is reserved by the firmware for a board device
  // (pnp 00:07) on this computer". Where only root may read the ranges,
  // "300–303 was not checked: run as administrator to check the address",
  // or once that has been said, "300–303: not checked (run as
  // administrator)". Empty where nothing can be told.
  QString AddressSentence(std::uint32_t base, bool rightsToldBefore = false) const;
  bool AddressNeedsRights() const;
  bool AddressClashes(std::uint32_t base) const;
  // "IRQ 5 is free on this computer", "IRQ 7 is used by parport0 on this
  // computer", "IRQ 2 (IRQ 9 on this computer) is used by acpi"; empty
  // where nothing can be told.
  QString IRQSentence(int level) const;
  bool IRQClashes(int level) const;

  // "Free addresses: 100-2F4, 300-374, 380-3FC", or why it cannot tell.
  QString FreeAddressesLine() const;
  // "Free IRQ levels: 2, 3, 5, 10, 11, 12, 15", or why it cannot tell.
  QString FreeIRQLevelsLine() const;

  // For the settings sheet: "Checked on bench-pc, 2025-12-16: address and
  // IRQ free", or what clashed; empty when neither could be checked. No
  // level: the card raises no interrupt.
  QString SheetLine(std::uint32_t base, std::optional<int> level, const QString &date) const;

private:
  // What the sheet says of one setting the computer told about: free, or
  // the clash in words.
  struct TFinding {
    bool Free = false;
    QString Clash;
  };
  std::optional<TFinding> addressFinding(std::uint32_t base) const;
  std::optional<TFinding> irqFinding(int level) const;

  const toolkit::TComputerResources &computer_;
};

// Where the kernel's tables are read from: the folder SETTINGS_PROC_DIR
// names, for testing the program on other machines' tables, or /proc.
std::filesystem::path KernelTablesFolder();

// --free: the free base addresses and IRQ levels, a line each, on standard
// output.
void PrintFreeOnThisComputer(const std::filesystem::path &kernelTables);
