/*
 * Answers a screen reader's questions about controls that have a role of their own, and tells it
 * when the answers change. Qt calls the installed factory for an object it has no interface for
 * yet; the interface made there enters itself in a shared table by control and remembers the name,
 * description and checked state it started with. Queries go through the widget back to the
 * control. Announcements take the other direction: the table leads from control to interface,
 * which compares the present state with the remembered one and sends the differences through a
 * replaceable function.
 */
#include "toolkit/controls/ControlAccessible.h"

#include "toolkit/controls/Control.h"
#include "toolkit/controls/ControlSurface.h"

#include <QHash>

namespace toolkit {

namespace {

// The interfaces alive, by control: Qt makes one per control when a reader
// first asks about it and drops it with the control. Never freed: Qt's cache
// of interfaces may drop the last ones after this file's statics are gone.
QHash<const TControl *, TControlAccessible *> &liveInterfaces()
{
  static auto *interfaces = new QHash<const TControl *, TControlAccessible *>;
  return *interfaces;
}

QAccessibleInterface *accessibleControl(const QString &, QObject *object)
{
  TControl *control = ControlOfSurface(object);
  // A null result leaves the object to Qt's other factories and its own interfaces, so the role
  // has to be set before the object is first asked about.
  if (!control || control->AccessibleRole() == arDefault)
    return nullptr;
  return new TControlAccessible(control);
}

TControlAccessible::TAnnouncer announcer = &QAccessible::updateAccessibility;

QString joined(const QString &first, const QString &then, const QString &between)
{
  return then.isEmpty() ? first : first.isEmpty() ? then : first + between + then;
}

QAccessible::Role qtRole(TAccessibleRole role)
{
  switch (role) {
  case arPushButton:
    return QAccessible::Button;
  case arImage:
    return QAccessible::Graphic;
  default:
    return QAccessible::Client;
  }
}

} // namespace

// The starting texts are read through the widget, which works here because the base class is
// already built. They are the baseline: the first announcement reports only what changed after
// this point.
TControlAccessible::TControlAccessible(TControl *control)
    : QAccessibleWidget(control->Surface(), qtRole(control->AccessibleRole())), key_(control),
      announcedName_(text(QAccessible::Name)), announcedDescription_(text(QAccessible::Description)),
      announcedChecked_(control->AccessibleChecked())
{
  liveInterfaces().insert(control, this);
}

TControlAccessible::~TControlAccessible()
{
  // Uses the stored key, as control() gives null once the surface has released its control.
  liveInterfaces().remove(key_);
}

TControl *TControlAccessible::control() const
{
  return ControlOfSurface(widget());
}

QAccessible::Role TControlAccessible::role() const
{
  const TControl *shown = control();
  return shown ? qtRole(shown->AccessibleRole()) : QAccessible::Client;
}

QString TControlAccessible::text(QAccessible::Text t) const
{
  switch (t) {
  case QAccessible::Name:
    // A name "Switches" with the marked part "A9: OFF" reads "Switches, A9: OFF"; if either is
    // empty, the other stands alone without the comma.
    return joined(control()->AccessibleName(), control()->AccessibleMarkedPart(), QStringLiteral(", "));
  case QAccessible::Description:
    return joined(control()->AccessibleDescription(), control()->AccessibleKeys(), QStringLiteral(". "));
  default:
    return QAccessibleWidget::text(t);
  }
}

QAccessible::State TControlAccessible::state() const
{
  QAccessible::State s = QAccessibleWidget::state();
  // An unchecked control holds false, not an empty optional, so it still counts as checkable.
  if (const std::optional<bool> checked = control()->AccessibleChecked()) {
    s.checkable = true;
    s.checked = *checked;
  }
  return s;
}

void *TControlAccessible::interface_cast(QAccessible::InterfaceType t)
{
  // The cast matters: the image interface is a second base at its own address, and the caller
  // takes the void pointer as exactly that type.
  if (t == QAccessible::ImageInterface)
    return control()->AccessibleRole() == arImage ? static_cast<QAccessibleImageInterface *>(this) : nullptr;
  return QAccessibleWidget::interface_cast(t);
}

QStringList TControlAccessible::actionNames() const
{
  QStringList names = QAccessibleWidget::actionNames();
  if (control()->AccessibleRole() == arPushButton)
    names.prepend(pressAction());
  return names;
}

void TControlAccessible::doAction(const QString &actionName)
{
  if (actionName == pressAction() && control()->AccessibleRole() == arPushButton) {
    control()->AccessiblePress();
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

QString TControlAccessible::imageDescription() const
{
  return control()->AccessibleDescription();
}

QSize TControlAccessible::imageSize() const
{
  return control()->ClientRect().size();
}

QPoint TControlAccessible::imagePosition() const
{
  return control()->ClientToScreen(QPoint(0, 0));
}

void TControlAccessible::announceChanges()
{
  QObject *target = object();
  const QString name = text(QAccessible::Name);
  if (name != announcedName_) {
    // Stored before the event goes out, so an announcement made from within the announcer doesn't
    // report the same name again.
    announcedName_ = name;
    QAccessibleEvent event(target, QAccessible::NameChanged);
    announcer(&event);
  }
  const QString description = text(QAccessible::Description);
  if (description != announcedDescription_) {
    announcedDescription_ = description;
    QAccessibleEvent event(target, QAccessible::DescriptionChanged);
    announcer(&event);
  }
  const std::optional<bool> checked = control()->AccessibleChecked();
  if (checked != announcedChecked_) {
    announcedChecked_ = checked;
    QAccessible::State changed;
    // The event says which state bits changed, not their new values: going from checked to
    // unchecked also sets this to true.
    changed.checked = true;
    QAccessibleStateChangeEvent event(target, changed);
    announcer(&event);
  }
}

void TControlAccessible::Announce(const TControl *control)
{
  if (TControlAccessible *accessible = liveInterfaces().value(control))
    accessible->announceChanges();
}

void TControlAccessible::Leave(QWidget *surface)
{
  if (!QAccessible::isActive())
    return;
  // Sent while the old interface still exists, since the event is tied to its identity.
  QAccessibleEvent gone(surface, QAccessible::ObjectDestroyed);
  QAccessible::updateAccessibility(&gone);
  // The identities go with the interfaces; Qt makes new ones, with new
  // identities, when it is next asked.
  QList<QWidget *> moving = surface->findChildren<QWidget *>();
  // findChildren covers all depths but not the surface itself.
  moving.prepend(surface);
  for (QWidget *widget : moving) {
    if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(widget))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
  }
}

void TControlAccessible::Arrive(QWidget *surface)
{
  if (!QAccessible::isActive())
    return;
  QAccessibleEvent made(surface, QAccessible::ObjectCreated);
  QAccessible::updateAccessibility(&made);
}

TControlAccessible::TAnnouncer TControlAccessible::SetAnnouncer(TAnnouncer value)
{
  const TAnnouncer previous = announcer;
  // Called without a null check, so value must be a real function; passing the returned one back
  // restores the earlier state. Leave and Arrive don't go through it.
  announcer = value;
  return previous;
}

void TControlAccessible::Install()
{
  static const bool installed = [] {
    QAccessible::installFactory(accessibleControl);
    return true;
  }();
  Q_UNUSED(installed);
}

} // namespace toolkit
