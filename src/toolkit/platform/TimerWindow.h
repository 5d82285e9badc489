#pragma once
// A hidden window with a window procedure of its own, for code that keeps
// time by window timers: SetTimer and KillTimer under the caller's timer
// identifier, a WM_TIMER message (WParam = the identifier) at every tick, and
// messages sent or posted to the window (SendMessage, PostMessage) handed to
// the same procedure. What the procedure does not answer it leaves to
// DefWindowProc.

#include "toolkit/platform/Messages.h"

#include <QHash>
#include <QObject>
#include <cstdint>

namespace toolkit {

class TTimerWindow : public QObject, public TMessageHandler {
  Q_OBJECT

public:
  using TTimerId = std::uintptr_t;
  // Ticks never come closer together than this, as the platform's timers do.
  static constexpr unsigned MinimumElapseMs = 10;
  // How many window timers the platform grants the program at once.
  static constexpr int DefaultTimerLimit = 10000;

  explicit TTimerWindow(TWndMethod windowProc, QObject *parent = nullptr);
  ~TTimerWindow() override;

  // Starts the timer id, or restarts it with the new period if it runs.
  // False when the platform refuses a timer; the window then has none by
  // that id.
  bool SetTimer(TTimerId id, unsigned elapseMs);
  // False when the window has no timer by that id.
  bool KillTimer(TTimerId id);
  bool HasTimer(TTimerId id) const { return timers_.contains(id); }

  // The default answer to a message: a result of 0.
  void DefWindowProc(TMessage &message);
  // Hands message to the window procedure.
  void WndProc(TMessage &message) override;

  // The number of timers the platform grants across all windows; lowering it
  // lets a test see a timer refused.
  static int TimerLimit();
  static void SetTimerLimit(int limit);

protected:
  void timerEvent(QTimerEvent *event) override;

private:
  void stopTimer(TTimerId id);

  TWndMethod windowProc_;
  QHash<TTimerId, int> timers_; // identifier -> Qt's timer
};

} // namespace toolkit
