#include "toolkit/platform/DesktopBuses.h"

#include "toolkit/platform/XDisplay.h"

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace toolkit {

namespace {

// A bus lets a client through to its first answer within a millisecond or
// two, on a loaded machine within tens. A working bus never makes start-up
// wait this long, so the
// limit can leave room for a machine that is very busy (dropping a working
// accessibility bus would leave a screen reader without the program), while
// a stuck one costs half a second instead of the platform's 25 s a call.
constexpr auto kAnswerLimit = std::chrono::milliseconds(500);
// An address the bus library rejects at once, without trying to connect.
constexpr const char *kNoBus = "disabled:";
constexpr const char *kSessionBusVariable = "DBUS_SESSION_BUS_ADDRESS";
// The accessibility bus the user names; where it is set, screen-reader
// support looks nowhere else.
constexpr const char *kAccessibilityBusVariable = "AT_SPI_BUS_ADDRESS";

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

// A bus connection as the bus library makes it, one step at a time, each
// step given until a deadline. Only what the probe needs of the protocol:
// the authentication lines and one method call, Hello, whose answer is the
// first thing the library waits for once authenticated.
class BusProbe {
public:
  explicit BusProbe(int socket) : socket_(socket) {}

  // Whether the bus lets a client through to its first call in time. A bus
  // that refuses this way of authenticating has answered: the library then
  // tries its other ways or gives up, without waiting.
  bool Answers()
  {
    if (!waitFor(POLLOUT))
      return false;
    if (!send(std::string(1, '\0') + "AUTH EXTERNAL " + hexOf(std::to_string(getuid())) + "\r\n"))
      return false;
    std::string line;
    if (!readLine(line))
      return false;
    if (line.rfind("OK ", 0) != 0)
      return true;
    return send("BEGIN\r\n" + HelloCall()) && readReply();
  }

private:
  static std::string hexOf(const std::string &text)
  {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char c : text)
      hex += {digits[c >> 4], digits[c & 0xF]};
    return hex;
  }

  // org.freedesktop.DBus.Hello, little-endian, serial 1, no body.
  static std::string HelloCall()
  {
    std::string message = {'l', 1 /* method call */, 0, 1 /* protocol version */};
    appendNumber(message, 0); // body length
    appendNumber(message, 1); // serial
    appendNumber(message, 0); // header fields' length, set below
    const std::string bus = "org.freedesktop.DBus";
    appendField(message, 1, 'o', "/org/freedesktop/DBus");
    appendField(message, 2, 's', bus);
    appendField(message, 3, 's', "Hello");
    appendField(message, 6, 's', bus);
    const std::uint32_t fields = std::uint32_t(message.size() - kFixedHeader);
    std::memcpy(message.data() + kFieldsLengthAt, &fields, sizeof fields);
    pad(message, 8);
    return message;
  }

  static void pad(std::string &message, std::size_t alignment)
  {
    while (message.size() % alignment != 0)
      message += '\0';
  }

  static void appendNumber(std::string &message, std::uint32_t value)
  {
    pad(message, 4);
    message.append(reinterpret_cast<const char *>(&value), sizeof value);
  }

  // A header field: its code, and its value as a variant of one string type.
  static void appendField(std::string &message, char code, char type, const std::string &value)
  {
    pad(message, 8);
    message += {code, 1, type, '\0'};
    appendNumber(message, std::uint32_t(value.size()));
    message += value;
    message += '\0';
  }

  bool waitFor(short events)
  {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
    pollfd waiting{socket_, events, 0};
    return left.count() > 0 && poll(&waiting, 1, int(left.count())) > 0;
  }

  bool send(const std::string &bytes)
  {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      if (!waitFor(POLLOUT))
        return false;
      const ssize_t n = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n < 0 && (errno == EAGAIN || errno == EINTR))
        continue;
      if (n <= 0)
        return false;
      sent += std::size_t(n);
    }
    return true;
  }

  // More bytes into received_; false once the bus has said nothing in time
  // or has closed.
  bool receive()
  {
    if (!waitFor(POLLIN))
      return false;
    char chunk[512];
    const ssize_t n = recv(socket_, chunk, sizeof chunk, 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
      return true;
    if (n <= 0)
      return false;
    received_.append(chunk, std::size_t(n));
    return true;
  }

  bool readLine(std::string &line)
  {
    std::size_t end;
    while ((end = received_.find("\r\n")) == std::string::npos)
      if (received_.size() > kLongestLine || !receive())
        return false;
    line = received_.substr(0, end);
    received_.erase(0, end + 2);
    return true;
  }

  std::uint32_t numberAt(std::size_t at) const
  {
    std::uint32_t value;
    std::memcpy(&value, received_.data() + at, sizeof value);
    if (received_[0] == 'B')
      value = __builtin_bswap32(value);
    return value;
  }

  // Messages until a method's answer (a return or an error); signals the
  // bus sends first are passed over.
  bool readReply()
  {
    for (;;) {
      while (received_.size() < kFixedHeader)
        if (!receive())
          return false;
      const std::size_t fields = (numberAt(kFieldsLengthAt) + 7) / 8 * 8;
      const std::size_t length = kFixedHeader + fields + numberAt(kBodyLengthAt);
      const char type = received_[1];
      if (type == kMethodReturn || type == kError)
        return true;
      while (received_.size() < length)
        if (length > kLongestMessage || !receive())
          return false;
      received_.erase(0, length);
    }
  }

  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kFixedHeader = 16;
  static constexpr std::size_t kBodyLengthAt = 4;
  static constexpr std::size_t kFieldsLengthAt = 12;
  static constexpr char kMethodReturn = 2;
  static constexpr char kError = 3;
  static constexpr std::size_t kLongestLine = 4096;
  static constexpr std::size_t kLongestMessage = 1 << 20;

  int socket_;
  // One deadline for the whole exchange, so that a bus that answers each
  // step just in time still costs no more than the limit.
  Clock::time_point deadline_ = Clock::now() + kAnswerLimit;
  std::string received_;
};

// Whether the bus at the socket lets a client through authentication to
// its first call's answer in time. A socket that cannot be reached at all
// counts as answering: the bus library fails on it at once, without
// waiting.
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
  if (connect(bus, reinterpret_cast<sockaddr *>(&address), length) == 0 || errno == EAGAIN || errno == EINPROGRESS)
    answered = BusProbe(bus).Answers();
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

bool silent(const std::string &address)
{
  const std::optional<SocketAddress> socketAddress = socketOf(address);
  return socketAddress && !answers(*socketAddress);
}

} // namespace

void LeaveOutSilentBuses()
{
  const char *named = std::getenv(kAccessibilityBusVariable);
  const bool accessibilityBusNamed = named && *named;
  // Screen-reader support then fails to connect at once, and stays off.
  if (accessibilityBusNamed && silent(named))
    setenv(kAccessibilityBusVariable, kNoBus, 1);
  const std::string session = sessionBusAddress();
  // Without a session bus the bus library would start one of its own on the
  // X display (autolaunch), a daemon that outlives the program; the program
  // needs none, and the platform layer then never looks for the
  // accessibility bus on the root window either.
  if (session.empty() || silent(session) || (!accessibilityBusNamed && silent(AskTheDisplay().AccessibilityBus)))
    LeaveOutSessionBus();
}

void LeaveOutSessionBus()
{
  setenv(kSessionBusVariable, kNoBus, 1);
}

} // namespace toolkit
