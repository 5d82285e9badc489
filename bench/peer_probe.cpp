// The peer of Settings' start-up: the same main window as one would write it
// in plain Qt, with nothing of the program's own code. A QMainWindow titled
// "Setup", maximized, with the program's menus (entries that do nothing,
// File > Exit quitting), a bold header above the card photograph, centred,
// and the three circles drawn on it as yellow rings.
//
// Like startup_probe, it prints at the end of the window's first exposure
// that painted the photograph (its paint flushed) the microseconds since the
// process started (from PAIR_RUN_START_NS, see pair_run), the CPU
// microseconds used so far and the peak memory so far in KiB, and quits.

#include "FirstPaintFigures.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Base Address, IRQ Level and Manual Filter Selection, in the photograph's
// pixels: where the main window's description puts the circles on it.
constexpr QRect kCircles[] = {{1, 222, 89, 51}, {0, 270, 116, 28}, {130, 96, 99, 48}};
constexpr qreal kRingWidth = 3;

// The photograph, centred, with a ring inside each circle's rectangle.
class BoardView : public QWidget {
public:
  explicit BoardView(QWidget *parent = nullptr) : QWidget(parent)
  {
    QImageReader reader(QStringLiteral(":/board.jpg"));
    photo_ = reader.read();
    if (photo_.isNull())
      qFatal("board.jpg: %s", qPrintable(reader.errorString()));
    setMinimumSize(photo_.size());
  }

  QSize sizeHint() const override { return photo_.size(); }

protected:
  void paintEvent(QPaintEvent *) override
  {
    QPainter painter(this);
    const QPoint origin((width() - photo_.width()) / 2, (height() - photo_.height()) / 2);
    painter.drawImage(origin, photo_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::yellow, kRingWidth));
    const qreal inset = kRingWidth / 2;
    for (const QRect &circle : kCircles)
      painter.drawEllipse(QRectF(circle.translated(origin)).adjusted(inset, inset, -inset, -inset));
  }

private:
  QImage photo_;
};

class MainWindow : public QMainWindow {
public:
  MainWindow()
  {
    setWindowTitle(QStringLiteral("Setup"));

    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Save Settings Sheet..."));
    QAction *exit = file->addAction(tr("&Exit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    QMenu *settings = menuBar()->addMenu(tr("&Settings"));
    settings->addAction(tr("&Base Address"));
    settings->addAction(tr("&IRQ Level"));
    settings->addAction(tr("Manual &Filter Selection"));
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("H&ow to use this program"));
    help->addAction(tr("&Technical Support"));
    help->addAction(tr("&About"));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *header = new QLabel(tr("QRL-8 Series Settings Program"), central);
    QFont font = header->font();
    font.setPointSize(18);
    font.setBold(true);
    header->setFont(font);
    header->setAlignment(Qt::AlignCenter);
    layout->addWidget(header);
    board_ = new BoardView(central);
    layout->addWidget(board_, 1);
    setCentralWidget(central);
    resize(831, 645);
  }

  QWidget *board() const { return board_; }

private:
  BoardView *board_ = nullptr;
};

void report()
{
  bench::ReportFirstPaintFigures();
}

// Reports and quits once an exposure of the window has been handled in which
// the photograph painted: the exposure is handled here, so that the figures
// are taken with its paint flushed, as startup_probe takes them.
class FirstPaint : public QObject {
public:
  explicit FirstPaint(MainWindow *window) : window_(window) { qApp->installEventFilter(this); }

  bool eventFilter(QObject *watched, QEvent *event) override
  {
    if (watched == window_->board() && event->type() == QEvent::Paint)
      boardPainted_ = true;
    if (event->type() != QEvent::Expose || handling_ || watched != window_->windowHandle())
      return false;
    handling_ = true;
    QCoreApplication::sendEvent(watched, event);
    handling_ = false;
    if (boardPainted_) {
      qApp->removeEventFilter(this);
      report();
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return true;
  }

private:
  MainWindow *window_;
  bool handling_ = false;
  bool boardPainted_ = false;
};

} // namespace

int main(int argc, char **argv)
{
  QApplication app(argc, argv);
  MainWindow window;
  FirstPaint watch(&window);
  window.showMaximized();
  return app.exec();
}
