#pragma once
// A top-level window. Left, Top, Width and Height are its outer frame, as the
// window manager draws it; ClientWidth and ClientHeight the area inside, below
// the menu bar. Controls placed on a form live on its client area.
//
// Every form has default and cancel buttons as a dialog has: Enter presses
// the visible, enabled button whose Default is set (or the button that has
// the focus), Esc the one whose Cancel is set. A control that uses the key
// itself, such as a memo taking Enter for a new line, keeps it.

#include "toolkit/controls/WinControl.h"
#include "toolkit/core/Types.h"
#include "toolkit/forms/FrameSettling.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/forms/Screen.h"
#include "toolkit/graphics/Font.h"

#include <QHash>
#include <QPointer>
#include <QVariant>

class QMenuBar;
class QWindow;

namespace toolkit {

class TActivationWatch;

class TForm : public TWinControl {
  Q_OBJECT
  Q_CLASSINFO("Translated", "Caption")
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
  Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
  Q_PROPERTY(toolkit::TWindowState WindowState READ WindowState WRITE SetWindowState)
  Q_PROPERTY(toolkit::TFormStyle FormStyle READ FormStyle WRITE SetFormStyle)
  Q_PROPERTY(toolkit::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
  Q_PROPERTY(toolkit::TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
  Q_PROPERTY(toolkit::TMainMenu *Menu READ Menu WRITE SetMenu)
  Q_PROPERTY(toolkit::TNotifyEvent OnActivate MEMBER OnActivate)
  Q_PROPERTY(toolkit::TNotifyEvent OnDeactivate MEMBER OnDeactivate)
  Q_PROPERTY(toolkit::TCloseEvent OnClose MEMBER OnClose)

public:
  // Where the form goes when it is shown: where its Left and Top say; where
  // the window manager puts it; centred on the main form's outer bounds (on
  // the screen while there is no main form to centre on).
  enum TPosition { poDesigned, poDefault, poMainFormCenter };
  Q_ENUM(TPosition)

  // A form owned by a control stays with the window that control is in.
  explicit TForm(TComponent *owner = nullptr);
  ~TForm() override;

  QString Caption() const;
  void SetCaption(const QString &value);

  // The outer frame on the screen, the restored bounds while the window is
  // maximized. The form font (Font) is what its controls show unless they
  // have their own.
  QRect BoundsRect() const override { return frame_->OuterBounds(); }
  void SetBounds(int left, int top, int width, int height) override
  {
    frame_->SetOuterBounds(left, top, width, height);
  }
  QRect RestoredBounds() const { return frame_->Restored(); }
  // A client size written before the window is first framed is the client
  // size it gets once framed, whatever frame the window manager draws.
  // The area inside the frame (menu bar included), in screen coordinates.
  QRect ClientBoundsOnScreen() const;
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientWidth(int value) override { frame_->SetClientWidth(value); }
  void SetClientHeight(int value) override { frame_->SetClientHeight(value); }
  // Sizes the client area once to enclose the visible child controls, with
  // the space they keep from the left and top edges repeated right and
  // below. Controls aligned to an edge keep their band along it; a control
  // aligned to the whole client area takes what is left.
  void FitToControls();
  // The frame the window manager adds around a window of this border style,
  // as last seen; none until one such window has been framed.
  static QSize FrameGuess(TBorderStyle style) { return TFrameSettling::FrameGuess(style); }

  // The least outer size the user can give the window.
  void SetMinimumOuterSize(int width, int height) { frame_->SetMinimumOuterSize(width, height); }
  // The least client size the window's controls need, whatever frame the
  // window manager draws around it.
  void SetMinimumClientSize(QSize value) { frame_->SetMinimumClientSize(value); }

  // Whether the window is on the screen. Shown, each time, it comes up with
  // the focus on the control that last had it, or on the first control in
  // the tab order when none has had it yet or that one can take it no
  // longer. A window owned by another stays with its owner's window: above
  // it, and minimized with it.
  bool Visible() const override;
  void SetVisible(bool value) override;
  // Does, before the window is shown, what its first paint needs first:
  // the fonts found, the menu bar measured, the controls laid out. Showing
  // does it anyway; done earlier, it can run while something else does.
  void LayOut();
  void Close();
  // Puts every control of the window into the tab order by its TabOrder
  // (OrderTabStops). A window read from a description has it done as it is
  // read; one built in code, when it is first shown.
  void ApplyTabOrder();
  void BringToFront();
  TPosition Position() const { return position_; }
  void SetPosition(TPosition value);

  TWindowState WindowState() const { return frame_->WindowState(); }
  void SetWindowState(TWindowState value) { frame_->SetWindowState(value); }
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TMainMenu *Menu() const { return menu_; }
  void SetMenu(TMainMenu *menu);
  QMenuBar *MenuBar() const { return menuBar_; }
  TColor BackgroundColor() const override { return color_; }

  // Handlers a stored description may bind by name.
  QVariant Handler(const QString &name) const { return handlers_.value(name); }
  template <typename Event> void Publish(const QString &name, Event handler)
  {
    handlers_.insert(name, QVariant::fromValue(Event(std::move(handler))));
  }

  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;

protected:
  // Runs at every activation (true) and deactivation (false) of the window.
  virtual void ActivationChange(bool active);
  // Runs each time the window is shown, once its focus is placed and before
  // it is on the screen.
  virtual void DoShow();
  // Runs once the window manager has framed the window and the frame's size
  // is known, before the outer bounds are applied with it: a window whose
  // client area decides its size may correct its bounds here.
  virtual void FrameKnown(QSize frame);
  void SetRestoredSize(QSize outer) { frame_->SetRestoredSize(outer); }
  // The window's close: by default hides; the application's main form ends
  // the program.
  virtual TCloseAction DefaultCloseAction() const;
  // The window is closing: raises OnClose, whose handler may change action
  // (caNone keeps the window open).
  virtual void DoClose(TCloseAction &action);
  bool WidgetEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  friend QList<TForm *> Screen::Forms();

  void applyFlags();
  QRect centringArea() const;
  int menuHeight() const;
  void activatedOnScreen();
  void placeFocusForShow();
  void showWindow();
  void watchFocusTracking();

  QWidget *client_;
  QMenuBar *menuBar_ = nullptr;
  TMainMenu *menu_ = nullptr;
  TFrameSettling *frame_;
  TActivationWatch *activation_;
  QPointer<QWindow> focusWatched_; // the window whose focus tracking is watched
  TFormStyle formStyle_ = fsNormal;
  TBorderStyle borderStyle_ = bsSizeable;
  TPosition position_ = poDesigned;
  quint64 created_;              // order of making, for Screen::Forms
  quint64 activated_ = 0;        // order of the last activation; 0: never active
  bool handlesMade_ = false;     // the controls' handles were made after the first activation
  bool tabOrderApplied_ = false; // the controls are in the tab order by their TabOrder
  TColor color_ = clBtnFace;
  QHash<QString, QVariant> handlers_;
};

// The form a control stands on (a form: itself), or none.
TForm *GetParentForm(const TControl *control);

} // namespace toolkit
