#pragma once
// A painted control that knows where on it the user clicked, and that
// names the part of itself under a resting pointer in a hint (a tool tip).
// Pictures whose parts can be picked out one by one, such as the levers of a
// switch, build on it.
//
// The keys reach the parts too. A control with parts (PartCount) takes the
// focus; a mark shows which part the keys are on. Left and Right (Up and
// Down) move the mark from part to part in the order they stand on the
// screen, Home and End to the first and the last, and Space presses the
// marked part exactly as a click there does. The marked part's hint shows
// beside it and is heard after the control's name. Controls that stand
// together as one row (PartGroup, such as a row of jumpers) are walked as
// one: the mark moves on into the next control of the row, and Tab stops at
// one of them only, the one the mark was on last. A click takes no focus.

#include "toolkit/controls/GraphicControl.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace toolkit {

class TReaderNotice;

class TPointerGraphicControl : public TGraphicControl {
  Q_OBJECT
public:
  explicit TPointerGraphicControl(TComponent *owner = nullptr);

  // The hint the control shows with the pointer resting at point (client
  // coordinates); empty for none.
  virtual QString HintAt(QPoint point) const;

  // The parts the keys can mark, none by default; where part i lies (client
  // coordinates) and its hint.
  virtual int PartCount() const { return 0; }
  virtual QRect PartRect(int part) const;
  virtual QString PartHint(int part) const;
  // The controls walked as one row with this one, this one among them.
  virtual QList<TPointerGraphicControl *> PartGroup() const;
  // The part the mark is on (-1: none yet).
  int MarkedPart() const { return markedPart_; }
  // Puts the mark on part (one of this control's), shows its hint and tells
  // a reader.
  void MarkPart(int part);
  // Presses the marked part as a click there would, and tells a reader what
  // the part is now.
  void PressMarkedPart();

  void SetParent(TWinControl *parent) override;
  QString AccessibleMarkedPart() const override;

protected:
  // Inside Click: where the press and release that make the click were, in
  // client coordinates. None for a click made in code.
  std::optional<QPoint> ClickPoint() const { return clickPoint_; }
  // Draws the mark round the marked part while the control has the focus;
  // a Paint calls it last.
  void PaintMark(TCanvas &canvas) const;

  bool WidgetEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  struct TMarkPlace {
    TPointerGraphicControl *Control;
    int Part;
  };
  // Every part of the row in the order the parts stand on the screen.
  QList<TMarkPlace> rowParts() const;
  // Whether the mark is on one of the parts and the control has the focus.
  bool markShows() const;
  void moveMark(int key);
  void showMarkedHint() const;
  // Speaks the marked part's hint to a reader, as a sentence that shows up:
  // the key that moved the mark or pressed the part changed only what the
  // control's name and description say, which a reader does not speak for
  // the control that has the focus.
  void tellMarkedPart();
  // Tab stops at holder only, of the row's controls.
  void keepTabStopOn(TPointerGraphicControl *holder) const;

  std::optional<QPoint> clickPoint_;
  int markedPart_ = -1;
  TReaderNotice *notice_ = nullptr; // made with the first sentence; owned by the surface
};

} // namespace toolkit
