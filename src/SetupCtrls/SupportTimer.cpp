#include "SetupCtrls/SupportTimer.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/forms/Application.h"
#include "toolkit/platform/Timer.h"
#include "toolkit/platform/TimerWindow.h"

using namespace toolkit;

namespace SetupCtrls {

TSupportTimer::TSupportTimer(TComponent *owner, std::function<void()> tick, std::function<bool()> wanted)
    : owner_(owner), tick_(std::move(tick)), wanted_(std::move(wanted)),
      window_(new TTimerWindow([this](TMessage &message) { WndProc(message); }, owner))
{}

TSupportTimer::~TSupportTimer()
{
  Stop();
}

void TSupportTimer::Stop()
{
  delete window_; // ends any timer of it
  window_ = nullptr;
}

void TSupportTimer::Update()
{
  if (!window_)
    return;
  window_->KillTimer(TimerId);
  if (wanted_() && !window_->SetTimer(TimerId, TimerIntervalMs))
    throw EOutOfResources(toolkit::NotEnoughTimers());
}

void TSupportTimer::WndProc(TMessage &message)
{
  if (message.Msg != WM_TIMER) {
    window_->DefWindowProc(message);
    return;
  }
  try {
    tick_();
  } catch (const Exception &error) {
    reportTickError(error.Message);
  } catch (const std::exception &error) {
    reportTickError(QString::fromLocal8Bit(error.what()));
  }
}

void TSupportTimer::reportTickError(const QString &message)
{
  auto *application = TApplication::Instance();
  if (!application)
    return;
  // One report at a time: no tick, and so no second report of the same
  // fault, comes while the user reads this one. The ticks then go on.
  window_->KillTimer(TimerId);
  TComponentRef<TComponent> owner(owner_);
  application->ShowException(message, [this, owner, application] {
    if (!owner)
      return; // the timer went with its owner
    try {
      Update();
    } catch (const Exception &error) {
      application->ShowException(error.Message);
    }
  });
}

} // namespace SetupCtrls
