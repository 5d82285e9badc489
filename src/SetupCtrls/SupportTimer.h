#pragma once
// The product support's one timer: it ticks every TimerIntervalMs while the
// support has work for it (the instructions to bring up, a calibration run
// to step). An error in a tick is reported, and no tick comes while the
// report is open, so that the same fault is not reported twice over; the
// ticks go on once it is closed.

#include "toolkit/core/Component.h"
#include "toolkit/platform/Messages.h"

#include <functional>

namespace toolkit {
class TTimerWindow;
} // namespace toolkit

namespace SetupCtrls {

class TSupportTimer {
public:
  // The one timer, its identifier and its period.
  static constexpr unsigned TimerId = 1;
  static constexpr unsigned TimerIntervalMs = 100;

  // tick runs at each tick; wanted says whether ticks are wanted now. owner
  // owns the timer's window.
  TSupportTimer(toolkit::TComponent *owner, std::function<void()> tick, std::function<bool()> wanted);
  ~TSupportTimer();
  TSupportTimer(const TSupportTimer &) = delete;
  TSupportTimer &operator=(const TSupportTimer &) = delete;

  // Starts or stops the ticks as wanted says; EOutOfResources when no timer
  // can be had.
  void Update();
  // Stops the ticks for good, whatever is wanted.
  void Stop();
  void WndProc(toolkit::TMessage &message);
  toolkit::TTimerWindow *Window() const { return window_; }

private:
  void reportTickError(const QString &message);

  toolkit::TComponent *owner_;
  std::function<void()> tick_;
  std::function<bool()> wanted_;
  toolkit::TTimerWindow *window_;
};

} // namespace SetupCtrls
