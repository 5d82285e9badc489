/*
 * Registers a factory with Qt that gives a form's surface an accessible interface, which looks the
 * form up again at every query to answer with its current role and caption.
 */
#include "toolkit/forms/FormAccessible.h"

#include "toolkit/controls/ControlSurface.h"
#include "toolkit/forms/Form.h"

namespace toolkit {

namespace {
QAccessibleInterface *accessibleForm(const QString &, QObject *object)
{
  // Null for any other object lets Qt go on to its other factories.
  auto *form = qobject_cast<TForm *>(ControlOfSurface(object));
  return form ? new TFormAccessible(form) : nullptr;
}
} // namespace

TFormAccessible::TFormAccessible(TForm *form) : QAccessibleWidget(form->Surface(), QAccessible::Window) {}

TForm *TFormAccessible::form() const
{
  return qobject_cast<TForm *>(ControlOfSurface(widget()));
}

QAccessible::Role TFormAccessible::role() const
{
  // Read at every query: the border style may change after the reader asked.
  const TForm *shown = form();
  // With no form found, bsSizeable leads to the default case, a plain window.
  switch (shown ? shown->BorderStyle() : bsSizeable) {
  case bsDialog:
  case bsToolWindow:
  case bsSizeToolWin:
    return QAccessible::Dialog;
  default:
    return QAccessible::Window;
  }
}

QString TFormAccessible::text(QAccessible::Text t) const
{
  // An empty caption is returned as it is, without asking the base class.
  if (t == QAccessible::Name && form())
    return form()->Caption();
  return QAccessibleWidget::text(t);
}

void TFormAccessible::Install()
{
  static const bool installed = [] {
    QAccessible::installFactory(accessibleForm);
    return true;
  }();
  Q_UNUSED(installed);
}

} // namespace toolkit
