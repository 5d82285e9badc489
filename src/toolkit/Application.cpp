#include "toolkit/Application.h"

#include "toolkit/Exceptions.h"
#include "toolkit/Font.h"
#include "toolkit/Form.h"

#include <QMessageBox>
#include <QTimer>

namespace toolkit {

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
  // Popup windows are hidden, not closed; the main form alone ends the program.
  setQuitOnLastWindowClosed(false);
  EnsureFontSubstitutes();
}

TApplication::~TApplication() = default;

TApplication *TApplication::Instance()
{
  return qobject_cast<TApplication *>(QCoreApplication::instance());
}

int TApplication::Run()
{
  ClearTerminated();
  if (mainForm_)
    mainForm_->Show();
  if (terminated_)
    return 0;
  return exec();
}

void TApplication::Terminate()
{
  terminated_ = true;
  quit();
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
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Settings"), message, QMessageBox::Ok);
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

bool TApplication::notify(QObject *receiver, QEvent *event)
{
  try {
    return QApplication::notify(receiver, event);
  } catch (const Exception &error) {
    ShowException(error.Message);
  } catch (const std::exception &error) {
    ShowException(QString::fromLocal8Bit(error.what()));
  }
  return false;
}

} // namespace toolkit
