#include "toolkit/forms/Form.h"

#include "toolkit/controls/Anchoring.h"
#include "toolkit/controls/Control.h"
#include "toolkit/core/QueuedCall.h"
#include "toolkit/forms/ActivationWatch.h"
#include "toolkit/forms/Application.h"
#include "toolkit/forms/DialogKeys.h"
#include "toolkit/forms/FocusTrackingRelease.h"
#include "toolkit/forms/FormAccessible.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/graphics/Font.h"
#include "toolkit/platform/WindowManagerHints.h"
#include "toolkit/stdctrls/Button.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace toolkit {

namespace {
quint64 formsMade = 0;
quint64 activations = 0;
} // namespace

TForm::TForm(TComponent *owner) : TWinControl(owner), created_(++formsMade)
{
  TFormAccessible::Install();
  QWidget *window = Surface();
  auto *ownerControl = qobject_cast<TControl *>(owner);
  window->setParent(ownerControl ? ownerControl->Surface() : nullptr, Qt::Window);
  activation_ = new TActivationWatch(window, [this] { activatedOnScreen(); });
  frame_ = new TFrameSettling(window, {[this] { return menuHeight(); }, [this](QSize frame) { FrameKnown(frame); },
                                       [this] { return centringArea(); }});
  auto *layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  client_ = new QWidget(window);
  client_->setAutoFillBackground(true);
  layout->addWidget(client_);
  SetClientWidget(client_);
  SetColor(clBtnFace);
  // Every window starts from the form font, built in code or read from a
  // description, so that controls keep their face when they move between
  // windows.
  SetFont(TFont());
  applyFlags();
}

TForm::~TForm() = default;

TForm *GetParentForm(const TControl *control)
{
  for (const TControl *c = control; c; c = c->Parent()) {
    if (auto *form = qobject_cast<const TForm *>(c))
      return const_cast<TForm *>(form);
  }
  return nullptr;
}

QRect TForm::ClientBoundsOnScreen() const
{
  return Surface()->geometry();
}

QString TForm::Caption() const
{
  return Surface()->windowTitle();
}

void TForm::SetCaption(const QString &value)
{
  Surface()->setWindowTitle(value);
}

void TForm::Close()
{
  Surface()->close();
}

bool TForm::Visible() const
{
  return Surface()->isVisible();
}

int TForm::menuHeight() const
{
  return menuBar_ ? menuBar_->sizeHint().height() : 0;
}

int TForm::ClientWidth() const
{
  return client_->isVisible() ? client_->width() : Surface()->width();
}

int TForm::ClientHeight() const
{
  return client_->isVisible() ? client_->height() : Surface()->height() - menuHeight();
}

void TForm::FitToControls()
{
  const QSize size = ClientSizeToFit(this);
  if (!size.isValid())
    return; // nothing with a size of its own to enclose
  SetClientWidth(size.width());
  SetClientHeight(size.height());
}

void TForm::SetVisible(bool value)
{
  if (value)
    showWindow();
  else
    Surface()->hide();
}

void TForm::showWindow()
{
  if (Surface()->isVisible())
    return;
  if (borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin)
    KeepToolWindowToCloseBox(Surface());
  frame_->PlaceForShow();
  if (Surface()->windowState() & Qt::WindowMaximized)
    Surface()->showMaximized();
  else
    Surface()->show();
  StayWithOwnerWindow(Surface());
  watchFocusTracking();
  frame_->Shown();
}

void TForm::watchFocusTracking()
{
  // Its window is made with the first show; made anew, it is watched anew.
  QWindow *window = Surface()->windowHandle();
  if (!window || window == focusWatched_)
    return;
  new TFocusTrackingRelease(window);
  focusWatched_ = window;
}

void TForm::SetPosition(TPosition value)
{
  position_ = value;
  frame_->SetPlacement(value == poDefault           ? TFrameSettling::TPlacement::WindowManager
                       : value == poMainFormCenter ? TFrameSettling::TPlacement::Centred
                                                   : TFrameSettling::TPlacement::Program);
}

QRect TForm::centringArea() const
{
  const TApplication *application = TApplication::Instance();
  const TForm *mainForm = application ? application->MainForm() : nullptr;
  if (mainForm && mainForm != this && mainForm->Visible())
    return mainForm->BoundsRect(); // where it is, maximized or not
  const QScreen *screen = Surface()->screen() ? Surface()->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void TForm::BringToFront()
{
  Surface()->raise();
  Surface()->activateWindow();
}

void TForm::SetFormStyle(TFormStyle value)
{
  if (formStyle_ != value) {
    formStyle_ = value;
    applyFlags();
  }
}

void TForm::SetBorderStyle(TBorderStyle value)
{
  if (borderStyle_ != value) {
    borderStyle_ = value;
    frame_->SetBorderStyle(value);
    applyFlags();
  }
}

void TForm::applyFlags()
{
  const bool visible = Surface()->isVisible();
  const Qt::WindowFlags flags = WindowFlagsFor(borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin,
                                               borderStyle_ == bsNone, formStyle_ == fsStayOnTop);
  if (flags == Surface()->windowFlags())
    return;
  Surface()->setWindowFlags(flags);
  if (visible) {
    Surface()->show();
    StayWithOwnerWindow(Surface());
  }
}

void TForm::SetColor(TColor value)
{
  color_ = value;
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, ToQColor(value));
  client_->setPalette(palette);
}

void TForm::SetMenu(TMainMenu *menu)
{
  if (menu_ == menu)
    return;
  if (menu_)
    menu_->Detach();
  menu_ = menu;
  if (!menu_) {
    delete menuBar_;
    menuBar_ = nullptr;
    return;
  }
  if (!menuBar_) {
    menuBar_ = new QMenuBar(Surface());
    menuBar_->installEventFilter(this);
    static_cast<QVBoxLayout *>(Surface()->layout())->setMenuBar(menuBar_);
  }
  menu_->AttachTo(menuBar_);
}

void TForm::ActivationChange(bool) {}

void TForm::DoShow() {}

void TForm::ApplyTabOrder()
{
  tabOrderApplied_ = true;
  OrderTabStopsWithin(this);
}

void TForm::showEvent(QShowEvent *event)
{
  TWinControl::showEvent(event);
  if (event->spontaneous())
    return; // the window system showing it again, as after a minimize
  if (!tabOrderApplied_)
    ApplyTabOrder();
  placeFocusForShow();
  DoShow();
}

void TForm::placeFocusForShow()
{
  const QWidget *last = Surface()->focusWidget();
  if (last && last->isEnabled() && last->isVisibleTo(Surface()) && (last->focusPolicy() & Qt::TabFocus))
    return;
  if (TControl *first = FirstTabStop(this))
    first->SetFocus();
}

void TForm::FrameKnown(QSize) {}

void TForm::DoClose(TCloseAction &action)
{
  Raise(OnClose, this, action);
}

TCloseAction TForm::DefaultCloseAction() const
{
  return TApplication::Instance() && TApplication::Instance()->MainForm() == this ? caFree : caHide;
}

bool TForm::WidgetEvent(QEvent *event)
{
  switch (event->type()) {
  case QEvent::WindowActivate:
    activated_ = ++activations;
    ActivationChange(true);
    activation_->Activated();
    break;
  case QEvent::WindowDeactivate:
    ActivationChange(false);
    Raise(OnDeactivate, this);
    break;
  case QEvent::WindowStateChange:
    if (!(Surface()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) &&
        (static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMaximized))
      frame_->RestoredFromMaximized();
    break;
  case QEvent::Expose:
  case QEvent::UpdateRequest:
    frame_->FrameMayHaveChanged();
    break;
  default:
    break;
  }
  return TWinControl::WidgetEvent(event);
}

void TForm::LayOut()
{
  Surface()->ensurePolished();
  if (QLayout *box = Surface()->layout())
    box->activate();
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
  // The menu bar's letters (Alt+F) belong to its own window. Qt lets them
  // reach it from a tool window too, and a setting's window has no menu.
  if (watched == menuBar_ && event->type() == QEvent::Shortcut && QApplication::activeWindow() != Surface())
    return true;
  return TWinControl::eventFilter(watched, event);
}

void TForm::activatedOnScreen()
{
  Raise(OnActivate, this);
  if (handlesMade_)
    return;
  handlesMade_ = true;
  // The window is up: the handles its controls left for first need are made
  // now, so that opening one of its hidden panels later costs no more than
  // showing it.
  QueueCall(this, [this] {
    for (TWinControl *control : findChildren<TWinControl *>())
      control->HandleNeeded();
  });
}

void TForm::keyPressEvent(QKeyEvent *event)
{
  // Keys reach the form when the focused control had no use for them.
  if (TButton *button = DialogButtonFor(*this, event)) {
    button->Click();
    event->accept();
    return;
  }
  // The main window's menu commands (Ctrl+Q) work from the program's other
  // windows too; a modal dialog keeps the keys to itself.
  const TApplication *application = TApplication::Instance();
  TForm *mainForm = application ? application->MainForm() : nullptr;
  if (mainForm && mainForm != this && mainForm->Menu() && mainForm->Menu()->IsShortCut(event)) {
    event->accept();
    return;
  }
  TWinControl::keyPressEvent(event);
}

void TForm::moveEvent(QMoveEvent *event)
{
  TWinControl::moveEvent(event);
  frame_->MovedOrResized();
}

void TForm::resizeEvent(QResizeEvent *event)
{
  TWinControl::resizeEvent(event);
  frame_->MovedOrResized();
}

void TForm::closeEvent(QCloseEvent *event)
{
  // Closing a window ends the edit in its focused box, as leaving it would:
  // what the box shows is then what it stands for.
  auto *control = qobject_cast<TWinControl *>(FindControl(Surface()->focusWidget()));
  if (control && control != this && Surface()->isAncestorOf(control->Surface()))
    control->DoExit();
  TCloseAction action = DefaultCloseAction();
  DoClose(action);
  if (action == caNone) {
    event->ignore();
    return;
  }
  event->accept(); // hides the window
  if (TApplication::Instance() && TApplication::Instance()->MainForm() == this)
    TApplication::Instance()->Terminate();
}

} // namespace toolkit
