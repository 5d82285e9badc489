/*
 * Keeps at most one Qt timer per component: the constructor and both setters go through restart(),
 * and timerEvent turns that timer's ticks into OnTimer.
 */
#include "toolkit/platform/Timer.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Translation.h"

#include <QTimerEvent>

namespace toolkit {

QString NotEnoughTimers()
{
  return Translate("TTimer", "Not enough timers available");
}

TTimer::TTimer(TComponent *owner) : TComponent(owner)
{
  restart();
}

void TTimer::SetInterval(int value)
{
  // Writing the value already held leaves the running count undisturbed.
  if (interval_ == value)
    return;
  interval_ = value;
  restart();
}

void TTimer::SetEnabled(bool value)
{
  if (enabled_ == value)
    return;
  enabled_ = value;
  restart();
}

void TTimer::restart()
{
  if (timerId_ != 0) {
    killTimer(timerId_);
    // Without this, Active() would stay true after the early return below.
    timerId_ = 0;
  }
  if (!enabled_ || interval_ <= 0)
    return;
  timerId_ = startTimer(interval_);
  if (timerId_ == 0)
    throw EOutOfResources(NotEnoughTimers());
}

void TTimer::timerEvent(QTimerEvent *event)
{
  if (event->timerId() != timerId_) {
    TComponent::timerEvent(event);
    return;
  }
  Raise(OnTimer, this);
}

} // namespace toolkit
