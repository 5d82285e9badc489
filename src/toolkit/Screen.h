#pragma once

#include <QList>

namespace toolkit {

class TForm;

// The primary screen and the application's forms.
namespace Screen {
int Width();
int Height();
// Every form of the application, hidden ones included.
QList<TForm *> Forms();
} // namespace Screen

} // namespace toolkit
