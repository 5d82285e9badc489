#pragma once
// The base of every control, standard or our own: Name, Tag, bounds under
// their documented names, anchors and alignment, visibility, a repaint
// request that can be counted, pointer enter and leave with the "relayed"
// parameter, a click made of a press and release on the control, and a Paint
// that draws on a canvas. Windowed controls with a Qt widget behind them
// (buttons, edit boxes, ...) derive from TWinControl.

#include "toolkit/core/Types.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Font.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace toolkit {

class TForm;

// What a control is to a screen reader. With arDefault it reaches readers as
// Qt presents a widget of its kind.
enum TAccessibleRole { arDefault, arPushButton, arImage };

class TControl : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int Tag MEMBER Tag)
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(int Top READ Top WRITE SetTop)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(toolkit::TAnchors Anchors READ Anchors WRITE SetAnchors)
  Q_PROPERTY(toolkit::TAlign Align READ Align WRITE SetAlign)
  Q_PROPERTY(toolkit::TFont Font READ Font WRITE SetFont)
  Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
  Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
  Q_PROPERTY(bool ShowHint MEMBER ShowHint)
  Q_PROPERTY(bool ParentShowHint MEMBER ParentShowHint)
  Q_PROPERTY(toolkit::TNotifyEvent OnClick MEMBER OnClick)
  Q_PROPERTY(toolkit::TNotifyEvent OnDblClick MEMBER OnDblClick)
  Q_PROPERTY(toolkit::TMouseEvent OnMouseDown MEMBER OnMouseDown)
  Q_PROPERTY(toolkit::TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
  Q_PROPERTY(toolkit::TMouseEvent OnMouseUp MEMBER OnMouseUp)
  Q_PROPERTY(QString AccessibleName READ AccessibleName WRITE SetAccessibleName)

public:
  explicit TControl(QWidget *parent = nullptr);

  QString Name() const { return objectName(); }
  void SetName(const QString &value) { setObjectName(value); }
  // The component that owns the control: its parent object.
  QObject *Owner() const { return parent(); }

  int Left() const { return x(); }
  int Top() const { return y(); }
  int Width() const { return width(); }
  int Height() const { return height(); }
  void SetLeft(int value) { SetBounds(value, y(), width(), height()); }
  void SetTop(int value) { SetBounds(x(), value, width(), height()); }
  void SetWidth(int value) { SetBounds(x(), y(), value, height()); }
  void SetHeight(int value) { SetBounds(x(), y(), width(), value); }
  virtual void SetBounds(int left, int top, int width, int height);
  QRect BoundsRect() const { return geometry(); }
  bool Visible() const { return !isHidden(); }
  void SetVisible(bool value) { setVisible(value); }
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool value) { setEnabled(value); }
  // Gives the control the keyboard focus; whether it (or its handle) has it.
  void SetFocus() { setFocus(Qt::OtherFocusReason); }
  bool Focused() const;
  TAnchors Anchors() const { return anchors_; }
  virtual void SetAnchors(TAnchors value);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign value);
  // The control's own font; until one is set it shows its parent's.
  TFont Font() const { return font_; }
  void SetFont(const TFont &value);
  // Whether the control shows its parent's font; setting it drops its own.
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);
  // The place among its siblings in its window's Tab order (-1: none given);
  // the description reader orders siblings by it.
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int value) { tabOrder_ = value; }
  // Client coordinates of the control to the screen's, and back.
  QPoint ClientToScreen(QPoint point) const { return mapToGlobal(point); }
  QPoint ScreenToClient(QPoint point) const { return mapFromGlobal(point); }
  // Draws rect of the control (client coordinates) as it paints it into
  // bitmap, which is given the size of rect at the bitmap's pixel ratio.
  virtual void PaintArea(TBitmap &bitmap, QRect rect);
  // What the parent paints under the control, into bitmap (the control's size).
  void PaintParentArea(TBitmap &bitmap) const;
  // Whether the control paints every pixel of itself, so that nothing needs
  // to be erased under it first.
  void SetOpaque(bool value) { setAttribute(Qt::WA_OpaquePaintEvent, value); }
  bool Opaque() const { return testAttribute(Qt::WA_OpaquePaintEvent); }
  // Whether the control is on screen: it and every control it stands on shown.
  bool Showing() const { return isVisible(); }
  // Repaints at once, inside the current call.
  void Repaint();
  // The size of the control's parent as a stored description means it: a form's outer
  // size, any other parent's own.
  QSize ParentSize() const;
  // Asks to hear of the parent's size, place and state changing
  // (ParentBoundsChanged), from now on, whichever parent the control has.
  void FollowParent();

  // The control's parent as a stored description names it: a form for controls placed on
  // a form's client area.
  QWidget *Parent() const;
  void SetParent(QWidget *parent);
  void BringToFront() { raise(); }

  // Asks for a repaint; RepaintRequests counts the requests, so that a
  // write that must not repaint can be checked.
  void Invalidate();
  int RepaintRequests() const { return repaintRequests_; }
  // Stores value and asks for a repaint, unless field already holds it: a
  // write that repeats the value does nothing at all.
  template <typename T> void AssignAndRepaint(T &field, const T &value)
  {
    if (field == value)
      return;
    field = value;
    Invalidate();
  }

  // Pointer tracking; a linked control relays with relayed = 1.
  virtual void PointerEnter(int relayed);
  virtual void PointerLeave(int relayed);
  // A press and release of the left button on the control.
  virtual void Click();

  // What a screen reader makes of the control (toolkit/ControlAccessible),
  // asked afresh at every query, so that it hears the state of the moment.
  virtual TAccessibleRole AccessibleRole() const { return arDefault; }
  virtual QString AccessibleName() const { return accessibleName_; }
  // A windowed control gives the name to its handle, the widget the reader
  // meets.
  virtual void SetAccessibleName(const QString &value);
  virtual QString AccessibleDescription() const { return {}; }
  // Whether a control that can be checked is; none for any other control.
  virtual std::optional<bool> AccessibleChecked() const { return std::nullopt; }
  // A reader's press on a control with the push-button role.
  virtual void AccessiblePress() {}
  // Tells a reader that has met the control what changed in its name,
  // description or checked state since it last heard; nothing when none did.
  void AccessibleChanged() const;

  int Tag = 0;
  bool ShowHint = false;
  bool ParentShowHint = true;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;

protected:
  virtual void Paint(TCanvas &canvas);
  // The control is about to be shown (first: for the first time); nothing
  // has painted it since.
  virtual void BeforeShow(bool first);
  // The control's own size changed.
  virtual void Resized();
  // The parent, once FollowParent was asked, changed size, place or state.
  virtual void ParentBoundsChanged();
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  int repaintRequests_ = 0;
  bool pressed_ = false;
  TAnchors anchors_ = TAnchors(akLeft | akTop);
  TAlign align_ = alNone;
  TFont font_;
  bool parentFont_ = true;
  int tabOrder_ = -1;
  QString accessibleName_;
  bool followParent_ = false;
  bool shown_ = false;
  QPointer<QWidget> followed_;
};

// Places control on parent as a stored description means it: on a form, the
// form's client area. The control keeps its own visibility.
void SetParentControl(QWidget *control, QWidget *parent);
// The widget a control placed on parent stands in: on a form, its client
// area; otherwise parent itself.
QWidget *PlaceOn(QWidget *parent);
// Puts parent's controls into the tab order: those given a TabOrder first,
// by it; then those without one (negative) that Tab can reach, in the order
// they stand in the parent's list, as a control placed without a place of
// its own joins the end of the order.
void OrderTabStops(QWidget *parent);
// OrderTabStops for container and every control inside it.
void OrderTabStopsWithin(QWidget *container);
// A control's parent as a stored description names it (a form rather than its client area).
QWidget *ParentControl(const QWidget *control);
// The control a widget stands for: the control itself, or the control whose
// handle (or part of one) it is; none for other widgets.
TControl *FindControl(QWidget *widget);
// A control's bounds in its parent, whatever kind of widget it is.
QRect BoundsOf(const QWidget *control);
// The form a control stands on, or none.
TForm *ParentForm(const QWidget *control);
// A parent's child controls as a stored description lists them, in order.
QList<QWidget *> ChildControls(const QWidget *parent);
// The control inside container that Tab reaches first (the tab order as
// stored), among those shown with their window and enabled; none if Tab
// reaches none of them.
TControl *FirstTabStop(QWidget *container);

} // namespace toolkit
