/*
 * Counts accessibility events by standing in as the controls' announcer: the constructor installs
 * record, which appends to a list that Count and CheckedChanges scan. The announcer is a plain
 * function pointer, so the list is static, and only one instance may live at a time.
 */
#include "AccessibleEvents.h"

#include "toolkit/controls/Control.h"
#include "toolkit/controls/ControlAccessible.h"

#include <QWidget>

namespace testsupport {

QList<AccessibleEvents::Record> *AccessibleEvents::records_ = nullptr;

AccessibleEvents::AccessibleEvents()
{
  records_ = new QList<Record>;
  previous_ = toolkit::TControlAccessible::SetAnnouncer(&AccessibleEvents::record);
}

AccessibleEvents::~AccessibleEvents()
{
  // The earlier announcer goes back first, so no event can reach the list once it is deleted.
  toolkit::TControlAccessible::SetAnnouncer(previous_);
  delete records_;
  records_ = nullptr;
}

void AccessibleEvents::record(QAccessibleEvent *event)
{
  // The type test guards the cast. The flag tells that the checked state changed, not its new
  // value.
  const bool checked = event->type() == QAccessible::StateChanged &&
                       static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked;
  records_->append({event->object(), event->type(), checked});
}

// Events about a control are sent about the widget that shows it.
static const QObject *shownBy(const QObject *object)
{
  auto *control = qobject_cast<const toolkit::TControl *>(object);
  return control ? static_cast<const QObject *>(control->Surface()) : object;
}

int AccessibleEvents::Count(const QObject *object, QAccessible::Event type) const
{
  object = shownBy(object);
  int count = 0;
  for (const Record &r : *records_)
    count += r.object == object && r.type == type ? 1 : 0;
  return count;
}

int AccessibleEvents::CheckedChanges(const QObject *object) const
{
  object = shownBy(object);
  int count = 0;
  for (const Record &r : *records_)
    count += r.object == object && r.checkedChanged ? 1 : 0;
  return count;
}

void AccessibleEvents::Clear()
{
  records_->clear();
}

} // namespace testsupport
