#pragma once
// Classes created by their exact name, as a stored window description names
// them. A creator makes an object owned by owner; a control is placed on its
// parent afterwards by the reader.

#include <QObject>
#include <QString>
#include <functional>

namespace toolkit {

namespace ClassRegistry {
using Creator = std::function<QObject *(QObject *owner)>;
void Register(const QString &className, Creator creator);
template <typename T> void RegisterWidget(const QString &className)
{
  Register(className, [](QObject *) -> QObject * { return new T(nullptr); });
}
template <typename T> void RegisterComponent(const QString &className)
{
  Register(className, [](QObject *owner) -> QObject * { return new T(owner); });
}
bool IsRegistered(const QString &className);
// nullptr when no class of that name is registered.
QObject *Create(const QString &className, QObject *owner);
} // namespace ClassRegistry

// Registers the standard controls (labels, edit boxes, menus, ...).
void RegisterStandardClasses();

} // namespace toolkit
