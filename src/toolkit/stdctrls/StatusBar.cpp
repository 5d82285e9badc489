#include "toolkit/stdctrls/StatusBar.h"

#include "toolkit/graphics/TextWrap.h"
#include "toolkit/controls/ReaderNotice.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace toolkit {

namespace {

// The room a status bar leaves beside its text: 6 pixels before it and 12
// after it (QStatusBar's own message margins), and 3 above and below its
// lines, which gives one line of the form font the strip's usual height.
constexpr int kTextBefore = 6;
constexpr int kTextAfter = 12;
constexpr int kTextAboveBelow = 3;

} // namespace

// The Qt status bar behind a TStatusBar: its message drawn on as many lines
// as its width needs, as many as its height holds.
class TStatusBarHandle : public QStatusBar {
public:
  explicit TStatusBarHandle(QWidget *parent) : QStatusBar(parent) { setSizeGripEnabled(false); }

  // The message's lines in the strip's width; at most mostLines, the last
  // of them then ending in an ellipsis where more follows.
  QStringList Lines(int mostLines = INT_MAX) const
  {
    return WrapText(currentMessage(), font(), textArea().width(), mostLines);
  }
  int HeightFor(int lines) const { return lines * fontMetrics().lineSpacing() + 2 * kTextAboveBelow; }

protected:
  void paintEvent(QPaintEvent *event) override;
  bool event(QEvent *event) override;

private:
  QRect textArea() const
  {
    return QStyle::visualRect(layoutDirection(), rect(), rect().adjusted(kTextBefore, 0, -kTextAfter, 0));
  }
  int linesThatFit() const
  {
    return std::max(1, (height() - 2 * kTextAboveBelow) / std::max(1, fontMetrics().lineSpacing()));
  }
};

void TStatusBarHandle::paintEvent(QPaintEvent *)
{
  const QStringList lines = Lines(linesThatFit());
  if (lines.isEmpty())
    return;
  QPainter painter(this);
  painter.setPen(palette().windowText().color());
  const int spacing = fontMetrics().lineSpacing();
  const QRect area = textArea();
  const int top = std::max(0, (height() - int(lines.size()) * spacing) / 2);
  for (int index = 0; index < lines.size(); ++index)
    painter.drawText(QRect(area.left(), top + index * spacing, area.width(), spacing),
                     Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, lines.at(index));
}

bool TStatusBarHandle::event(QEvent *event)
{
  if (event->type() != QEvent::ToolTip)
    return QStatusBar::event(event);
  // Cut short for want of height, the text shows whole where the pointer
  // rests.
  if (Lines().size() > linesThatFit())
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), currentMessage(), this);
  else
    QToolTip::hideText();
  return true;
}

static TStatusBarHandle *statusBar(const TWinControl *control)
{
  return static_cast<TStatusBarHandle *>(control->Handle());
}

TStatusBar::TStatusBar(TComponent *owner) : TWinControl(owner)
{
  auto *handle = new TStatusBarHandle(Surface());
  SetHandle(handle);
  Surface()->setFocusPolicy(Qt::NoFocus);
  notice_ = new TReaderNotice(handle);
}

QString TStatusBar::SimpleText() const
{
  return statusBar(this)->currentMessage();
}

void TStatusBar::SetSimpleText(const QString &value)
{
  if (value == SimpleText())
    return;
  statusBar(this)->showMessage(value);
  Raise(OnChange, this);
}

int TStatusBar::TextHeight() const
{
  const int lines = int(statusBar(this)->Lines().size());
  return lines == 0 ? 0 : statusBar(this)->HeightFor(lines);
}

void TStatusBar::ShowNote(const QString &text)
{
  ShowStatus(standing_, text);
}

void TStatusBar::ShowStatus(const QString &standing, const QString &note)
{
  standing_ = standing;
  const QString shown = note.isEmpty() ? standing : note;
  SetSimpleText(shown);
  announce(shown);
  watchKeys(!note.isEmpty());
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
  // The strip goes by the sentence it shows, which a reader's command to
  // read the status line reads. The same sentence twice changes no name, so
  // that one is told by hand.
  if (handle->accessibleName() == text) {
    QAccessibleEvent event(handle, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  } else {
    handle->setAccessibleName(text);
  }
  // A reader speaks a changed name only of what has the focus, which the
  // strip never has: the sentence is spoken as a notification of the strip's
  // that shows up, as readers speak one wherever the focus is.
  if (!text.isEmpty())
    notice_->Show(text);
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
    SetSimpleText(standing_);
    announce(standing_);
  }
  return TWinControl::eventFilter(watched, event);
}

} // namespace toolkit
