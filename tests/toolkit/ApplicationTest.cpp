#include "TestSupport.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/platform/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {
class Thrower : public QObject, public TMessageHandler {
public:
  void WndProc(TMessage &message) override
  {
    if (message.Msg == WM_USER + 1)
      throw EConvertError(QStringLiteral("'$123456789' is not a valid integer value"));
    message.Result = 42;
  }
};
} // namespace

// An error that escapes a handler is reported by the standard error handler
// and the program goes on with the next event.
TEST(Application, ErrorsEscapingHandlersAreReportedAndTheLoopGoesOn)
{
  testsupport::TakeReportedErrors();
  Thrower target;
  bool later = false;
  PostMessage(&target, WM_USER + 1);
  QTimer::singleShot(0, [] { throw std::runtime_error("timer failed"); });
  QTimer::singleShot(0, [&later] { later = true; });
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(later);
  EXPECT_EQ(testsupport::TakeReportedErrors(),
            QStringList({"'$123456789' is not a valid integer value", "timer failed"}));
}

TEST(Messages, SendDeliversAtOncePostDeliversLater)
{
  Thrower target;
  EXPECT_EQ(SendMessage(&target, WM_USER + 2), 42);
  QObject plain;
  EXPECT_EQ(SendMessage(&plain, WM_USER + 2), 0);
  {
    auto *gone = new Thrower;
    PostMessage(gone, WM_USER + 1);
    delete gone; // a target destroyed before delivery receives nothing
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(testsupport::TakeReportedErrors().isEmpty());
}

// Reports come one at a time: one that comes while another is open is
// dropped, and whoever waits for a report to close hears of it when the open
// one is closed, not before.
TEST(Application, AReportHoldsItsWaitersUntilItIsClosed)
{
  auto *application = TApplication::Instance();
  const auto recording = application->OnException;
  application->OnException = nullptr;
  QStringList shown;
  QStringList closed;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
      return;
    shown.append(box->text());
    EXPECT_TRUE(closed.isEmpty()) << "a waiter ran while the report was open";
    box->accept();
  });
  closer.start(20);
  application->ShowException("first", [&] { closed.append("first"); });
  application->ShowException("second", [&] { closed.append("second"); });
  EXPECT_TRUE(closed.isEmpty());
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed.size() == 2; }, 5000));
  application->OnException = recording;
  EXPECT_EQ(shown, QStringList{"first"});
  EXPECT_EQ(closed, QStringList({"first", "second"}));
}
