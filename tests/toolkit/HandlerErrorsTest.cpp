#include "TestSupport.h"
#include "toolkit/controls/Control.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/forms/Form.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/forms/MenuItem.h"
#include "toolkit/platform/Messages.h"
#include "toolkit/platform/Timer.h"
#include "toolkit/stdctrls/Edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace toolkit;

namespace {

// A control whose paint fails for as long as failing is set.
class TFailingPainter : public TControl {
public:
  using TControl::TControl;
  bool failing = false;
  int painted = 0;

protected:
  void Paint(TCanvas &) override
  {
    if (failing)
      throw EInvalidGraphic(QStringLiteral("paint failed"));
    ++painted;
  }
};

class TFailingWindow : public QObject, public TMessageHandler {
public:
  void WndProc(TMessage &) override { throw EConvertError(QStringLiteral("message failed")); }
};

// An error of no standard kind: it too must stop at the event boundary.
struct Unknown {};

// A window with one handler of each kind, each failing when it runs.
class Stage {
public:
  Stage()
  {
    form.Surface()->resize(300, 200);
    auto *file = new TMenuItem(&form);
    file->SetCaption(QStringLiteral("&File"));
    menuItem = new TMenuItem(&form);
    menuItem->SetCaption(QStringLiteral("&Fail"));
    menuItem->OnClick = [](QObject *) { throw EListError(QStringLiteral("menu failed")); };
    file->Add(menuItem);
    menu = new TMainMenu(&form);
    menu->Items()->Add(file);
    form.SetMenu(menu);

    button = new TControl(&form);
    button->SetParent(&form);
    button->Surface()->setGeometry(10, 10, 40, 20);
    button->OnClick = [](QObject *) { throw std::runtime_error("click failed"); };
    edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->Surface()->setGeometry(10, 40, 80, 20);
    edit->OnKeyPress = [](QObject *, QChar &) { throw Unknown{}; };
    painter = new TFailingPainter(&form);
    painter->SetParent(&form);
    painter->Surface()->setGeometry(100, 10, 40, 40);
    timer = new TTimer(&form);
    timer->SetInterval(1);
    timer->OnTimer = [this](QObject *) {
      timer->SetEnabled(false);
      throw EOutOfResources(QStringLiteral("timer failed"));
    };
    timer->SetEnabled(false);
    form.Show();
    QApplication::processEvents();
  }

  void chooseMenuItem()
  {
    menu->Rebuild();
    QMenu *popup = form.MenuBar()->actions().at(0)->menu();
    popup->popup(QPoint(0, 0));
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(popup->actions().at(0)).center());
  }

  TForm form;
  TMainMenu *menu = nullptr;
  TMenuItem *menuItem = nullptr;
  TControl *button = nullptr;
  TEdit *edit = nullptr;
  TFailingPainter *painter = nullptr;
  TTimer *timer = nullptr;
  TFailingWindow window;
};

struct HandlerKind {
  const char *what;
  std::function<void(Stage &)> run;
  const char *message;
};

void PrintTo(const HandlerKind &row, std::ostream *out)
{
  *out << row.what;
}

class HandlerErrors : public testing::TestWithParam<HandlerKind> {};

// Each failure is shown once by the standard error handler, and the program
// goes on: the same handler runs, and fails, again.
TEST_P(HandlerErrors, AreReportedOnceAndTheProgramGoesOn)
{
  Stage stage;
  testsupport::TakeReportedErrors();
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    GetParam().run(stage);
    QTest::qWait(5);
    QApplication::processEvents();
    EXPECT_EQ(testsupport::TakeReportedErrors(), QStringList{GetParam().message});
    if (stage.painter->failing) { // a paint that recovers reports its next failure
      stage.painter->failing = false;
      stage.painter->Surface()->repaint();
      EXPECT_GT(stage.painter->painted, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HandlerErrors,
    testing::Values(HandlerKind{"menu", [](Stage &s) { s.chooseMenuItem(); }, "menu failed"},
                    HandlerKind{"click", [](Stage &s) { QTest::mouseClick(s.button->Surface(), Qt::LeftButton); }, "click failed"},
                    HandlerKind{"key", [](Stage &s) { QTest::keyClick(s.edit->Surface()->findChild<QLineEdit *>(), Qt::Key_7); },
                                "An unexpected error occurred."},
                    HandlerKind{"timer", [](Stage &s) { s.timer->SetEnabled(true); }, "timer failed"},
                    HandlerKind{"posted message", [](Stage &s) { PostMessage(&s.window, WM_USER); }, "message failed"},
                    HandlerKind{"paint",
                                [](Stage &s) {
                                  s.painter->failing = true;
                                  s.painter->Surface()->repaint();
                                },
                                "paint failed"}),
    [](const auto &info) { return testsupport::CaseName(info.param.what); });

// A paint that fails every time is reported once, however often the window
// paints again (a report box uncovering it repaints it): an endless stream
// of reports would leave the program unusable.
TEST(HandlerErrorsPaint, AFailingPaintIsNotReportedOverAndOver)
{
  Stage stage;
  testsupport::TakeReportedErrors();
  stage.painter->failing = true;
  for (int i = 0; i < 5; ++i) {
    stage.painter->Surface()->repaint();
    stage.painter->Surface()->update();
    QApplication::processEvents();
  }
  EXPECT_EQ(testsupport::TakeReportedErrors(), QStringList{"paint failed"});
  // Another control failing the same way is news.
  TFailingPainter other(&stage.form);
  other.SetParent(&stage.form);
  other.failing = true;
  other.Surface()->show();
  other.Surface()->repaint();
  EXPECT_EQ(testsupport::TakeReportedErrors(), QStringList{"paint failed"});
}

} // namespace
