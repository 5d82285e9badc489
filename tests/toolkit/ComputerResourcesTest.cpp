// The reader of the computer's resources on tables shaped like real machines'
// (tests/computers) and on small texts in the shapes other kernels write.

#include "toolkit/platform/ComputerResources.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using toolkit::TComputerResources;
using toolkit::TResourceUse;
using namespace toolkit;

namespace {

using Users = std::vector<std::string>;

std::filesystem::path Computer(const char *name)
{
  return std::filesystem::path(SETTINGS_SOURCE_DIR) / "tests" / "computers" / name;
}

// A process folder of the test's own, holding the given tables.
using Tables = std::map<std::string, std::string>;

class Folder {
public:
  explicit Folder(const Tables &tables)
  {
    for (const auto &[name, text] : tables)
      std::ofstream(Path() / name, std::ios::binary) << text;
  }
  std::filesystem::path Path() const { return dir_.path().toStdString(); }

private:
  QTemporaryDir dir_;
};

struct PortCase {
  const char *computer;
  std::uint32_t first, last;
  TResourceAnswer answer;
  Users users;
  Users boardDevices = {};
};

void PrintTo(const PortCase &c, std::ostream *out)
{
  *out << c.computer << " " << std::hex << c.first << "-" << c.last;
}

class PortRanges : public testing::TestWithParam<PortCase> {};

} // namespace

TEST_P(PortRanges, APortIsHeldByTheInnermostRangeThatHoldsIt)
{
  const PortCase &c = GetParam();
  const TResourceUse use = TComputerResources(Computer(c.computer)).Ports(c.first, c.last);
  EXPECT_EQ(use.Answer, c.answer);
  EXPECT_EQ(use.Users, c.users);
  EXPECT_EQ(use.BoardDevices, c.boardDevices);
  EXPECT_FALSE(use.FirmwareReserved);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PortRanges,
                         testing::Values(
                             // parport0 is 0378-037a: touching either end is a clash, the port
                             // beside either end is not.
                             PortCase{"desktop-parport", 0x378, 0x37B, raUsed, {"parport0"}},
                             PortCase{"desktop-parport", 0x375, 0x378, raUsed, {"parport0"}},
                             PortCase{"desktop-parport", 0x37A, 0x37D, raUsed, {"parport0"}},
                             PortCase{"desktop-parport", 0x374, 0x377, raFree, {}},
                             PortCase{"desktop-parport", 0x37B, 0x37E, raFree, {}},
                             // Inside the bus window "PCI Bus 0000:00" and nothing else.
                             PortCase{"desktop-parport", 0x300, 0x303, raFree, {}},
                             // The firmware reserves 0290-029f for a board device, "pnp 00:07";
                             // it87 holds 0295-0296 of it, and the rest stays reserved.
                             PortCase{"desktop-parport", 0x290, 0x293, raUsed, {}, {"pnp 00:07"}},
                             PortCase{"desktop-parport", 0x294, 0x297, raUsed, {"it87"}, {"pnp 00:07"}},
                             PortCase{"desktop-parport", 0x295, 0x296, raUsed, {"it87"}},
                             PortCase{"desktop-parport", 0x29C, 0x29F, raUsed, {}, {"pnp 00:07"}},
                             PortCase{"desktop-parport", 0x2A0, 0x2A3, raFree, {}},
                             // The FPU's device holds only its driver's range.
                             PortCase{"desktop-parport", 0xF0, 0xFF, raUsed, {"fpu"}},
                             // Two serial ports, named once, in the table's order.
                             PortCase{"desktop-parport", 0x2F8, 0x3FF, raUsed, {"serial", "parport0", "vga+"}},
                             // Three levels down under the second bus window.
                             PortCase{"desktop-parport", 0xD000, 0xD003, raUsed, {"r8169"}},
                             // A PCI function that holds its driver's range: the driver is named.
                             PortCase{"virtual-machine", 0x170, 0x173, raUsed, {"ata_piix"}},
                             PortCase{"virtual-machine", 0x3F4, 0x3F7, raUsed, {"floppy", "ata_piix"}},
                             PortCase{"virtual-machine", 0x16C, 0x16F, raFree, {}},
                             // Ports of a PCI function that its driver does not hold are the
                             // function's still.
                             PortCase{"virtual-machine", 0x604, 0x60F, raUsed, {"0000:00:01.3", "ACPI PM1a_CNT_BLK", "ACPI PM_TMR"}},
                             PortCase{"no-legacy-pic", 0x2FC, 0x2FF, raUsed, {"serial"}},
                             PortCase{"non-root", 0x378, 0x37B, raCannotTell, {}}),
                         [](const testing::TestParamInfo<PortCase> &info) {
                           std::string name = info.param.computer;
                           for (char &c : name)
                             if (c == '-')
                               c = '_';
                           return name + "_" + std::to_string(info.index);
                         });

// What holds ports besides drivers: bus windows hold none, whatever their
// depth; the firmware's reservations hold theirs.
TEST(ComputerResources, BusWindowsHoldNoPortsAndReservationsDo)
{
  Folder folder(Tables{{"ioports", "0000-0cf7 : PCI Bus 0000:00\n"
                                   "  0200-02ff : PCI Bus #01\n"
                                   "    0200-027f : PCI CardBus 0000:03\n"
                                   "      0210-0213 : pcmcia_card\n"
                                   "  0300-031f : reserved\n"
                                   "  0320-033f : pnp 00:01\n"
                                   "    0320-0323 : pnp 00:02\n"

                                   "0d00-ffff : PCI Bus 0000:00\n"
                                   "  ffff-ffff : last\n"}});
  const TComputerResources computer(folder.Path());
  EXPECT_EQ(computer.Ports(0x200, 0x20F).Answer, raFree);
  EXPECT_EQ(computer.Ports(0x280, 0x2FF).Answer, raFree);
  EXPECT_EQ(computer.Ports(0x210, 0x210).Users, Users{"pcmcia_card"});
  const TResourceUse reserved = computer.Ports(0x31C, 0x31F);
  EXPECT_EQ(reserved.Answer, raUsed);
  EXPECT_TRUE(reserved.FirmwareReserved);
  EXPECT_TRUE(reserved.Users.empty());
  // A reservation inside a reservation; both named, in the table's order.
  EXPECT_EQ(computer.Ports(0x320, 0x323).BoardDevices, Users{"pnp 00:02"});
  EXPECT_EQ(computer.Ports(0x320, 0x327).BoardDevices, (Users{"pnp 00:01", "pnp 00:02"}));
  EXPECT_FALSE(computer.Ports(0x320, 0x37F).FirmwareReserved);
  // The last port of all.
  EXPECT_EQ(computer.Ports(0xFFFE, 0xFFFF).Users, Users{"last"});
  EXPECT_EQ(computer.Ports(0xFFF0, 0xFFFE).Answer, raFree);
}

TEST(ComputerResources, ZerosShownToOtherUsersThanRootCannotTellTheAddresses)
{
  const TComputerResources computer(Computer("non-root"));
  EXPECT_EQ(computer.PortsUnknown(), ctNeedsRights);
  EXPECT_EQ(computer.Ports(0x300, 0x303).Answer, raCannotTell);
  // The interrupts are shown to everybody.
  EXPECT_EQ(computer.InterruptsUnknown(), ctNothing);
  EXPECT_EQ(computer.IsaInterrupt(7).Users, Users{"parport0"});
  // As root the same desktop's table starts at 0000 too, and is read.
  EXPECT_EQ(TComputerResources(Computer("desktop-parport")).PortsUnknown(), ctNothing);
}

// The ISA line is the controller's pin ("IO-APIC 7-edge") or the 8259's own
// line ("XT-PIC"); the kernel's number in the first column is not.
TEST(ComputerResources, InterruptsAreFoundByTheControllersPin)
{
  const std::map<std::string, std::map<int, Users>> expected = {
      // Kernel interrupt 0, the timer, is on pin 2; line 14 lists no users.
      {"desktop-parport",
       {{0, {}}, {2, {"timer"}}, {3, {}}, {7, {"parport0"}}, {9, {"acpi"}}, {12, {"i8042"}}, {14, {}}, {15, {}}}},
      {"virtual-machine",
       {{2, {"cascade"}}, {7, {}}, {11, {"uhci_hcd:usb1", "virtio0"}}, {14, {"ata_piix"}}, {15, {"ata_piix"}}}},
      // Kernel interrupts 24 to 27 on pins 5, 6, 4 and 3; the MSI-X
      // vectors' "0-edge" and "1-edge" are no pins.
      {"no-legacy-pic",
       {{0, {}}, {1, {}}, {3, {"ttyS1"}}, {4, {"ttyS0"}}, {5, {"ACPI:Ged"}}, {6, {"ACPI:Ged"}}, {7, {}}}},
  };
  for (const auto &[name, lines] : expected) {
    const TComputerResources computer(Computer(name.c_str()));
    ASSERT_EQ(computer.InterruptsUnknown(), ctNothing) << name;
    for (const auto &[line, users] : lines) {
      const TResourceUse use = computer.IsaInterrupt(line);
      EXPECT_EQ(use.Answer, users.empty() ? raFree : raUsed) << name << " line " << line;
      EXPECT_EQ(use.Users, users) << name << " line " << line;
    }
  }
}

TEST(ComputerResources, OtherKernelsShapesOfTheInterrupts)
{
  const struct {
    const char *shape;
    std::string text;
    int line;
    Users users;
  } cases[] = {
      {"before the pin field: the number is the line",
       "           CPU0       CPU1\n"
       "  0:        222          0   IO-APIC-edge      timer\n"
       "  2:          0          0    XT-PIC-XT        cascade\n"
       "  7:          0          9   IO-APIC-edge      parport0\n",
       7,
       {"parport0"}},
      {"the 8259 with its flow",
       "           CPU0\n  5:     962175    XT-PIC-XT        sym53c8xx, uhci_hcd:usb1\n",
       5,
       {"sym53c8xx", "uhci_hcd:usb1"}},
      {"the 8259 named twice", "           CPU0\n 10:        341    XT-PIC-XT-PIC    b43\n", 10, {"b43"}},
      {"interrupt remapping, names with spaces",
       "            CPU0       CPU1\n  9:          0       2064  IR-IO-APIC    9-fasteoi   acpi, PCIe PME\n",
       9,
       {"acpi", "PCIe PME"}},
  };
  for (const auto &c : cases) {
    Folder folder(Tables{{"interrupts", c.text}});
    const TResourceUse use = TComputerResources(folder.Path()).IsaInterrupt(c.line);
    EXPECT_EQ(use.Users, c.users) << c.shape;
  }
}

TEST(ComputerResources, WithoutAnIsaControllerTheInterruptsCannotBeTold)
{
  Folder folder(Tables{{"interrupts", "           CPU0       CPU1\n"
                                      " 11:      12345      67890     GICv3  27 Level     arch_timer\n"
                                      " 14:        120          0     GICv3  37 Level     uart-pl011\n"
                                      "IPI0:       810        902       Rescheduling interrupts\n"},
                       {"ioports", ""}});
  const TComputerResources computer(folder.Path());
  EXPECT_EQ(computer.InterruptsUnknown(), ctNoIsaController);
  EXPECT_EQ(computer.IsaInterrupt(11).Answer, raCannotTell);
  // A kernel without port ranges (a machine without an I/O port space)
  // tells nothing of the card's ports either.
  EXPECT_EQ(computer.PortsUnknown(), ctNoPorts);
  EXPECT_EQ(computer.Ports(0x300, 0x303).Answer, raCannotTell);
}

TEST(ComputerResources, MissingOrUnreadableTablesCannotBeTold)
{
  Folder empty(Tables{});
  const TComputerResources nothing(empty.Path());
  EXPECT_EQ(nothing.PortsUnknown(), ctUnreadable);
  EXPECT_EQ(nothing.InterruptsUnknown(), ctUnreadable);
  EXPECT_EQ(nothing.Ports(0x300, 0x303).Answer, raCannotTell);
  EXPECT_EQ(nothing.IsaInterrupt(5).Answer, raCannotTell);

  // A table alone is read alone; a folder in a table's place is no table.
  Folder portsOnly(Tables{{"ioports", "0300-031f : pata_legacy\n"}});
  std::filesystem::create_directory(portsOnly.Path() / "interrupts");
  const TComputerResources half(portsOnly.Path());
  EXPECT_EQ(half.Ports(0x31C, 0x31F).Users, Users{"pata_legacy"});
  EXPECT_EQ(half.InterruptsUnknown(), ctUnreadable);

  EXPECT_EQ(TComputerResources("/nonexistent/folder").PortsUnknown(), ctUnreadable);
}

TEST(ComputerResources, OutsideTheIsaLinesNothingIsTold)
{
  const TComputerResources computer(Computer("desktop-parport"));
  // Pin 16 is a PCI interrupt of the IO-APIC, not an ISA line.
  EXPECT_EQ(computer.IsaInterrupt(16).Answer, raCannotTell);
  EXPECT_EQ(computer.IsaInterrupt(-1).Answer, raCannotTell);
}

TEST(ComputerResources, DamagedLinesAreSkippedNotMisread)
{
  Folder folder(Tables{{"ioports", "0378-037a : parport0\n"
                                   "zzzz-0400 : garbage\n"
                                   "0380-037f : backwards\n"
                                   "0390 : no range\n"
                                   "03a0-03a3 parport1 without its colon\n"
                                   "  03b0-03b3 : "},
                       {"interrupts", "           CPU0\n  7:   0   IO-APIC   edge  parport0\n  5:\n 12 IO-APIC\n"}});
  const TComputerResources computer(folder.Path());
  EXPECT_EQ(computer.Ports(0x378, 0x3AF).Users, Users{"parport0"});
  // A range without a name is taken all the same.
  EXPECT_EQ(computer.Ports(0x3B0, 0x3B3).Answer, raUsed);
  EXPECT_EQ(computer.IsaInterrupt(7).Answer, raCannotTell);
}

TEST(ComputerResources, TheHostNameIsTheKernels)
{
  EXPECT_EQ(TComputerResources(Computer("desktop-parport")).HostName(), "bench-pc");
}

// A folder given for testing may put anything under the tables' names: what
// is not a regular file is not read, so nothing waits on a FIFO nor reads a
// device without end.
TEST(ComputerResources, OnlyRegularFilesAreRead)
{
  for (const char *stand : {"fifo", "/dev/zero"}) {
    SCOPED_TRACE(stand);
    Folder folder(Tables{{"ioports", "0378-037a : parport0\n"}});
    const std::filesystem::path kernel = folder.Path() / "sys" / "kernel";
    std::filesystem::create_directories(kernel);
    for (const char *name : {"interrupts", "sys/kernel/hostname"}) {
      const std::filesystem::path path = folder.Path() / name;
      if (std::string(stand) == "fifo")
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      else
        std::filesystem::create_symlink(stand, path);
    }
    const TComputerResources computer(folder.Path());
    EXPECT_EQ(computer.InterruptsUnknown(), ctUnreadable);
    EXPECT_EQ(computer.Ports(0x378, 0x37B).Users, Users{"parport0"});
    // The system's own name stands in for the one that could not be read.
    char own[256] = {};
    ASSERT_EQ(::gethostname(own, sizeof own - 1), 0);
    EXPECT_EQ(computer.HostName(), std::string(own));
  }
}

// A header of very many processors over many short lines is read in time
// that grows with the table's size, not with columns times lines (which
// took seconds of processor time for this table of 3 MB).
TEST(ComputerResources, AWideHeaderOverShortLinesIsReadQuickly)
{
  std::string header;
  constexpr int processors = 300000, lines = 20000;
  for (int i = 0; i < processors; ++i)
    header += " CPU" + std::to_string(i);
  std::string table = header + "\n";
  for (int i = 0; i < lines; ++i)
    table += " 7: 0\n";
  table += "  5:  3  IO-APIC   5-edge   snd\n";
  Folder folder(Tables{{"interrupts", table}});
  QElapsedTimer clock;
  clock.start();
  const TComputerResources computer(folder.Path());
  EXPECT_LT(clock.elapsed(), 3000);
  // A line that ends early holds no controller: nothing is misread.
  EXPECT_EQ(computer.InterruptsUnknown(), ctNoIsaController);
}

TEST(ComputerResources, APortTableWithoutAnyRangeCannotTell)
{
  for (const char *text : {"", "\n\n", "not a table\n"}) {
    SCOPED_TRACE(text);
    Folder folder(Tables{{"ioports", text}});
    const TComputerResources computer(folder.Path());
    EXPECT_EQ(computer.PortsUnknown(), ctNoPorts);
    EXPECT_EQ(computer.Ports(0x300, 0x303).Answer, raCannotTell);
  }
}
