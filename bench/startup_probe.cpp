// Whole-process start-up, side by side: "settings" starts the real main window,
// "empty" an empty maximized window with the same menu bar; each quits as soon
// as its window has painted once. bench/startup.sh times whole runs of both.

#include "SetupCtrls/TBoardImage.h"
#include "app/template.h"
#include "toolkit/Application.h"

#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>

namespace {

// Quits once the watched window has painted.
class FirstPaint : public QObject {
public:
  bool eventFilter(QObject *, QEvent *event) override
  {
    if (event->type() == QEvent::Paint)
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return false;
  }
};

} // namespace

int main(int argc, char **argv)
{
  const bool empty = argc > 1 && std::strcmp(argv[1], "empty") == 0;
  int qtArgc = 1;
  toolkit::TApplication app(qtArgc, argv);
  InitSettings();
  FirstPaint watcher;
  if (empty) {
    QWidget window;
    window.setWindowTitle("Setup");
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QMenuBar(&window);
    bar->addMenu("&File")->addAction("&Exit");
    auto *help = bar->addMenu("&Help");
    help->addAction("H&ow to use this program");
    help->addAction("&Technical Support");
    layout->setMenuBar(bar);
    auto *client = new QWidget(&window);
    layout->addWidget(client);
    client->installEventFilter(&watcher);
    window.setGeometry(481, 188, 831, 645);
    window.showMaximized();
    return app.exec();
  }
  TMainForm form;
  app.SetMainForm(&form);
  form.BoardImage1->installEventFilter(&watcher);
  return app.Run();
}
