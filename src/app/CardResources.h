#pragma once
// Folder app: the program: its main window and handlers, command line, clash check and main().
// The resources the card takes in the computer it goes into: the ports its
// base address switch decodes and the interrupt levels of its jumper row.

#include "SetupCtrls/AddressEntry.h"

#include <array>
#include <cstdint>

// The interrupt levels of the jumper row, in the order of the IRQ box's
// items after "None" and of the jumpers' Tags.
inline constexpr std::array<int, 11> kCardIRQLevels = {2, 3, 4, 5, 6, 7, 10, 11, 12, 14, 15};

// The switches set address lines A2 to A9; A0 and A1 select the card's
// registers, so a base address B takes the ports B to B+3.
inline constexpr std::uint32_t kCardPorts = 4;
inline constexpr std::uint32_t kLowestBase = SetupCtrls::kLowestEntry;
inline constexpr std::uint32_t kHighestBase = SetupCtrls::kHighestEntry & ~(kCardPorts - 1);

// The bus line an interrupt level of the card raises. On the AT bus the
// pin that was IRQ 2 on the first PCs is wired to the second controller's
// IRQ 9 (IRQ 2 itself chains the two controllers), so a card jumpered for
// IRQ 2 is heard as IRQ 9.
inline constexpr int kCascadeLevel = 2;
inline constexpr int kCascadedLine = 9;
constexpr int CardIRQLine(int level)
{
  return level == kCascadeLevel ? kCascadedLine : level;
}
