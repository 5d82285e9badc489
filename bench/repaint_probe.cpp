// The cost of a repaint that draws nothing new, beside a plain block copy of
// the same size. Meant to run under callgrind with --collect-atstart=no: the
// probe switches collection on around each measured repaint alone, so the
// instructions callgrind collected, divided by the repaints this probe
// prints, are the instructions of one repaint (bench/repaints.sh).
//
//   switch      the Filter circle's window opened and painted once; then the
//               filter switch picture, unchanged, repainted.
//   circle      the Base Address circle (its window kept shut) repainted
//               lit and unlit in turn, each after the change of look.
//   blockcopy WIDTH HEIGHT
//               the floor: a control of that size in a tool window whose
//               paint is one drawImage of a picture of its size.
//
// Prints "REPAINTS WIDTH HEIGHT": how many repaints were measured and the
// size of what they painted.

#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/THelpForm.h"
#include "SetupCtrls/TPopupForm.h"
#include "SetupCtrls/TSetupSupporter.h"
#include "app/template.h"
#include "toolkit/forms/Application.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <valgrind/callgrind.h>

namespace {

constexpr int kRepaints = 100;
constexpr int kSettleLimitMs = 5000;
constexpr int kPollMs = 5;

// One repaint of widget, with collection on for it alone.
void measuredRepaint(QWidget *widget)
{
  CALLGRIND_TOGGLE_COLLECT;
  widget->repaint();
  CALLGRIND_TOGGLE_COLLECT;
}

// The floor: one drawImage of a picture that fills the control.
class BlockCopy : public QWidget {
public:
  BlockCopy(int width, int height) : picture_(width, height, QImage::Format_RGB32)
  {
    picture_.fill(0x336699);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(width, height);
  }

protected:
  void paintEvent(QPaintEvent *) override
  {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    ++Paints;
  }

public:
  int Paints = 0;

private:
  QImage picture_;
};

// Runs then once condition holds, or after the settle limit.
void when(std::function<bool()> condition, std::function<void()> then)
{
  auto *clock = new QElapsedTimer;
  clock->start();
  auto *poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, clock, condition, then] {
    if (condition() || clock->elapsed() > kSettleLimitMs) {
      poll->stop();
      poll->deleteLater();
      delete clock;
      then();
    }
  });
  poll->start(kPollMs);
}

void report(QWidget *painted)
{
  std::printf("%d %d %d\n", kRepaints, painted->width(), painted->height());
  std::fflush(stdout);
  QCoreApplication::quit();
}

void repaintSwitch(TMainForm &form)
{
  form.FilterHighlight->ShowPopup();
  TDipSwitch *picture = form.FilterDips;
  when([picture] { return picture->Surface()->isVisible() && picture->HasPainted(); },
       [picture] {
         for (int i = 0; i < kRepaints; ++i)
           measuredRepaint(picture->Surface());
         report(picture->Surface());
       });
}

void repaintCircle(TMainForm &form)
{
  TBoardHighlight *circle = form.BaseHighlight;
  circle->CreatePopup = false;
  // The lit look is ready once the first paint's queued work has run.
  circle->LitLook();
  for (int i = 0; i < kRepaints / 2; ++i) {
    circle->PointerEnter(0);
    measuredRepaint(circle->Surface());
    circle->Unlight();
    measuredRepaint(circle->Surface());
  }
  report(circle->Surface());
}

int runBlockCopy(int width, int height)
{
  QWidget window(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
  window.resize(width + 20, height + 20);
  auto *copy = new BlockCopy(width, height);
  copy->setParent(&window);
  copy->move(10, 10);
  window.show();
  when([copy] { return copy->Paints > 0; }, // the window's first paint, not measured
       [copy] {
         const int before = copy->Paints;
         for (int i = 0; i < kRepaints; ++i)
           measuredRepaint(copy);
         if (copy->Paints - before != kRepaints)
           std::fprintf(stderr, "repaint_probe: %d of %d repaints painted\n", copy->Paints - before, kRepaints);
         report(copy);
       });
  return QCoreApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
  const char *mode = argc > 1 ? argv[1] : "switch";
  int qtArgc = 1;
  toolkit::TApplication app(qtArgc, argv);
  if (std::strcmp(mode, "blockcopy") == 0)
    return runBlockCopy(argc > 3 ? std::atoi(argv[2]) : 100, argc > 3 ? std::atoi(argv[3]) : 100);
  InitSettings();
  TMainForm form;
  form.BoardImage1->Picture().WaitUntilDecoded();
  app.SetMainForm(&form);
  // After the main window's first paint and the instructions window, as a
  // user would meet them.
  when([&form] { return form.SetSup->HelpForm && form.SetSup->HelpForm->Visible(); },
       [&form, mode] {
         if (std::strcmp(mode, "circle") == 0)
           repaintCircle(form);
         else
           repaintSwitch(form);
       });
  return app.Run();
}
