#pragma once
// A timer component: raises OnTimer every Interval milliseconds while it is
// Enabled. Writing Interval or Enabled starts the count afresh. The ticks come
// from the application's event loop, so a handler's exception is caught and
// reported by the application like any other.

#include "toolkit/core/Types.h"

#include "toolkit/core/Component.h"

namespace toolkit {

// Why a timer could not be had, as the error says it.
QString NotEnoughTimers();

class TTimer : public TComponent {
  Q_OBJECT
  Q_PROPERTY(int Interval READ Interval WRITE SetInterval)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(toolkit::TNotifyEvent OnTimer MEMBER OnTimer)

public:
  static constexpr int DefaultInterval = 1000;

  explicit TTimer(TComponent *owner = nullptr);

  // Milliseconds between ticks; 0 or less stops the timer.
  int Interval() const { return interval_; }
  void SetInterval(int value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Whether ticks are coming: enabled with an interval above 0.
  bool Active() const { return timerId_ != 0; }

  // Raised at every tick; a tick with no handler does nothing.
  TNotifyEvent OnTimer;

protected:
  void timerEvent(QTimerEvent *event) override;

private:
  void restart();

  int interval_ = DefaultInterval;
  bool enabled_ = true;
  int timerId_ = 0;
};

} // namespace toolkit
