// Folder core: components, the types every control speaks, errors, printable text, queued calls.

#include "toolkit/core/Component.h"

#include <QMetaObject>
#include <cstring>

namespace toolkit {

TComponent::TComponent(TComponent *owner) : QObject(owner) {}

TComponent::~TComponent()
{
  DestroyComponents();
}

TComponent *TComponent::Owner() const
{
  return qobject_cast<TComponent *>(parent());
}

QList<TComponent *> TComponent::ComponentList() const
{
  QList<TComponent *> components;
  for (QObject *child : children()) {
    if (auto *component = qobject_cast<TComponent *>(child))
      components.append(component);
  }
  return components;
}

int TComponent::ComponentCount() const
{
  return int(ComponentList().size());
}

TComponent *TComponent::Components(int index) const
{
  const QList<TComponent *> components = ComponentList();
  return index >= 0 && index < components.size() ? components.at(index) : nullptr;
}

void TComponent::DestroyComponents()
{
  // A component may free others as it goes (a control its child controls):
  // the list is looked at afresh after each one.
  for (;;) {
    TComponent *newest = nullptr;
    for (QObject *child : children()) {
      if (auto *component = qobject_cast<TComponent *>(child))
        newest = component;
    }
    if (!newest)
      return;
    delete newest;
  }
}

QString ClassName(const QObject *object)
{
  return object ? QString::fromLatin1(object->metaObject()->className()) : QString();
}

bool IsClass(const QObject *object, const char *className)
{
  if (!object)
    return false;
  // Class names may carry a namespace; stored descriptions name classes bare.
  const char *name = object->metaObject()->className();
  const char *bare = std::strrchr(name, ':');
  return std::strcmp(bare ? bare + 1 : name, className) == 0;
}

static TComponent *findIn(const TComponent *owner, const QString &name)
{
  for (QObject *child : owner->children()) {
    auto *component = qobject_cast<TComponent *>(child);
    if (component && component->Name().compare(name, Qt::CaseInsensitive) == 0)
      return component;
  }
  for (QObject *child : owner->children()) {
    if (auto *component = qobject_cast<TComponent *>(child)) {
      if (TComponent *found = findIn(component, name))
        return found;
    }
  }
  return nullptr;
}

TComponent *FindComponent(const TComponent *owner, const QString &name)
{
  if (!owner || name.isEmpty())
    return nullptr;
  return findIn(owner, name);
}

QString UniqueComponentName(const TComponent *owner, const QString &base)
{
  for (int n = 1;; ++n) {
    const QString candidate = base + QString::number(n);
    if (!FindComponent(owner, candidate))
      return candidate;
  }
}

} // namespace toolkit
