#pragma once
// What a handler of a window's first activation builds (the main window's
// instructions and header) must not hold back the window's first paint. A
// window system exposes, and so paints, a window before activating it; Qt's
// offscreen platform activates first: there the activation is told only once
// the exposure has been handled, the first paint with it.

#include <QObject>

#include <functional>

class QWidget;

namespace toolkit {

class TActivationWatch : public QObject {
public:
  // onScreen runs for each activation of window, once it is on the screen.
  TActivationWatch(QWidget *window, std::function<void()> onScreen);

  // The window was activated.
  void Activated();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QWidget *window_;
  std::function<void()> onScreen_;
  bool pending_ = false; // an activation waits for the window's exposure
};

} // namespace toolkit
