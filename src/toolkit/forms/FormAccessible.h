#pragma once
// How a form reaches screen readers: as a window named by its caption, or as
// a dialog when it is a tool or dialog-style window. A bare top-level widget
// would reach them as an unnamed filler.

#include <QAccessibleWidget>

namespace toolkit {

class TForm;

class TFormAccessible : public QAccessibleWidget {
public:
  explicit TFormAccessible(TForm *form);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;

  // Makes every form answer through this class; only the first call counts.
  static void Install();

private:
  TForm *form() const;
};

} // namespace toolkit
