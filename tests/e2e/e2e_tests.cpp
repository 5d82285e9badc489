// The real Settings binary in a private X server under a real window manager,
// driven with real pointer and key events and judged on screenshots, the way a
// person meets the program.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <regex>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;
constexpr int BoardWidth = 600;
constexpr int BoardHeight = 411;

// A child process in its own process group, so that whatever it starts in turn
// is ended with it.
class Child
{
public:
  Child() = default;
  Child(const Child &) = delete;
  Child &operator=(const Child &) = delete;
  ~Child() { Stop(); }

  // Output goes to logPath; fdForChild, when given, is handed on as fd 3.
  void Start(const std::vector<std::string> &argv, const std::vector<std::string> &env,
             const std::string &logPath, int fdForChild = -1)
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

struct Geometry
{
  int x = 0, y = 0, width = 0, height = 0;
};

struct FrameExtents
{
  int left = 0, right = 0, top = 0, bottom = 0;
};

std::vector<int> Numbers(const std::string &text)
{
  std::vector<int> numbers;
  static const std::regex number(R"(-?\d+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
    numbers.push_back(std::stoi(it->str()));
  return numbers;
}

bool Near(QRgb a, QRgb b, int tolerance)
{
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Where the card photograph lies on a screenshot, found by matching a sparse
// grid of the photograph's own pixels. The switch and jumper areas are left
// out: the program may draw highlight circles over them.
std::optional<QPoint> FindBoard(const QImage &screen, const QImage &board)
{
  const QRect overdrawn[] = {{1, 222, 89, 51}, {0, 270, 116, 28}, {130, 96, 99, 48}};
  std::vector<QPoint> samples;
  for (int y = 2; y < board.height(); y += 7)
    for (int x = 3; x < board.width(); x += 7) {
      const QPoint p(x, y);
      if (std::none_of(std::begin(overdrawn), std::end(overdrawn),
                       [&](const QRect &r) { return r.adjusted(-4, -4, 4, 4).contains(p); }))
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
class X11Session : public ::testing::Test
{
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
    // The program must be framed from its first map: wait for openbox to
    // announce itself on the root window.
    const auto deadline = Clock::now() + 10s;
    while (Run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") == std::string::npos) {
      ASSERT_LT(Clock::now(), deadline) << "openbox did not take the screen\n" << Log("openbox.log");
      std::this_thread::sleep_for(50ms);
    }
  }

  void TearDown() override
  {
    program_.Stop();
    windowManager_.Stop();
    server_.Stop();
    if (HasFailure())
      std::cerr << "--- program output ---\n" << Log("program.log") << "----------------------\n";
    if (!dir_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(dir_, ignored);
    }
  }

  // Starts the program and returns the id of its visible "Setup" window.
  std::string StartProgram()
  {
    program_.Start({SETTINGS_BINARY}, env_, dir_ + "/program.log");
    const std::string found =
        Run({"timeout", "15", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Setup$"});
    std::istringstream lines(found);
    std::string window;
    lines >> window;
    EXPECT_FALSE(window.empty()) << "no visible window captioned \"Setup\" within 15 s";
    return window;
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
    const auto n = Numbers(Run({"xprop", "-id", window, "_NET_FRAME_EXTENTS"}));
    EXPECT_EQ(n.size(), 4u) << "the window manager gave no frame extents";
    if (n.size() != 4)
      return {};
    return {n[0], n[1], n[2], n[3]};
  }

  QImage Screenshot()
  {
    const std::string path = dir_ + "/screen.png";
    std::remove(path.c_str());
    Run({"import", "-window", "root", "PNG:" + path});
    QImage image(QString::fromStdString(path));
    EXPECT_FALSE(image.isNull()) << "no screenshot";
    return image.convertToFormat(QImage::Format_RGB32);
  }

  // Waits for the program to end by itself; its wait status.
  std::optional<int> ProgramExit(std::chrono::milliseconds timeout) { return program_.WaitFor(timeout); }

  void Activate(const std::string &window) { Run({"xdotool", "windowactivate", "--sync", window}); }

  std::string Log(const std::string &name) { return Read(dir_ + "/" + name); }

  std::string dir_;
  std::vector<std::string> env_;

private:
  // Xvfb picks a free display number itself and reports it on fd 3 once it
  // accepts connections: no race with other X servers on this machine.
  void StartServer()
  {
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    // The program must find this server only, on the platform it picks
    // itself.
    const char *const dropped[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "XDG_RUNTIME_DIR="};
    for (char **e = environ; *e; ++e) {
      const std::string entry = *e;
      if (std::none_of(std::begin(dropped), std::end(dropped),
                       [&](const char *name) { return entry.rfind(name, 0) == 0; }))
        env_.push_back(entry);
    }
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

  // Mapped is not yet painted.
  std::this_thread::sleep_for(1s);
  const QImage screen = Screenshot();
  ASSERT_FALSE(screen.isNull());
  QImage board(QStringLiteral(BOARD_JPEG));
  ASSERT_FALSE(board.isNull()) << "cannot decode " BOARD_JPEG;
  board = board.convertToFormat(QImage::Format_RGB32);

  const auto found = FindBoard(screen, board);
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

// Both of File > Exit's ways in end the program normally.
class FileExit : public X11Session, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(FileExit, EndsTheProgram)
{
  const std::string window = StartProgram();
  ASSERT_FALSE(window.empty());
  Activate(window);
  const Geometry client = WindowGeometry(window);

  if (std::string(GetParam()) == "mouse") {
    // File is the menu bar's first item, at the client area's top left.
    Run({"xdotool", "mousemove", std::to_string(client.x + 16), std::to_string(client.y + 8), "click", "1"});
    // Its drop-down is a window of its own; Exit is its only item.
    std::string popup;
    const auto deadline = Clock::now() + 5s;
    while (popup.empty() && Clock::now() < deadline) {
      std::istringstream windows(Run({"xdotool", "search", "--onlyvisible", "--class", "Settings"}));
      for (std::string id; windows >> id;)
        if (id != window)
          popup = id;
      if (popup.empty())
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_FALSE(popup.empty()) << "the File menu did not open";
    const Geometry menu = WindowGeometry(popup);
    EXPECT_NEAR(menu.x, client.x, 20) << "the menu that opened is not File's";
    Run({"xdotool", "mousemove", std::to_string(menu.x + menu.width / 2), std::to_string(menu.y + menu.height / 2),
         "click", "1"});
  } else {
    Run({"xdotool", "key", "--delay", "150", "alt+f", "e"});
  }

  const auto status = ProgramExit(5s);
  ASSERT_TRUE(status) << "the program is still running";
  ASSERT_TRUE(WIFEXITED(*status)) << "the program did not exit normally";
  EXPECT_EQ(WEXITSTATUS(*status), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, FileExit, ::testing::Values("mouse", "keyboard"),
                         [](const auto &info) { return std::string(info.param); });

// The window manager's close request (the caption's close box, or Alt+F4,
// which openbox turns into the same request) ends the program normally.
class CloseRequest : public X11Session, public ::testing::WithParamInterface<const char *>
{
};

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

  const auto status = ProgramExit(5s);
  ASSERT_TRUE(status) << "the program is still running";
  ASSERT_TRUE(WIFEXITED(*status)) << "the program did not exit normally";
  EXPECT_EQ(WEXITSTATUS(*status), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseRequest, ::testing::Values("closeBox", "altF4"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace

int main(int argc, char **argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
