// The real Settings binary in a private X server under a real window manager,
// driven with real pointer and key events and judged on screenshots, the way a
// person meets the program.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include <xcb/xcb.h>

extern char **environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;
constexpr int BoardWidth = 600;
constexpr int BoardHeight = 411;

// The environment the tests' processes start from: this one's, less the
// variables named (each "NAME="), in an English locale whatever this
// machine's, so that the program and the tools and services the tests start
// speak English to them (the translations' tests choose their language); a
// locale the machine lacks would also keep the print service from starting.
// This process's own environment is left as it is.
std::vector<std::string> ChildEnvironment(std::initializer_list<const char *> dropped)
{
  const auto locale = [](const std::string &entry) {
    return entry.rfind("LC_", 0) == 0 || entry.rfind("LANG=", 0) == 0 || entry.rfind("LANGUAGE=", 0) == 0;
  };
  std::vector<std::string> env;
  for (char **e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!locale(entry) &&
        std::none_of(dropped.begin(), dropped.end(), [&](const char *name) { return entry.rfind(name, 0) == 0; }))
      env.push_back(entry);
  }
  env.push_back("LANG=C.UTF-8");
  env.push_back("LANGUAGE=en");
  return env;
}

// A child process in its own process group, so that whatever it starts in turn
// is ended with it.
class Child {
public:
  Child() = default;
  Child(const Child &) = delete;
  Child &operator=(const Child &) = delete;
  ~Child() { Stop(); }

  // Output goes to logPath; fdForChild, when given, is handed on as fd 3.
  void Start(const std::vector<std::string> &argv, const std::vector<std::string> &env, const std::string &logPath,
             int fdForChild = -1)
  {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (fdForChild >= 0)
      posix_spawn_file_actions_adddup2(&actions, fdForChild, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    std::vector<char *> args, envp;
    for (const auto &a : argv)
      args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    for (const auto &e : env)
      envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);

    const int error = posix_spawnp(&pid_, args[0], &actions, &attributes, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
      pid_ = -1;
      throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
    }
  }

  bool Running()
  {
    Poll();
    return pid_ > 0 && !status_;
  }

  // The wait status once the child has ended within the timeout.
  std::optional<int> WaitFor(std::chrono::milliseconds timeout)
  {
    const auto deadline = Clock::now() + timeout;
    while (Running() && Clock::now() < deadline)
      std::this_thread::sleep_for(20ms);
    return status_;
  }

  void Stop()
  {
    if (!Running())
      return;
    ::kill(-pid_, SIGTERM);
    if (!WaitFor(3s)) {
      ::kill(-pid_, SIGKILL);
      WaitFor(3s);
    }
  }

private:
  void Poll()
  {
    if (pid_ <= 0 || status_)
      return;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = status;
      // Anything the child left behind in its group goes too.
      ::kill(-pid_, SIGKILL);
    }
  }

  pid_t pid_ = -1;
  std::optional<int> status_;
};

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

// Every run of digits in text, with a minus sign right before it, as numbers.
std::vector<int> Numbers(const std::string &text)
{
  std::vector<int> numbers;
  for (std::size_t at = 0; at < text.size();) {
    const bool negative = text[at] == '-' && at + 1 < text.size() && IsDigit(text[at + 1]);
    if (!negative && !IsDigit(text[at])) {
      ++at;
      continue;
    }
    std::size_t end = at + (negative ? 1 : 0);
    while (end < text.size() && IsDigit(text[end]))
      ++end;
    numbers.push_back(std::stoi(text.substr(at, end - at)));
    at = end;
  }
  return numbers;
}

// The words of text: runs of letters, digits and underscores.
std::vector<std::string> Words(const std::string &text)
{
  std::vector<std::string> words;
  std::string word;
  for (const char c : text + ' ') {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

bool IsWindowId(const std::string &text)
{
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// The window ids in what a search printed. Searching while windows come and
// go, xdotool also prints the X errors it met ("XGetWindowProperty[...]
// failed"), mixed with the ids: an id is a number on a line of its own.
std::vector<std::string> WindowIds(const std::string &text)
{
  std::vector<std::string> ids;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (IsWindowId(line))
      ids.push_back(line);
  return ids;
}

// The first window id in what a search printed, or empty.
std::string FirstWindowId(const std::string &text)
{
  const std::vector<std::string> ids = WindowIds(text);
  return ids.empty() ? std::string() : ids.front();
}

// A plain X connection of the test's own, for what the command-line tools do
// not offer: who owns a selection.
class XConnection {
public:
  explicit XConnection(const std::string &display) : connection_(xcb_connect(display.c_str(), nullptr)) {}
  XConnection(const XConnection &) = delete;
  XConnection &operator=(const XConnection &) = delete;
  ~XConnection() { xcb_disconnect(connection_); }

  bool Usable() const { return !xcb_connection_has_error(connection_); }

  xcb_atom_t Atom(const std::string &name)
  {
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, uint16_t(name.size()), name.c_str()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
  }

  // Whether a window manager owns the screen: the ICCCM manager selection.
  bool ScreenManaged()
  {
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, Atom("WM_S0")), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
  }

private:
  xcb_connection_t *connection_;
};

bool Near(QRgb a, QRgb b, int tolerance)
{
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Where the card photograph lies on a screenshot, found by matching a sparse
// grid of the photograph's own pixels. The switch and jumper areas are left
// out: the program may draw highlight circles over them. A photograph of
// scale times the pixels a side has them at scale times their place.
std::optional<QPoint> FindBoard(const QImage &screen, const QImage &board, int scale = 1)
{
  const QRect overdrawn[] = {{1, 222, 89, 51}, {0, 270, 116, 28}, {130, 96, 99, 48}};
  std::vector<QPoint> samples;
  for (int y = 2; y < board.height(); y += 7)
    for (int x = 3; x < board.width(); x += 7) {
      const QPoint p(x, y);
      if (std::none_of(std::begin(overdrawn), std::end(overdrawn), [&](const QRect &r) {
            return QRect(r.topLeft() * scale, r.size() * scale).adjusted(-4, -4, 4, 4).contains(p);
          }))
        samples.push_back(p);
    }
  // Two decoders need not agree to the last bit at sharp colour edges.
  constexpr int tolerance = 12;
  const std::size_t allowedMisses = samples.size() / 50;
  for (int oy = 0; oy + board.height() <= screen.height(); ++oy)
    for (int ox = 0; ox + board.width() <= screen.width(); ++ox) {
      std::size_t misses = 0;
      for (const QPoint &p : samples)
        if (!Near(screen.pixel(ox + p.x(), oy + p.y()), board.pixel(p), tolerance) && ++misses > allowedMisses)
          break;
      if (misses <= allowedMisses)
        return QPoint(ox, oy);
    }
  return std::nullopt;
}

// One private X server with openbox, and the program under test on it.
class X11Session : public ::testing::Test {
protected:
  void SetUp() override
  {
    char pattern[] = "/tmp/settings-e2e-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr) << std::strerror(errno);
    dir_ = pattern;

    StartServer();
    if (HasFatalFailure())
      return;
    windowManager_.Start({"openbox"}, env_, dir_ + "/openbox.log");
    // The program must be framed from its first map: wait for openbox to own
    // the screen's manager selection and to announce itself on the root
    // window. A loaded machine may take a while; a dead openbox will not.
    XConnection x(Display());
    ASSERT_TRUE(x.Usable()) << "cannot reach the X server " << Display();
    const auto deadline = Clock::now() + 30s;
    while (!x.ScreenManaged() ||
           Run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") == std::string::npos) {
      ASSERT_TRUE(windowManager_.Running()) << "openbox ended\n" << Log("openbox.log");
      ASSERT_LT(Clock::now(), deadline) << "openbox did not take the screen\n" << Log("openbox.log");
      std::this_thread::sleep_for(20ms);
    }
  }

  std::string Display() const
  {
    for (const auto &entry : env_)
      if (entry.rfind("DISPLAY=", 0) == 0)
        return entry.substr(8);
    return {};
  }

  void TearDown() override
  {
    program_.Stop();
    windowManager_.Stop();
    server_.Stop();
    if (HasFailure()) {
      std::cerr << "--- program output ---\n" << Log("program.log") << "----------------------\n";
      // What the test saw is the evidence: keep it.
      for (const auto &shot : shots_)
        std::cerr << "screenshot: " << shot << "\n";
      return;
    }
    if (!dir_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(dir_, ignored);
    }
  }

  // Starts the program and returns the id of its visible "Setup" window.
  std::string StartProgram(bool closeInstructions = true)
  {
    program_.Start({SETTINGS_BINARY}, env_, dir_ + "/program.log");
    const std::string window = WaitShown("Setup", 15s);
    EXPECT_FALSE(window.empty()) << "no visible window captioned \"Setup\" within 15 s";
    if (!window.empty() && closeInstructions)
      CloseInstructions();
    return window;
  }

  // The id of the instructions window once it shows, within 10 s; empty if
  // it does not.
  std::string WaitForInstructions() { return WaitShown("Instructions for Settings utility", 10s); }

  // The instructions greet the user over the main window shortly after
  // start; a test of something else puts them away with their close box, as
  // a user who knows the program would.
  void CloseInstructions()
  {
    const std::string help = WaitForInstructions();
    ASSERT_FALSE(help.empty()) << "the instructions did not come up by themselves";
    const Geometry client = WindowGeometry(help);
    const FrameExtents frame = Frame(help);
    ASSERT_GT(frame.top, 0) << "the instructions window has no caption";
    Run({"xdotool", "mousemove", std::to_string(client.x + client.width + frame.right - 10),
         std::to_string(client.y - frame.top / 2), "click", "1"});
    const auto deadline = Clock::now() + 5s;
    while (!Visible("Instructions for Settings utility").empty()) {
      ASSERT_LT(Clock::now(), deadline) << "the instructions window did not close";
      std::this_thread::sleep_for(50ms);
    }
  }

  // The id of the visible window with exactly this caption, or empty.
  std::string Visible(const std::string &caption)
  {
    return FirstWindowId(Run({"xdotool", "search", "--onlyvisible", "--name", "^" + caption + "$"}));
  }

  std::string WaitShown(const std::string &caption, std::chrono::milliseconds timeout = 2s)
  {
    const auto deadline = Clock::now() + timeout;
    std::string id;
    while ((id = Visible(caption)).empty() && Clock::now() < deadline)
      std::this_thread::sleep_for(50ms);
    return id;
  }

  bool WaitHidden(const std::string &caption, std::chrono::milliseconds timeout = 2s)
  {
    const auto deadline = Clock::now() + timeout;
    while (!Visible(caption).empty()) {
      if (Clock::now() >= deadline)
        return false;
      std::this_thread::sleep_for(50ms);
    }
    return true;
  }

  // Whether the window is still shown after a while: closing on leave is
  // quick, so half a second without it is taken as staying.
  bool StaysShown(const std::string &caption)
  {
    const auto until = Clock::now() + 500ms;
    while (Clock::now() < until) {
      if (Visible(caption).empty())
        return false;
      std::this_thread::sleep_for(50ms);
    }
    return true;
  }

  // The window's outer rectangle on the screen, frame included.
  QRect Outer(const std::string &window)
  {
    const Geometry client = WindowGeometry(window);
    const FrameExtents frame = Frame(window);
    return {client.x - frame.left, client.y - frame.top, client.width + frame.left + frame.right,
            client.height + frame.top + frame.bottom};
  }

  // Whether the window becomes the active one, the one keys go to, within
  // the timeout.
  bool WaitActive(const std::string &window, std::chrono::milliseconds timeout = 5s)
  {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
      if (FirstWindowId(Run({"xdotool", "getactivewindow"})) == window)
        return true;
      if (Clock::now() >= deadline)
        return false;
      std::this_thread::sleep_for(50ms);
    }
  }

  // The windows of the program shown now, other than those named.
  std::vector<std::string> OtherWindows(const std::vector<std::string> &known)
  {
    std::vector<std::string> others;
    for (const std::string &id : WindowIds(Run({"xdotool", "search", "--onlyvisible", "--class", "Settings"})))
      if (std::find(known.begin(), known.end(), id) == known.end())
        others.push_back(id);
    return others;
  }

  // Runs a helper tool to completion on this session's display; its output.
  std::string Run(const std::vector<std::string> &argv)
  {
    const std::string outPath = dir_ + "/tool.out";
    std::remove(outPath.c_str());
    Child tool;
    tool.Start(argv, env_, outPath);
    if (!tool.WaitFor(20s))
      ADD_FAILURE() << argv[0] << " did not finish";
    tool.Stop();
    return Read(outPath);
  }

  Geometry WindowGeometry(const std::string &window)
  {
    // Given anything but an id, xwininfo waits for a click on the window
    // it is to describe, holding the pointer: every test after it would hang.
    if (!IsWindowId(window)) {
      ADD_FAILURE() << "no window id: '" << window << "'";
      return {};
    }
    const std::string info = Run({"xwininfo", "-id", window});
    Geometry g;
    auto field = [&](const std::string &name) {
      const auto at = info.find(name);
      EXPECT_NE(at, std::string::npos) << name << " missing in\n" << info;
      return at == std::string::npos ? 0 : std::stoi(info.substr(at + name.size()));
    };
    g.x = field("Absolute upper-left X:");
    g.y = field("Absolute upper-left Y:");
    g.width = field("Width:");
    g.height = field("Height:");
    return g;
  }

  FrameExtents Frame(const std::string &window)
  {
    if (!IsWindowId(window)) {
      ADD_FAILURE() << "no window id: '" << window << "'";
      return {};
    }
    const auto n = Numbers(Run({"xprop", "-id", window, "_NET_FRAME_EXTENTS"}));
    EXPECT_EQ(n.size(), 4u) << "the window manager gave no frame extents";
    if (n.size() != 4)
      return {};
    return {n[0], n[1], n[2], n[3]};
  }

  // Screenshots are kept under their names, listed should the test fail; a
  // name taken again keeps the latest.
  QImage Screenshot(const std::string &name = "screen")
  {
    const std::string path = dir_ + "/" + name + ".png";
    Run({"import", "-window", "root", "PNG:" + path});
    if (std::find(shots_.begin(), shots_.end(), path) == shots_.end())
      shots_.push_back(path);
    QImage image(QString::fromStdString(path));
    EXPECT_FALSE(image.isNull()) << "no screenshot " << path;
    return image.convertToFormat(QImage::Format_RGB32);
  }

  // Waits for the program to end by itself; its wait status.
  std::optional<int> ProgramExit(std::chrono::milliseconds timeout) { return program_.WaitFor(timeout); }

  // The processes called name that run with this session's display in their
  // environment: what the program, or a library in it, started on the side.
  std::vector<int> ProcessesOnThisDisplay(const std::string &name) const
  {
    std::vector<int> found;
    const std::string display = "DISPLAY=" + Display();
    for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
      const std::string pid = entry.path().filename();
      if (!std::all_of(pid.begin(), pid.end(), IsDigit))
        continue;
      std::ifstream comm(entry.path() / "comm");
      std::string command;
      std::getline(comm, command);
      if (command != name)
        continue;
      std::ifstream environ(entry.path() / "environ", std::ios::binary);
      for (std::string variable; std::getline(environ, variable, '\0');)
        if (variable == display)
          found.push_back(std::stoi(pid));
    }
    return found;
  }

  // The program has ended and left nothing of its own behind.
  void ExpectEndedLeavingNothing()
  {
    const auto status = ProgramExit(5s);
    ASSERT_TRUE(status) << "the program is still running";
    ASSERT_TRUE(WIFEXITED(*status)) << "the program did not exit normally";
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_TRUE(ProcessesOnThisDisplay("dbus-daemon").empty()) << "the program left a bus daemon running";
  }

  void Activate(const std::string &window) { Run({"xdotool", "windowactivate", "--sync", window}); }

  std::string Log(const std::string &name) { return Read(dir_ + "/" + name); }

  std::string dir_;
  std::vector<std::string> env_;
  std::vector<std::string> shots_;

private:
  // Xvfb picks a free display number itself and reports it on fd 3 once it
  // accepts connections: no race with other X servers on this machine.
  void StartServer()
  {
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    // The program must find this server only, on the platform it picks
    // itself.
    for (std::string &entry : ChildEnvironment(
             {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "XDG_RUNTIME_DIR=", "AT_SPI_BUS_ADDRESS="}))
      env_.push_back(std::move(entry));
    ::chmod(dir_.c_str(), 0700);
    env_.push_back("XDG_RUNTIME_DIR=" + dir_);
    server_.Start({"Xvfb", "-displayfd", "3", "-screen", "0",
                   std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x24", "-nolisten", "tcp"},
                  env_, dir_ + "/xvfb.log", fds[1]);
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (::poll(&p, 1, 10000) > 0) {
      char c;
      if (::read(fds[0], &c, 1) != 1 || c == '\n')
        break;
      number += c;
    }
    ::close(fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start\n" << Log("xvfb.log");
    env_.push_back("DISPLAY=:" + number);
  }

  static std::string Read(const std::string &path)
  {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  Child server_, windowManager_, program_;
};

TEST_F(X11Session, StartsMaximizedWithThePhotographCentredOnTheOuterFrame)
{
  const std::string window = StartProgram();
  ASSERT_FALSE(window.empty());

  // What the caption shows is the window manager's name property, which the
  // platform may decorate beyond the plain name that the search matched.
  const std::string shownName = Run({"xprop", "-id", window, "_NET_WM_NAME"});
  EXPECT_NE(shownName.find("= \"Setup\"\n"), std::string::npos) << shownName;

  const std::string state = Run({"xprop", "-id", window, "_NET_WM_STATE"});
  EXPECT_NE(state.find("_NET_WM_STATE_MAXIMIZED_VERT"), std::string::npos) << state;
  EXPECT_NE(state.find("_NET_WM_STATE_MAXIMIZED_HORZ"), std::string::npos) << state;

  const Geometry client = WindowGeometry(window);
  const FrameExtents frame = Frame(window);
  const Geometry outer{client.x - frame.left, client.y - frame.top, client.width + frame.left + frame.right,
                       client.height + frame.top + frame.bottom};
  const auto workArea = Numbers(Run({"xprop", "-root", "_NET_WORKAREA"}));
  ASSERT_GE(workArea.size(), 4u);
  EXPECT_EQ(outer.x, workArea[0]);
  EXPECT_EQ(outer.y, workArea[1]);
  EXPECT_EQ(outer.width, workArea[2]);
  EXPECT_EQ(outer.height, workArea[3]);

  QImage board(QStringLiteral(BOARD_JPEG));
  ASSERT_FALSE(board.isNull()) << "cannot decode " BOARD_JPEG;
  board = board.convertToFormat(QImage::Format_RGB32);
  // Mapped is not yet painted: look until the photograph shows.
  QImage screen;
  std::optional<QPoint> found;
  const auto painted = Clock::now() + 5s;
  while (!(found = FindBoard(screen = Screenshot(), board)) && Clock::now() < painted)
    std::this_thread::sleep_for(100ms);
  ASSERT_FALSE(screen.isNull());
  ASSERT_TRUE(found) << "the card photograph is nowhere on the screen";

  // The client area starts below the menu bar; its first row of the form's
  // own colour (taken from the client area's bottom corner) marks the end of
  // the bar.
  const QRgb background = screen.pixel(client.x + client.width - 2, client.y + client.height - 2);
  const int column = client.x + client.width - 2;
  int clientTop = client.y;
  while (clientTop < client.y + client.height / 2 && screen.pixel(column, clientTop) != background)
    ++clientTop;
  ASSERT_LT(clientTop - client.y, 60) << "no menu bar end found";
  EXPECT_GT(clientTop, client.y) << "the menu bar is missing";

  // The program centres the photograph on the window's outer size while
  // measuring from the client area's corner, so it sits exactly centred
  // across but lower than the middle of the client area by half of the
  // caption and menu bar. A pixel or two of slack covers rounding of the
  // halved sizes; more would hide a centring on the client area, which is a
  // good twenty pixels higher.
  EXPECT_NEAR(found->x() - client.x, (outer.width - BoardWidth) / 2, 2);
  EXPECT_NEAR(found->y() - clientTop, (outer.height - BoardHeight) / 2, 3);

  EXPECT_TRUE(ProgramExit(0ms) == std::nullopt) << "the program ended by itself";
}

// On a screen of twice the density the photograph is the one made at twice
// the size, shown pixel for pixel, not the small one enlarged.
TEST_F(X11Session, DenseScreenShowsTheLargePhotograph)
{
  env_.push_back("QT_SCALE_FACTOR=2");
  ASSERT_FALSE(StartProgram().empty());
  QImage large(QStringLiteral(BOARD_JPEG).replace(QStringLiteral("board.jpg"), QStringLiteral("board@2x.jpg")));
  ASSERT_EQ(large.size(), QSize(2 * BoardWidth, 2 * BoardHeight)) << "cannot decode the large photograph";
  large = large.convertToFormat(QImage::Format_RGB32);
  // Mapped is not yet painted: look until the photograph shows.
  std::optional<QPoint> found;
  for (const auto deadline = Clock::now() + 10s; !found && Clock::now() < deadline;)
    found = FindBoard(Screenshot(), large, 2);
  EXPECT_TRUE(found) << "the large photograph is nowhere on the screen";
}

// Restored from maximized with the caption's maximize button, the window
// takes its designed outer bounds, frame included, with the frame the window
// manager draws around a restored window (which differs from the maximized
// one).
TEST_F(X11Session, RestoringGivesTheDesignedOuterBounds)
{
  const std::string window = StartProgram();
  ASSERT_FALSE(window.empty());
  Activate(window);
  // Restore only what the window manager has finished maximizing: a request
  // that overtakes the program's own would be undone by it.
  const auto maximizedBy = Clock::now() + 5s;
  const auto workArea = Numbers(Run({"xprop", "-root", "_NET_WORKAREA"}));
  ASSERT_GE(workArea.size(), 4u);
  for (;;) {
    const std::string state = Run({"xprop", "-id", window, "_NET_WM_STATE"});
    const Geometry client = WindowGeometry(window);
    const FrameExtents frame = Frame(window);
    if (state.find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos &&
        state.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos &&
        client.width + frame.left + frame.right == workArea[2] &&
        client.height + frame.top + frame.bottom == workArea[3])
      break;
    ASSERT_LT(Clock::now(), maximizedBy) << "the window never settled maximized: " << state;
    std::this_thread::sleep_for(50ms);
  }
  {
    // openbox's theme puts the maximize button left of the close box, the
    // last on the caption's right.
    const Geometry client = WindowGeometry(window);
    const FrameExtents frame = Frame(window);
    ASSERT_GT(frame.top, 0) << "the window has no caption";
    Run({"xdotool", "mousemove", std::to_string(client.x + client.width + frame.right - 28),
         std::to_string(client.y - frame.top / 2), "click", "1"});
  }

  const Geometry designed{481, 188, 831, 645};
  auto outerNow = [&] {
    const Geometry client = WindowGeometry(window);
    const FrameExtents frame = Frame(window);
    return Geometry{client.x - frame.left, client.y - frame.top, client.width + frame.left + frame.right,
                    client.height + frame.top + frame.bottom};
  };
  auto same = [](const Geometry &a, const Geometry &b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  };
  auto describe = [](const Geometry &g) {
    return std::to_string(g.x) + "," + std::to_string(g.y) + " " + std::to_string(g.width) + " x " +
           std::to_string(g.height);
  };
  // The window manager frames the restored window anew; wait for the bounds
  // to reach the design, then check that they stay there once the program
  // has seen the new frame.
  const auto deadline = Clock::now() + 5s;
  Geometry outer = outerNow();
  std::string seen = describe(outer);
  while (!same(outer, designed) && Clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
    outer = outerNow();
    if (seen.substr(seen.rfind('|') + 1) != describe(outer))
      seen += " | " + describe(outer);
  }
  EXPECT_TRUE(same(outer, designed)) << "outer bounds " << describe(outer) << ", designed " << describe(designed)
                                     << "; on the way: " << seen;
  std::this_thread::sleep_for(2s); // past the program's frame-settling time: nothing may move later
  outer = outerNow();
  EXPECT_TRUE(same(outer, designed)) << "outer bounds " << describe(outer) << " after settling";
  const std::string state = Run({"xprop", "-id", window, "_NET_WM_STATE"});
  EXPECT_EQ(state.find("MAXIMIZED"), std::string::npos) << state;
}

// The instructions come up by themselves, centred on the main window and
// above it; Enter presses Start, which opens the first setting's window,
// pinned.
TEST_F(X11Session, InstructionsGreetTheUserAndStartOpensTheFirstSetting)
{
  const std::string window = StartProgram(false);
  ASSERT_FALSE(window.empty());
  const std::string help = WaitForInstructions();
  ASSERT_FALSE(help.empty()) << "the instructions did not come up by themselves";
  const std::string state = Run({"xprop", "-id", help, "_NET_WM_STATE"});
  EXPECT_NE(state.find("_NET_WM_STATE_ABOVE"), std::string::npos) << state;
  auto outer = [&](const std::string &id) {
    const Geometry client = WindowGeometry(id);
    const FrameExtents frame = Frame(id);
    return QRect(client.x - frame.left, client.y - frame.top, client.width + frame.left + frame.right,
                 client.height + frame.top + frame.bottom);
  };
  const QRect main = outer(window), instructions = outer(help);
  EXPECT_NEAR(instructions.center().x(), main.center().x(), 2);
  EXPECT_NEAR(instructions.center().y(), main.center().y(), 2);
  Screenshot("instructions");

  Activate(help);
  Run({"xdotool", "key", "Return"});
  const auto deadline = Clock::now() + 5s;
  while (Visible("Base Address").empty() && Clock::now() < deadline)
    std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(Visible("Base Address").empty()) << "Start did not open the Base Address window";
  EXPECT_TRUE(Visible("Instructions for Settings utility").empty()) << "the instructions stayed up";
  // Pinned: the pointer far away leaves it open.
  Run({"xdotool", "mousemove", "1200", "1000"});
  std::this_thread::sleep_for(500ms);
  EXPECT_FALSE(Visible("Base Address").empty()) << "the window Start opened is not pinned";
  Screenshot("started");
}

// A user who reads the instructions before pressing Start gets the first
// setting's window where the program puts it: whole on the screen, title bar
// included, at its designed size. (Under openbox a configuration crossing
// the program's own used to leave it in the screen's corner, its title bar
// off the screen, sometimes twice its size.)
TEST_F(X11Session, StartAfterReadingLeavesTheFirstSettingOnTheScreen)
{
  ASSERT_FALSE(StartProgram(false).empty());
  const std::string help = WaitForInstructions();
  ASSERT_FALSE(help.empty());
  // The time it takes to read them: the window manager is long done with
  // the main window and the instructions.
  std::this_thread::sleep_for(2s);
  Activate(help);
  Run({"xdotool", "key", "Return"});
  const std::string popup = WaitShown("Base Address", 10s);
  ASSERT_FALSE(popup.empty()) << "Start did not open the Base Address window";
  // The designed window is 194 by 238 outside: a doubled one is the fault.
  constexpr int kDesignedClientBound = 300;
  auto placed = [&] {
    const Geometry client = WindowGeometry(popup);
    const FrameExtents frame = Frame(popup);
    return frame.top > 0 && client.x - frame.left >= 0 && client.y - frame.top >= 0 &&
           client.x + client.width + frame.right <= ScreenWidth &&
           client.y + client.height + frame.bottom <= ScreenHeight && client.width < kDesignedClientBound &&
           client.height < kDesignedClientBound;
  };
  const auto settled = Clock::now() + 10s;
  while (!placed() && Clock::now() < settled)
    std::this_thread::sleep_for(50ms);
  const Geometry client = WindowGeometry(popup);
  EXPECT_TRUE(placed()) << "the Base Address window is at " << client.x << "," << client.y << ", " << client.width
                        << " by " << client.height;
  Screenshot("started-after-reading");
}

// The Help menu shows both support windows again, by keyboard; the main
// window's later activations build neither again nor bring the instructions
// up by themselves a second time.
TEST_F(X11Session, HelpMenuShowsTheSupportWindowsBuiltOnce)
{
  const std::string window = StartProgram();
  ASSERT_FALSE(window.empty());
  auto windowsNamed = [&](const std::string &name) {
    return int(WindowIds(Run({"xdotool", "search", "--name", "^" + name + "$"})).size());
  };

  Activate(window);
  Run({"xdotool", "key", "--delay", "150", "alt+h", "o"});
  ASSERT_TRUE(!WaitShown("Instructions for Settings utility", 5s).empty())
      << "How to use did not show the instructions";
  CloseInstructions();

  Activate(window);
  Run({"xdotool", "key", "--delay", "150", "alt+h", "t"});
  ASSERT_TRUE(!WaitShown("Technical Support", 5s).empty()) << "Technical Support did not show its window";
  Screenshot("technical-support");
  Activate(Visible("Technical Support"));
  Run({"xdotool", "key", "Escape"});
  EXPECT_TRUE(WaitHidden("Technical Support", 5s)) << "Esc did not close the technical support window";

  Activate(window);
  // Rebuilt instructions would come up by themselves a tenth of a second
  // after the activation; watch ten times as long.
  const auto watchEnd = Clock::now() + 1s;
  while (Clock::now() < watchEnd) {
    ASSERT_TRUE(Visible("Instructions for Settings utility").empty()) << "the instructions came up again";
    std::this_thread::sleep_for(50ms);
  }
  // Hidden by Esc, the window stays; a second one would be a rebuilt form.
  EXPECT_EQ(windowsNamed("Technical Support"), 1);
}

// Both of File > Exit's ways in end the program normally.
class FileExit : public X11Session, public ::testing::WithParamInterface<const char *> {};

TEST_P(FileExit, EndsTheProgram)
{
  const std::string window = StartProgram();
  ASSERT_FALSE(window.empty());
  Activate(window);
  const Geometry client = WindowGeometry(window);

  if (std::string(GetParam()) == "mouse") {
    // File is the menu bar's first item, at the client area's top left.
    Run({"xdotool", "mousemove", std::to_string(client.x + 16), std::to_string(client.y + 8), "click", "1"});
    // Its drop-down is a window of its own; Exit is its last item, below
    // Save Settings Sheet: three quarters down lies within it.
    std::string popup;
    const auto deadline = Clock::now() + 5s;
    while (popup.empty() && Clock::now() < deadline) {
      for (const std::string &id : WindowIds(Run({"xdotool", "search", "--onlyvisible", "--class", "Settings"})))
        if (id != window)
          popup = id;
      if (popup.empty())
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_FALSE(popup.empty()) << "the File menu did not open";
    const Geometry menu = WindowGeometry(popup);
    EXPECT_NEAR(menu.x, client.x, 20) << "the menu that opened is not File's";
    Run({"xdotool", "mousemove", std::to_string(menu.x + menu.width / 2), std::to_string(menu.y + menu.height * 3 / 4),
         "click", "1"});
  } else {
    Run({"xdotool", "key", "--delay", "150", "alt+f", "e"});
  }

  ExpectEndedLeavingNothing();
}

INSTANTIATE_TEST_SUITE_P(Ways, FileExit, ::testing::Values("mouse", "keyboard"),
                         [](const auto &info) { return std::string(info.param); });

// The window manager's close request (the caption's close box, or Alt+F4,
// which openbox turns into the same request) ends the program normally.
class CloseRequest : public X11Session, public ::testing::WithParamInterface<const char *> {};

TEST_P(CloseRequest, EndsTheProgram)
{
  const std::string window = StartProgram();
  ASSERT_FALSE(window.empty());
  Activate(window);

  if (std::string(GetParam()) == "closeBox") {
    // openbox's theme puts the close box last on the caption's right.
    const Geometry client = WindowGeometry(window);
    const FrameExtents frame = Frame(window);
    ASSERT_GT(frame.top, 0) << "the window has no caption";
    Run({"xdotool", "mousemove", std::to_string(client.x + client.width + frame.right - 10),
         std::to_string(client.y - frame.top / 2), "click", "1"});
  } else {
    Run({"xdotool", "key", "alt+F4"});
  }

  ExpectEndedLeavingNothing();
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseRequest, ::testing::Values("closeBox", "altF4"),
                         [](const auto &info) { return std::string(info.param); });

// The three circles over the photograph, in photograph coordinates, with the
// captions of their popup windows.
struct CircleOnBoard {
  const char *name;
  QRect rect;
  std::string caption;
};

const CircleOnBoard Circles[] = {
    {"BaseHighlight", {1, 222, 89, 51}, "Base Address"},
    {"IRQHighlight", {0, 270, 116, 28}, "IRQ Level"},
    {"FilterHighlight", {130, 96, 99, 48}, "Manual Filter Selection"},
};
const CircleOnBoard &BaseCircle = Circles[0];

// The lines of text in a set-up window's status strip on a screenshot: the
// strip runs from the bottom of the client area up to the buttons, whose
// edges are the first tall upright lines above it (Done's left edge, 64
// pixels from the right); every run of rows with dark pixels in it is a
// line. Whether a line reaches into the strip's right margin is told too:
// a line cut off at the window's edge would.
struct StatusLines {
  int lines = 0;
  int height = 0;
  bool intoMargin = false;
};

StatusLines ReadStatusLines(const QImage &screen, const Geometry &client)
{
  constexpr int ButtonEdge = 64, RightMargin = 12, TallerThanText = 15, Dark = 128;
  const int bottom = client.y + client.height - 1;
  const QRgb background = screen.pixel(client.x + client.width - 3, bottom - 1);
  const int edge = client.x + client.width - ButtonEdge;
  auto onEdge = [&](int y) { return screen.pixel(edge, y) != background || screen.pixel(edge + 1, y) != background; };
  int buttonsBottom = client.y;
  for (int y = bottom, run = 0; y > client.y; --y) {
    run = onEdge(y) ? run + 1 : 0;
    if (run == TallerThanText) {
      buttonsBottom = y + run - 1;
      break;
    }
  }
  StatusLines status;
  status.height = bottom - buttonsBottom;
  bool inLine = false;
  for (int y = buttonsBottom + 1; y <= bottom; ++y) {
    bool dark = false;
    for (int x = client.x; x < client.x + client.width; ++x) {
      if (qGray(screen.pixel(x, y)) >= Dark)
        continue;
      dark = true;
      status.intoMargin = status.intoMargin || x >= client.x + client.width - RightMargin;
    }
    status.lines += dark && !inLine ? 1 : 0;
    inLine = dark;
  }
  return status;
}

// On a desktop whose parallel port takes 378, the Base Address window says so
// after 378 is entered. The sentence is wider than the window: it goes onto
// a second line inside the window, which keeps its place and size and
// covers none of the circles on the photograph, here where the board
// leaves the window little room (1280 by 1024, maximized).
TEST_F(X11Session, TheFirstSettingsWindowShowsWhoUsesTheAddress)
{
  env_.push_back(std::string("SETTINGS_PROC_DIR=") + COMPUTERS_DIR + "/desktop-parport");
  ASSERT_FALSE(StartProgram(false).empty());
  const std::string help = WaitForInstructions();
  ASSERT_FALSE(help.empty());
  Activate(help);
  Run({"xdotool", "key", "Return"});
  const std::string popup = WaitShown("Base Address", 10s);
  ASSERT_FALSE(popup.empty()) << "Start did not open the Base Address window";
  // The window stands over the photograph's left part: the board is found
  // by its right part, clear of the window and the circles.
  constexpr int RightPart = 240;
  const QImage photo = QImage(QStringLiteral(BOARD_JPEG)).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(photo.isNull()) << "cannot decode " BOARD_JPEG;
  std::optional<QPoint> board;
  for (const auto deadline = Clock::now() + 5s; !board && Clock::now() < deadline;)
    board = FindBoard(Screenshot("address-before"), photo.copy(RightPart, 0, BoardWidth - RightPart, BoardHeight));
  ASSERT_TRUE(board) << "the card photograph is nowhere on the screen";
  *board -= QPoint(RightPart, 0);
  const QRect designed = Outer(popup);
  EXPECT_EQ(ReadStatusLines(Screenshot("address-before"), WindowGeometry(popup)).lines, 0);

  Run({"xdotool", "key", "--delay", "50", "ctrl+a", "3", "7", "8", "Return"});
  StatusLines status;
  for (const auto deadline = Clock::now() + 5s; status.lines < 2 && Clock::now() < deadline;)
    status = ReadStatusLines(Screenshot("address-used"), WindowGeometry(popup));
  EXPECT_EQ(status.lines, 2) << "\"378–37B is used by parport0 on this computer\" in a strip " << status.height
                             << " pixels high";
  EXPECT_FALSE(status.intoMargin) << "the sentence runs to the window's edge";
  const QRect shown = Outer(popup);
  auto describe = [](const QRect &r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + " x " +
           std::to_string(r.height());
  };
  EXPECT_EQ(shown, designed) << "the window went from " << describe(designed) << " to " << describe(shown);
  EXPECT_TRUE(QRect(0, 0, ScreenWidth, ScreenHeight).contains(shown)) << "the window is off the screen";
  for (const auto &circle : Circles)
    EXPECT_FALSE(shown.intersects(circle.rect.translated(*board))) << "the window covers " << circle.name;
}

// Brightness of the settings kind's three looks.
constexpr float Resting = 0.5f, Lit = 0.75f, Active = 1.0f;

// One pixel of a yellow circle's look, worked out from the photograph's own
// pixel under it: a faint inner disc, a ring brightest at radius 0.875, and
// in the active look a white line along that radius.
QRgb Shaded(QRgb photo, int column, int row, QSize size, float intensity)
{
  const float x = column * (2.0f / float(size.width() - 1)) - 1;
  const float y = row * (2.0f / float(size.height() - 1)) - 1;
  const float d = x * x + y * y;
  if (d >= 1)
    return photo;
  float weight = 0.16f;
  if (d >= 0.77f * 0.77f) {
    weight = 1 - 8 * std::fabs(std::sqrt(d) - 0.875f);
    if (intensity == Active) {
      weight *= 2;
      if (weight > 1) {
        photo = qRgb(255, 255, 255);
        weight = 2 - weight;
      }
    }
  }
  const float a = weight * intensity;
  auto blend = [a](int base, int tint) { return int(std::nearbyint(float(base) * (1 - a) + float(tint) * a)); };
  return qRgb(blend(qRed(photo), 255), blend(qGreen(photo), 255), blend(qBlue(photo), 0));
}

std::string Describe(QRgb c)
{
  return "(" + std::to_string(qRed(c)) + "," + std::to_string(qGreen(c)) + "," + std::to_string(qBlue(c)) + ")";
}

// Compares a circle's whole rectangle on the screen with the look it should
// show; pixels inside `covered` (other windows, overlapping circles) are
// skipped. Empty when everything matches, else the count and the first few
// differences.
std::string LookMismatches(const QImage &screen, QPoint board, const QImage &photo, const CircleOnBoard &circle,
                           float intensity, const std::vector<QRect> &covered)
{
  // The program decodes the same JPEG; a unit or two covers a different
  // decoder's rounding.
  constexpr int tolerance = 2;
  std::ostringstream report;
  int compared = 0, wrong = 0;
  for (int r = 0; r < circle.rect.height(); ++r)
    for (int c = 0; c < circle.rect.width(); ++c) {
      const QPoint onBoard = circle.rect.topLeft() + QPoint(c, r);
      const QPoint onScreen = board + onBoard;
      if (std::any_of(covered.begin(), covered.end(), [&](const QRect &rect) { return rect.contains(onScreen); }))
        continue;
      ++compared;
      const QRgb expected = Shaded(photo.pixel(onBoard), c, r, circle.rect.size(), intensity);
      const QRgb seen = screen.pixel(onScreen);
      if (!Near(seen, expected, tolerance) && ++wrong <= 5)
        report << "  column " << c << " row " << r << ": " << Describe(seen) << ", expected " << Describe(expected)
               << " from photo " << Describe(photo.pixel(onBoard)) << "\n";
    }
  if (compared == 0)
    return std::string(circle.name) + ": nothing left to compare\n";
  if (wrong == 0)
    return {};
  return std::string(circle.name) + ": " + std::to_string(wrong) + " of " + std::to_string(compared) +
         " pixels differ from the look of intensity " + std::to_string(intensity) + "\n" + report.str();
}

// The program with its photograph found on the screen, driven by pointer and
// menu as a user would.
class CircleSession : public X11Session {
protected:
  void SetUp() override
  {
    X11Session::SetUp();
    if (HasFatalFailure())
      return;
    photo_ = QImage(QStringLiteral(BOARD_JPEG)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(photo_.isNull()) << "cannot decode " BOARD_JPEG;
    main_ = StartProgram();
    ASSERT_FALSE(main_.empty());
    // Mapped is not yet painted: look until the photograph shows.
    const auto deadline = Clock::now() + 5s;
    std::optional<QPoint> found;
    while (!(found = FindBoard(Screenshot("start"), photo_)) && Clock::now() < deadline)
      std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(found) << "the card photograph is nowhere on the screen";
    board_ = *found;
  }

  QPoint OnScreen(const CircleOnBoard &circle, QPoint withinCircle) const
  {
    return board_ + circle.rect.topLeft() + withinCircle;
  }

  // A point of the circle's lower part: the base-address popup opens over
  // the circle's upper part, and the pointer should stay clear of it.
  QPoint LowerPart(const CircleOnBoard &circle) const
  {
    return OnScreen(circle, {circle.rect.width() / 2, circle.rect.height() * 4 / 5});
  }

  // White client area, far from the photograph and from every popup window.
  QPoint EmptySpot() const { return board_ + QPoint(BoardWidth + 160, -200); }

  void MoveTo(QPoint p) { Run({"xdotool", "mousemove", std::to_string(p.x()), std::to_string(p.y())}); }

  void ClickAt(QPoint p) { Run({"xdotool", "mousemove", std::to_string(p.x()), std::to_string(p.y()), "click", "1"}); }

  // Takes screenshots until the circle shows the look, for up to 2 s; then
  // reports the differences of the last one.
  void ExpectLook(const CircleOnBoard &circle, float intensity, std::vector<QRect> covered, const std::string &shotName)
  {
    for (const auto &other : Circles)
      if (&other != &circle)
        covered.push_back(other.rect.translated(board_));
    const auto deadline = Clock::now() + 2s;
    std::string differences;
    while (!(differences = LookMismatches(Screenshot(shotName), board_, photo_, circle, intensity, covered)).empty() &&
           Clock::now() < deadline)
      std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(differences.empty()) << differences;
  }

  // Opens the Settings menu from the menu bar; the drop-down's rectangle.
  QRect OpenSettingsMenu()
  {
    const Geometry bar = WindowGeometry(main_);
    // "Settings" is the menu bar's second item, right of "File".
    ClickAt({bar.x + 60, bar.y + 9});
    const auto deadline = Clock::now() + 2s;
    for (;;) {
      for (const std::string &id : WindowIds(Run({"xdotool", "search", "--onlyvisible", "--class", "Settings"}))) {
        if (id == main_)
          continue;
        const Geometry g = WindowGeometry(id);
        // The drop-down hangs from the item, just below the bar.
        if (std::abs(g.x - (bar.x + 38)) <= 20 && g.y > bar.y && g.y <= bar.y + 30)
          return {g.x, g.y, g.width, g.height};
      }
      if (Clock::now() >= deadline) {
        ADD_FAILURE() << "the Settings menu did not open";
        return {};
      }
      std::this_thread::sleep_for(50ms);
    }
  }

  // Centre of the menu's entry at index (from 0) of the three.
  static QPoint Entry(const QRect &menu, int index)
  {
    return {menu.x() + menu.width() / 2, menu.y() + menu.height() * (2 * index + 1) / 6};
  }

  // Whether the entry shows a check mark: dark strokes in the margin left of
  // its text (an empty, unchecked box is drawn in light grey).
  static bool CheckMarked(const QImage &screen, const QRect &menu, int index)
  {
    int dark = 0;
    for (int y = menu.y() + menu.height() * index / 3; y < menu.y() + menu.height() * (index + 1) / 3; ++y)
      for (int x = menu.x() + 2; x < menu.x() + 24; ++x)
        if (qGray(screen.pixel(x, y)) < 90)
          ++dark;
    return dark >= 5;
  }

  void ChooseSettingsEntry(int index)
  {
    const QRect menu = OpenSettingsMenu();
    if (!menu.isEmpty())
      ClickAt(Entry(menu, index));
  }

  QImage photo_;
  std::string main_;
  QPoint board_;
};

TEST_F(CircleSession, CirclesRestOverThePhotographAfterStart)
{
  for (const auto &circle : Circles)
    ExpectLook(circle, Resting, {}, std::string("resting-") + circle.name);
}

TEST_F(CircleSession, HoverOpensThePopupOverTheDesignAndLeavingElsewhereClosesIt)
{
  MoveTo(LowerPart(BaseCircle));
  const std::string popup = WaitShown(BaseCircle.caption, 1s);
  ASSERT_FALSE(popup.empty()) << "no visible \"Base Address\" window within 1 s of resting on the circle";

  // Where BasePanel was designed on the main window, moved as far as the
  // photograph moved from its own designed place; the photograph's place
  // counts from the main window's outer corner, as the layout was designed.
  // The pointer on the circle's lower half stays clear of the window.
  const QRect outer = Outer(popup);
  const QRect mainOuter = Outer(main_);
  const QPoint boardInClient((mainOuter.width() - BoardWidth) / 2, (mainOuter.height() - BoardHeight) / 2);
  EXPECT_EQ(outer.topLeft(), mainOuter.topLeft() + boardInClient + QPoint(70 - 150, 56 - 66));
  EXPECT_FALSE(outer.contains(LowerPart(BaseCircle))) << "the window opened under the pointer";

  ExpectLook(BaseCircle, Active, {outer}, "hovered");

  MoveTo(EmptySpot());
  EXPECT_TRUE(WaitHidden(BaseCircle.caption)) << "the popup stayed after the pointer left for the empty window";
  ExpectLook(BaseCircle, Resting, {}, "left");
}

TEST_F(CircleSession, ClickPinsThePopupUntilMenuDoneOrCloseBox)
{
  MoveTo(LowerPart(BaseCircle));
  std::string popup = WaitShown(BaseCircle.caption);
  ASSERT_FALSE(popup.empty()) << "hovering the circle opened nothing";
  ClickAt(LowerPart(BaseCircle));
  MoveTo(EmptySpot());
  ASSERT_TRUE(StaysShown(BaseCircle.caption)) << "the clicked popup closed when the pointer left";

  // Another window active: the pinned popup's circle stays lit, without the
  // white line.
  ClickAt(EmptySpot());
  const QRect outer = Outer(popup);
  ExpectLook(BaseCircle, Lit, {outer}, "lit");

  // The menu ticks the pinned entry and only that one; choosing it closes.
  QRect menu = OpenSettingsMenu();
  ASSERT_FALSE(menu.isEmpty());
  QImage screen = Screenshot("menu-pinned");
  EXPECT_TRUE(CheckMarked(screen, menu, 0)) << "no check mark at \"Base Address\"";
  EXPECT_FALSE(CheckMarked(screen, menu, 1)) << "check mark at \"IRQ Level\"";
  ClickAt(Entry(menu, 0));
  EXPECT_TRUE(WaitHidden(BaseCircle.caption)) << "choosing the checked entry left the popup open";
  menu = OpenSettingsMenu();
  ASSERT_FALSE(menu.isEmpty());
  EXPECT_FALSE(CheckMarked(Screenshot("menu-closed"), menu, 0)) << "the check mark outlived the popup";

  // Choosing the unchecked entry opens the popup pinned.
  ClickAt(Entry(menu, 0));
  popup = WaitShown(BaseCircle.caption);
  ASSERT_FALSE(popup.empty()) << "choosing the entry opened nothing";
  MoveTo(EmptySpot());
  ASSERT_TRUE(StaysShown(BaseCircle.caption)) << "the popup opened from the menu is not pinned";

  // Done is 58 x 25 at the client area's (width - 64, height - 44).
  Geometry client = WindowGeometry(popup);
  ClickAt({client.x + client.width - 64 + 29, client.y + client.height - 44 + 12});
  EXPECT_TRUE(WaitHidden(BaseCircle.caption)) << "Done did not close the popup";
  ExpectLook(BaseCircle, Resting, {}, "done");

  // Once more, closed by the caption's close box, the last on its right.
  ChooseSettingsEntry(0);
  popup = WaitShown(BaseCircle.caption);
  ASSERT_FALSE(popup.empty()) << "choosing the entry again opened nothing";
  client = WindowGeometry(popup);
  const FrameExtents frame = Frame(popup);
  ClickAt({client.x + client.width + frame.right - 10, client.y - frame.top / 2});
  EXPECT_TRUE(WaitHidden(BaseCircle.caption)) << "the close box did not close the popup";
  ExpectLook(BaseCircle, Resting, {}, "closebox");
}

// A popup window is a tool window with a close box only: nothing minimizes
// it (which would hide the whole program where there is no task bar) or
// maximizes it. openbox says what it allows; the Motif hints are what the
// common desktop window managers read.
TEST_F(CircleSession, PopupWindowsOfferNeitherMinimizeNorMaximize)
{
  MoveTo(LowerPart(BaseCircle));
  const std::string popup = WaitShown(BaseCircle.caption);
  ASSERT_FALSE(popup.empty()) << "hovering the circle opened nothing";
  ClickAt(LowerPart(BaseCircle));

  const std::string allowed = Run({"xprop", "-id", popup, "_NET_WM_ALLOWED_ACTIONS"});
  EXPECT_NE(allowed.find("_NET_WM_ACTION_CLOSE"), std::string::npos) << allowed;
  EXPECT_NE(allowed.find("_NET_WM_ACTION_MOVE"), std::string::npos) << allowed;
  EXPECT_NE(allowed.find("_NET_WM_ACTION_RESIZE"), std::string::npos) << allowed;
  EXPECT_EQ(allowed.find("_NET_WM_ACTION_MINIMIZE"), std::string::npos) << allowed;
  EXPECT_EQ(allowed.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << allowed;

  // flags, functions, decorations: functions given, without minimize (8) or
  // maximize (16), with close (32).
  std::vector<unsigned long> motif;
  {
    const std::string hints = Run({"xprop", "-id", popup, "_MOTIF_WM_HINTS"});
    for (const std::string &word : Words(hints)) {
      const bool hex = word.size() > 2 && word.rfind("0x", 0) == 0 &&
                       std::all_of(word.begin() + 2, word.end(), [](char c) { return std::isxdigit(c) != 0; });
      if (hex || std::all_of(word.begin(), word.end(), IsDigit))
        motif.push_back(std::stoul(word, nullptr, 0));
    }
  }
  ASSERT_GE(motif.size(), 3u);
  EXPECT_TRUE(motif[0] & 1) << "no functions in the Motif hints";
  EXPECT_EQ(motif[1] & (8 | 16), 0u) << "the Motif hints allow minimize or maximize";
  EXPECT_TRUE(motif[1] & 32) << "the Motif hints take the close box away";

  const std::string main = Run({"xprop", "-id", main_, "_NET_WM_ALLOWED_ACTIONS"});
  EXPECT_NE(main.find("_NET_WM_ACTION_MINIMIZE"), std::string::npos) << "the main window lost its buttons: " << main;
}

// Whether the popup opens beside the pointer (resting on the circle's lower
// part) or right under it (on the centre, which the popup covers), moving
// from the circle into the popup keeps it open until the pointer leaves the
// popup.
TEST_F(CircleSession, PointerMovedIntoThePopupKeepsItUntilItLeavesThePopup)
{
  const std::pair<const char *, QPoint> starts[] = {{"from-lower-part", LowerPart(BaseCircle)},
                                                    {"from-centre", OnScreen(BaseCircle, {44, 25})}};
  for (const auto &[name, start] : starts) {
    SCOPED_TRACE(name);
    MoveTo(start);
    const std::string popup = WaitShown(BaseCircle.caption);
    ASSERT_FALSE(popup.empty()) << "hovering the circle opened nothing";
    const Geometry client = WindowGeometry(popup);
    MoveTo({client.x + client.width / 2, client.y + client.height / 2});
    EXPECT_TRUE(StaysShown(BaseCircle.caption)) << "the popup closed as the pointer moved into it";
    // Over another of its controls, the memo, it is still inside.
    MoveTo({client.x + 20, client.y + client.height - 70});
    EXPECT_TRUE(StaysShown(BaseCircle.caption)) << "the popup closed as the pointer moved within it";
    MoveTo(EmptySpot());
    EXPECT_TRUE(WaitHidden(BaseCircle.caption)) << "the popup stayed after the pointer left it";
    ExpectLook(BaseCircle, Resting, {}, std::string(name) + "-left-popup");
  }
}

TEST_F(CircleSession, MenuOpensTheIrqPopupPinnedAndAJumperClickClosesThatJumper)
{
  const CircleOnBoard &irq = Circles[1];
  ChooseSettingsEntry(1);
  const std::string popup = WaitShown(irq.caption);
  ASSERT_FALSE(popup.empty()) << "Settings > IRQ Level opened nothing";
  MoveTo(EmptySpot());
  ASSERT_TRUE(StaysShown(irq.caption)) << "the popup opened from the menu is not pinned";

  // The panel fills the client area from its top-left. Jumper i (1 to 11,
  // right to left) is 18 x 34 at (210 - 17 i, 48); its middle, between the
  // pins, shows the grey base when open and the maroon cap when closed.
  const Geometry client = WindowGeometry(popup);
  auto middle = [&](int index) { return QPoint(client.x + 210 - 17 * index + 9, client.y + 48 + 17); };
  const QRgb open = qRgb(128, 128, 128), closed = qRgb(128, 0, 0);
  // Index 4 stands above the label "5".
  auto expectRow = [&](const QImage &screen, int closedIndex) {
    for (int index = 1; index <= 11; ++index)
      for (int dx = -5; dx <= 5; dx += 5)
        EXPECT_EQ(Describe(screen.pixel(middle(index) + QPoint(dx, 0))), Describe(index == closedIndex ? closed : open))
            << "jumper " << index << ", " << dx << " px from its middle";
  };
  expectRow(Screenshot("irq-open"), 0);

  ClickAt(middle(4));
  const auto deadline = Clock::now() + 2s;
  QImage screen;
  do
    screen = Screenshot("irq-5");
  while (screen.pixel(middle(4)) != closed && Clock::now() < deadline);
  expectRow(screen, 4);

  MoveTo(EmptySpot());
  EXPECT_TRUE(StaysShown(irq.caption)) << "the pinned popup closed after a jumper click";
}

// Without a mouse: Alt+S and Enter open the first setting's window pinned,
// with the focus in its address box; what is typed there and committed with
// Enter changes the switch picture; Esc puts the window away. Opened again,
// Tab walks past the explanation and Previous and Next to Done, and Space
// presses it.
TEST_F(CircleSession, KeyboardAloneOpensWorksAndClosesAPopup)
{
  MoveTo(EmptySpot());
  Activate(main_);
  Run({"xdotool", "key", "--delay", "150", "alt+s", "Return"});
  std::string popup = WaitShown(BaseCircle.caption);
  ASSERT_FALSE(popup.empty()) << "Alt+S, Enter opened nothing";
  EXPECT_TRUE(StaysShown(BaseCircle.caption)) << "the window opened by keys is not pinned";
  const Geometry client = WindowGeometry(popup);
  const QRect picture(client.x, client.y, client.width, client.height / 2);
  const QImage before = Screenshot("keyboard-opened").copy(picture);
  Run({"xdotool", "key", "--delay", "50", "ctrl+a", "3", "e", "0", "Return"});
  const auto deadline = Clock::now() + 2s;
  QImage after;
  do
    after = Screenshot("keyboard-typed").copy(picture);
  while (after == before && Clock::now() < deadline);
  EXPECT_NE(after, before) << "the typed address did not reach the switch picture";
  Run({"xdotool", "key", "Escape"});
  EXPECT_TRUE(WaitHidden(BaseCircle.caption)) << "Esc did not close the window";

  Activate(main_);
  Run({"xdotool", "key", "--delay", "150", "alt+s", "Return"});
  ASSERT_FALSE(WaitShown(BaseCircle.caption).empty()) << "the window did not open again";
  Run({"xdotool", "key", "--delay", "100", "Tab", "Tab", "Tab", "Tab"});
  Screenshot("keyboard-done-focused");
  Run({"xdotool", "key", "space"});
  EXPECT_TRUE(WaitHidden(BaseCircle.caption)) << "Space on the focused Done did not close the window";
}

// A bus that lets every client authenticate and then never answers a call:
// it answers the authentication lines as a bus does, and once a client
// begins to send messages, it reads them and says nothing.
class HalfSilentBus {
public:
  explicit HalfSilentBus(int listening) : listening_(listening), serving_([this] { Serve(); }) {}
  ~HalfSilentBus()
  {
    stop_ = true;
    serving_.join();
  }
  HalfSilentBus(const HalfSilentBus &) = delete;
  HalfSilentBus &operator=(const HalfSilentBus &) = delete;

private:
  struct Client {
    int socket;
    std::string pending;
    bool begun = false;
  };

  void Serve()
  {
    std::vector<Client> clients;
    while (!stop_) {
      std::vector<pollfd> waiting{{listening_, POLLIN, 0}};
      for (const Client &client : clients)
        waiting.push_back({client.socket, POLLIN, 0});
      if (::poll(waiting.data(), waiting.size(), 50) <= 0)
        continue;
      if (waiting[0].revents & POLLIN) {
        const int socket = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket >= 0)
          clients.push_back({socket, {}});
      }
      for (std::size_t i = 1; i < waiting.size(); ++i)
        if (waiting[i].revents & (POLLIN | POLLHUP))
          Read(clients[i - 1]);
    }
    for (const Client &client : clients)
      ::close(client.socket);
  }

  static void Read(Client &client)
  {
    char chunk[512];
    const ssize_t n = ::recv(client.socket, chunk, sizeof chunk, MSG_DONTWAIT);
    if (n <= 0 || client.begun)
      return;
    client.pending.append(chunk, std::size_t(n));
    std::size_t end;
    while (!client.begun && (end = client.pending.find("\r\n")) != std::string::npos) {
      std::string line = client.pending.substr(0, end);
      client.pending.erase(0, end + 2);
      line.erase(0, line.find_first_not_of('\0'));
      std::string answer;
      if (line.rfind("AUTH ", 0) == 0)
        answer = "OK 00112233445566778899aabbccddeeff\r\n";
      else if (line.rfind("AUTH", 0) == 0)
        answer = "REJECTED EXTERNAL\r\n";
      else if (line.rfind("NEGOTIATE_UNIX_FD", 0) == 0)
        answer = "AGREE_UNIX_FD\r\n";
      else if (line.rfind("BEGIN", 0) == 0)
        client.begun = true;
      if (!answer.empty())
        (void)!::send(client.socket, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
  }

  int listening_;
  std::atomic<bool> stop_{false};
  std::thread serving_;
};

// ---- the support windows and the keys ---------------------------------------

const std::string InstructionsCaption = "Instructions for Settings utility";
const std::string TechCaption = "Technical Support";
const std::string AboutCaption = "About QRL-8 Settings";
const std::string BaseCaption = "Base Address";

// The program's own windows besides the settings: brought up as a user
// does, the instructions by themselves after start, the others from the
// Help menu by keyboard.
class SupportWindows : public X11Session {
protected:
  // Starts the program with the instructions up; the main window's id.
  std::string StartWithInstructions()
  {
    main_ = StartProgram(false);
    EXPECT_FALSE(WaitForInstructions().empty()) << "the instructions did not come up by themselves";
    return main_;
  }

  // Brings the window captioned caption up the way a user does; its id once
  // it shows, empty if it does not within 5 s.
  std::string BringUp(const std::string &caption)
  {
    if (caption == InstructionsCaption && !Visible(caption).empty())
      return Visible(caption);
    const char *entry = caption == InstructionsCaption ? "o" : caption == TechCaption ? "t" : "a";
    Activate(main_);
    Run({"xdotool", "key", "--delay", "150", "alt+h", entry});
    return WaitShown(caption, 5s);
  }

  std::string main_;
};

struct FirstButtonCase {
  const char *name;
  const std::string *caption;
  const char *key;
};

void PrintTo(const FirstButtonCase &c, std::ostream *out)
{
  *out << c.name;
}

class FirstButton : public SupportWindows, public testing::WithParamInterface<FirstButtonCase> {};

// A window comes up with the focus on its first button: Space or Enter
// presses it at once, without a click or a Tab first. Start puts the
// instructions away and opens the first setting; Close puts its window away.
TEST_P(FirstButton, SpaceOrEnterPressesItAtOnce)
{
  const FirstButtonCase &c = GetParam();
  ASSERT_FALSE(StartWithInstructions().empty());
  const std::string window = BringUp(*c.caption);
  ASSERT_FALSE(window.empty()) << *c.caption << " did not come up";
  ASSERT_TRUE(WaitActive(window)) << *c.caption << " did not become the active window";
  Run({"xdotool", "key", c.key});
  EXPECT_TRUE(WaitHidden(*c.caption, 5s)) << c.key << " left " << *c.caption << " up";
  if (c.caption == &InstructionsCaption) {
    EXPECT_FALSE(WaitShown(BaseCaption, 5s).empty()) << c.key << " did not press Start";
  }
}

INSTANTIATE_TEST_SUITE_P(Support, FirstButton,
                         testing::Values(FirstButtonCase{"InstructionsSpace", &InstructionsCaption, "space"},
                                         FirstButtonCase{"InstructionsEnter", &InstructionsCaption, "Return"},
                                         FirstButtonCase{"TechnicalSupportSpace", &TechCaption, "space"},
                                         FirstButtonCase{"TechnicalSupportEnter", &TechCaption, "Return"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The instructions and the technical support belong to the main window:
// transient for it, so that the window manager keeps them with it, and
// minimized with it rather than left floating over other programs.
TEST_F(SupportWindows, BelongToTheMainWindowAndAreMinimizedWithIt)
{
  ASSERT_FALSE(StartWithInstructions().empty());
  const std::string help = Visible(InstructionsCaption), tech = BringUp(TechCaption);
  ASSERT_FALSE(tech.empty()) << "Technical Support did not come up";
  char mainHex[32];
  std::snprintf(mainHex, sizeof mainHex, "0x%lx", std::stoul(main_));
  for (const std::string &window : {help, tech}) {
    const std::string transientFor = Run({"xprop", "-id", window, "WM_TRANSIENT_FOR"});
    EXPECT_NE(transientFor.find(std::string("window id # ") + mainHex), std::string::npos)
        << transientFor << "(the main window is " << mainHex << ")";
  }
  Run({"xdotool", "windowminimize", "--sync", main_});
  EXPECT_TRUE(WaitHidden(InstructionsCaption)) << "the instructions stayed up over a minimized main window";
  EXPECT_TRUE(WaitHidden(TechCaption)) << "Technical Support stayed up over a minimized main window";
}

// Technical Support opens centred on the main window, as the instructions
// do, clear of the menu bar, which it would otherwise cover and keep out of
// reach, being kept on top.
TEST_F(SupportWindows, TechnicalSupportOpensCentredOnTheMainWindow)
{
  main_ = StartProgram();
  ASSERT_FALSE(main_.empty());
  const std::string tech = BringUp(TechCaption);
  ASSERT_FALSE(tech.empty()) << "Technical Support did not come up";
  const QRect mainOuter = Outer(main_);
  // The window manager frames the window once it is shown: wait for it to
  // settle where the program puts it.
  const auto deadline = Clock::now() + 5s;
  QRect outer;
  while ((outer = Outer(tech)).center().x() != mainOuter.center().x() && Clock::now() < deadline)
    std::this_thread::sleep_for(50ms);
  EXPECT_NEAR(outer.center().x(), mainOuter.center().x(), 2);
  EXPECT_NEAR(outer.center().y(), mainOuter.center().y(), 2);
  Screenshot("technical-support-centred");
  // Close (73 x 25) stands centred across the client area, 105 from its
  // top, whole: a click at its middle presses it.
  const Geometry client = WindowGeometry(tech);
  Run({"xdotool", "mousemove", std::to_string(client.x + client.width / 2), std::to_string(client.y + 105 + 12),
       "click", "1"});
  EXPECT_TRUE(WaitHidden(TechCaption)) << "no Close button where it belongs";
}

// One of the program's windows, by its caption.
struct WindowCase {
  const char *name;
  const std::string *caption;
};

void PrintTo(const WindowCase &c, std::ostream *out)
{
  *out << c.name;
}

std::string WindowCaseName(const testing::TestParamInfo<WindowCase> &info)
{
  return info.param.name;
}

class RestoredByHelp : public SupportWindows, public testing::WithParamInterface<WindowCase> {};

// A support window the user minimized is out of sight: its Help command
// brings it back.
TEST_P(RestoredByHelp, AMinimizedWindowComesBack)
{
  ASSERT_FALSE(StartWithInstructions().empty());
  const std::string &caption = *GetParam().caption;
  const std::string window = BringUp(caption);
  ASSERT_FALSE(window.empty()) << caption << " did not come up";
  Run({"xdotool", "windowminimize", "--sync", window});
  ASSERT_TRUE(WaitHidden(caption)) << caption << " was not minimized";
  EXPECT_EQ(BringUp(caption), window) << "the Help command left " << caption << " minimized";
}

INSTANTIATE_TEST_SUITE_P(Support, RestoredByHelp,
                         testing::Values(WindowCase{"Instructions", &InstructionsCaption},
                                         WindowCase{"TechnicalSupport", &TechCaption}),
                         WindowCaseName);

class QuitFrom : public SupportWindows, public testing::WithParamInterface<WindowCase> {};

// The main menu's Ctrl+Q works while one of the program's own windows has
// the keys: the instructions greeting the user, the technical support, and
// a setting's window.
TEST_P(QuitFrom, CtrlQEndsTheProgram)
{
  ASSERT_FALSE(StartWithInstructions().empty());
  const std::string &caption = *GetParam().caption;
  std::string window;
  if (caption == BaseCaption) {
    Activate(main_);
    Run({"xdotool", "key", "--delay", "150", "alt+s", "Return"});
    window = WaitShown(caption, 5s);
  } else {
    window = BringUp(caption);
  }
  ASSERT_FALSE(window.empty()) << caption << " did not come up";
  ASSERT_TRUE(WaitActive(window)) << caption << " did not become the active window";
  Run({"xdotool", "key", "ctrl+q"});
  const auto status = ProgramExit(5s);
  ASSERT_TRUE(status) << "Ctrl+Q in " << caption << " did not end the program";
  ASSERT_TRUE(WIFEXITED(*status)) << "the program did not exit normally";
  EXPECT_EQ(WEXITSTATUS(*status), 0);
}

INSTANTIATE_TEST_SUITE_P(Support, QuitFrom,
                         testing::Values(WindowCase{"Instructions", &InstructionsCaption},
                                         WindowCase{"TechnicalSupport", &TechCaption},
                                         WindowCase{"SettingWindow", &BaseCaption}),
                         WindowCaseName);

// Help > About comes up over the main window, kept on top as the program's
// other windows are, with the keys; Esc or Enter puts it away.
TEST_F(SupportWindows, AboutComesUpOverTheMainWindowAndEscOrEnterClosesIt)
{
  main_ = StartProgram();
  ASSERT_FALSE(main_.empty());
  for (const char *key : {"Escape", "Return"}) {
    const std::string about = BringUp(AboutCaption);
    ASSERT_FALSE(about.empty()) << "Help > About showed nothing";
    ASSERT_TRUE(WaitActive(about)) << "the About box did not take the keys";
    const std::string state = Run({"xprop", "-id", about, "_NET_WM_STATE"});
    EXPECT_NE(state.find("_NET_WM_STATE_ABOVE"), std::string::npos) << state;
    EXPECT_TRUE(Outer(main_).contains(Outer(about))) << "the About box is not over the main window";
    Screenshot("about");
    Run({"xdotool", "key", key});
    EXPECT_TRUE(WaitHidden(AboutCaption)) << key << " left the About box up";
  }
}

// A setting's window has no menu: Alt and a menu's letter open none of the
// main window's menus there.
TEST_F(SupportWindows, MenuKeysOpenNoMenuInASettingsWindow)
{
  main_ = StartProgram();
  ASSERT_FALSE(main_.empty());
  Activate(main_);
  Run({"xdotool", "key", "--delay", "150", "alt+s", "Return"});
  const std::string popup = WaitShown(BaseCaption, 5s);
  ASSERT_FALSE(popup.empty()) << "Alt+S, Enter opened nothing";
  for (const char *chord : {"alt+f", "alt+s", "alt+h"}) {
    ASSERT_TRUE(WaitActive(popup)) << "the setting's window is not the active window";
    Run({"xdotool", "key", chord});
    // A menu opens at once on the key: half a second without one is none.
    const auto until = Clock::now() + 500ms;
    std::vector<std::string> opened;
    while ((opened = OtherWindows({main_, popup})).empty() && Clock::now() < until)
      std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(opened.empty()) << chord << " opened a menu over the setting's window";
    if (!opened.empty()) {
      Run({"xdotool", "key", "Escape"});
      Activate(popup);
    }
  }
}

// Buses that take the connection and never answer, as a stuck desktop's
// would: the program must not wait on them. A silent bus is a listening
// socket that nobody serves, or one that lets the client authenticate and
// then falls silent; the accessibility bus is announced on the root window,
// where screen-reader support looks for it, and is reached only through a
// session bus that answers, unless AT_SPI_BUS_ADDRESS names it.
enum class Silent {
  SessionBus,
  AccessibilityBus,
  SessionBusOnceAuthenticated,
  AccessibilityBusOnceAuthenticated,
  NamedAccessibilityBus,
  NamedAccessibilityBusOnceAuthenticated
};

const char *NameOf(Silent kind)
{
  switch (kind) {
  case Silent::SessionBus:
    return "SilentSessionBus";
  case Silent::AccessibilityBus:
    return "SilentAccessibilityBus";
  case Silent::SessionBusOnceAuthenticated:
    return "SessionBusSilentOnceAuthenticated";
  case Silent::AccessibilityBusOnceAuthenticated:
    return "AccessibilityBusSilentOnceAuthenticated";
  case Silent::NamedAccessibilityBus:
    return "SilentNamedAccessibilityBus";
  case Silent::NamedAccessibilityBusOnceAuthenticated:
    return "NamedAccessibilityBusSilentOnceAuthenticated";
  }
  return "Unknown";
}

void PrintTo(Silent kind, std::ostream *out)
{
  *out << NameOf(kind);
}

bool IsSession(Silent kind)
{
  return kind == Silent::SessionBus || kind == Silent::SessionBusOnceAuthenticated;
}

bool AuthenticatesFirst(Silent kind)
{
  return kind == Silent::SessionBusOnceAuthenticated || kind == Silent::AccessibilityBusOnceAuthenticated ||
         kind == Silent::NamedAccessibilityBusOnceAuthenticated;
}

bool IsNamed(Silent kind)
{
  return kind == Silent::NamedAccessibilityBus || kind == Silent::NamedAccessibilityBusOnceAuthenticated;
}

class HungBuses : public X11Session, public ::testing::WithParamInterface<Silent> {
protected:
  void SetUp() override
  {
    X11Session::SetUp();
    if (HasFatalFailure())
      return;
    const std::string session = dir_ + "/session-bus", accessibility = dir_ + "/a11y-bus";
    accessibilityBus_ = Listen(accessibility);
    ASSERT_GE(accessibilityBus_, 0) << std::strerror(errno);
    if (IsNamed(GetParam())) {
      env_.push_back("AT_SPI_BUS_ADDRESS=unix:path=" + accessibility);
    } else {
      Run({"xprop", "-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS", "unix:path=" + accessibility});
      ASSERT_NE(Run({"xprop", "-root", "AT_SPI_BUS"}).find(accessibility), std::string::npos);
    }
    if (AuthenticatesFirst(GetParam()) && !IsSession(GetParam()))
      halfSilent_ = std::make_unique<HalfSilentBus>(accessibilityBus_);
    if (IsSession(GetParam())) {
      sessionBus_ = Listen(session);
      ASSERT_GE(sessionBus_, 0) << std::strerror(errno);
      if (AuthenticatesFirst(GetParam()))
        halfSilent_ = std::make_unique<HalfSilentBus>(sessionBus_);
    } else {
      bus_.Start({"dbus-daemon", "--session", "--nofork", "--address=unix:path=" + session}, env_, dir_ + "/bus.log");
      const auto deadline = Clock::now() + 10s;
      while (!std::filesystem::exists(session)) {
        ASSERT_TRUE(bus_.Running()) << "the session bus ended\n" << Log("bus.log");
        ASSERT_LT(Clock::now(), deadline) << "the session bus did not start";
        std::this_thread::sleep_for(20ms);
      }
    }
    env_.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + session);
  }

  void TearDown() override
  {
    X11Session::TearDown();
    bus_.Stop();
    halfSilent_.reset();
    for (const int socket : {sessionBus_, accessibilityBus_})
      if (socket >= 0)
        ::close(socket);
  }

  // A socket that takes connections into its backlog and never reads them.
  static int Listen(const std::string &path)
  {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(socket, 16) != 0)
      return -1;
    return socket;
  }

  int sessionBus_ = -1;
  int accessibilityBus_ = -1;
  Child bus_;
  std::unique_ptr<HalfSilentBus> halfSilent_;
};

// A bus call that is never answered gives up after 25 s: the window must be
// up well before, and the program must go on to greet the user, which it
// does after the window's first activation.
TEST_P(HungBuses, TheWindowComesUpAndTheProgramGoesOn)
{
  const std::string window = StartProgram(false);
  ASSERT_FALSE(window.empty()) << "the main window did not come up while the bus hangs";
  EXPECT_FALSE(WaitForInstructions().empty()) << "the instructions did not come up while the bus hangs";
}

INSTANTIATE_TEST_SUITE_P(Buses, HungBuses,
                         ::testing::Values(Silent::SessionBus, Silent::AccessibilityBus,
                                           Silent::SessionBusOnceAuthenticated,
                                           Silent::AccessibilityBusOnceAuthenticated, Silent::NamedAccessibilityBus,
                                           Silent::NamedAccessibilityBusOnceAuthenticated),
                         [](const auto &info) { return std::string(NameOf(info.param)); });

// A display that takes the connection and never answers, as a hung X
// server's would: the program says so in one line and ends, where the X
// library would wait for ever. The socket is the test's own, on a display
// number that no server uses: its lock file is taken as X servers take it,
// so none starts on that number while the test runs.
enum class SilentDisplayKind { Socket, SocketWithSessionBus, AbstractSocket, NetworkSocket };

const char *NameOf(SilentDisplayKind kind)
{
  switch (kind) {
  case SilentDisplayKind::Socket:
    return "Socket";
  case SilentDisplayKind::SocketWithSessionBus:
    return "SocketWithASessionBus";
  case SilentDisplayKind::AbstractSocket:
    return "AbstractSocket";
  case SilentDisplayKind::NetworkSocket:
    return "NetworkSocket";
  }
  return "Unknown";
}

void PrintTo(SilentDisplayKind kind, std::ostream *out)
{
  *out << NameOf(kind);
}

class SilentDisplay : public ::testing::TestWithParam<SilentDisplayKind> {
protected:
  void SetUp() override
  {
    char pattern[] = "/tmp/settings-e2e-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr) << std::strerror(errno);
    dir_ = pattern;
    ::chmod(dir_.c_str(), 0700);
    ReserveDisplayNumber();
    ASSERT_GE(number_, 0) << "no free display number";
    const std::string socketPath = SocketDirectory + std::string("/X") + std::to_string(number_);
    displayName_ = ":" + std::to_string(number_);
    if (GetParam() == SilentDisplayKind::NetworkSocket) {
      displayName_ = "127.0.0.1" + displayName_;
    } else {
      const bool abstract = GetParam() == SilentDisplayKind::AbstractSocket;
      display_ = Listen(socketPath, abstract);
      ASSERT_GE(display_, 0) << socketPath << ": " << std::strerror(errno);
      if (!abstract)
        socketPath_ = socketPath;
    }

    for (std::string &entry : ChildEnvironment({"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "XDG_RUNTIME_DIR=",
                                                "DBUS_SESSION_BUS_ADDRESS=", "AT_SPI_BUS_ADDRESS="}))
      env_.push_back(std::move(entry));
    env_.push_back("XDG_RUNTIME_DIR=" + dir_);
    env_.push_back("DISPLAY=" + displayName_);
    if (GetParam() == SilentDisplayKind::SocketWithSessionBus)
      StartSessionBus();
  }

  void TearDown() override
  {
    program_.Stop();
    bus_.Stop();
    if (display_ >= 0)
      ::close(display_);
    if (!socketPath_.empty())
      ::unlink(socketPath_.c_str());
    if (!lockPath_.empty())
      ::unlink(lockPath_.c_str());
    if (HasFailure()) {
      std::cerr << "kept: " << dir_ << "\n";
      return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  static constexpr const char *SocketDirectory = "/tmp/.X11-unix";

  // The first number from a high one up that has no lock file, no socket,
  // no abstract socket and, for a display on the network, a free port; its
  // lock file is then ours, and its port.
  void ReserveDisplayNumber()
  {
    ::mkdir(SocketDirectory, 01777);
    for (int number = 250; number < 1000; ++number) {
      const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
      const std::string socketPath = SocketDirectory + std::string("/X") + std::to_string(number);
      if (std::filesystem::exists(socketPath) || !AbstractNameFree(socketPath))
        continue;
      if (GetParam() == SilentDisplayKind::NetworkSocket && (display_ = ListenOnPort(FirstPort + number)) < 0)
        continue;
      const int fd = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
      if (fd < 0) {
        if (display_ >= 0)
          ::close(std::exchange(display_, -1));
        continue;
      }
      char pid[12];
      std::snprintf(pid, sizeof pid, "%10d\n", int(::getpid()));
      const bool written = ::write(fd, pid, 11) == 11;
      ::close(fd);
      lockPath_ = lock;
      if (written)
        number_ = number;
      return;
    }
  }

  // X displays on the network listen on this port plus their number.
  static constexpr int FirstPort = 6000;

  // A port of this machine's loopback address that takes connections and
  // never reads them.
  static int ListenOnPort(int port)
  {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(socket, 16) != 0) {
      if (socket >= 0)
        ::close(socket);
      return -1;
    }
    return socket;
  }

  static bool AbstractNameFree(const std::string &name)
  {
    const int probe = Listen(name, true);
    if (probe < 0)
      return false;
    ::close(probe);
    return true;
  }

  // A socket that takes connections into its backlog and never reads them.
  static int Listen(const std::string &name, bool abstract)
  {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    std::memcpy(address.sun_path + offset, name.data(), name.size());
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + name.size() + (abstract ? 0 : 1));
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        ::listen(socket, 16) != 0) {
      if (socket >= 0)
        ::close(socket);
      return -1;
    }
    return socket;
  }

  void StartSessionBus()
  {
    const std::string session = dir_ + "/session-bus";
    bus_.Start({"dbus-daemon", "--session", "--nofork", "--address=unix:path=" + session}, env_, dir_ + "/bus.log");
    const auto deadline = Clock::now() + 10s;
    while (!std::filesystem::exists(session)) {
      ASSERT_TRUE(bus_.Running()) << "the session bus ended";
      ASSERT_LT(Clock::now(), deadline) << "the session bus did not start";
      std::this_thread::sleep_for(20ms);
    }
    env_.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + session);
  }

  std::string dir_, socketPath_, lockPath_, displayName_;
  int number_ = -1;
  int display_ = -1;
  std::vector<std::string> env_;
  Child bus_, program_;
};

TEST_P(SilentDisplay, SaysSoInOneLineAndEnds)
{
  const std::string log = dir_ + "/program.log";
  const auto started = Clock::now();
  program_.Start({SETTINGS_BINARY}, env_, log);
  const std::optional<int> status = program_.WaitFor(10s);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
  ASSERT_TRUE(status) << "the program still waits on the display after 10 s";
  EXPECT_LT(took, 5s) << took.count() << " ms";
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
  EXPECT_EQ(WEXITSTATUS(*status), 1);
  std::ifstream in(log);
  std::stringstream output;
  output << in.rdbuf();
  EXPECT_EQ(output.str(), "Settings: cannot open a window: the display " + displayName_ + " does not answer\n");
}

INSTANTIATE_TEST_SUITE_P(Displays, SilentDisplay,
                         ::testing::Values(SilentDisplayKind::Socket, SilentDisplayKind::SocketWithSessionBus,
                                           SilentDisplayKind::AbstractSocket, SilentDisplayKind::NetworkSocket),
                         [](const auto &info) { return std::string(NameOf(info.param)); });

} // namespace

int main(int argc, char **argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

namespace {

// A print service of the test's own: a cupsd with its own configuration,
// spool and logs in a folder of its own, listening on a socket there and
// nowhere else, with one queue "TestPDF" (Debian's cups-pdf driver) that
// writes each job as a PDF into that folder's out/. The machine's print
// system is never touched. The folder is open to the service's own user
// (lp), who runs the filters, so it is not the session's private one.
class PrivateCups {
public:
  PrivateCups()
  {
    char pattern[] = "/tmp/settings-cups-XXXXXX";
    if (::mkdtemp(pattern))
      dir_ = pattern;
    socket_ = dir_ + "/cups.sock";
  }
  ~PrivateCups()
  {
    daemon_.Stop();
    std::error_code ignored;
    if (!dir_.empty())
      std::filesystem::remove_all(dir_, ignored);
  }

  // Empty when the service runs with its queue; otherwise why not.
  std::string Start(const std::vector<std::string> &baseEnv)
  {
    namespace fs = std::filesystem;
    if (dir_.empty())
      return std::string("no folder for it: ") + std::strerror(errno);
    for (const char *sub : {"etc/ppd", "spool/tmp", "cache", "state", "log", "bin/backend", "out", "cups-pdf-spool"})
      fs::create_directories(dir_ + "/" + sub);
    // The service's user (lp) reaches the spool and writes nothing else.
    for (const char *sub : {"", "/spool", "/spool/tmp", "/out", "/cups-pdf-spool"})
      ::chmod((dir_ + sub).c_str(), 0777);
    ::chmod(dir_.c_str(), 0755);
    for (const char *linked : {"filter", "daemon", "cgi-bin"})
      fs::create_symlink(std::string("/usr/lib/cups/") + linked, dir_ + "/bin/" + linked);
    const std::string backend = dir_ + "/bin/backend/cups-pdf";
    fs::copy_file(std::string(PRINT_TEST_DIR) + "/cups-pdf-backend", backend);
    // Only a backend that others cannot run is run as root by a root cupsd.
    ::chmod(backend.c_str(), 0700);
    Write("etc/cups-pdf.conf", "Out " + dir_ + "/out\nAnonDirName " + dir_ + "/out\nSpool " + dir_ +
                                   "/cups-pdf-spool\nUserUMask 0000\nLabel 0\n");
    Write("etc/cups-files.conf", "ServerRoot " + dir_ + "/etc\nServerBin " + dir_ +
                                     "/bin\nDataDir /usr/share/cups\nRequestRoot " + dir_ + "/spool\nTempDir " +
                                     dir_ + "/spool/tmp\nCacheDir " + dir_ + "/cache\nStateDir " + dir_ +
                                     "/state\nAccessLog " + dir_ + "/log/access_log\nErrorLog " + dir_ +
                                     "/log/error_log\nPageLog " + dir_ + "/log/page_log\nFileDevice No\n"
                                     "SetEnv CUPS_PDF_TEST_CONF " + dir_ + "/etc/cups-pdf.conf\n"
                                     "SetEnv CUPS_PDF_TEST_OUT " + dir_ + "/out\n");
    Write("etc/cupsd.conf", "Listen " + socket_ +
                                "\nLogLevel info\nBrowsing Off\nWebInterface No\nDefaultShared No\n"
                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n");
    env_ = baseEnv;
    env_.push_back("CUPS_SERVER=" + socket_);
    daemon_.Start({"/usr/sbin/cupsd", "-f", "-c", dir_ + "/etc/cupsd.conf", "-s", dir_ + "/etc/cups-files.conf"}, env_,
                  dir_ + "/log/cupsd.out");
    const auto deadline = Clock::now() + 20s;
    while (Tool({"lpstat", "-r"}).find("scheduler is running") == std::string::npos) {
      if (!daemon_.Running())
        return "cupsd ended at start:\n" + Read("log/cupsd.out") + Read("log/error_log");
      if (Clock::now() > deadline)
        return "cupsd did not answer within 20 s:\n" + Read("log/error_log");
      std::this_thread::sleep_for(50ms);
    }
    const std::string added = Tool({"lpadmin", "-p", "TestPDF", "-v", "cups-pdf:/", "-P",
                                    "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd", "-o", "PageSize=A4", "-E"});
    Tool({"lpadmin", "-d", "TestPDF"});
    if (Tool({"lpstat", "-d"}).find("TestPDF") == std::string::npos)
      return "the queue could not be set up: " + added + Read("log/error_log");
    return {};
  }

  // The environment that reaches this service.
  const std::vector<std::string> &Env() const { return env_; }

  // The PDFs the queue has written so far.
  std::vector<std::string> Outputs() const
  {
    std::vector<std::string> found;
    for (const auto &entry : std::filesystem::directory_iterator(dir_ + "/out"))
      if (entry.path().extension() == ".pdf")
        found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
  }

  // The path of the next PDF written, once it is whole, within the bound.
  std::string WaitForOutput(std::size_t had, std::chrono::seconds bound = 60s)
  {
    const auto deadline = Clock::now() + bound;
    while (Clock::now() < deadline) {
      const std::vector<std::string> now = Outputs();
      if (now.size() > had) {
        // cups-pdf writes the file in place: whole once the job is done.
        if (Tool({"lpstat", "-o"}).empty())
          return now.back();
      }
      std::this_thread::sleep_for(100ms);
    }
    ADD_FAILURE() << "no PDF from the queue within " << bound.count() << " s\n"
                  << Tool({"lpstat", "-W", "all", "-o"}) << Read("log/error_log");
    return {};
  }

  std::string Log() const { return Read("log/error_log"); }

  // A print command against this service; its output.
  std::string Tool(const std::vector<std::string> &argv)
  {
    const std::string out = dir_ + "/tool.out";
    std::remove(out.c_str());
    Child tool;
    tool.Start(argv, env_, out);
    if (!tool.WaitFor(20s))
      ADD_FAILURE() << argv[0] << " did not finish";
    tool.Stop();
    return Read("tool.out");
  }

private:
  void Write(const std::string &name, const std::string &text)
  {
    std::ofstream(dir_ + "/" + name) << text;
  }
  std::string Read(const std::string &name) const
  {
    std::ifstream in(name.front() == '/' ? name : dir_ + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string dir_, socket_;
  std::vector<std::string> env_;
  Child daemon_;
};

// A PDF page rasterised at 50 dots to the inch.
QImage PageImage(const std::string &pdf, const std::string &stem, const std::vector<std::string> &env)
{
  Child tool;
  tool.Start({"pdftoppm", "-q", "-r", "50", "-png", "-singlefile", pdf, stem}, env, stem + ".log");
  tool.WaitFor(30s);
  return QImage(QString::fromStdString(stem + ".png")).convertToFormat(QImage::Format_RGB32);
}

int PageCount(const std::string &pdf, const std::string &folder, const std::vector<std::string> &env)
{
  Child tool;
  tool.Start({"pdfinfo", pdf}, env, folder + "/pdfinfo.out");
  tool.WaitFor(30s);
  std::ifstream in(folder + "/pdfinfo.out");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Pages:", 0) == 0)
      return std::stoi(line.substr(6));
  return -1;
}

bool NearColour(QRgb p, QRgb q)
{
  constexpr int kShift = 96;
  return std::abs(qRed(p) - qRed(q)) <= kShift && std::abs(qGreen(p) - qGreen(q)) <= kShift &&
         std::abs(qBlue(p) - qBlue(q)) <= kShift;
}

// Whether a's pixel at (x, y) shows, within a pixel of the same place, in b.
bool ShowsIn(const QImage &a, const QImage &b, int x, int y)
{
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int bx = x + dx, by = y + dy;
      if (bx >= 0 && by >= 0 && bx < b.width() && by < b.height() && NearColour(a.pixel(x, y), b.pixel(bx, by)))
        return true;
    }
  return false;
}

// The share of pixels of either page that the other does not show: the
// printed page goes through PostScript and back, so an edge may move by a
// pixel and greys shift, but a page with other settings differs in far more.
double Unlike(const QImage &a, const QImage &b)
{
  if (a.size() != b.size() || a.isNull())
    return 1.0;
  long differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (!ShowsIn(a, b, x, y) || !ShowsIn(b, a, x, y))
        ++differing;
  return double(differing) / (a.width() * a.height());
}

constexpr double kSamePage = 0.01;

} // namespace

// Printed through a real print service, from the command line and from the
// window's File > Print... driven by keys, the page is the saved sheet's.
TEST_F(X11Session, PrintsTheSavedSheetThroughARealPrintService)
{
  PrivateCups cups;
  const std::string trouble = cups.Start(env_);
  ASSERT_TRUE(trouble.empty()) << "the test's print service cannot start: " << trouble;
  env_ = cups.Env();
  env_.push_back("LC_PAPER=C");

  // From the command line: the same settings saved and printed.
  const std::vector<std::string> settings = {"--address", "300", "--irq", "5", "--filters", "1,3"};
  auto runProgram = [&](std::vector<std::string> extra, bool withSettings = true) {
    std::vector<std::string> argv = {SETTINGS_BINARY};
    if (withSettings)
      argv.insert(argv.end(), settings.begin(), settings.end());
    argv.insert(argv.end(), extra.begin(), extra.end());
    Child run;
    run.Start(argv, env_, dir_ + "/cli.log");
    const auto status = run.WaitFor(30s);
    return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
  };
  ASSERT_EQ(runProgram({"--sheet", dir_ + "/saved.pdf"}), 0) << Log("cli.log");
  ASSERT_EQ(runProgram({"--printer", "TestPDF"}), 0) << Log("cli.log");
  const std::string printed = cups.WaitForOutput(0);
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(PageCount(printed, dir_, env_), 1);
  const QImage saved = PageImage(dir_ + "/saved.pdf", dir_ + "/saved", env_);
  const QImage printedPage = PageImage(printed, dir_ + "/printed", env_);
  EXPECT_LT(Unlike(printedPage, saved), kSamePage);
  // A queue that is not there: one line, status 1.
  EXPECT_EQ(runProgram({"--printer", "NoSuchQueue"}), 1);
  EXPECT_NE(Log("cli.log").find("there is no printer NoSuchQueue"), std::string::npos) << Log("cli.log");

  // From the window, with the settings it starts with.
  ASSERT_EQ(runProgram({"--sheet", dir_ + "/window-saved.pdf"}, false), 0) << Log("cli.log");
  const std::string window = StartProgram();
  ASSERT_FALSE(window.empty());
  Activate(window);
  Run({"xdotool", "key", "ctrl+p"});
  const std::string dialog = WaitShown("Print", 10s);
  ASSERT_FALSE(dialog.empty()) << "Ctrl+P opened no print dialog";
  ASSERT_TRUE(WaitActive(dialog)) << "the print dialog did not take the keys";
  Screenshot("print-dialog");
  const std::size_t had = cups.Outputs().size();
  Run({"xdotool", "key", "Return"});
  EXPECT_TRUE(WaitHidden("Print", 10s)) << "Enter left the print dialog up";
  const std::string fromWindow = cups.WaitForOutput(had);
  ASSERT_FALSE(fromWindow.empty());
  EXPECT_EQ(PageCount(fromWindow, dir_, env_), 1);
  const QImage windowSaved = PageImage(dir_ + "/window-saved.pdf", dir_ + "/window-saved", env_);
  EXPECT_LT(Unlike(PageImage(fromWindow, dir_ + "/from-window", env_), windowSaved), kSamePage);
  // The measure tells pages apart: the command line's settings are not the
  // window's.
  EXPECT_GT(Unlike(printedPage, windowSaved), kSamePage);
}
