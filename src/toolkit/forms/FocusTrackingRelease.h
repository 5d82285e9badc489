#pragma once
// A close that Qt accepts destroys the window's native window. Where Qt then
// simply forgets the window as its focus window, the connection its focus
// tracking made when the window took the focus stays behind: one more at
// every close of an active window, each opening and closing of a setting's
// window among them. This watch undoes that connection once the native window
// is gone and Qt no longer counts the window as focused.

#include <QObject>

class QWindow;

namespace toolkit {

class TFocusTrackingRelease : public QObject {
public:
  // Watches window for as long as it lives.
  explicit TFocusTrackingRelease(QWindow *window);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void release();

  QWindow *window_;
};

} // namespace toolkit
