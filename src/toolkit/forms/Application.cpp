#include "toolkit/forms/Application.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Language.h"
#include "toolkit/core/Translation.h"
#include "toolkit/forms/Form.h"
#include "toolkit/graphics/Font.h"
#include "toolkit/platform/MemoryRunningOut.h"
#include "toolkit/platform/ProgramName.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <new>

namespace toolkit {

namespace {

constexpr auto kProgramName = "Settings";

// The message of the exception being handled, whatever its type.
QString currentErrorMessage()
{
  try {
    throw;
  } catch (const Exception &error) {
    return error.Message;
  } catch (const std::bad_alloc &) {
    return NotEnoughMemory();
  } catch (const std::exception &error) {
    return QString::fromLocal8Bit(error.what());
  } catch (...) {
    return Translate("TApplication", "An unexpected error occurred.");
  }
}

// Platforms without a screen: a box there would wait for a click that
// never comes.
bool hasDisplay()
{
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

namespace {
TApplication *instance = nullptr;
} // namespace

// Qt's application, delivering every event through the program's.
class TApplication::TEventLoop : public QApplication {
public:
  TEventLoop(TApplication *application, int &argc, char **argv)
      : QApplication(argc, argv), application_(application)
  {
  }

  bool notify(QObject *receiver, QEvent *event) override { return application_->deliver(this, receiver, event); }
  bool DefaultNotify(QObject *receiver, QEvent *event) { return QApplication::notify(receiver, event); }

private:
  TApplication *application_;
};

TApplication::TApplication(int &argc, char **argv) : loop_(std::make_unique<TEventLoop>(this, argc, argv))
{
  instance = this;
  // Popup windows are hidden, not closed; the main form alone ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  // The menu stays in the main window above the photograph, where the
  // window's layout puts it, on every desktop; a desktop-wide menu would
  // also be asked for over the session bus while the window is built.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  KeepNoSettings();
  InstallQtTranslation();
  EnsureFontSubstitutes();
  LoadFontList();
}

TApplication::~TApplication()
{
  // What the application owns goes while Qt's application still runs.
  DestroyComponents();
  instance = nullptr;
}

void TApplication::KeepNoSettings()
{
  // The program keeps nothing between runs but the sheets the user saves;
  // Qt's file dialog would keep its history and column widths in the user's
  // configuration folder. Its settings are pointed where no file can be
  // made, so they are neither read nor written.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

TApplication *TApplication::Instance()
{
  return instance;
}

int TApplication::Run()
{
  ClearTerminated();
  if (mainForm_)
    mainForm_->Show();
  if (terminated_)
    return 0;
  return loop_->exec();
}

void TApplication::Terminate()
{
  terminated_ = true;
  loop_->quit();
}

void TApplication::ShowException(const QString &message, std::function<void()> closed)
{
  if (OnException) {
    OnException(message);
    if (closed)
      closed();
    return;
  }
  if (closed)
    whenClosed_.push_back(std::move(closed));
  // Shown once control is back in the event loop: the error may come from
  // inside a paint, where no window may open.
  QTimer::singleShot(0, this, [this, message] {
    if (showing_)
      return; // one report at a time; errors that come meanwhile are dropped
    showing_ = true;
    QMessageBox box(QMessageBox::Critical, QLatin1String(kProgramName), message, QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.raise();
    box.activateWindow();
    box.exec();
    showing_ = false;
    runWhenClosed();
  });
}

void TApplication::runWhenClosed()
{
  // A waiter may report again; its report waits for the next box.
  std::vector<std::function<void()>> waiting;
  waiting.swap(whenClosed_);
  for (auto &closed : waiting)
    closed();
}

void ReportHandlerException()
{
  TApplication *application = TApplication::Instance();
  if (!application)
    throw;
  application->ShowException(currentErrorMessage());
}

bool TApplication::deliver(TEventLoop *loop, QObject *receiver, QEvent *event)
{
  try {
    const bool handled = loop->DefaultNotify(receiver, event);
    if (event->type() == QEvent::Paint && !failedPaints_.isEmpty())
      failedPaints_.remove(receiver); // painted again: a new failure is news
    return handled;
  } catch (...) {
    // Nothing may unwind into the event loop, whatever its type.
    reportFailure(receiver, event, currentErrorMessage());
  }
  return false;
}

int TApplication::ReportFailedStart()
{
  const QString message = currentErrorMessage();
  std::fprintf(stderr, "%s: %s\n", qPrintable(InvokedName()), qPrintable(message));
  std::fflush(stderr);
  if (hasDisplay()) {
    QMessageBox box(QMessageBox::Critical, QLatin1String(kProgramName), message, QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
  }
  return StartFailedStatus;
}

void TApplication::reportFailure(QObject *receiver, QEvent *event, const QString &message)
{
  if (event->type() == QEvent::Paint) {
    const auto last = failedPaints_.constFind(receiver);
    if (last != failedPaints_.cend() && *last == message)
      return;
    if (last == failedPaints_.cend())
      connect(receiver, &QObject::destroyed, this, [this, receiver] { failedPaints_.remove(receiver); });
    failedPaints_.insert(receiver, message);
  }
  ShowException(message);
}

} // namespace toolkit
