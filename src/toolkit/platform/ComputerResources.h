#pragma once
// Which I/O ports and ISA interrupt lines this computer already uses, as its
// kernel tells in two tables of its process folder: ioports and interrupts.
// Plain C++ without any window: the command line asks it without a display.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace toolkit {

enum TResourceAnswer { raFree, raUsed, raCannotTell };

// Whether a resource is in use, and by whom.
struct TResourceUse {
  TResourceAnswer Answer = raCannotTell;
  // When used: the devices using it, each named once, in the kernel's order.
  std::vector<std::string> Users;
  // Ports the firmware keeps for devices of the board ("pnp 00:07"), taken
  // whether or not a driver holds any of them; each named once.
  std::vector<std::string> BoardDevices;
  // Ports the firmware keeps without saying for what ("reserved").
  bool FirmwareReserved = false;
};

// Why the ports or the interrupts cannot be told.
enum TCannotTell {
  ctNothing,        // they can
  ctUnreadable,     // the table is missing or cannot be read (no such kernel, or no such folder)
  ctNeedsRights,    // the kernel shows every port range as 0000-0000 to users other than root
  ctNoIsaController, // no interrupt controller that ISA lines reach (no IO-APIC, no XT-PIC)
  ctNoPorts          // the port table lists no range at all
};

// One reading of the two tables, taken when it is made: ask a new one to see
// drivers loaded since.
class TComputerResources {
public:
  static constexpr const char *DefaultFolder = "/proc";
  // The ISA bus has sixteen interrupt lines, 0 to 15.
  static constexpr int IsaLines = 16;

  explicit TComputerResources(std::filesystem::path folder = DefaultFolder);

  // Who uses any of the ports first to last (both included). A port belongs
  // to the innermost range that holds it, so a driver's range names the
  // driver rather than the device or reservation around it. A bus window
  // such as "PCI Bus 0000:00" says where devices may be, not that one is:
  // its ports that no range inside it holds are free.
  TResourceUse Ports(std::uint32_t first, std::uint32_t last) const;
  // Who uses ISA interrupt line (0 to 15), found by the controller's pin
  // ("IO-APIC 7-edge") or the XT-PIC's own line; the kernel's number for
  // an interrupt is not the line on every machine.
  TResourceUse IsaInterrupt(int line) const;

  TCannotTell PortsUnknown() const { return portsUnknown_; }
  TCannotTell InterruptsUnknown() const { return interruptsUnknown_; }
  std::filesystem::path PortsFile() const;
  std::filesystem::path InterruptsFile() const;

  // The computer's name as its kernel has it, or as the system gives it;
  // empty when neither says. As the kernel has it: it may hold any byte.
  std::string HostName() const;

private:
  enum TPortHolder { phDevice, phBoardDevice, phFirmware };
  // Ports of one entry of the table that no entry inside it holds.
  struct TPortRange {
    std::uint32_t First = 0, Last = 0;
    std::string User;
    TPortHolder Holder = phDevice;
    std::size_t Entry = 0; // the entry's place in the table
  };

  static TPortHolder HolderOf(const std::string &name);
  void readPorts();
  void readInterrupts();

  std::filesystem::path folder_;
  std::vector<TPortRange> ownPorts_;
  std::map<int, std::vector<std::string>> isaLineUsers_;
  TCannotTell portsUnknown_ = ctNothing;
  TCannotTell interruptsUnknown_ = ctNothing;
};

} // namespace toolkit
