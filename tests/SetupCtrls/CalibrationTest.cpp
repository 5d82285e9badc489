/*
 * Drives a calibration run of TSetupSupporter with its timer, message boxes and controls in the
 * tests' hands. The fixture puts a recording hook in place of the message box and answers from a
 * queue, while the handler set by read() notes each channel polled. Tests register control sets,
 * start a run and mostly give the step themselves, then compare the boxes, list entries, captions
 * and timer state. The box hook and the timer limit are static, so they outlast a test unless they
 * are put back.
 */
#include "SetupCtrls/TSetupSupporter.h"
#include "TestSupport.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/forms/Form.h"
#include "toolkit/forms/MessageBox.h"
#include "toolkit/platform/TimerWindow.h"
#include "toolkit/stdctrls/Button.h"
#include "toolkit/stdctrls/ComboBox.h"
#include "toolkit/stdctrls/Label.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using namespace toolkit;

namespace {

// What a message box was asked, and whether a step could have come while it
// was open.
struct AskedBox {
  QString text;
  QString caption;
  unsigned flags;
  bool timerRunning;
};

// One calibration set's controls, held in variables the set names.
struct SetControls {
  TComboBox *list = nullptr;
  TButton *button = nullptr;
  TControl *hidden = nullptr;
};

// NoHandler leaves OnGetCalibString unset, AllBad never clears the all-bad flag, and
// OnlyChannel3Good clears it for channel 3 alone, so a run of no channels ends as all bad even
// with that reading.
enum class Reading { NoHandler, AllBad, OnlyChannel3Good };

class Calibration : public testing::Test {
protected:
  void SetUp() override
  {
    TMessageBox::OnMessageBox = [this](const QString &text, const QString &caption, unsigned flags) {
      // The timer is sampled while the box is being asked, before any answer can restart or end
      // the run.
      boxes.push_back({text, caption, flags, timerRunning()});
      // With the queue empty the reply is IDCANCEL, so takeAnswer never reads the front of an
      // empty vector and an unplanned box is still recorded.
      return answers.empty() ? IDCANCEL : takeAnswer();
    };
    sup.SetOnBeginCalib([this](QObject *sender) {
      EXPECT_EQ(sender, &sup);
      ++begun;
    });
  }
  void TearDown() override
  {
    // The hook captures this fixture and would dangle in the next test; a limit left at 0 would
    // deny later tests their timers.
    TMessageBox::OnMessageBox = nullptr;
    TTimerWindow::SetTimerLimit(TTimerWindow::DefaultTimerLimit);
  }

  // Asks the timer window itself, because Calibrating() can be true while no timer runs, as when a
  // step's error is being reported.
  bool timerRunning() const { return sup.TimerWindow()->HasTimer(TSetupSupporter::TimerId); }
  int takeAnswer()
  {
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }

  void addSets(int count)
  {
    // The vector takes its full size before a set is registered, since the sets keep addresses of
    // its elements and a later growth could move them.
    controls.resize(count);
    for (SetControls &set : controls) {
      set.list = new TComboBox(&host);
      set.list->SetParent(&host);
      // Eight entries match the eight channels of the longest courses; "-" marks an entry no step
      // has written.
      set.list->SetItems(QStringList(8, QStringLiteral("-")));
      set.button = new TButton(&host);
      set.button->SetParent(&host);
      set.button->SetCaption("Run");
      set.hidden = new TLabel(&host);
      set.hidden->SetParent(&host);
      set.hidden->SetVisible(true);
    }
    for (SetControls &set : controls)
      sup.AddCalibSet({&set.list, &set.button, &set.hidden, 0});
  }

  void read(Reading reading)
  {
    if (reading == Reading::NoHandler)
      return;
    // The handler only ever clears itsAllBad. AllBad leaves it untouched and still expects the
    // failure box, so the flag has to arrive as true.
    sup.OnGetCalibString = [this, reading](QObject *, quint8 channel, bool &itsAllBad) {
      polled.push_back(channel);
      if (reading == Reading::OnlyChannel3Good && channel == 3) {
        itsAllBad = false;
        return QStringLiteral("good");
      }
      return QStringLiteral("bad");
    };
  }

  TSetupSupporter sup;
  // Holds the sets' controls; never shown, so a control hidden by a step is
  // told from one shown by the flag alone.
  TForm host;
  std::vector<SetControls> controls;
  std::vector<AskedBox> boxes;
  std::vector<int> answers;
  std::vector<int> polled;
  int begun = 0;
};

// The inputs of one run, followed by the state expected after a single step. "Run" in buttonAfter
// is the caption addSets gave, so it means the button was left alone; with no sets, buttonAfter
// and hidden are not compared.
struct Course {
  const char *name;
  quint8 channels;
  Reading reading;
  int sets;
  bool changeButtons;
  int answer;
  const char *boxCaption; // "" for no box
  bool runningAfter;
  const char *buttonAfter;
  bool hidden;
};

void PrintTo(const Course &c, std::ostream *out)
{
  *out << c.name;
}

// Calibration already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CalibrationCourses : public Calibration, public testing::WithParamInterface<Course> {};

// One step of a run, as the timer gives it.
TEST_P(CalibrationCourses, OneStep)
{
  const Course &c = GetParam();
  sup.Channels = c.channels;
  sup.ChangeButtons = c.changeButtons;
  addSets(c.sets);
  read(c.reading);
  QObject *startedBy = nullptr;
  sup.OnStartButtonClick = [&startedBy](QObject *sender) { startedBy = sender; };
  answers = {c.answer};
  sup.StartCalibration();
  ASSERT_TRUE(sup.Calibrating());

  // Called directly, the step runs at once, and as no events are processed here the real timer
  // cannot add another.
  sup.TimerTick();

  EXPECT_EQ(begun, 1);
  const int expectedPolls = c.reading == Reading::NoHandler ? 0 : c.channels;
  EXPECT_EQ(int(polled.size()), expectedPolls);
  for (int i = 0; i < int(polled.size()); ++i)
    EXPECT_EQ(polled[i], i) << "channels are polled in ascending order";
  if (*c.boxCaption) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, c.boxCaption);
    EXPECT_FALSE(boxes[0].timerRunning) << "no step may come while the box is open";
  } else {
    EXPECT_TRUE(boxes.empty());
  }
  EXPECT_EQ(sup.Calibrating(), c.runningAfter);
  EXPECT_EQ(timerRunning(), c.runningAfter);
  for (const SetControls &set : controls) {
    EXPECT_EQ(set.button->Caption(), c.buttonAfter);
    EXPECT_EQ(set.hidden->Visible(), !c.hidden);
    // Entry 3 is written only if channel 3 was polled. With 8 polls both entries are checked; with
    // 0 polls entry 0 must still be "-".
    if (expectedPolls > 3) {
      EXPECT_EQ(set.list->Items()[0], "Channel 0\tbad");
      EXPECT_EQ(set.list->Items()[3], QStringLiteral("Channel 3\t") + (c.reading == Reading::AllBad ? "bad" : "good"));
    } else {
      EXPECT_EQ(set.list->Items()[0], "-");
    }
    if (QStringLiteral("Start") == c.buttonAfter) {
      // Cleared for each set, so a click that raises nothing leaves null and fails the comparison.
      startedBy = nullptr;
      set.button->Click();
      EXPECT_EQ(startedBy, set.button);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, CalibrationCourses,
                         testing::Values(Course{"no channels asks at once", 0, Reading::OnlyChannel3Good, 2, true,
                                                IDCANCEL, "Total A/D failure", false, "Start", true},
                                         Course{"one good channel goes on", 8, Reading::OnlyChannel3Good, 2, true,
                                                IDCANCEL, "", true, "Stop", true},
                                         Course{"no handler reports and ends", 8, Reading::NoHandler, 2, true, IDOK,
                                                "OnGetCalibString Not Assigned", false, "Start", false},
                                         Course{"all bad then retry goes on", 8, Reading::AllBad, 2, true, IDRETRY,
                                                "Total A/D failure", true, "Stop", true},
                                         Course{"all bad then cancel ends", 8, Reading::AllBad, 2, true, IDCANCEL,
                                                "Total A/D failure", false, "Start", true},
                                         Course{"cancel without change buttons leaves them", 8, Reading::AllBad, 2,
                                                false, IDCANCEL, "Total A/D failure", false, "Run", true},
                                         Course{"no sets still polls", 8, Reading::OnlyChannel3Good, 0, true, IDCANCEL,
                                                "", true, "", false}),
                         [](const testing::TestParamInfo<Course> &info) {
                           // The course names contain spaces, which GoogleTest does not accept in
                           // test names.
                           return testsupport::CaseName(info.param.name);
                         });

TEST_F(Calibration, TheBoxesSayWhatWentWrong)
{
  addSets(1);
  sup.StartCalibration();
  // This step ends the run, so the second StartCalibration below begins a new one.
  sup.TimerTick(); // no handler
  read(Reading::AllBad);
  sup.StartCalibration();
  sup.TimerTick();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Error: calibration begun, but OnGetCalibString isn't assigned.");
  EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONWARNING);
  EXPECT_EQ(boxes[1].text, "Total A/D failure. The card may not be installed, or it may be installed at a "
                           "different base address.");
  EXPECT_EQ(boxes[1].flags, MB_RETRYCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING);
}

// Retry restarts the run: its next step comes a whole period after the answer.
TEST_F(Calibration, RetryStepsAgainAPeriodAfterTheAnswer)
{
  read(Reading::AllBad);
  QElapsedTimer sinceAnswer;
  qint64 answerToStep = -1;
  TMessageBox::OnMessageBox = [&](const QString &, const QString &, unsigned) {
    sinceAnswer.start();
    return IDRETRY;
  };
  sup.SetOnBeginCalib([&](QObject *) {
    // The first step comes before any box, when sinceAnswer is not yet valid, and is passed over;
    // the second condition keeps only the first step after an answer.
    if (sinceAnswer.isValid() && answerToStep < 0)
      answerToStep = sinceAnswer.elapsed();
  });
  sup.StartCalibration();
  ASSERT_TRUE(QTest::qWaitFor([&] { return answerToStep >= 0; }, 2000));
  // The step may come up to MinimumElapseMs early and still pass.
  EXPECT_GE(answerToStep, TSetupSupporter::TimerIntervalMs - TTimerWindow::MinimumElapseMs);
  // Every box is answered with retry, so the run would not end by itself, and its callbacks refer
  // to locals of this test.
  sup.StopCalibration();
}

// Starting a run that runs restarts nothing: with no timer left to grant, a
// restart would fail.
TEST_F(Calibration, StartingARunningRunChangesNothing)
{
  read(Reading::OnlyChannel3Good);
  sup.SetCalibrating(true);
  ASSERT_TRUE(timerRunning());
  TTimerWindow::SetTimerLimit(0);
  EXPECT_NO_THROW(sup.SetCalibrating(true));
  EXPECT_TRUE(timerRunning());
  EXPECT_EQ(begun, 0);
  TTimerWindow::SetTimerLimit(TTimerWindow::DefaultTimerLimit);
  sup.SetCalibrating(false);
  EXPECT_FALSE(timerRunning());
}

// The sets name the variables, not the controls: a control created or
// replaced after registration is the one used; an empty variable is passed
// over.
TEST_F(Calibration, ControlsAreReadThroughTheirVariables)
{
  addSets(2);
  read(Reading::OnlyChannel3Good);
  // Kept to show that the replaced list, still owned by host, is no longer written to.
  TComboBox *first = controls[0].list;
  controls[0].list = new TComboBox(&host);
  controls[0].list->SetParent(&host);
  controls[0].list->SetItems(QStringList(8, QString()));
  controls[1].list = nullptr;
  controls[1].hidden = nullptr;
  sup.StartCalibration();
  sup.TimerTick();
  EXPECT_EQ(controls[0].list->Items()[3], "Channel 3\tgood");
  EXPECT_EQ(first->Items()[3], "-");
  EXPECT_FALSE(controls[0].hidden->Visible());
}

// A channel list too short for the run: the start refuses it; one shortened
// during the run makes the step fail, and that error is reported once with
// the run held until the report is closed, then the run goes on.
TEST_F(Calibration, AShortChannelListIsReportedOnceWhileTheRunWaits)
{
  addSets(1);
  read(Reading::OnlyChannel3Good);
  controls[0].list->SetItems({"-", "-"});
  EXPECT_THROW(sup.StartCalibration(), EListError);
  EXPECT_FALSE(sup.Calibrating());

  controls[0].list->SetItems(QStringList(8, QStringLiteral("-")));
  sup.StartCalibration();
  // Channels 0 and 1 still have entries; channel 2 is the first without one, hence the 2 in the
  // message expected below.
  controls[0].list->SetItems({"-", "-"});
  testsupport::TakeReportedErrors();
  auto *application = TApplication::Instance();
  const auto recording = application->OnException;
  bool heldWhileReported = false;
  application->OnException = [&](const QString &message) {
    // Samples the state during the report, then passes the message on to the earlier handler so
    // that TakeReportedErrors still finds it.
    heldWhileReported = sup.Calibrating() && !timerRunning();
    recording(message);
  };
  // The tick goes through the window procedure, not TimerTick, so that the step's error ends in a
  // report instead of reaching the test as an exception.
  TMessage tick{WM_TIMER, TSetupSupporter::TimerId, 0, 0};
  sup.TimerWindow()->WndProc(tick);
  application->OnException = recording;

  EXPECT_EQ(testsupport::TakeReportedErrors(), QStringList{"List index out of bounds (2)"});
  EXPECT_TRUE(heldWhileReported);
  EXPECT_TRUE(timerRunning()) << "the run goes on once the report is closed";
  sup.SetCalibrating(false);
}

TEST_F(Calibration, HoldsAtMost256SetsCountedFromZero)
{
  TComboBox *list = nullptr;
  // Each Tag equals the index returned, so after set 0 is removed the front Tag of 1 shows that
  // the rest moved down.
  for (int i = 0; i < TSetupSupporter::MaxCalibSets; ++i)
    EXPECT_EQ(sup.AddCalibSet({&list, nullptr, nullptr, i}), i);
  EXPECT_THROW(sup.AddCalibSet({&list, nullptr, nullptr, 0}), EListError);
  sup.RemoveCalibSet(0);
  EXPECT_EQ(sup.CalibSets().size(), TSetupSupporter::MaxCalibSets - 1);
  EXPECT_EQ(sup.CalibSets().front().Tag, 1);
  // With 255 sets left the valid indexes are 0 to 254, so 255 is the first one past the end.
  EXPECT_THROW(sup.RemoveCalibSet(255), EListError);
}

} // namespace
