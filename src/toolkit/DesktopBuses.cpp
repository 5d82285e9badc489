#include "toolkit/DesktopBuses.h"

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace toolkit {

namespace {

// A bus answers a greeting within a millisecond or two, on a loaded machine
// within tens. A working bus never makes start-up wait this long, so the
// limit can leave room for a machine that is very busy (dropping a working
// accessibility bus would leave a screen reader without the program), while
// a stuck one costs half a second instead of the platform's 25 s a call.
constexpr auto kAnswerLimit = std::chrono::milliseconds(500);
// An address the bus library rejects at once, without trying to connect.
constexpr const char *kNoBus = "disabled:";
constexpr const char *kSessionBusVariable = "DBUS_SESSION_BUS_ADDRESS";

struct SocketAddress {
  std::string path;
  bool abstract = false;
};

// The bus library's escaping: %XX stands for a byte.
std::string unescaped(const std::string &value)
{
  std::string plain;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '%' && i + 2 < value.size()) {
      plain += char(std::strtol(value.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      plain += value[i];
    }
  }
  return plain;
}

// The local socket of the first entry of a bus address such as
// "unix:path=/run/user/1000/bus,guid=..."; nothing for other transports,
// which are left to the bus library.
std::optional<SocketAddress> socketOf(const std::string &address)
{
  const std::string entry = address.substr(0, address.find(';'));
  if (entry.rfind("unix:", 0) != 0)
    return std::nullopt;
  std::size_t at = 5;
  while (at < entry.size()) {
    const std::size_t end = std::min(entry.find(',', at), entry.size());
    const std::string pair = entry.substr(at, end - at);
    for (const auto &[key, abstract] : {std::pair{"path=", false}, std::pair{"abstract=", true}})
      if (pair.rfind(key, 0) == 0)
        return SocketAddress{unescaped(pair.substr(std::strlen(key))), abstract};
    at = end + 1;
  }
  return std::nullopt;
}

// Whether the bus at the socket answers the first line of a bus greeting in
// time. A socket that cannot be reached at all counts as answering: the bus
// library fails on it at once, without waiting.
bool answers(const SocketAddress &socketAddress)
{
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = socketAddress.abstract ? 1 : 0;
  if (socketAddress.path.size() + offset >= sizeof address.sun_path)
    return true;
  std::memcpy(address.sun_path + offset, socketAddress.path.data(), socketAddress.path.size());
  const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + socketAddress.path.size() +
                                     (socketAddress.abstract ? 0 : 1));
  const int bus = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (bus < 0)
    return true;
  bool answered = true;
  if (connect(bus, reinterpret_cast<sockaddr *>(&address), length) == 0 || errno == EAGAIN ||
      errno == EINPROGRESS) {
    // A nul byte, then a request for the ways to authenticate: every bus
    // answers it with the list.
    static const char greeting[] = "\0AUTH\r\n";
    const ssize_t size = sizeof greeting - 1;
    pollfd waiting{bus, POLLOUT, 0};
    answered = poll(&waiting, 1, int(kAnswerLimit.count())) > 0 &&
               send(bus, greeting, std::size_t(size), MSG_NOSIGNAL) == size;
    waiting = {bus, POLLIN, 0};
    answered = answered && poll(&waiting, 1, int(kAnswerLimit.count())) > 0;
  }
  close(bus);
  return answered;
}

std::string sessionBusAddress()
{
  if (const char *address = std::getenv(kSessionBusVariable); address && *address)
    return address;
  // Where the bus library looks when the variable is not set.
  if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::string path = std::string(runtime) + "/bus";
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode))
      return "unix:path=" + path;
  }
  return {};
}

// The accessibility bus announced on the X root window, where the platform
// layer looks for it first; empty when there is none.
std::string announcedAccessibilityBus()
{
  const char *display = std::getenv("DISPLAY");
  if (!display || !*display)
    return {};
  xcb_connection_t *connection = xcb_connect(display, nullptr);
  std::string address;
  if (!xcb_connection_has_error(connection)) {
    static const char name[] = "AT_SPI_BUS";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (atom && atom->atom != XCB_ATOM_NONE && screen) {
      constexpr uint32_t kLongestAddress = 1024;
      xcb_get_property_reply_t *property = xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_STRING, 0, kLongestAddress),
          nullptr);
      if (property && property->format == 8)
        address.assign(static_cast<const char *>(xcb_get_property_value(property)),
                       std::size_t(xcb_get_property_value_length(property)));
      std::free(property);
    }
    std::free(atom);
  }
  xcb_disconnect(connection);
  return address;
}

bool silent(const std::string &address)
{
  const std::optional<SocketAddress> socketAddress = socketOf(address);
  return socketAddress && !answers(*socketAddress);
}

} // namespace

void LeaveOutSilentBuses()
{
  const std::string session = sessionBusAddress();
  // Without a session bus the platform layer never looks for the
  // accessibility bus either.
  if (session.empty())
    return;
  if (silent(session) || silent(announcedAccessibilityBus()))
    setenv(kSessionBusVariable, kNoBus, 1);
}

} // namespace toolkit
