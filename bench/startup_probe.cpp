// Whole-process start-up and popup windows, each beside the floor it is held
// against. bench/run.sh runs the modes in pairs and prints the table.
//
//   settings    the real main window; quits once the photograph and its
//               circles have painted.
//   empty       an empty maximized window with the same menu bar; quits after
//               its first paint.
//               Both print, at the end of the window's first exposure (its
//               paint flushed), the microseconds since the process started
//               (from PAIR_RUN_START_NS, see pair_run), the CPU microseconds
//               used so far and the peak memory so far in KiB: start-up to
//               the first paint without what quitting costs.
//   popup       the real main window, then the Base Address circle's popup
//               window opened, closed and opened again; prints the
//               microseconds from each opening to the window's first paint,
//               and then the window's width and height.
//   toolwindow  the real main window, then an empty tool window of the size
//               given (WIDTH HEIGHT) shown, hidden and shown again; prints
//               the same two figures.

#include "FirstPaintFigures.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/THelpForm.h"
#include "SetupCtrls/TPopupForm.h"
#include "SetupCtrls/TSetupSupporter.h"
#include "app/template.h"
#include "toolkit/forms/Application.h"
#include "toolkit/platform/DesktopBuses.h"
#include "toolkit/platform/WindowSystem.h"
#include "toolkit/platform/XDisplay.h"

#include <QElapsedTimer>
#include <QMenuBar>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

namespace {

// How long the popup modes wait for the instructions window, which the main
// window brings up by itself soon after start, before they go on anyway.
constexpr int kSettleLimitMs = 5000;
constexpr int kPollMs = 5;

// Quits once the window has been exposed and has painted the watched widget,
// and prints what that cost (see above). The exposure is handled inside the
// filter, so that the measurement ends with it, before anything the window
// queued for later.
class FirstPaint : public QObject {
public:
  FirstPaint(QWidget *window, QObject *last) : window_(window), last_(last) { qApp->installEventFilter(this); }
  bool eventFilter(QObject *watched, QEvent *event) override
  {
    if (watched == last_ && event->type() == QEvent::Paint)
      lastPainted_ = true;
    if (event->type() != QEvent::Expose || handling_ || watched != static_cast<QObject *>(window_->windowHandle()))
      return false;
    handling_ = true;
    QCoreApplication::sendEvent(watched, event);
    handling_ = false;
    if (lastPainted_) {
      qApp->removeEventFilter(this);
      report();
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return true;
  }

private:
  static void report() { bench::ReportFirstPaintFigures(); }

  QWidget *window_;
  QObject *last_;
  bool handling_ = false;
  bool lastPainted_ = false;
};

// Runs a step once the watched widget has painted.
class PaintWatch : public QObject {
public:
  explicit PaintWatch(std::function<void()> painted) : painted_(std::move(painted)) {}
  void Watch(QWidget *widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject *watched, QEvent *event) override
  {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, qApp, painted_);
    }
    return false;
  }

private:
  std::function<void()> painted_;
};

int runEmpty()
{
  QWidget window;
  window.setWindowTitle("Setup");
  auto *layout = new QVBoxLayout(&window);
  auto *bar = new QMenuBar(&window);
  bar->addMenu("&File")->addAction("&Exit");
  auto *help = bar->addMenu("&Help");
  help->addAction("H&ow to use this program");
  help->addAction("&Technical Support");
  layout->setMenuBar(bar);
  auto *client = new QWidget(&window);
  layout->addWidget(client);
  FirstPaint watch(&window, client);
  window.setGeometry(481, 188, 831, 645);
  window.showMaximized();
  return QCoreApplication::exec();
}

// Opens a window twice and measures each opening up to its first paint: the
// first paint of any window other than those already up, watched across the
// whole application, since a window may paint before its opening returns.
class OpenTwice : public QObject {
public:
  // open() shows the window; close() hides it again.
  OpenTwice(std::function<QWidget *()> open, std::function<void()> close)
      : open_(std::move(open)), close_(std::move(close))
  {}
  void Start()
  {
    known_.clear();
    for (QWidget *window : QApplication::topLevelWidgets())
      if (window->isVisible())
        known_.insert(window);
    qApp->installEventFilter(this);
    clock_.start();
    window_ = open_();
  }
  bool eventFilter(QObject *watched, QEvent *event) override
  {
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
      return false;
    if (known_.contains(static_cast<QWidget *>(watched)->window()))
      return false;
    times_[opened_++] = clock_.nsecsElapsed() / 1000;
    qApp->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] { painted(); });
    return false;
  }

private:
  void painted()
  {
    if (opened_ == 2) {
      std::printf("%lld %lld %d %d\n", times_[0], times_[1], window_->width(), window_->height());
      QCoreApplication::quit();
      return;
    }
    close_();
    QTimer::singleShot(0, this, [this] { Start(); });
  }

  std::function<QWidget *()> open_;
  std::function<void()> close_;
  QSet<QWidget *> known_;
  QWidget *window_ = nullptr;
  QElapsedTimer clock_;
  qint64 times_[2] = {0, 0};
  int opened_ = 0;
};

// Waits, after the main window's first paint, until the instructions window
// has come up, so that its building does not fall inside a measurement.
void whenSettled(TMainForm &form, std::function<void()> then)
{
  auto *clock = new QElapsedTimer;
  clock->start();
  auto *poll = new QTimer(&form);
  QObject::connect(poll, &QTimer::timeout, &form, [&form, poll, clock, then] {
    const THelpForm *help = form.SetSup->HelpForm;
    if ((help && help->Visible()) || clock->elapsed() > kSettleLimitMs) {
      poll->stop();
      delete clock;
      then();
    }
  });
  poll->start(kPollMs);
}

} // namespace

int main(int argc, char **argv)
{
  const char *mode = argc > 1 ? argv[1] : "settings";
  int qtArgc = 1;
  if (std::strcmp(mode, "empty") != 0) {
    // As the program does: the display is asked, then the buses.
    if (const std::optional<QString> missing = toolkit::MissingDisplay()) {
      std::fprintf(stderr, "%s\n", qPrintable(*missing));
      return 1;
    }
    toolkit::LeaveOutSilentBuses();
  }
  toolkit::TApplication app(qtArgc, argv);
  toolkit::LetGoOfTheDisplay(); // as the program does
  if (std::strcmp(mode, "empty") == 0)
    return runEmpty();
  InitSettings();
  TMainForm form;
  form.LayOut(); // as the program does
  form.BoardImage1->Picture().WaitUntilDecoded();
  app.SetMainForm(&form);
  if (std::strcmp(mode, "settings") == 0) {
    FirstPaint watch(form.Surface(), form.FilterHighlight->Surface()); // the last of the board's first paint
    return app.Run();
  }
  std::unique_ptr<OpenTwice> opener;
  QWidget toolWindow(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
  if (std::strcmp(mode, "popup") == 0) {
    TBoardHighlight *circle = form.BaseHighlight;
    opener = std::make_unique<OpenTwice>(
        [circle]() -> QWidget * {
          circle->ShowPopup();
          return circle->Popup()->Surface();
        },
        [circle] { circle->Popup()->Close(); });
  } else {
    toolWindow.resize(argc > 3 ? std::atoi(argv[2]) : 300, argc > 3 ? std::atoi(argv[3]) : 300);
    opener = std::make_unique<OpenTwice>(
        [&toolWindow]() -> QWidget * {
          toolWindow.show();
          return &toolWindow;
        },
        [&toolWindow] { toolWindow.hide(); });
  }
  PaintWatch watch([&] { whenSettled(form, [&] { opener->Start(); }); });
  watch.Watch(form.BaseHighlight->Surface());
  return app.Run();
}
