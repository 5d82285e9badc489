/*
 * Finds the button that Enter or Esc presses on a form, without pressing it. DialogButtonFor
 * filters the key first, then for Enter prefers the focused button, and otherwise searches the
 * form's buttons for a matching Default or Cancel.
 */
#include "toolkit/forms/DialogKeys.h"

#include "toolkit/controls/ControlSurface.h"
#include "toolkit/forms/Form.h"
#include "toolkit/stdctrls/Button.h"

#include <QKeyEvent>
#include <QWidget>

namespace toolkit {

namespace {

bool isEnter(int key)
{
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Enter and Esc alone; the keypad's Enter carries the keypad modifier.
bool isDialogKey(const QKeyEvent *event)
{
  const bool plain = event->modifiers() == Qt::NoModifier ||
                     (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
  return plain && (isEnter(event->key()) || event->key() == Qt::Key_Escape);
}

TButton *focusedButton(const TForm &form)
{
  QWidget *window = form.Surface();
  // The focus may be on a widget inside a button's surface, so the walk climbs through the parents
  // and stops at the window.
  for (QWidget *w = window->focusWidget(); w && w != window; w = w->parentWidget()) {
    if (auto *button = qobject_cast<TButton *>(ControlOfSurface(w)))
      return button;
  }
  return nullptr;
}

} // namespace

TButton *DialogButtonFor(const TForm &form, const QKeyEvent *event)
{
  if (!isDialogKey(event))
    return nullptr;
  const bool enter = isEnter(event->key());
  if (TButton *focused = enter ? focusedButton(form) : nullptr)
    return focused;
  // The first match wins when several buttons qualify.
  for (TButton *button : form.findChildren<TButton *>()) {
    if (button->Showing() && button->Enabled() && (enter ? button->Default() : button->Cancel()))
      return button;
  }
  return nullptr;
}

} // namespace toolkit
