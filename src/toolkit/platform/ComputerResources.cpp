// Folder platform: timers, window messages, pointer, desktop buses and identity, window system, files, options.

#include "toolkit/platform/ComputerResources.h"

#include "toolkit/core/Translation.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#if __has_include(<unistd.h>)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace toolkit {

namespace {

constexpr const char *kPortsTable = "ioports";
constexpr const char *kInterruptsTable = "interrupts";
constexpr const char *kHostNameFile = "sys/kernel/hostname";
// A range the kernel lists without a name is still taken: its user is named
// so in the program's language, as a sentence names the users.
//: A device that holds I/O ports but that the computer's kernel lists without a name; stands where a sentence names the
//: devices using the card's ports.
constexpr const char *kUnnamedDevice = TRANSLATABLE("TComputerResources", "an unnamed device");
// The kernel's driver for the board's resources that the firmware lists
// (devices PNP0C01 and PNP0C02) claims them under the device's name:
// "pnp 00:07". Other drivers may then take parts of them.
constexpr std::string_view kBoardReservation = "pnp ";
// Ports the firmware keeps from everybody, naming no device.
constexpr std::string_view kFirmwareReservation = "reserved";
// Both tables are small (the interrupts of a machine with a thousand
// processors stay under a few megabytes); a folder given for testing might
// hold anything under those names.
constexpr std::size_t kLargestTable = 64 << 20;
constexpr std::size_t kReadChunk = 16 << 10;
// A host name has at most 64 characters on Linux, 255 by the standard.
constexpr std::size_t kLongestHostName = 256;

#if __has_include(<unistd.h>)
// Opened without waiting (a FIFO put under the name would hold the open) and
// read only when it is a regular file once open, so that nothing swapped in
// after a check is read: not a FIFO, not a device that never ends.
std::optional<std::string> ReadRegularFile(const std::filesystem::path &file, std::size_t largest)
{
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0)
    return std::nullopt;
  struct stat status {};
  std::optional<std::string> text;
  if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
    text.emplace();
    char chunk[kReadChunk];
    for (;;) {
      const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR)
        continue;
      if (got < 0 || text->size() + std::size_t(got) > largest) {
        text.reset();
        break;
      }
      if (got == 0)
        break;
      text->append(chunk, std::size_t(got));
    }
  }
  ::close(descriptor);
  return text;
}
#else
std::optional<std::string> ReadRegularFile(const std::filesystem::path &file, std::size_t largest)
{
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error))
    return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return std::nullopt;
  std::string text;
  char chunk[kReadChunk];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, std::size_t(in.gcount()));
    if (text.size() > largest)
      return std::nullopt;
  }
  if (in.bad())
    return std::nullopt;
  return text;
}
#endif

// The kernel's tables are regular files of size 0 that read as text.
std::optional<std::string> ReadTable(const std::filesystem::path &file)
{
  return ReadRegularFile(file, kLargestTable);
}

std::string_view Trimmed(std::string_view text)
{
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos)
    return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

bool StartsWith(std::string_view text, std::string_view start)
{
  return text.substr(0, start.size()) == start;
}

// The whitespace-separated word at or after at; at moves past it.
std::string_view NextWord(std::string_view line, std::size_t &at)
{
  const auto first = line.find_first_not_of(" \t", at);
  if (first == std::string_view::npos) {
    at = line.size();
    return {};
  }
  const auto end = std::min(line.find_first_of(" \t", first), line.size());
  at = end;
  return line.substr(first, end - first);
}

template <typename Number> std::optional<Number> ParseNumber(std::string_view text, int base)
{
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    return std::nullopt;
  return value;
}

// The digits at the start of a pin field such as "7-edge" or "12-fasteoi".
std::optional<int> LeadingNumber(std::string_view word)
{
  return ParseNumber<int>(word.substr(0, word.find('-')), 10);
}

void AddOnce(std::vector<std::string> &users, std::string_view user)
{
  if (!user.empty() && std::find(users.begin(), users.end(), user) == users.end())
    users.emplace_back(user);
}

// ---- ioports: "  0378-037a : parport0", nesting shown by indentation ----

struct TPortEntry {
  std::size_t Depth = 0;
  std::uint32_t First = 0, Last = 0;
  std::string_view Name;
};

std::optional<TPortEntry> PortEntryOf(std::string_view line)
{
  TPortEntry entry;
  entry.Depth = std::min(line.find_first_not_of(' '), line.size());
  const auto dash = line.find('-', entry.Depth);
  const auto colon = line.find(" : ", entry.Depth);
  if (dash == std::string_view::npos || colon == std::string_view::npos || dash > colon)
    return std::nullopt;
  const auto first = ParseNumber<std::uint32_t>(line.substr(entry.Depth, dash - entry.Depth), 16);
  const auto last = ParseNumber<std::uint32_t>(Trimmed(line.substr(dash + 1, colon - dash - 1)), 16);
  if (!first || !last || *last < *first)
    return std::nullopt;
  entry.First = *first;
  entry.Last = *last;
  entry.Name = Trimmed(line.substr(colon + 3));
  return entry;
}

// A bus window holds the ports its bus decodes for the devices behind it:
// "PCI Bus 0000:00", "PCI Bus #01" from older kernels, "PCI CardBus 0000:03".
bool IsBusWindow(std::string_view name)
{
  return StartsWith(name, "PCI Bus ") || StartsWith(name, "PCI CardBus ");
}

struct TSpan {
  std::uint32_t First = 0, Last = 0;
};

// The ports of whole that none of parts holds, lowest first.
std::vector<TSpan> Uncovered(TSpan whole, std::vector<TSpan> parts)
{
  std::sort(parts.begin(), parts.end(), [](const TSpan &a, const TSpan &b) { return a.First < b.First; });
  std::vector<TSpan> gaps;
  // One past the last port a part has covered; wide enough for ffffffff.
  std::uint64_t next = whole.First;
  for (const TSpan &part : parts) {
    if (part.First > next && next <= whole.Last)
      gaps.push_back({std::uint32_t(next), std::min(part.First - 1, whole.Last)});
    next = std::max<std::uint64_t>(next, std::uint64_t(part.Last) + 1);
  }
  if (next <= whole.Last)
    gaps.push_back({std::uint32_t(next), whole.Last});
  return gaps;
}

std::vector<TPortEntry> PortEntriesOf(std::string_view text)
{
  std::vector<TPortEntry> entries;
  while (!text.empty()) {
    const auto end = std::min(text.find('\n'), text.size());
    if (const auto entry = PortEntryOf(text.substr(0, end)))
      entries.push_back(*entry);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return entries;
}

// ---- interrupts: " 7:  0  0  IO-APIC   7-edge   parport0" ----

struct TIsaLineUse {
  int Line = -1;
  std::string_view Users; // "i8042" or "uhci_hcd:usb1, virtio0"
};

// The ISA line a controller's field tells, given the kernel's number for the
// interrupt; nothing for controllers that ISA lines do not reach. at moves
// past the pin field, which comes before the users.
std::optional<int> IsaLineOf(std::string_view chip, int number, std::string_view line, std::size_t &at)
{
  if (chip == "IO-APIC" || chip == "IR-IO-APIC") {
    // The pin and the flow: "7-edge". A second IO-APIC numbers its pins
    // from 0 too, and the table does not say which one a line is on: its
    // low pins are taken for ISA lines, which errs on the side of a clash.
    return LeadingNumber(NextWord(line, at));
  }
  // Kernels before the pin field: "IO-APIC-edge". Their numbers for the
  // sixteen ISA interrupts were the lines themselves.
  if (StartsWith(chip, "IO-APIC-") || StartsWith(chip, "IR-IO-APIC-"))
    return number;
  // The 8259 pair numbers its lines as the kernel does: "XT-PIC", or
  // "XT-PIC-XT" and "XT-PIC-XT-PIC" from older kernels.
  if (StartsWith(chip, "XT-PIC"))
    return number;
  return std::nullopt;
}

std::optional<TIsaLineUse> IsaLineUseOf(std::string_view line, int processors)
{
  const auto colon = line.find(':');
  if (colon == std::string_view::npos)
    return std::nullopt;
  const auto number = ParseNumber<int>(Trimmed(line.substr(0, colon)), 10);
  if (!number) // NMI, LOC and the other counters of the processors
    return std::nullopt;
  std::size_t at = colon + 1;
  // The count of each processor; a line that ends before the header's
  // columns do ends the walk, so a long header costs once, not per line.
  for (int processor = 0; processor < processors && at < line.size(); ++processor)
    NextWord(line, at);
  const std::string_view chip = NextWord(line, at);
  const auto isaLine = IsaLineOf(chip, *number, line, at);
  if (!isaLine || *isaLine < 0 || *isaLine >= TComputerResources::IsaLines)
    return std::nullopt;
  return TIsaLineUse{*isaLine, Trimmed(line.substr(at))};
}

int ProcessorColumns(std::string_view header)
{
  int processors = 0;
  std::size_t at = 0;
  for (std::string_view word = NextWord(header, at); !word.empty(); word = NextWord(header, at))
    processors += StartsWith(word, "CPU");
  return processors;
}

} // namespace

TComputerResources::TComputerResources(std::filesystem::path folder) : folder_(std::move(folder))
{
  readPorts();
  readInterrupts();
}

std::filesystem::path TComputerResources::PortsFile() const
{
  return folder_ / kPortsTable;
}

std::filesystem::path TComputerResources::InterruptsFile() const
{
  return folder_ / kInterruptsTable;
}

TComputerResources::TPortHolder TComputerResources::HolderOf(const std::string &name)
{
  if (StartsWith(name, kBoardReservation))
    return phBoardDevice;
  return name == kFirmwareReservation ? phFirmware : phDevice;
}

void TComputerResources::readPorts()
{
  const std::optional<std::string> text = ReadTable(PortsFile());
  if (!text) {
    portsUnknown_ = ctUnreadable;
    return;
  }
  const std::vector<TPortEntry> entries = PortEntriesOf(*text);
  // A PC's kernel lists its own ports (the timer, the keyboard) at least; a
  // table without any, a machine without port space or a table cut short,
  // tells nothing of the card's ports: not that all of them are free.
  if (entries.empty()) {
    portsUnknown_ = ctNoPorts;
    return;
  }
  // To users other than root the kernel writes every range as 0000-0000.
  if (std::all_of(entries.begin(), entries.end(), [](const TPortEntry &e) { return e.First == 0 && e.Last == 0; })) {
    portsUnknown_ = ctNeedsRights;
    return;
  }
  // The kernel writes an entry's parts under it, indented further: an entry
  // is whole once an entry as shallow as it follows, or the table ends.
  struct TOpenEntry {
    std::size_t Index;
    std::vector<TSpan> Parts;
  };
  std::vector<TOpenEntry> open;
  const std::string unnamed = Translate("TComputerResources", kUnnamedDevice).toStdString();
  auto close = [&] {
    const TPortEntry &entry = entries[open.back().Index];
    const std::string user = entry.Name.empty() ? unnamed : std::string(entry.Name);
    if (!IsBusWindow(entry.Name))
      for (const TSpan &own : Uncovered({entry.First, entry.Last}, open.back().Parts))
        ownPorts_.push_back({own.First, own.Last, user, HolderOf(user), open.back().Index});
    open.pop_back();
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    while (!open.empty() && entries[open.back().Index].Depth >= entries[i].Depth)
      close();
    if (!open.empty())
      open.back().Parts.push_back({entries[i].First, entries[i].Last});
    open.push_back({i, {}});
  }
  while (!open.empty())
    close();
  // An entry is whole after its parts: the table's order names the users.
  std::stable_sort(ownPorts_.begin(), ownPorts_.end(),
                   [](const TPortRange &a, const TPortRange &b) { return a.Entry < b.Entry; });
}

void TComputerResources::readInterrupts()
{
  const std::optional<std::string> text = ReadTable(InterruptsFile());
  if (!text) {
    interruptsUnknown_ = ctUnreadable;
    return;
  }
  std::istringstream lines(*text);
  std::string line;
  std::getline(lines, line);
  const int processors = ProcessorColumns(line);
  bool controllerSeen = false;
  while (std::getline(lines, line)) {
    const std::optional<TIsaLineUse> use = IsaLineUseOf(line, processors);
    if (!use)
      continue;
    controllerSeen = true;
    std::vector<std::string> &users = isaLineUsers_[use->Line];
    std::string_view names = use->Users;
    while (!names.empty()) {
      const auto comma = std::min(names.find(','), names.size());
      AddOnce(users, Trimmed(names.substr(0, comma)));
      names.remove_prefix(std::min(comma + 1, names.size()));
    }
  }
  if (!controllerSeen)
    interruptsUnknown_ = ctNoIsaController;
}

TResourceUse TComputerResources::Ports(std::uint32_t first, std::uint32_t last) const
{
  TResourceUse use;
  if (portsUnknown_ != ctNothing)
    return use;
  for (const TPortRange &range : ownPorts_) {
    if (range.First > last || range.Last < first)
      continue;
    switch (range.Holder) {
    case phDevice:
      AddOnce(use.Users, range.User);
      break;
    case phBoardDevice:
      AddOnce(use.BoardDevices, range.User);
      break;
    case phFirmware:
      use.FirmwareReserved = true;
      break;
    }
  }
  const bool taken = !use.Users.empty() || !use.BoardDevices.empty() || use.FirmwareReserved;
  use.Answer = taken ? raUsed : raFree;
  return use;
}

TResourceUse TComputerResources::IsaInterrupt(int line) const
{
  TResourceUse use;
  if (interruptsUnknown_ != ctNothing || line < 0 || line >= IsaLines)
    return use;
  if (const auto found = isaLineUsers_.find(line); found != isaLineUsers_.end())
    use.Users = found->second;
  use.Answer = use.Users.empty() ? raFree : raUsed;
  return use;
}

std::string TComputerResources::HostName() const
{
  if (const std::optional<std::string> text = ReadRegularFile(folder_ / kHostNameFile, kLongestHostName)) {
    const std::string_view name = Trimmed(std::string_view(*text).substr(0, text->find('\n')));
    if (!name.empty())
      return std::string(name);
  }
#if __has_include(<unistd.h>)
  char given[kLongestHostName + 1] = {};
  if (::gethostname(given, kLongestHostName) == 0)
    return std::string(Trimmed(given));
#endif
  return {};
}

} // namespace toolkit
