/*
 * Tells sentences to screen readers through a zero-sized widget that Qt's accessibility layer
 * reports as a notification. The first notice installs the factory that gives it this role; Show
 * then carries each sentence as the accessible name.
 */
#include "toolkit/controls/ReaderNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace toolkit {

namespace {

QAccessibleInterface *accessibleNotice(const QString &, QObject *object)
{
  auto *notice = dynamic_cast<TReaderNotice *>(object);
  return notice ? new QAccessibleWidget(notice, QAccessible::Notification) : nullptr;
}

} // namespace

TReaderNotice::TReaderNotice(QWidget *owner) : QWidget(owner)
{
  static const bool installed = [] {
    QAccessible::installFactory(accessibleNotice);
    return true;
  }();
  Q_UNUSED(installed);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);
  hide();
}

void TReaderNotice::Show(const QString &text)
{
  // Hidden first, so that showing it is news even with the same text.
  hide();
  setAccessibleName(text);
  show();
}

} // namespace toolkit

namespace toolkit {

void TReaderNotice::hideEvent(QHideEvent *event)
{
  // Still false when only an ancestor was hidden; the explicit hide keeps Qt from showing the
  // notice again with it.
  if (!isHidden())
    setVisible(false);
  QWidget::hideEvent(event);
}

} // namespace toolkit
