#pragma once
// Window messages: a number with two parameters, sent to a control's message
// handler at once, or posted to run once control returns to the event loop.

#include <QObject>
#include <cstdint>
#include <functional>

namespace toolkit {

inline constexpr unsigned WM_USER = 0x0400;
inline constexpr unsigned WM_TIMER = 0x0113;
inline constexpr unsigned WM_QUERYNEWPALETTE = 0x030F;

struct TMessage {
  unsigned Msg = 0;
  std::intptr_t WParam = 0;
  std::intptr_t LParam = 0;
  std::intptr_t Result = 0;
};

// A window procedure: answers every message a window receives.
using TWndMethod = std::function<void(TMessage &message)>;

// Implemented by objects that answer window messages.
class TMessageHandler {
public:
  virtual ~TMessageHandler() = default;
  virtual void WndProc(TMessage &message) = 0;
};

// Delivers at once; returns the handler's result, or 0 when target answers no messages.
std::intptr_t SendMessage(QObject *target, unsigned msg, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
// Queues the delivery; a target destroyed meanwhile receives nothing.
void PostMessage(QObject *target, unsigned msg, std::intptr_t wParam = 0, std::intptr_t lParam = 0);

} // namespace toolkit
