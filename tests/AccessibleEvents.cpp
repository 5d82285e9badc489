#include "AccessibleEvents.h"

#include "toolkit/controls/ControlAccessible.h"

namespace testsupport {

QList<AccessibleEvents::Record> *AccessibleEvents::records_ = nullptr;

AccessibleEvents::AccessibleEvents()
{
  records_ = new QList<Record>;
  previous_ = toolkit::TControlAccessible::SetAnnouncer(&AccessibleEvents::record);
}

AccessibleEvents::~AccessibleEvents()
{
  toolkit::TControlAccessible::SetAnnouncer(previous_);
  delete records_;
  records_ = nullptr;
}

void AccessibleEvents::record(QAccessibleEvent *event)
{
  const bool checked = event->type() == QAccessible::StateChanged &&
                       static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked;
  records_->append({event->object(), event->type(), checked});
}

int AccessibleEvents::Count(const QObject *object, QAccessible::Event type) const
{
  int count = 0;
  for (const Record &r : *records_)
    count += r.object == object && r.type == type ? 1 : 0;
  return count;
}

int AccessibleEvents::CheckedChanges(const QObject *object) const
{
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
