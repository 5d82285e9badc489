#pragma once
// How the toolkit's combo box reaches screen readers. Qt's own interface
// names a combo box on Linux by its current text and leaves the label to a
// relation with a label widget; ours has no such label, so a box is named by
// what it sets (its AccessibleName) and tells its current text as its value. The
// rest answers as Qt's does: the drop-down list and the edit field are its
// children, and Press or ShowMenu opens and closes the list.

#include <QAccessibleWidget>

class QComboBox;

namespace toolkit {

class TComboBoxAccessible : public QAccessibleWidget {
public:
  explicit TComboBoxAccessible(QComboBox *box);

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface *child(int index) const override;
  int indexOfChild(const QAccessibleInterface *child) const override;
  QAccessibleInterface *childAt(int x, int y) const override;
  QAccessibleInterface *focusChild() const override;

  QStringList actionNames() const override;
  void doAction(const QString &actionName) override;
  QStringList keyBindingsForAction(const QString &actionName) const override;

  // Makes the toolkit's combo boxes answer through this class; only the
  // first call counts.
  static void Install();

private:
  QComboBox *box() const;
};

} // namespace toolkit
