/*
 * Answers questions about the primary screen and the application's forms afresh on each call,
 * through Qt.
 */
#include "toolkit/Screen.h"

#include "toolkit/Form.h"

#include <QApplication>
#include <QScreen>

namespace toolkit::Screen {

int Width()
{
  const QScreen *screen = QGuiApplication::primaryScreen();
  // Without any screen the size is 0.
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
  // Forms placed inside another widget are not top-level, so they are not listed.
  for (QWidget *widget : QApplication::topLevelWidgets()) {
    if (auto *form = qobject_cast<TForm *>(widget))
      forms.append(form);
  }
  return forms;
}

} // namespace toolkit::Screen
