// The platform services the toolkit gives the program: the pointer's place,
// timers, queued calls, hidden timer windows and pictures from the program's
// resources.

#include "TestSupport.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/core/QueuedCall.h"
#include "toolkit/graphics/JPEGImage.h"
#include "toolkit/graphics/Picture.h"
#include "toolkit/platform/Mouse.h"
#include "toolkit/platform/Timer.h"
#include "toolkit/platform/TimerWindow.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace toolkit;

// Stands outside the unnamed namespace because Q_INIT_RESOURCE declares a function of the global
// namespace and does not work inside another one. The call makes sure that resources linked in
// from a library are registered before they are looked up.
static void initProgramResources()
{
  Q_INIT_RESOURCE(settings);
}

namespace {

constexpr int ShortTickMs = 10;
constexpr int NeverMs = 600000; // long enough that no tick comes during a test
// As the limit of a wait it tells a restarted timer from one still in its old interval: 2 seconds
// against the 600 of NeverMs.
constexpr int SoonMs = 2000;    // well before any tick the timer had before

// Lets the event loop run until a timer of the given interval has ticked
// count times: time enough for any timer of that interval to tick as often.
void letTicksPass(int count, int intervalMs = ShortTickMs)
{
  // Waiting on a real timer instead of a fixed time keeps the checks for missing ticks meaningful
  // on a slow machine, where the reference is held up along with the timer under test.
  TTimer reference;
  int ticks = 0;
  reference.OnTimer = [&ticks](QObject *) { ++ticks; };
  reference.SetInterval(intervalMs);
  // On a timeout this leaves the helper alone; the test that called it records the failure and
  // goes on. The wait has QTest's default limit of 5 seconds, so count times intervalMs must stay
  // well below that.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= count; }));
}

} // namespace

// ---- the pointer -----------------------------------------------------------

TEST(Mouse, CursorPosIsWherePointerWasPut)
{
  // Two places, because the pointer might already stand at the first and a call without effect
  // would then go unnoticed.
  for (const QPoint place : {QPoint(17, 23), QPoint(301, 5)}) {
    Mouse::SetCursorPos(place);
    EXPECT_EQ(Mouse::CursorPos(), place);
  }
}

// ---- queued calls ----------------------------------------------------------

TEST(QueueCall, RunsOnceBackInTheEventLoopInTheOrderQueued)
{
  QObject context;
  std::vector<int> log;
  QueueCall(&context, [&log] { log.push_back(1); });
  QueueCall(nullptr, [&log] { log.push_back(2); }); // the application stands as context
  // Written after both calls are queued and yet expected first, which shows that QueueCall itself
  // runs nothing.
  log.push_back(0);
  EXPECT_EQ(log, std::vector<int>({0}));
  ASSERT_TRUE(QTest::qWaitFor([&log] { return log.size() == 3; }));
  // One more round of the event loop, in which a call that ran twice would add a fourth entry.
  QCoreApplication::processEvents();
  EXPECT_EQ(log, std::vector<int>({0, 1, 2}));
}

TEST(QueueCall, NeverRunsAfterItsContextIsDestroyed)
{
  auto context = std::make_unique<QObject>();
  bool ran = false, later = false;
  QueueCall(context.get(), [&ran] { ran = true; });
  context.reset();
  QObject other;
  // A marker queued after the call under test. As calls run in the order queued, the first one
  // would have had its turn by the time this one has run, so the check does not rest on a guessed
  // delay.
  QueueCall(&other, [&later] { later = true; });
  ASSERT_TRUE(QTest::qWaitFor([&later] { return later; }));
  EXPECT_FALSE(ran);
}

TEST(QueueCall, ErrorReachesTheApplicationAndLaterCallsStillRun)
{
  // Clears what earlier tests may have left, so that the list read at the end holds this test's
  // errors alone.
  testsupport::TakeReportedErrors();
  QObject context;
  bool later = false;
  QueueCall(&context, [] { throw EConvertError(QStringLiteral("'1G' is not a valid integer value")); });
  QueueCall(&context, [&later] { later = true; });
  ASSERT_TRUE(QTest::qWaitFor([&later] { return later; }));
  EXPECT_EQ(testsupport::TakeReportedErrors(), QStringList({"'1G' is not a valid integer value"}));
}

// ---- TTimer ----------------------------------------------------------------

class TimerTest : public testing::Test {
protected:
  TTimer timer;
  int ticks = 0;
  void SetUp() override
  {
    // The handler for the tests that do not set their own; it also checks that the timer passes
    // itself as sender.
    timer.OnTimer = [this](QObject *sender) {
      EXPECT_EQ(sender, &timer);
      ++ticks;
    };
  }
};

TEST_F(TimerTest, StartsEnabledAtOneSecondAndTicksUntilDisabled)
{
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), TTimer::DefaultInterval);
  timer.SetInterval(ShortTickMs);
  ASSERT_TRUE(QTest::qWaitFor([this] { return ticks >= 3; }));
  timer.SetEnabled(false);
  // Taken after the timer is switched off, so a later tick shows up as a difference.
  const int atStop = ticks;
  letTicksPass(5);
  EXPECT_EQ(ticks, atStop);
  EXPECT_FALSE(timer.Active());
}

// A running timer whose interval is written counts the new interval from
// then on: a long wait already begun does not hold back the short one.
TEST_F(TimerTest, WritingIntervalRestartsWithTheNewInterval)
{
  // Switched off while the long interval is set, so that the wait begins with SetEnabled. The two
  // reference ticks after that make sure the event loop has run with the long wait under way.
  timer.SetEnabled(false);
  timer.SetInterval(NeverMs);
  timer.SetEnabled(true);
  letTicksPass(2);
  timer.SetInterval(ShortTickMs);
  EXPECT_TRUE(QTest::qWaitFor([this] { return ticks >= 2; }, SoonMs));
}

TEST_F(TimerTest, IntervalWrittenWhileDisabledWaitsForEnabled)
{
  timer.SetEnabled(false);
  timer.SetInterval(ShortTickMs);
  // Long enough for five ticks if writing the interval had started the timer.
  letTicksPass(5);
  EXPECT_EQ(ticks, 0);
  timer.SetEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([this] { return ticks >= 2; }));
}

TEST_F(TimerTest, IntervalOfZeroStopsIt)
{
  timer.SetInterval(ShortTickMs);
  ASSERT_TRUE(QTest::qWaitFor([this] { return ticks >= 1; }));
  timer.SetInterval(0);
  const int atStop = ticks;
  letTicksPass(5);
  EXPECT_EQ(ticks, atStop);
  // A zero interval stops the ticks but leaves the switch alone: Enabled tells what was asked for,
  // not whether the timer is running.
  EXPECT_TRUE(timer.Enabled());
}

// The usual one-shot: the handler switches its own timer off.
TEST_F(TimerTest, HandlerThatDisablesItsTimerGetsOneTick)
{
  timer.OnTimer = [this](QObject *) {
    ++ticks;
    timer.SetEnabled(false);
  };
  timer.SetInterval(ShortTickMs);
  // The wait covers five intervals, so a timer that ran on after its handler returned would have
  // raised the count above 1.
  letTicksPass(5);
  EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, HandlerErrorIsReportedAndTheTimerGoesOn)
{
  testsupport::TakeReportedErrors();
  timer.OnTimer = [this](QObject *) {
    // Throws on the first tick alone, so the report must hold one message while the count still
    // reaches 3.
    if (++ticks == 1)
      throw EOutOfResources(QStringLiteral("no port"));
  };
  timer.SetInterval(ShortTickMs);
  ASSERT_TRUE(QTest::qWaitFor([this] { return ticks >= 3; }));
  EXPECT_EQ(testsupport::TakeReportedErrors(), QStringList({"no port"}));
}

// ---- TTimerWindow ----------------------------------------------------------

class TimerWindowTest : public testing::Test {
protected:
  std::vector<std::intptr_t> timerIds; // WParam of every WM_TIMER, in order
  std::vector<unsigned> otherMessages;
  // Declared after the two vectors, so it is built after them and destroyed before them; its
  // procedure writes to them and must not outlive them.
  TTimerWindow window{[this](TMessage &message) { windowProc(message); }};

  // Ticks are recorded and end here. WM_USER + 1 is recorded and answered with the sum of its
  // parameters, so a sender can tell that both arrived. The rest goes to the default handling.
  void windowProc(TMessage &message)
  {
    if (message.Msg == WM_TIMER) {
      timerIds.push_back(message.WParam);
      return;
    }
    if (message.Msg == WM_USER + 1) {
      otherMessages.push_back(message.Msg);
      message.Result = message.WParam + message.LParam;
      return;
    }
    message.Result = -1; // what the default leaves must not be ours
    window.DefWindowProc(message);
  }
  bool ticked(std::intptr_t id) const { return std::count(timerIds.begin(), timerIds.end(), id) > 0; }
  // The limit holds for the whole program and not for one window, so a test that lowers it must
  // not pass it on to the next.
  void TearDown() override { TTimerWindow::SetTimerLimit(TTimerWindow::DefaultTimerLimit); }
};

TEST_F(TimerWindowTest, TicksReachTheWindowProcedureUnderTheirIdentifiers)
{
  ASSERT_TRUE(window.SetTimer(7, ShortTickMs));
  ASSERT_TRUE(window.SetTimer(9, ShortTickMs));
  ASSERT_TRUE(QTest::qWaitFor([this] { return ticked(7) && ticked(9); }));
  EXPECT_TRUE(window.KillTimer(7));
  // The second call finds no such timer any more and says so.
  EXPECT_FALSE(window.KillTimer(7));
  // Forgets the ticks from before the kill, since ticked looks through the whole record.
  timerIds.clear();
  letTicksPass(5);
  EXPECT_TRUE(ticked(9));
  EXPECT_FALSE(ticked(7));
}

TEST_F(TimerWindowTest, SettingARunningTimerAgainRestartsItWithTheNewPeriod)
{
  ASSERT_TRUE(window.SetTimer(3, NeverMs));
  // Lets the long period get under way first; otherwise the second SetTimer would not be replacing
  // a running wait.
  letTicksPass(2);
  ASSERT_TRUE(window.SetTimer(3, ShortTickMs));
  EXPECT_TRUE(QTest::qWaitFor([this] { return timerIds.size() >= 2; }));
  EXPECT_TRUE(ticked(3));
}

// The platform grants so many timers to the whole program; a window that
// goes away gives its timers back.
TEST_F(TimerWindowTest, TimersBeyondTheLimitAreRefusedUntilSomeAreGivenBack)
{
  // With a limit of 2, one timer in each window uses it up and a third is refused. Destroying the
  // other window frees one place, after which the same request succeeds.
  TTimerWindow::SetTimerLimit(2);
  auto other = std::make_unique<TTimerWindow>(TWndMethod());
  ASSERT_TRUE(other->SetTimer(1, NeverMs));
  ASSERT_TRUE(window.SetTimer(1, NeverMs));
  EXPECT_FALSE(window.SetTimer(2, ShortTickMs));
  EXPECT_FALSE(window.HasTimer(2));
  EXPECT_TRUE(window.SetTimer(1, ShortTickMs)) << "restarting a timer takes no second one";
  other.reset();
  EXPECT_TRUE(window.SetTimer(2, ShortTickMs));
  ASSERT_TRUE(QTest::qWaitFor([this] { return ticked(2); }));
}

TEST_F(TimerWindowTest, SentAndPostedMessagesReachTheWindowProcedure)
{
  // A sent message runs the procedure before the call returns and brings back its result, here 40
  // + 2.
  EXPECT_EQ(SendMessage(&window, WM_USER + 1, 40, 2), 42);
  EXPECT_EQ(SendMessage(&window, WM_USER + 2), 0) << "DefWindowProc answers 0";
  PostMessage(&window, WM_USER + 1);
  // Still 1, from the message sent above: the posted one waits for the event loop.
  EXPECT_EQ(otherMessages.size(), 1u);
  ASSERT_TRUE(QTest::qWaitFor([this] { return otherMessages.size() == 2; }));
}

TEST_F(TimerWindowTest, ErrorInTheWindowProcedureIsReportedAndTicksGoOn)
{
  testsupport::TakeReportedErrors();
  int ticks = 0;
  // A window of its own, because the fixture's procedure does not throw. It counts before
  // throwing, so the failed tick is one of the three awaited.
  TTimerWindow failing([&ticks](TMessage &message) {
    if (message.Msg == WM_TIMER && ++ticks == 1)
      throw EConvertError(QStringLiteral("bad tick"));
  });
  ASSERT_TRUE(failing.SetTimer(1, ShortTickMs));
  ASSERT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 3; }));
  EXPECT_EQ(testsupport::TakeReportedErrors(), QStringList({"bad tick"}));
}

// ---- pictures from the program's resources --------------------------------

namespace {

// Decodes the file with the same TJPEGImage class that the picture uses, so the images can be
// compared pixel by pixel without allowing for differences between decoders. A failed open is
// recorded but does not stop the test, as GoogleTest's fatal checks need a function without a
// result.
QImage photographFromDisk()
{
  QFile file(QStringLiteral(SETTINGS_SOURCE_DIR "/resources/board.jpg"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  TJPEGImage image;
  image.LoadFromData(file.readAll());
  return image.Image();
}

struct ResourceCase {
  const char *description;
  const char *name;
  bool inBackground;
};

void PrintTo(const ResourceCase &row, std::ostream *out)
{
  *out << row.description;
}

class PictureResourceTest : public testing::TestWithParam<ResourceCase> {
protected:
  // Runs once, before the first case of the suite, as the cases look up resources by name.
  static void SetUpTestSuite() { initProgramResources(); }
};

} // namespace

TEST_P(PictureResourceTest, DecodesTheProgramsPhotographThroughTheJPEGGraphic)
{
  TPicture picture;
  int changes = 0;
  picture.OnChange = [&changes] { ++changes; };
  picture.LoadFromResource(QString::fromLatin1(GetParam().name), GetParam().inBackground);
  // Exactly one notice by the time the load returns, with decoding in the background as well; a
  // notice both before and after decoding would give 2.
  EXPECT_EQ(changes, 1);
  // The cast checks the kind of graphic chosen for the data, and the test stops if it is another
  // one, as the pixels are read through this pointer.
  auto *jpeg = dynamic_cast<TJPEGImage *>(picture.Graphic());
  ASSERT_NE(jpeg, nullptr);
  const QImage expected = photographFromDisk();
  EXPECT_EQ(picture.Width(), expected.width());
  EXPECT_EQ(picture.Height(), expected.height());
  EXPECT_TRUE(jpeg->Image() == expected);
}

INSTANTIATE_TEST_SUITE_P(Names, PictureResourceTest,
                         testing::Values(ResourceCase{"bare name", "board.jpg", false},
                                         ResourceCase{"resource path", ":/board.jpg", false},
                                         ResourceCase{"decoded in the background", "board.jpg", true}),
                         [](const auto &info) { return testsupport::CaseName(info.param.description); });

struct BadResourceCase {
  const char *description;
  const char *name;
};

void PrintTo(const BadResourceCase &row, std::ostream *out)
{
  *out << row.description;
}

class BadPictureResourceTest : public testing::TestWithParam<BadResourceCase> {
protected:
  static void SetUpTestSuite() { initProgramResources(); }
};

TEST_P(BadPictureResourceTest, RaisesAndKeepsTheOldPicture)
{
  TPicture picture;
  // There must be an old picture, or keeping it could not be told from having none.
  picture.LoadFromResource(QStringLiteral("board.jpg"));
  const TGraphic *before = picture.Graphic();
  int changes = 0;
  // Set after the good load, so that the count covers the failing one alone.
  picture.OnChange = [&changes] { ++changes; };
  EXPECT_THROW(picture.LoadFromResource(QString::fromLatin1(GetParam().name)), EInvalidGraphic);
  // Compares the addresses: the same object has to stay in place, not an equal copy of it.
  EXPECT_EQ(picture.Graphic(), before);
  EXPECT_EQ(changes, 0);
}

// The cases fail at different points: two names find no resource, template.form is no picture, and
// the last is a real JPEG file on disk that has to be refused because its path leads outside the
// resources.
INSTANTIATE_TEST_SUITE_P(
    Names, BadPictureResourceTest,
    testing::Values(BadResourceCase{"no such resource", "nothing.jpg"},
                    BadResourceCase{"a resource that is no picture", "template.form"}, BadResourceCase{"no name", ""},
                    BadResourceCase{"a file outside the resources", SETTINGS_SOURCE_DIR "/resources/board.jpg"}),
    [](const auto &info) { return testsupport::CaseName(info.param.description); });
