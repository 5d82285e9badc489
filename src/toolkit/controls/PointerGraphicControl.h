#pragma once
// A painted control that knows where on it the user clicked, and that
// names the part of itself under a resting pointer in a hint (a tool tip).
// Pictures whose parts can be picked out one by one, such as the levers of a
// switch, build on it.

#include "toolkit/controls/GraphicControl.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace toolkit {

class TPointerGraphicControl : public TGraphicControl {
  Q_OBJECT
public:
  explicit TPointerGraphicControl(TComponent *owner = nullptr);

  // The hint the control shows with the pointer resting at point (client
  // coordinates); empty for none.
  virtual QString HintAt(QPoint point) const;

protected:
  // Inside Click: where the press and release that make the click were, in
  // client coordinates. None for a click made in code.
  std::optional<QPoint> ClickPoint() const { return clickPoint_; }

  bool WidgetEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;

private:
  std::optional<QPoint> clickPoint_;
};

} // namespace toolkit
