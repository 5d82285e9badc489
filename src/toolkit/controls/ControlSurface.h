#pragma once
// The Qt widget that puts a control on the screen: its surface. Every
// control has one, a painted control too (a small widget of its own rather
// than a patch of its parent's, so that Qt clips its painting, tells it of
// the pointer entering and leaving, and shows it to screen readers as the
// element it is). The surface owns no behaviour: each event it receives goes
// to its control. Only the toolkit sees surfaces.

#include <QPointer>
#include <QWidget>

namespace toolkit {

class TControl;

class TControlSurface : public QWidget {
public:
  TControlSurface(TControl *control, QWidget *parent);
  ~TControlSurface() override;

  TControl *Control() const { return control_; }
  // The control is going: events after this get Qt's own handling.
  void Release() { control_ = nullptr; }

  // Qt's own handling of an event, for what a control leaves to it.
  bool DefaultEvent(QEvent *event) { return QWidget::event(event); }
  void DefaultKeyPress(QKeyEvent *event) { QWidget::keyPressEvent(event); }
  void DefaultKeyRelease(QKeyEvent *event) { QWidget::keyReleaseEvent(event); }
  void DefaultInputMethod(QInputMethodEvent *event) { QWidget::inputMethodEvent(event); }
  void DefaultFocusIn(QFocusEvent *event) { QWidget::focusInEvent(event); }
  void DefaultFocusOut(QFocusEvent *event) { QWidget::focusOutEvent(event); }
  void DefaultShow(QShowEvent *event) { QWidget::showEvent(event); }
  void DefaultClose(QCloseEvent *event) { QWidget::closeEvent(event); }
  void DefaultChange(QEvent *event) { QWidget::changeEvent(event); }

protected:
  bool event(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void changeEvent(QEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void inputMethodEvent(QInputMethodEvent *event) override;
  // Tab and Shift+Tab in a window.
  bool focusNextPrevChild(bool next) override;

private:
  TControl *control_;
};

// The control whose surface widget is; none for any other object.
TControl *ControlOfSurface(const QObject *widget);

} // namespace toolkit
