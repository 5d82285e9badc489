#include "toolkit/forms/Form.h"

#include "toolkit/controls/Control.h"
#include "toolkit/controls/ControlSurface.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/core/QueuedCall.h"
#include "toolkit/forms/Application.h"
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
#include <QTimer>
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
  restored_ = QRect(0, 0, 320, 240);
  frameWatch_ = new QTimer(this);
  frameWatch_->setInterval(FrameWatchMs);
  connect(frameWatch_, &QTimer::timeout, this, [this] { applyOuterSize(); });
  applyFlags();
}

TForm::~TForm()
{
  // The controls stand in the client area: they go while it is there.
  DestroyComponents();
  for (TControl *control : ControlList())
    delete control;
}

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

namespace {
QHash<int, QSize> &framesSeen()
{
  static QHash<int, QSize> frames;
  return frames;
}
} // namespace

QSize TForm::FrameGuess(TBorderStyle style)
{
  return framesSeen().value(int(style), QSize(0, 0));
}

QSize TForm::frameExtra() const
{
  if (!Surface()->isVisible())
    return FrameGuess(borderStyle_);
  const QSize extra = Surface()->frameGeometry().size() - Surface()->geometry().size();
  if (!extra.isNull() && Surface()->windowState() == Qt::WindowNoState)
    framesSeen().insert(int(borderStyle_), extra);
  return extra;
}

QRect TForm::BoundsRect() const
{
  return Surface()->isVisible() ? Surface()->frameGeometry() : restored_;
}

void TForm::SetBounds(int left, int top, int width, int height)
{
  // An outer size written now stands instead of a client size asked before.
  if (width != restored_.width())
    askedClient_.setWidth(-1);
  if (height != restored_.height())
    askedClient_.setHeight(-1);
  restored_ = QRect(left, top, std::max(0, width), std::max(0, height));
  if (Surface()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
    return; // applied when the window is restored
  const QSize extra = frameExtra();
  // Surface()->move() places the frame; Surface()->resize() sets the client size.
  Surface()->move(left, top);
  Surface()->resize(std::max(0, width - extra.width()), std::max(0, height - extra.height()));
}

int TForm::ClientWidth() const
{
  return client_->isVisible() ? client_->width() : Surface()->width();
}

int TForm::ClientHeight() const
{
  const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
  return client_->isVisible() ? client_->height() : Surface()->height() - menu;
}

void TForm::SetClientWidth(int value)
{
  const QSize extra = frameExtra();
  Surface()->resize(value, Surface()->height());
  restored_.setWidth(value + extra.width());
  if (!framed_)
    askedClient_.setWidth(value);
}

void TForm::SetClientHeight(int value)
{
  const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
  const QSize extra = frameExtra();
  Surface()->resize(Surface()->width(), value + menu);
  restored_.setHeight(value + menu + extra.height());
  if (!framed_)
    askedClient_.setHeight(value);
}

void TForm::FitToControls()
{
  QRect box;                  // the unaligned controls
  QMargins bands(0, 0, 0, 0); // the room the edge-aligned controls take
  for (TControl *child : ControlList()) {
    if (!child->Visible())
      continue;
    switch (child->Align()) {
    case alNone:
      box |= child->BoundsRect();
      break;
    case alTop:
      bands.setTop(bands.top() + child->Height());
      break;
    case alBottom:
      bands.setBottom(bands.bottom() + child->Height());
      break;
    case alLeft:
      bands.setLeft(bands.left() + child->Width());
      break;
    case alRight:
      bands.setRight(bands.right() + child->Width());
      break;
    case alClient:
      break;
    }
  }
  if (box.isEmpty())
    return; // nothing with a size of its own to enclose
  // Unaligned controls sit beside the bands on the left and top already.
  const int marginX = box.left() - bands.left();
  const int marginY = box.top() - bands.top();
  SetClientWidth(box.right() + 1 + marginX + bands.right());
  SetClientHeight(box.bottom() + 1 + marginY + bands.bottom());
}

void TForm::SetMinimumOuterSize(int width, int height)
{
  minOuter_ = QSize(width, height);
  const QSize extra = frameExtra();
  Surface()->setMinimumSize(std::max(0, width - extra.width()), std::max(0, height - extra.height()));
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
  placeForShow();
  if (Surface()->windowState() & Qt::WindowMaximized)
    Surface()->showMaximized();
  else
    Surface()->show();
  stayWithOwner();
  // The frame the window manager draws is known only once it has framed the
  // window; until then sizes are client sizes, corrected when it is. A window
  // shown again keeps the place and size it had.
  if (!framed_) {
    outerPending_ = true;
    applyOuterSize();
    QTimer::singleShot(FrameSettleMs, this, [this] { outerPending_ = false; });
  }
  if (position_ != poDefault) {
    settling_ = true;
    settleMoves_ = 0;
    QTimer::singleShot(FrameSettleMs, this, [this] { settling_ = false; });
  }
}

void TForm::placeForShow()
{
  switch (position_) {
  case poDesigned:
    break;
  case poDefault:
    // A window that was never placed is placed by the window manager.
    if (!framed_)
      Surface()->setAttribute(Qt::WA_Moved, false);
    break;
  case poMainFormCenter: {
    // Only the place changes. Written again, the size would be worked out
    // with the frame guessed now, which may differ from the one guessed when
    // it was asked for: the client area would change while the window is
    // hidden, where its anchored controls do not follow, and change back
    // once framed, where they do.
    const QRect area = centringArea();
    restored_.moveTo(area.x() + (area.width() - Width()) / 2, area.y() + (area.height() - Height()) / 2);
    Surface()->move(restored_.topLeft());
    break;
  }
  }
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

TWindowState TForm::WindowState() const
{
  if (Surface()->windowState() & Qt::WindowMaximized)
    return wsMaximized;
  if (Surface()->windowState() & Qt::WindowMinimized)
    return wsMinimized;
  return wsNormal;
}

void TForm::SetWindowState(TWindowState value)
{
  switch (value) {
  case wsMaximized:
    if (Surface()->isVisible())
      Surface()->showMaximized();
    else
      Surface()->setWindowState(Qt::WindowMaximized);
    break;
  case wsMinimized:
    Surface()->setWindowState(Qt::WindowMinimized);
    break;
  case wsNormal:
    if (Surface()->isVisible())
      Surface()->showNormal();
    else
      Surface()->setWindowState(Qt::WindowNoState);
    break;
  }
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
    applyFlags();
  }
}

void TForm::applyFlags()
{
  const bool visible = Surface()->isVisible();
  Qt::WindowFlags flags = Qt::Window;
  if (borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin)
    // A tool window's small caption has a close box and nothing else.
    flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  else if (borderStyle_ == bsNone)
    flags |= Qt::FramelessWindowHint;
  if (formStyle_ == fsStayOnTop)
    flags |= Qt::WindowStaysOnTopHint;
  if (flags == Surface()->windowFlags())
    return;
  Surface()->setWindowFlags(flags);
  if (visible) {
    Surface()->show();
    stayWithOwner();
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

// A window owned by another is tied to it, so that the window system keeps
// it with its owner.
void TForm::stayWithOwner()
{
  QWidget *owner = Surface()->parentWidget() ? Surface()->parentWidget()->window() : nullptr;
  if (!owner || !Surface()->isVisible())
    return;
  if (QWindow *window = Surface()->windowHandle(); window && owner->windowHandle())
    window->setTransientParent(owner->windowHandle());
  KeepWithOwner(Surface(), owner);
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
    raiseActivateOnScreen();
    break;
  case QEvent::WindowDeactivate:
    ActivationChange(false);
    Raise(OnDeactivate, this);
    break;
  case QEvent::WindowStateChange:
    if (!(Surface()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) &&
        (static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMaximized)) {
      // Back to the bounds the window had before it was maximized. The window
      // manager frames a restored window anew, and the new frame arrives
      // after the state change: the client size is worked out again whenever
      // the frame changes, until it has settled.
      // A new frame changes no client geometry, so no event tells of it:
      // look for it until the window manager is done.
      restoring_ = true;
      appliedFrame_ = QSize(-1, -1);
      frameWatch_->start();
      QTimer::singleShot(FrameSettleMs, this, [this] {
        restoring_ = false;
        frameWatch_->stop();
      });
    }
    break;
  case QEvent::Expose:
  case QEvent::UpdateRequest:
    applyOuterSize();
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

// What a handler of the first activation builds (the main window's
// instructions and header) must not hold back the window's first paint. A
// window system exposes, and so paints, a window before activating it;
// Qt's offscreen platform activates first: there OnActivate waits until the
// exposure has been handled, the first paint with it.
void TForm::raiseActivateOnScreen()
{
  QWindow *window = Surface()->windowHandle();
  if (!window || window->isExposed()) {
    activatedOnScreen();
    return;
  }
  if (!activatePending_) {
    activatePending_ = true;
    window->installEventFilter(this);
  }
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
  // The menu bar's letters (Alt+F) belong to its own window. Qt lets them
  // reach it from a tool window too, and a setting's window has no menu.
  if (watched == menuBar_ && event->type() == QEvent::Shortcut && QApplication::activeWindow() != Surface())
    return true;
  if (activatePending_ && watched == Surface()->windowHandle() && event->type() == QEvent::Expose) {
    activatePending_ = false;
    watched->removeEventFilter(this);
    QueueCall(this, [this] { activatedOnScreen(); });
  }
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

void TForm::applyOuterSize()
{
  if ((!outerPending_ && !restoring_) || !Surface()->isVisible() ||
      (Surface()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
    return;
  const QSize extra = frameExtra();
  if ((extra.isNull() && !restoring_) || extra == appliedFrame_)
    return;
  // A frame is never smaller than its window: such a difference comes from a
  // configuration that crossed ours while the window was being framed.
  if (extra.width() < 0 || extra.height() < 0)
    return;
  appliedFrame_ = extra;
  outerPending_ = false;
  const bool firstFrame = !framed_;
  framed_ = true;
  if (firstFrame)
    applyAskedClientSize(extra);
  FrameKnown(extra);
  if (minOuter_.isValid())
    Surface()->setMinimumSize(std::max(0, minOuter_.width() - extra.width()), std::max(0, minOuter_.height() - extra.height()));
  Surface()->resize(std::max(0, restored_.width() - extra.width()), std::max(0, restored_.height() - extra.height()));
  // Centred with the size it had before its frame: centred again with it.
  if (firstFrame && position_ == poMainFormCenter) {
    const QRect area = centringArea();
    restored_.moveTo(area.x() + (area.width() - restored_.width()) / 2,
                     area.y() + (area.height() - restored_.height()) / 2);
  }
  // A window placed by the window manager stays where it is put; the place
  // is taken up as it arrives.
  if (!(firstFrame && position_ == poDefault))
    Surface()->move(restored_.topLeft());
}

void TForm::applyAskedClientSize(QSize frame)
{
  const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
  if (askedClient_.width() >= 0)
    restored_.setWidth(askedClient_.width() + frame.width());
  if (askedClient_.height() >= 0)
    restored_.setHeight(askedClient_.height() + menu + frame.height());
  askedClient_ = QSize(-1, -1);
}

TButton *TForm::buttonToPress(int key) const
{
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (enter) {
    // Enter presses the button that has the focus, where one has it.
    for (QWidget *w = Surface()->focusWidget(); w && w != Surface(); w = w->parentWidget()) {
      if (auto *button = qobject_cast<TButton *>(ControlOfSurface(w)))
        return button;
    }
  }
  const char *role = enter ? "Default" : "Cancel";
  for (TButton *button : findChildren<TButton *>()) {
    if (button->Showing() && button->Enabled() && button->property(role).toBool())
      return button;
  }
  return nullptr;
}

void TForm::keyPressEvent(QKeyEvent *event)
{
  // Keys reach the form when the focused control had no use for them.
  const bool plain = event->modifiers() == Qt::NoModifier ||
                     (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
  const int key = event->key();
  if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
    if (TButton *button = buttonToPress(key)) {
      button->Click();
      event->accept();
      return;
    }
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

void TForm::rememberRestored()
{
  if (outerPending_ || restoring_ || !Surface()->isVisible() || Surface()->windowState() != Qt::WindowNoState)
    return;
  restored_ = Surface()->frameGeometry();
}

// Under some window managers (openbox among them) a window just mapped can
// be moved by a configuration that crossed ours: a popup then lands in the
// screen's corner with its frame partly off the screen, its title bar out of
// reach. A window the program placed and that so leaves the screen while it
// settles goes back where it was put. A move that keeps the frame's corner on
// the screen is taken as it comes (the user's, or the window manager's), and
// so is one the window manager insists on.
bool TForm::keepAskedPlace()
{
  if (!settling_ || !framed_ || outerPending_ || Surface()->windowState() != Qt::WindowNoState)
    return false;
  const QScreen *screen = Surface()->screen();
  const QPoint corner = Surface()->frameGeometry().topLeft();
  if (!screen || screen->geometry().contains(corner) || corner == restored_.topLeft() || settleMoves_ >= MaxSettleMoves)
    return false;
  ++settleMoves_;
  QTimer::singleShot(0, this, [this] {
    if (settling_ && Surface()->isVisible() && Surface()->frameGeometry().topLeft() != restored_.topLeft())
      Surface()->move(restored_.topLeft());
  });
  return true;
}

void TForm::moveEvent(QMoveEvent *event)
{
  TWinControl::moveEvent(event);
  applyOuterSize();
  if (!keepAskedPlace())
    rememberRestored();
}

void TForm::resizeEvent(QResizeEvent *event)
{
  TWinControl::resizeEvent(event);
  applyOuterSize();
  if (!keepAskedPlace())
    rememberRestored();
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
