#pragma once
// Components are QObjects: Name is the objectName, Tag a property, and an
// owner's components are its descendants (an owner is always an ancestor of
// what it owns in this program).

#include <QObject>
#include <QString>

namespace toolkit {

// The exact class name; a derived class does not answer with its base's name.
QString ClassName(const QObject *object);
bool IsClass(const QObject *object, const char *className);

int Tag(const QObject *object);
void SetTag(QObject *object, int tag);

// The first descendant of owner whose name matches, without regard to case.
QObject *FindComponent(const QObject *owner, const QString &name);

// base + the smallest number from 1 that no component of owner is named yet.
QString UniqueComponentName(const QObject *owner, const QString &base);

} // namespace toolkit
