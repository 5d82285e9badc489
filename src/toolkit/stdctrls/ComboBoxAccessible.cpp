/*
 * Answers a screen reader's questions about a combo box straight from the live Qt widget, keeping
 * no state of its own. Each TComboBox constructor calls Install, which registers a factory with
 * Qt; Qt then calls that factory when it needs an interface for an object. The child methods share
 * one numbering, so count, lookup, index and focus must change together.
 */
#include "toolkit/stdctrls/ComboBoxAccessible.h"

#include "toolkit/controls/ControlSurface.h"
#include "toolkit/stdctrls/ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace toolkit {

namespace {

// Child 0 is the drop-down list; an editable box has its edit field as child 1.
constexpr int kListChild = 0;
constexpr int kEditChild = 1;

QAccessibleInterface *accessibleComboBox(const QString &, QObject *object)
{
  auto *box = qobject_cast<QComboBox *>(object);
  // The Qt box's parent must be the surface of a TComboBox; for any other object the null result
  // lets Qt go on to its other factories.
  if (!box || !qobject_cast<TComboBox *>(ControlOfSurface(box->parent())))
    return nullptr;
  return new TComboBoxAccessible(box);
}

} // namespace

TComboBoxAccessible::TComboBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox *TComboBoxAccessible::box() const
{
  return static_cast<QComboBox *>(widget());
}

QString TComboBoxAccessible::text(QAccessible::Text t) const
{
  // Typed text that matches no item is still reported, since an editable box is read through its
  // edit field.
  const QString value = box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
  if (t == QAccessible::Value)
    return value;
  // A box not named yet goes by its text, as Qt's own interface has it.
  if (t == QAccessible::Name && box()->accessibleName().isEmpty())
    return value;
  return QAccessibleWidget::text(t);
}

int TComboBoxAccessible::childCount() const
{
  return box()->isEditable() ? 2 : 1;
}

QAccessibleInterface *TComboBoxAccessible::child(int index) const
{
  if (index == kListChild)
    return QAccessible::queryAccessibleInterface(box()->view());
  if (index == kEditChild && box()->isEditable())
    return QAccessible::queryAccessibleInterface(box()->lineEdit());
  return nullptr;
}

// The inverse of child(): it compares the underlying objects, not the interface pointers, and
// gives -1 for null or a stranger.
int TComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
  if (!child)
    return -1;
  if (child->object() == box()->view())
    return kListChild;
  if (box()->isEditable() && child->object() == box()->lineEdit())
    return kEditChild;
  return -1;
}

QAccessibleInterface *TComboBoxAccessible::childAt(int x, int y) const
{
  // The point comes in screen coordinates, so it is mapped into the edit field before the test;
  // elsewhere, as on the arrow, no child is named.
  if (box()->isEditable() && box()->lineEdit()->rect().contains(box()->lineEdit()->mapFromGlobal(QPoint(x, y))))
    return child(kEditChild);
  return nullptr;
}

QAccessibleInterface *TComboBoxAccessible::focusChild() const
{
  // The list while it is open, else the edit field, which has the focus.
  if (box()->view()->isVisible())
    return child(kListChild);
  return box()->isEditable() ? child(kEditChild) : nullptr;
}

QStringList TComboBoxAccessible::actionNames() const
{
  return {showMenuAction(), pressAction()};
}

void TComboBoxAccessible::doAction(const QString &actionName)
{
  if (actionName != showMenuAction() && actionName != pressAction())
    return;
  if (box()->view()->isVisible())
    box()->hidePopup();
  else
    box()->showPopup();
}

QStringList TComboBoxAccessible::keyBindingsForAction(const QString &) const
{
  return {};
}

void TComboBoxAccessible::Install()
{
  // The static's initializer runs once, however many boxes are constructed.
  static const bool installed = [] {
    QAccessible::installFactory(accessibleComboBox);
    return true;
  }();
  Q_UNUSED(installed);
}

} // namespace toolkit
