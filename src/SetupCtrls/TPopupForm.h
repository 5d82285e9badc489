#pragma once

#include "toolkit/Form.h"

#include <QPointer>

class TBoardHighlight;
class QTimer;
namespace toolkit {
class TStatusBar;
}

// The small always-on-top window a highlight circle opens: the circle's
// option panel, its explanation, Previous, Next and Done, and a status strip.
// One per group of linked circles, created on first need and hidden, never
// destroyed, when closed.
class TPopupForm : public toolkit::TForm {
  Q_OBJECT
public:
  explicit TPopupForm(QWidget *owner);

  TBoardHighlight *OwnerHighlight() const { return ownerHighlight_; }
  void SetOwnerHighlight(TBoardHighlight *circle) { ownerHighlight_ = circle; }
  toolkit::TStatusBar *PopupStatus = nullptr;
  // Close as soon as the pointer leaves the window.
  bool CloseOnLeave = false;

  // The window's own pointer-leave rule.
  void PointerLeave();

  // Sizes the window around a client area of the given size, but never
  // below the least outer size; kept true once the frame is known.
  void SizeAroundClient(QSize client, QSize leastOuter);
  // The outer size was given and the controls were laid out for the frame
  // guessed then: once the real frame is known, memo keeps its height and
  // the difference goes to the space above it.
  void KeepMemoHeight(QWidget *memo, QSize guessedFrame);

protected:
  void ActivationChange(bool active) override;
  void FrameKnown(QSize frame) override;
  void leaveEvent(QEvent *event) override;
  void enterEvent(QEnterEvent *event) override;

private:
  bool pointerOutside() const;
  QPointer<TBoardHighlight> ownerHighlight_;
  QTimer *captionWatch_ = nullptr;
  QSize designClient_;
  QPointer<QWidget> memo_;
  QSize guessedFrame_;
  QSize leastOuter_;
};
