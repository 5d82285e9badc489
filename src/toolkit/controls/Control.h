#pragma once
// The base of every control, standard or our own: bounds under their
// documented names, a parent that is a windowed control, anchors and
// alignment, visibility, a repaint request that can be counted, pointer
// enter and leave with the "relayed" parameter, a click made of a press and
// release on the control, and a Paint that draws on a canvas. A control is
// shown through a small Qt widget of its own, its surface, which only the
// toolkit sees (controls/ControlSurface).

#include "toolkit/core/Component.h"
#include "toolkit/core/Types.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Font.h"

#include <QPointer>
#include <QRect>

#include <optional>

class QCloseEvent;
class QEnterEvent;
class QEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QMoveEvent;
class QPaintEvent;
class QResizeEvent;
class QShowEvent;
class QWidget;

namespace toolkit {

class TControlSurface;
class TWinControl;

// What a control is to a screen reader. With arDefault it reaches readers as
// Qt presents a widget of its kind.
enum TAccessibleRole { arDefault, arPushButton, arImage };

class TControl : public TComponent {
  Q_OBJECT
  Q_CLASSINFO("Translated", "AccessibleName")
  Q_CLASSINFO("Kept", "Font.Name")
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
  explicit TControl(TComponent *owner = nullptr);
  ~TControl() override;

  // Bounds in the parent's client area (a form: its outer frame on the screen).
  virtual QRect BoundsRect() const;
  virtual void SetBounds(int left, int top, int width, int height);
  int Left() const { return BoundsRect().x(); }
  int Top() const { return BoundsRect().y(); }
  int Width() const { return BoundsRect().width(); }
  int Height() const { return BoundsRect().height(); }
  void SetLeft(int value);
  void SetTop(int value);
  void SetWidth(int value);
  void SetHeight(int value);
  // The area inside the control, in its own coordinates; written, the
  // control grows or shrinks around it.
  virtual int ClientWidth() const;
  virtual int ClientHeight() const;
  virtual void SetClientWidth(int value);
  virtual void SetClientHeight(int value);
  QRect ClientRect() const { return QRect(0, 0, ClientWidth(), ClientHeight()); }
  virtual bool Visible() const;
  virtual void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const;
  void SetEnabled(bool value);
  // Gives the control the keyboard focus; whether it (or its handle) has it.
  void SetFocus();
  bool Focused() const;
  TAnchors Anchors() const { return anchors_; }
  virtual void SetAnchors(TAnchors value);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign value);
  // The control's own font; until one is set it shows its parent's.
  TFont Font() const { return font_; }
  virtual void SetFont(const TFont &value);
  // Whether the control shows its parent's font; setting it drops its own.
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);
  // The place among its siblings in its window's Tab order (-1: none given);
  // the description reader orders siblings by it.
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int value) { tabOrder_ = value; }
  // Client coordinates of the control to the screen's, and back.
  QPoint ClientToScreen(QPoint point) const;
  QPoint ScreenToClient(QPoint point) const;
  // Draws rect of the control (client coordinates) as it paints it into
  // bitmap, which is given the size of rect at the bitmap's pixel ratio.
  virtual void PaintArea(TBitmap &bitmap, QRect rect);
  // What the parent paints under the control, into bitmap (the control's size).
  void PaintParentArea(TBitmap &bitmap) const;
  // Whether the control paints every pixel of itself, so that nothing needs
  // to be erased under it first.
  void SetOpaque(bool value);
  bool Opaque() const;
  // Whether the control is on screen: it and every control it stands on shown.
  bool Showing() const;
  // Repaints at once, inside the current call.
  void Repaint();
  // The size of the control's parent: a form's outer size, any other
  // parent's own.
  QSize ParentSize() const;
  // Asks to hear of the parent's size, place and state changing
  // (ParentBoundsChanged), from now on, whichever parent the control has.
  void FollowParent();

  // The windowed control the control stands on; none until it is placed.
  TWinControl *Parent() const { return parent_; }
  // Places the control on parent (none: takes it off), at the end of its
  // controls. The control keeps its own visibility.
  virtual void SetParent(TWinControl *parent);
  void BringToFront();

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

  // What a screen reader makes of the control (controls/ControlAccessible),
  // asked afresh at every query, so that it hears the state of the moment.
  virtual TAccessibleRole AccessibleRole() const { return arDefault; }
  virtual QString AccessibleName() const { return accessibleName_; }
  // A windowed control gives the name to its handle, the widget the reader
  // meets.
  virtual void SetAccessibleName(const QString &value);
  virtual QString AccessibleDescription() const { return {}; }
  // The part of the control the keys have marked ("Address line A9: OFF"),
  // which a reader hears after the name while the control has the focus;
  // and how the keys work it, heard after the description. Empty for a
  // control without parts.
  virtual QString AccessibleMarkedPart() const { return {}; }
  virtual QString AccessibleKeys() const { return {}; }
  // Whether a control that can be checked is; none for any other control.
  virtual std::optional<bool> AccessibleChecked() const { return std::nullopt; }
  // A reader's press on a control with the push-button role.
  virtual void AccessiblePress() {}
  // Tells a reader that has met the control what changed in its name,
  // description or checked state since it last heard; nothing when none did.
  void AccessibleChanged() const;

  // The Qt widget that shows the control. For the toolkit, and for tests
  // that drive the control as the window system would.
  QWidget *Surface() const;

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
  bool eventFilter(QObject *watched, QEvent *event) override;

  // What the surface receives, for the toolkit's controls to handle; each
  // does what Qt does unless a class says otherwise.
  friend class TControlSurface;
  virtual bool WidgetEvent(QEvent *event);
  virtual void paintEvent(QPaintEvent *event);
  virtual void resizeEvent(QResizeEvent *event);
  virtual void moveEvent(QMoveEvent *event);
  virtual void showEvent(QShowEvent *event);
  virtual void closeEvent(QCloseEvent *event);
  virtual void changeEvent(QEvent *event);
  virtual void enterEvent(QEnterEvent *event);
  virtual void leaveEvent(QEvent *event);
  virtual void mousePressEvent(QMouseEvent *event);
  virtual void mouseReleaseEvent(QMouseEvent *event);
  virtual void mouseMoveEvent(QMouseEvent *event);
  virtual void mouseDoubleClickEvent(QMouseEvent *event);
  virtual void keyPressEvent(QKeyEvent *event);
  virtual void keyReleaseEvent(QKeyEvent *event);
  virtual void focusInEvent(QFocusEvent *event);
  virtual void focusOutEvent(QFocusEvent *event);
  virtual void inputMethodEvent(QInputMethodEvent *event);
  TControlSurface *SurfaceWidget() const { return surface_; }

private:
  friend class TWinControl;
  TControlSurface *surface_;
  TWinControl *parent_ = nullptr;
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

// While one lives, the controls made are made on parent, in the widget they
// will stand in: placed there after being made, a control's surface would
// pass over its fonts, palette and style once more. The description reader
// makes its controls so.
class TMadeOn {
public:
  explicit TMadeOn(TWinControl *parent);
  ~TMadeOn();
  TMadeOn(const TMadeOn &) = delete;
  TMadeOn &operator=(const TMadeOn &) = delete;

private:
  TWinControl *previous_;
};

// Puts parent's controls into the tab order: those given a TabOrder first,
// by it; then those without one (negative) that Tab can reach, in the order
// they stand in the parent's list, as a control placed without a place of
// its own joins the end of the order.
void OrderTabStops(TWinControl *parent);
// OrderTabStops for container and every windowed control inside it.
void OrderTabStopsWithin(TWinControl *container);
// The control a widget stands for: the control whose surface or handle (or
// part of one) it is; none for other widgets.
TControl *FindControl(QWidget *widget);
// The control inside container that Tab reaches first (the tab order as
// stored), among those shown with their window and enabled; none if Tab
// reaches none of them.
TControl *FirstTabStop(TWinControl *container);

} // namespace toolkit
