// Folder core: components, the types every control speaks, errors, printable text, queued calls.

#include "toolkit/core/Component.h"

#include <QMetaObject>
#include <QVariant>
#include <cstring>

namespace toolkit {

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

int Tag(const QObject *object)
{
  return object ? object->property("Tag").toInt() : 0;
}

void SetTag(QObject *object, int tag)
{
  object->setProperty("Tag", tag);
}

static QObject *findIn(const QObject *parent, const QString &name)
{
  for (QObject *child : parent->children()) {
    if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
      return child;
  }
  for (QObject *child : parent->children()) {
    if (QObject *found = findIn(child, name))
      return found;
  }
  return nullptr;
}

QObject *FindComponent(const QObject *owner, const QString &name)
{
  if (!owner || name.isEmpty())
    return nullptr;
  return findIn(owner, name);
}

QString UniqueComponentName(const QObject *owner, const QString &base)
{
  for (int n = 1;; ++n) {
    const QString candidate = base + QString::number(n);
    if (!FindComponent(owner, candidate))
      return candidate;
  }
}

} // namespace toolkit
