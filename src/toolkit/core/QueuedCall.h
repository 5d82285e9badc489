#pragma once
// A call made later: once control is back in the event loop, never while the
// caller is still on the stack.

#include <QObject>
#include <functional>

namespace toolkit {

// Runs call once control returns to the event loop, in the order queued. A
// call whose context is destroyed before then is dropped, so it never runs
// on an object that is gone; with no context the application stands as one.
// An exception it raises reaches the application's standard error handler.
void QueueCall(QObject *context, std::function<void()> call);

} // namespace toolkit
