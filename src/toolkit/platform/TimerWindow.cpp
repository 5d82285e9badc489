/*
 * Maps the caller's timer identifiers to Qt timers and turns their ticks into WM_TIMER messages
 * for the window procedure. SetTimer, stopTimer and the destructor keep timersInUse equal to the
 * timers held by all windows together. That total is what SetTimer checks against the limit.
 */
#include "toolkit/platform/TimerWindow.h"

#include <QTimerEvent>
#include <algorithm>

namespace toolkit {

namespace {
int timerLimit = TTimerWindow::DefaultTimerLimit;
int timersInUse = 0; // over every window: the platform's limit is the program's
} // namespace

TTimerWindow::TTimerWindow(TWndMethod windowProc, QObject *parent) : QObject(parent), windowProc_(std::move(windowProc))
{}

TTimerWindow::~TTimerWindow()
{
  // The window's timers go with it.
  timersInUse -= int(timers_.size());
}

int TTimerWindow::TimerLimit()
{
  return timerLimit;
}

void TTimerWindow::SetTimerLimit(int limit)
{
  // Timers already running go on, even above a lowered limit.
  timerLimit = limit;
}

bool TTimerWindow::SetTimer(TTimerId id, unsigned elapseMs)
{
  // Stopped before the limit is checked, so a restart at the limit can reuse its own place.
  stopTimer(id);
  if (timersInUse >= timerLimit)
    return false;
  // A period of 3 becomes 10.
  const int qtTimer = startTimer(int(std::max(elapseMs, MinimumElapseMs)));
  if (qtTimer == 0)
    return false;
  timers_.insert(id, qtTimer);
  ++timersInUse;
  return true;
}

bool TTimerWindow::KillTimer(TTimerId id)
{
  if (!timers_.contains(id))
    return false;
  stopTimer(id);
  return true;
}

void TTimerWindow::stopTimer(TTimerId id)
{
  const auto it = timers_.find(id);
  if (it == timers_.end())
    return;
  killTimer(it.value());
  timers_.erase(it);
  --timersInUse;
}

void TTimerWindow::DefWindowProc(TMessage &message)
{
  message.Result = 0;
}

void TTimerWindow::WndProc(TMessage &message)
{
  if (windowProc_)
    windowProc_(message);
  else
    DefWindowProc(message);
}

void TTimerWindow::timerEvent(QTimerEvent *event)
{
  for (auto it = timers_.cbegin(); it != timers_.cend(); ++it) {
    if (it.value() == event->timerId()) {
      TMessage message{WM_TIMER, std::intptr_t(it.key()), 0, 0};
      WndProc(message);
      // Leaves at once: the procedure may have set or killed timers, which makes the iterator
      // invalid.
      return;
    }
  }
  QObject::timerEvent(event);
}

} // namespace toolkit
