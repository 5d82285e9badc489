#include "toolkit/forms/FrameSettling.h"

#include <QHash>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace toolkit {

namespace {

QHash<int, QSize> &framesSeen()
{
  static QHash<int, QSize> frames;
  return frames;
}

QRect centredIn(const QRect &area, QSize size)
{
  return QRect(QPoint(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2),
               size);
}

} // namespace

TFrameSettling::TFrameSettling(QWidget *window, THooks hooks)
    : QObject(window), window_(window), hooks_(std::move(hooks)), restored_(0, 0, 320, 240),
      frameWatch_(new QTimer(this))
{
  frameWatch_->setInterval(FrameWatchMs);
  connect(frameWatch_, &QTimer::timeout, this, [this] { applyOuterSize(); });
}

QSize TFrameSettling::FrameGuess(TBorderStyle style)
{
  return framesSeen().value(int(style), QSize(0, 0));
}

bool TFrameSettling::notNormal() const
{
  return window_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
}

QSize TFrameSettling::frameExtra() const
{
  if (!window_->isVisible())
    return FrameGuess(borderStyle_);
  const QSize extra = window_->frameGeometry().size() - window_->geometry().size();
  if (!extra.isNull() && window_->windowState() == Qt::WindowNoState)
    framesSeen().insert(int(borderStyle_), extra);
  return extra;
}

QRect TFrameSettling::OuterBounds() const
{
  return window_->isVisible() ? window_->frameGeometry() : restored_;
}

void TFrameSettling::SetOuterBounds(int left, int top, int width, int height)
{
  // An outer size written now stands instead of a client size asked before.
  if (width != restored_.width())
    askedClient_.setWidth(-1);
  if (height != restored_.height())
    askedClient_.setHeight(-1);
  restored_ = QRect(left, top, std::max(0, width), std::max(0, height));
  if (notNormal())
    return; // applied when the window is restored
  const QSize extra = frameExtra();
  // move() places the frame; resize() sets the client size.
  window_->move(left, top);
  const QSize client = clientFor(restored_.size(), extra);
  restored_.setSize(client + extra);
  window_->resize(client);
}

void TFrameSettling::SetClientWidth(int value)
{
  const QSize extra = frameExtra();
  window_->resize(value, window_->height());
  restored_.setWidth(value + extra.width());
  if (!framed_)
    askedClient_.setWidth(value);
}

void TFrameSettling::SetClientHeight(int value)
{
  const int menu = hooks_.MenuHeight();
  const QSize extra = frameExtra();
  window_->resize(window_->width(), value + menu);
  restored_.setHeight(value + menu + extra.height());
  if (!framed_)
    askedClient_.setHeight(value);
}

void TFrameSettling::SetMinimumOuterSize(int width, int height)
{
  minOuter_ = QSize(width, height);
  applyMinimumSize(frameExtra());
}

void TFrameSettling::SetMinimumClientSize(QSize value)
{
  minClient_ = value.expandedTo(QSize(0, 0));
  applyMinimumSize(frameExtra());
  if (window_->width() < minClient_.width() || window_->height() < minClient_.height())
    window_->resize(window_->size().expandedTo(minClient_));
}

QSize TFrameSettling::clientFor(QSize outer, QSize frame) const
{
  return (outer - frame).expandedTo(minClient_).expandedTo(QSize(0, 0));
}

void TFrameSettling::applyMinimumSize(QSize frame)
{
  const QSize least = minOuter_.isValid() ? clientFor(minOuter_, frame) : minClient_;
  window_->setMinimumSize(least);
}

TWindowState TFrameSettling::WindowState() const
{
  if (window_->windowState() & Qt::WindowMaximized)
    return wsMaximized;
  if (window_->windowState() & Qt::WindowMinimized)
    return wsMinimized;
  return wsNormal;
}

void TFrameSettling::SetWindowState(TWindowState value)
{
  switch (value) {
  case wsMaximized:
    if (window_->isVisible())
      window_->showMaximized();
    else
      window_->setWindowState(Qt::WindowMaximized);
    break;
  case wsMinimized:
    window_->setWindowState(Qt::WindowMinimized);
    break;
  case wsNormal:
    if (window_->isVisible())
      window_->showNormal();
    else
      window_->setWindowState(Qt::WindowNoState);
    break;
  }
}

void TFrameSettling::PlaceForShow()
{
  switch (placement_) {
  case TPlacement::Program:
    break;
  case TPlacement::WindowManager:
    // A window that was never placed is placed by the window manager.
    if (!framed_)
      window_->setAttribute(Qt::WA_Moved, false);
    break;
  case TPlacement::Centred:
    // Only the place changes. Written again, the size would be worked out
    // with the frame guessed now, which may differ from the one guessed when
    // it was asked for: the client area would change while the window is
    // hidden, where its anchored controls do not follow, and change back
    // once framed, where they do.
    restored_.moveTo(centredIn(hooks_.CentringArea(), OuterBounds().size()).topLeft());
    window_->move(restored_.topLeft());
    break;
  }
}

void TFrameSettling::Shown()
{
  // The frame the window manager draws is known only once it has framed the
  // window; until then sizes are client sizes, corrected when it is. A window
  // shown again keeps the place and size it had.
  if (!framed_) {
    outerPending_ = true;
    applyOuterSize();
    QTimer::singleShot(FrameSettleMs, this, [this] { outerPending_ = false; });
  }
  if (placement_ != TPlacement::WindowManager) {
    settling_ = true;
    settleMoves_ = 0;
    QTimer::singleShot(FrameSettleMs, this, [this] { settling_ = false; });
  }
}

void TFrameSettling::RestoredFromMaximized()
{
  // Back to the bounds the window had before it was maximized. The window
  // manager frames a restored window anew, and the new frame arrives after
  // the state change: the client size is worked out again whenever the
  // frame changes, until it has settled. A new frame changes no client
  // geometry, so no event tells of it: it is looked for until the window
  // manager is done.
  restoring_ = true;
  appliedFrame_ = QSize(-1, -1);
  frameWatch_->start();
  QTimer::singleShot(FrameSettleMs, this, [this] {
    restoring_ = false;
    frameWatch_->stop();
  });
}

void TFrameSettling::FrameMayHaveChanged()
{
  applyOuterSize();
}

void TFrameSettling::MovedOrResized()
{
  applyOuterSize();
  if (!keepAskedPlace())
    rememberRestored();
}

void TFrameSettling::applyOuterSize()
{
  if ((!outerPending_ && !restoring_) || !window_->isVisible() || notNormal())
    return;
  const QSize extra = frameExtra();
  if ((extra.isNull() && !restoring_) || extra == appliedFrame_)
    return;
  // A frame is never smaller than its window: such a difference comes from a
  // configuration that crossed ours while the window was being framed.
  if (extra.width() < 0 || extra.height() < 0)
    return;
  appliedFrame_ = extra;
  outerPending_ = false;
  const bool firstFrame = !framed_;
  framed_ = true;
  if (firstFrame)
    applyAskedClientSize(extra);
  hooks_.FrameKnown(extra);
  applyMinimumSize(extra);
  // A frame thicker than the outer size allows for makes the window larger,
  // never its client area smaller than its controls need.
  const QSize client = clientFor(restored_.size(), extra);
  restored_.setSize(client + extra);
  window_->resize(client);
  // Centred with the size it had before its frame: centred again with it.
  if (firstFrame && placement_ == TPlacement::Centred)
    restored_.moveTo(centredIn(hooks_.CentringArea(), restored_.size()).topLeft());
  // A window placed by the window manager stays where it is put; the place
  // is taken up as it arrives.
  if (!(firstFrame && placement_ == TPlacement::WindowManager))
    window_->move(restored_.topLeft());
}

void TFrameSettling::applyAskedClientSize(QSize frame)
{
  if (askedClient_.width() >= 0)
    restored_.setWidth(askedClient_.width() + frame.width());
  if (askedClient_.height() >= 0)
    restored_.setHeight(askedClient_.height() + hooks_.MenuHeight() + frame.height());
  askedClient_ = QSize(-1, -1);
}

void TFrameSettling::rememberRestored()
{
  if (outerPending_ || restoring_ || !window_->isVisible() || window_->windowState() != Qt::WindowNoState)
    return;
  restored_ = window_->frameGeometry();
}

// Under some window managers (openbox among them) a window just mapped can
// be moved by a configuration that crossed ours: a popup then lands in the
// screen's corner with its frame partly off the screen, its title bar out of
// reach. A window the program placed and that so leaves the screen while it
// settles goes back where it was put. A move that keeps the frame's corner on
// the screen is taken as it comes (the user's, or the window manager's), and
// so is one the window manager insists on.
bool TFrameSettling::keepAskedPlace()
{
  if (!settling_ || !framed_ || outerPending_ || window_->windowState() != Qt::WindowNoState)
    return false;
  const QScreen *screen = window_->screen();
  const QPoint corner = window_->frameGeometry().topLeft();
  if (!screen || screen->geometry().contains(corner) || corner == restored_.topLeft() ||
      settleMoves_ >= MaxSettleMoves)
    return false;
  ++settleMoves_;
  QTimer::singleShot(0, this, [this] {
    if (settling_ && window_->isVisible() && window_->frameGeometry().topLeft() != restored_.topLeft())
      window_->move(restored_.topLeft());
  });
  return true;
}

} // namespace toolkit
