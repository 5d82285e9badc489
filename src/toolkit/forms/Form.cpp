#include "toolkit/forms/Form.h"

#include "toolkit/controls/Control.h"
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

TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Window), created_(++formsMade)
{
  TFormAccessible::Install();
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  client_ = new QWidget(this);
  client_->setObjectName(QString()); // not a component of its own
  client_->setProperty("_toolkit_client_area", true);
  client_->setAutoFillBackground(true);
  layout->addWidget(client_);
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

TForm::~TForm() = default;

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
  if (!isVisible())
    return FrameGuess(borderStyle_);
  const QSize extra = frameGeometry().size() - geometry().size();
  if (!extra.isNull() && windowState() == Qt::WindowNoState)
    framesSeen().insert(int(borderStyle_), extra);
  return extra;
}

int TForm::Left() const
{
  return isVisible() ? frameGeometry().x() : restored_.x();
}

int TForm::Top() const
{
  return isVisible() ? frameGeometry().y() : restored_.y();
}

int TForm::Width() const
{
  return isVisible() ? frameGeometry().width() : restored_.width();
}

int TForm::Height() const
{
  return isVisible() ? frameGeometry().height() : restored_.height();
}

void TForm::SetLeft(int value)
{
  SetBounds(value, Top(), Width(), Height());
}

void TForm::SetTop(int value)
{
  SetBounds(Left(), value, Width(), Height());
}

void TForm::SetWidth(int value)
{
  SetBounds(Left(), Top(), value, Height());
}

void TForm::SetHeight(int value)
{
  SetBounds(Left(), Top(), Width(), value);
}

void TForm::SetBounds(int left, int top, int width, int height)
{
  // An outer size written now stands instead of a client size asked before.
  if (width != restored_.width())
    askedClient_.setWidth(-1);
  if (height != restored_.height())
    askedClient_.setHeight(-1);
  restored_ = QRect(left, top, std::max(0, width), std::max(0, height));
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
    return; // applied when the window is restored
  const QSize extra = frameExtra();
  // move() places the frame; resize() sets the client size.
  move(left, top);
  resize(std::max(0, width - extra.width()), std::max(0, height - extra.height()));
}

int TForm::ClientWidth() const
{
  return client_->isVisible() ? client_->width() : width();
}

int TForm::ClientHeight() const
{
  const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
  return client_->isVisible() ? client_->height() : height() - menu;
}

void TForm::SetClientWidth(int value)
{
  const QSize extra = frameExtra();
  resize(value, height());
  restored_.setWidth(value + extra.width());
  if (!framed_)
    askedClient_.setWidth(value);
}

void TForm::SetClientHeight(int value)
{
  const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
  const QSize extra = frameExtra();
  resize(width(), value + menu);
  restored_.setHeight(value + menu + extra.height());
  if (!framed_)
    askedClient_.setHeight(value);
}

void TForm::FitToControls()
{
  QRect box;                  // the unaligned controls
  QMargins bands(0, 0, 0, 0); // the room the edge-aligned controls take
  for (QWidget *child : ChildControls(this)) {
    if (child->isHidden())
      continue;
    auto *control = qobject_cast<TControl *>(child);
    switch (control ? control->Align() : alNone) {
    case alNone:
      box |= child->geometry();
      break;
    case alTop:
      bands.setTop(bands.top() + child->height());
      break;
    case alBottom:
      bands.setBottom(bands.bottom() + child->height());
      break;
    case alLeft:
      bands.setLeft(bands.left() + child->width());
      break;
    case alRight:
      bands.setRight(bands.right() + child->width());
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
  setMinimumSize(std::max(0, width - extra.width()), std::max(0, height - extra.height()));
}

void TForm::SetVisible(bool value)
{
  if (value)
    Show();
  else
    hide();
}

void TForm::Show()
{
  if (isVisible())
    return;
  if (borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin)
    KeepToolWindowToCloseBox(this);
  placeForShow();
  if (windowState() & Qt::WindowMaximized)
    showMaximized();
  else
    show();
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
      setAttribute(Qt::WA_Moved, false);
    break;
  case poMainFormCenter: {
    // Only the place changes. Written again, the size would be worked out
    // with the frame guessed now, which may differ from the one guessed when
    // it was asked for: the client area would change while the window is
    // hidden, where its anchored controls do not follow, and change back
    // once framed, where they do.
    const QRect area = centringArea();
    restored_.moveTo(area.x() + (area.width() - Width()) / 2, area.y() + (area.height() - Height()) / 2);
    move(restored_.topLeft());
    break;
  }
  }
}

QRect TForm::centringArea() const
{
  const TApplication *application = TApplication::Instance();
  const TForm *mainForm = application ? application->MainForm() : nullptr;
  if (mainForm && mainForm != this && mainForm->isVisible())
    return mainForm->frameGeometry(); // where it is, maximized or not
  const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void TForm::BringToFront()
{
  raise();
  activateWindow();
}

TWindowState TForm::WindowState() const
{
  if (windowState() & Qt::WindowMaximized)
    return wsMaximized;
  if (windowState() & Qt::WindowMinimized)
    return wsMinimized;
  return wsNormal;
}

void TForm::SetWindowState(TWindowState value)
{
  switch (value) {
  case wsMaximized:
    if (isVisible())
      showMaximized();
    else
      setWindowState(Qt::WindowMaximized);
    break;
  case wsMinimized:
    setWindowState(Qt::WindowMinimized);
    break;
  case wsNormal:
    if (isVisible())
      showNormal();
    else
      setWindowState(Qt::WindowNoState);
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
  const bool visible = isVisible();
  Qt::WindowFlags flags = Qt::Window;
  if (borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin)
    // A tool window's small caption has a close box and nothing else.
    flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  else if (borderStyle_ == bsNone)
    flags |= Qt::FramelessWindowHint;
  if (formStyle_ == fsStayOnTop)
    flags |= Qt::WindowStaysOnTopHint;
  if (flags == windowFlags())
    return;
  setWindowFlags(flags);
  if (visible) {
    show();
    stayWithOwner();
  }
}

void TForm::SetFont(const TFont &value)
{
  font_ = value;
  ApplyFont(this, value);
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
    menuBar_ = new QMenuBar(this);
    menuBar_->installEventFilter(this);
    static_cast<QVBoxLayout *>(layout())->setMenuBar(menuBar_);
  }
  menu_->AttachTo(menuBar_);
}

void TForm::ActivationChange(bool) {}

void TForm::DoShow() {}

void TForm::ApplyTabOrder()
{
  tabOrderApplied_ = true;
  OrderTabStopsWithin(client_);
}

void TForm::showEvent(QShowEvent *event)
{
  QWidget::showEvent(event);
  if (event->spontaneous())
    return; // the window system showing it again, as after a minimize
  if (!tabOrderApplied_)
    ApplyTabOrder();
  placeFocusForShow();
  DoShow();
}

void TForm::placeFocusForShow()
{
  const QWidget *last = focusWidget();
  if (last && last->isEnabled() && last->isVisibleTo(this) && (last->focusPolicy() & Qt::TabFocus))
    return;
  if (TControl *first = FirstTabStop(client_))
    first->SetFocus();
}

// A window owned by another is tied to it, so that the window system keeps
// it with its owner.
void TForm::stayWithOwner()
{
  QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
  if (!owner || !isVisible())
    return;
  if (QWindow *window = windowHandle(); window && owner->windowHandle())
    window->setTransientParent(owner->windowHandle());
  KeepWithOwner(this, owner);
}

void TForm::FrameKnown(QSize) {}

TCloseAction TForm::DefaultCloseAction() const
{
  return TApplication::Instance() && TApplication::Instance()->MainForm() == this ? caFree : caHide;
}

bool TForm::event(QEvent *event)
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
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) &&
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
  return QWidget::event(event);
}

void TForm::LayOut()
{
  ensurePolished();
  if (QLayout *box = layout())
    box->activate();
}

// What a handler of the first activation builds (the main window's
// instructions and header) must not hold back the window's first paint. A
// window system exposes, and so paints, a window before activating it;
// Qt's offscreen platform activates first: there OnActivate waits until the
// exposure has been handled, the first paint with it.
void TForm::raiseActivateOnScreen()
{
  QWindow *window = windowHandle();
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
  if (watched == menuBar_ && event->type() == QEvent::Shortcut && QApplication::activeWindow() != this)
    return true;
  if (activatePending_ && watched == windowHandle() && event->type() == QEvent::Expose) {
    activatePending_ = false;
    watched->removeEventFilter(this);
    QueueCall(this, [this] { activatedOnScreen(); });
  }
  return QWidget::eventFilter(watched, event);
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
  if ((!outerPending_ && !restoring_) || !isVisible() ||
      (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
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
    setMinimumSize(std::max(0, minOuter_.width() - extra.width()), std::max(0, minOuter_.height() - extra.height()));
  resize(std::max(0, restored_.width() - extra.width()), std::max(0, restored_.height() - extra.height()));
  // Centred with the size it had before its frame: centred again with it.
  if (firstFrame && position_ == poMainFormCenter) {
    const QRect area = centringArea();
    restored_.moveTo(area.x() + (area.width() - restored_.width()) / 2,
                     area.y() + (area.height() - restored_.height()) / 2);
  }
  // A window placed by the window manager stays where it is put; the place
  // is taken up as it arrives.
  if (!(firstFrame && position_ == poDefault))
    move(restored_.topLeft());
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
    for (QWidget *w = focusWidget(); w && w != this; w = w->parentWidget()) {
      if (auto *button = qobject_cast<TButton *>(w))
        return button;
    }
  }
  const char *role = enter ? "Default" : "Cancel";
  for (TButton *button : findChildren<TButton *>()) {
    if (button->isVisible() && button->isEnabled() && button->property(role).toBool())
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
  QWidget::keyPressEvent(event);
}

void TForm::rememberRestored()
{
  if (outerPending_ || restoring_ || !isVisible() || windowState() != Qt::WindowNoState)
    return;
  restored_ = frameGeometry();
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
  if (!settling_ || !framed_ || outerPending_ || windowState() != Qt::WindowNoState)
    return false;
  const QScreen *screen = this->screen();
  const QPoint corner = frameGeometry().topLeft();
  if (!screen || screen->geometry().contains(corner) || corner == restored_.topLeft() || settleMoves_ >= MaxSettleMoves)
    return false;
  ++settleMoves_;
  QTimer::singleShot(0, this, [this] {
    if (settling_ && isVisible() && frameGeometry().topLeft() != restored_.topLeft())
      move(restored_.topLeft());
  });
  return true;
}

void TForm::moveEvent(QMoveEvent *event)
{
  QWidget::moveEvent(event);
  applyOuterSize();
  if (!keepAskedPlace())
    rememberRestored();
}

void TForm::resizeEvent(QResizeEvent *event)
{
  QWidget::resizeEvent(event);
  applyOuterSize();
  if (!keepAskedPlace())
    rememberRestored();
}

void TForm::closeEvent(QCloseEvent *event)
{
  // Closing a window ends the edit in its focused box, as leaving it would:
  // what the box shows is then what it stands for.
  if (auto *control = qobject_cast<TWinControl *>(FindControl(focusWidget())); control && isAncestorOf(control))
    control->DoExit();
  TCloseAction action = DefaultCloseAction();
  Raise(OnClose, this, action);
  if (action == caNone) {
    event->ignore();
    return;
  }
  event->accept(); // hides the window
  if (TApplication::Instance() && TApplication::Instance()->MainForm() == this)
    TApplication::Instance()->Terminate();
}

} // namespace toolkit
