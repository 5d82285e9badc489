#pragma once
// Classes created by their exact name, as a stored window description names
// them. A creator makes an object owned by owner; a control is made on the
// widget it will stand in, when there is one, since moving a finished widget
// between parents costs a pass over its fonts, palette and style.

#include <QObject>
#include <QString>
#include <functional>

namespace toolkit {

namespace ClassRegistry {
using Creator = std::function<QObject *(QObject *owner, QWidget *parent)>;
void Register(const QString &className, Creator creator);
template <typename T> void RegisterWidget(const QString &className)
{
  Register(className, [](QObject *, QWidget *parent) -> QObject * { return new T(parent); });
}
template <typename T> void RegisterComponent(const QString &className)
{
  Register(className, [](QObject *owner, QWidget *) -> QObject * { return new T(owner); });
}
bool IsRegistered(const QString &className);
// nullptr when no class of that name is registered. A control is made on
// parent (none: a window of its own until placed); a component ignores it.
QObject *Create(const QString &className, QObject *owner, QWidget *parent = nullptr);
} // namespace ClassRegistry

// Registers the standard controls (labels, edit boxes, menus, ...).
void RegisterStandardClasses();

} // namespace toolkit
