#pragma once
// The application: the event loop, the main form, and the standard error
// handler. An exception that escapes any handler, timer or queued call is
// caught here, shown in a message box, and the program goes on.

#include "toolkit/forms/Form.h"
#include "toolkit/platform/WindowSystem.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <functional>
#include <vector>

namespace toolkit {

// One per program. Qt's application object runs the event loop for it and
// delivers every event through it; nothing else of Qt's shows here.
class TApplication : public TComponent {
  Q_OBJECT
public:
  TApplication(int &argc, char **argv);
  ~TApplication() override;
  static TApplication *Instance();

  TForm *MainForm() const { return mainForm_; }
  void SetMainForm(TForm *form) { mainForm_ = form; }
  // Shows the main form and runs the event loop until it is closed.
  int Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The standard error handler: shows message in a box kept on top, one
  // report at a time. closed, if given, runs once the report is closed (or
  // once the report already open is, when this one is dropped), so that a
  // caller can hold back work that would raise the same error again.
  void ShowException(const QString &message, std::function<void()> closed = {});
  // Replaces the message box, for tests and for running without a user: the
  // report counts as closed when the handler returns.
  std::function<void(const QString &)> OnException;

  // For a catch block around the program's start: reports the error being
  // handled on the standard error stream and, when there is a display, in a
  // message box, and returns StartFailedStatus for main to exit with.
  int ReportFailedStart();

protected:
  // A new run of the event loop starts unterminated.
  void ClearTerminated() { terminated_ = false; }

private:
  class TEventLoop;
  friend class TEventLoop;

  // Delivers every event; whatever a handler throws, of any type, stops
  // here and goes to ShowException. A paint that fails the same way as the
  // last time it ran is not reported again: the box that shows the report
  // uncovers the window, and its repaint would fail and report once more
  // for as long as the program runs.
  bool deliver(TEventLoop *loop, QObject *receiver, QEvent *event);
  static void KeepNoSettings();
  void runWhenClosed();
  void reportFailure(QObject *receiver, QEvent *event, const QString &message);

  QPointer<TForm> mainForm_;
  bool terminated_ = false;
  bool showing_ = false;
  std::vector<std::function<void()>> whenClosed_;
  // Each window whose last paint failed, with that paint's error.
  QHash<QObject *, QString> failedPaints_;
  std::unique_ptr<TEventLoop> loop_;
};

} // namespace toolkit
