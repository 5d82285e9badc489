#pragma once
// What a screen reader would be told: while an AccessibleEvents lives, every
// event the toolkit's controls announce is recorded here instead of going to
// Qt, which on the tests' offscreen platform has no reader to tell.

#include <QAccessible>
#include <QList>
#include <QObject>

namespace testsupport {

class AccessibleEvents {
public:
  AccessibleEvents();
  ~AccessibleEvents();
  AccessibleEvents(const AccessibleEvents &) = delete;
  AccessibleEvents &operator=(const AccessibleEvents &) = delete;

  // The events of type sent about object since the last Clear.
  int Count(const QObject *object, QAccessible::Event type) const;
  // The state-change events about object that changed its checked state.
  int CheckedChanges(const QObject *object) const;
  void Clear();

private:
  struct Record {
    const QObject *object;
    QAccessible::Event type;
    bool checkedChanged;
  };
  static void record(QAccessibleEvent *event);
  static QList<Record> *records_;
  void (*previous_)(QAccessibleEvent *);
};

} // namespace testsupport
