#include "toolkit/stdctrls/StatusBar.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>

namespace toolkit {

namespace {

// The room a status bar leaves beside its message: 6 pixels before it and
// 12 after it (QStatusBar's own layout).
constexpr int kMessageMargins = 18;

} // namespace

static QStatusBar *statusBar(const TWinControl *control)
{
  return static_cast<QStatusBar *>(control->Handle());
}

TStatusBar::TStatusBar(TComponent *owner) : TWinControl(owner)
{
  auto *handle = new QStatusBar(Surface());
  handle->setSizeGripEnabled(false);
  SetHandle(handle);
  Surface()->setFocusPolicy(Qt::NoFocus);
}

QString TStatusBar::SimpleText() const
{
  return statusBar(this)->currentMessage();
}

void TStatusBar::SetSimpleText(const QString &value)
{
  statusBar(this)->showMessage(value);
}

void TStatusBar::ShowNote(const QString &text)
{
  ShowStatus(standing_, text);
}

void TStatusBar::ShowStatus(const QString &standing, const QString &note)
{
  standing_ = standing;
  const QString shown = note.isEmpty() ? standing : note;
  show(shown);
  announce(shown);
  watchKeys(!note.isEmpty());
}

void TStatusBar::show(const QString &text)
{
  widenToShow(text);
  SetSimpleText(text);
}

void TStatusBar::widenToShow(const QString &text)
{
  // Cut short, a sentence could lose what it is there to say ("... is used
  // by parport0"): the window grows to the right rather, within the screen.
  TControl *window = Parent();
  while (window && window->Parent())
    window = window->Parent();
  QStatusBar *bar = statusBar(this);
  const int missing = bar->fontMetrics().horizontalAdvance(text) + kMessageMargins - bar->width();
  if (!window || text.isEmpty() || missing <= 0)
    return;
  const QScreen *screen = Surface()->screen();
  const int room = screen ? screen->availableGeometry().right() - window->BoundsRect().right() : missing;
  const int wider = std::min(missing, room);
  if (wider > 0)
    window->SetClientWidth(window->ClientWidth() + wider);
}

void TStatusBar::announce(const QString &text)
{
  QStatusBar *handle = statusBar(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (!text.isEmpty()) {
    QAccessibleAnnouncementEvent event(handle, text);
    QAccessible::updateAccessibility(&event);
  }
#else
  // Without announcements, a screen reader speaks a changed name of the
  // strip; the name is the note, so that what it speaks is the note. The
  // same note twice changes no name, so that one is told by hand.
  if (handle->accessibleName() == text) {
    QAccessibleEvent event(handle, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  } else {
    handle->setAccessibleName(text);
  }
#endif
}

void TStatusBar::watchKeys(bool on)
{
  if (on == watchingKeys_)
    return;
  watchingKeys_ = on;
  // Keys go to whichever control has the focus: only the application sees
  // them all before they arrive.
  if (on)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
}

bool TStatusBar::eventFilter(QObject *watched, QEvent *event)
{
  if (watchingKeys_ && event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      static_cast<QWidget *>(watched)->window() == Surface()->window()) {
    // Seen before the key does its work, so a key that writes a new note
    // (Enter in an edit box) clears the old one first. The standing text
    // shows again, and is heard as it comes back.
    watchKeys(false);
    show(standing_);
    announce(standing_);
  }
  return TWinControl::eventFilter(watched, event);
}

} // namespace toolkit
