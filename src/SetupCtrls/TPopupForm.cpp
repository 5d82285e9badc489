#include "SetupCtrls/TPopupForm.h"

#include "SetupCtrls/TBoardHighlight.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>

using namespace toolkit;

TPopupForm::TPopupForm(QWidget *owner) : TForm(owner)
{
  // The pointer on the caption bar is still inside the window, but no further
  // leave comes from there: watch it until it comes back or goes away.
  captionWatch_ = new QTimer(this);
  captionWatch_->setInterval(100);
  connect(captionWatch_, &QTimer::timeout, this, [this] {
    if (!isVisible() || !CloseOnLeave || geometry().contains(QCursor::pos()))
      captionWatch_->stop();
    else if (pointerOutside()) {
      captionWatch_->stop();
      Close();
    }
  });
}

void TPopupForm::ActivationChange(bool active)
{
  if (ownerHighlight_)
    ownerHighlight_->SetPopupActive(active, true);
}

void TPopupForm::SizeAroundClient(QSize client, QSize leastOuter)
{
  designClient_ = client;
  leastOuter_ = leastOuter;
  FrameKnown(TForm::FrameGuess(BorderStyle()));
}

void TPopupForm::KeepMemoHeight(QWidget *memo, QSize guessedFrame)
{
  memo_ = memo;
  guessedFrame_ = guessedFrame;
}

void TPopupForm::FrameKnown(QSize frame)
{
  if (memo_ && isVisible()) {
    // The client area is about to change by this much; the memo, anchored to
    // all edges, would take it all.
    const int change = guessedFrame_.height() - frame.height();
    const QRect r = memo_->geometry();
    memo_->setGeometry(r.x(), r.y() + change, r.width(), r.height() - change);
    memo_ = nullptr;
  }
  if (!designClient_.isValid())
    return; // the outer size was given: it stands
  const QSize outer = (designClient_ + frame).expandedTo(leastOuter_);
  SetRestoredSize(outer);
  SetMinimumOuterSize(outer.width(), outer.height());
  if (isVisible())
    designClient_ = QSize(); // framed: from now on the user sizes the window
}

bool TPopupForm::pointerOutside() const
{
  // Left and top edges inside, right and bottom edges outside.
  return !frameGeometry().contains(QCursor::pos());
}

void TPopupForm::PointerLeave()
{
  if (!CloseOnLeave)
    return;
  // A drop-down list of the window's own controls is a window of its own;
  // the pointer going there has not left the work.
  if (QApplication::activePopupWidget())
    return;
  if (pointerOutside())
    Close();
  else
    captionWatch_->start();
}

void TPopupForm::leaveEvent(QEvent *event)
{
  TForm::leaveEvent(event);
  PointerLeave();
}

void TPopupForm::enterEvent(QEnterEvent *event)
{
  TForm::enterEvent(event);
  captionWatch_->stop();
}
