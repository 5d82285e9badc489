#pragma once
// Classes created by their exact name, as a stored window description names
// them. A creator makes a component owned by owner; a control is made on the
// control it will stand on, when there is one (TMadeOn), since moving a
// finished control between parents costs a pass over its fonts, palette and
// style.

#include "toolkit/core/Component.h"

#include <QString>

#include <functional>

namespace toolkit {

class TWinControl;

namespace ClassRegistry {

using Creator = std::function<TComponent *(TComponent *owner)>;
void Register(const QString &className, Creator creator, const QMetaObject *meta);

template <typename T> void RegisterClass(const QString &className)
{
  Register(
      className, [](TComponent *owner) -> TComponent * { return new T(owner); }, &T::staticMetaObject);
}

bool IsRegistered(const QString &className);
// What a class declares of itself (its properties, which of its texts are
// translated), without making one; nullptr for a class not registered.
const QMetaObject *MetaObjectOf(const QString &className);
// nullptr when no class of that name is registered. A control is made on
// parent (none: unplaced until it is placed); a component ignores it.
TComponent *Create(const QString &className, TComponent *owner, TWinControl *parent = nullptr);

} // namespace ClassRegistry

// Registers the standard controls (labels, edit boxes, menus, ...).
void RegisterStandardClasses();

} // namespace toolkit
