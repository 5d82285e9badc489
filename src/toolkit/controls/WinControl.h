#pragma once
// A windowed control: one that other controls can stand on (a form, a
// panel), and that may have a Qt widget behind it as its handle (a push
// button, an edit box, ...). The handle fills the control and takes the
// keyboard focus for it; only the toolkit touches it. Keys sent to the
// control reach the handle, so the control can be driven like any other.
// A control whose handle costs much to make, or of which a window has many
// (an edit box lays out its text, a combo box builds its list; labels and
// check boxes fill the hidden option panels), makes it on first need: when
// the control is shown, takes the focus, or is asked for anything only the
// handle knows; at the latest right after its window's first activation.
// Until then it keeps what it is given (its text, its items) itself.

#include "toolkit/controls/Control.h"

namespace toolkit {

class TWinControl : public TControl {
  Q_OBJECT
  Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
  Q_PROPERTY(toolkit::TNotifyEvent OnEnter MEMBER OnEnter)
  Q_PROPERTY(toolkit::TNotifyEvent OnExit MEMBER OnExit)

public:
  explicit TWinControl(TComponent *owner = nullptr);
  ~TWinControl() override;

  // The controls standing on this one, in the order they were placed (a
  // control brought to the front moves to the end).
  int ControlCount() const;
  TControl *Controls(int index) const;
  QList<TControl *> ControlList() const;
  // The widget the surfaces of the controls placed here stand in: the
  // control's own surface, or a form's client area.
  QWidget *ClientWidget() const;
  // The colour controls that take their parent's show.
  virtual TColor BackgroundColor() const { return clBtnFace; }

  // The handle, made now if it was not yet.
  QWidget *Handle() const;
  bool HandleAllocated() const { return handle_ != nullptr; }
  void HandleNeeded();

  bool TabStop() const;
  void SetTabStop(bool value);

  // The name goes to the handle, the widget a screen reader meets (a text
  // box, a combo box); the control around it stays a plain container.
  void SetAccessibleName(const QString &value) override;

  // Raise OnEnter and OnExit: the focus came in, or the control leaves off,
  // as when its window closes while it has the focus.
  void DoEnter();
  void DoExit();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

protected:
  friend class TControl;
  // A control was placed on this one (inserted) or taken off it.
  virtual void ControlChanged(TControl *control, bool inserted);
  // Controls placed here stand in client rather than in the surface.
  void SetClientWidget(QWidget *client) { client_ = client; }
  // Makes handle the control's Qt widget; the control owns it.
  void SetHandle(QWidget *handle);
  // Makes the handle of a control that makes it on first need; the others
  // set theirs in their constructor.
  virtual QWidget *CreateHandle() { return nullptr; }
  void showEvent(QShowEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void inputMethodEvent(QInputMethodEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  bool forwardToHandle(QEvent *event);

  QWidget *client_ = nullptr;
  QWidget *handle_ = nullptr;
  bool makingHandle_ = false;
  bool forwarding_ = false;
};

} // namespace toolkit
