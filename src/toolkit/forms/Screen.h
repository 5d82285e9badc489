#pragma once
// The primary screen and the application's forms.

#include <QList>

namespace toolkit {

class TForm;

namespace Screen {
int Width();
int Height();
// Every form of the application in screen order: the shown forms first, the
// most recently activated one at the front and forms never activated after
// the rest in the order they were made; then the hidden forms, in the same
// order among themselves.
QList<TForm *> Forms();
// The form the user is working in: the active window, when it is a form.
TForm *ActiveForm();
} // namespace Screen

} // namespace toolkit
