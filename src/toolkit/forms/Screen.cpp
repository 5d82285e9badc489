/*
 * Reports the primary screen's size and finds the application's forms by mapping Qt's top-level
 * windows back to their controls, so no separate list of forms is kept here.
 */
#include "toolkit/forms/Screen.h"

#include "toolkit/controls/ControlSurface.h"
#include "toolkit/forms/Form.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

namespace toolkit::Screen {

int Width()
{
  const QScreen *screen = QGuiApplication::primaryScreen();
  // Zero when there is no primary screen.
  return screen ? screen->geometry().width() : 0;
}

int Height()
{
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

QList<TForm *> Forms()
{
  QList<TForm *> forms;
  for (QWidget *widget : QApplication::topLevelWidgets()) {
    if (auto *form = qobject_cast<TForm *>(ControlOfSurface(widget)))
      forms.append(form);
  }
  // Qt keeps its windows in no particular order.
  std::sort(forms.begin(), forms.end(), [](const TForm *a, const TForm *b) {
    if (a->Visible() != b->Visible())
      return a->Visible();
    // A larger activated_ sorts earlier: shown forms with activated_ 5, 0, 0 and created_ 3, 2, 1
    // come out with created_ 3, 1, 2.
    if (a->activated_ != b->activated_)
      return a->activated_ > b->activated_;
    return a->created_ < b->created_;
  });
  return forms;
}

TForm *ActiveForm()
{
  return qobject_cast<TForm *>(ControlOfSurface(QApplication::activeWindow()));
}

} // namespace toolkit::Screen
