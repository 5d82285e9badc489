#include "toolkit/forms/MessageBox.h"

#include "toolkit/core/QueuedCall.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <utility>

namespace toolkit {

namespace {

using TButtonList = QList<std::pair<QMessageBox::StandardButton, int>>;

// The program's icon in a box, as large as the platform's message icons.
constexpr int UserIconSize = 64;

TButtonList buttonsOf(unsigned flags)
{
  switch (flags & MB_TYPEMASK) {
  case MB_OKCANCEL:
    return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
  case MB_ABORTRETRYIGNORE:
    return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
  case MB_YESNOCANCEL:
    return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
  case MB_YESNO:
    return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
  case MB_RETRYCANCEL:
    return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
  default:
    return {{QMessageBox::Ok, IDOK}};
  }
}

QMessageBox::Icon iconOf(unsigned flags)
{
  switch (flags & MB_ICONMASK) {
  case MB_ICONERROR:
    return QMessageBox::Critical;
  case MB_ICONQUESTION:
    return QMessageBox::Question;
  case MB_ICONWARNING:
    return QMessageBox::Warning;
  case MB_ICONINFORMATION:
    return QMessageBox::Information;
  default:
    return QMessageBox::NoIcon;
  }
}

// The button Esc and the close box stand for: Cancel, else No, else Abort,
// else the one button there is.
std::pair<QMessageBox::StandardButton, int> escapeButtonOf(const TButtonList &buttons)
{
  for (const int answer : {IDCANCEL, IDNO, IDABORT}) {
    for (const auto &button : buttons) {
      if (button.second == answer)
        return button;
    }
  }
  return buttons.front();
}

} // namespace

int TMessageBox::Execute(const QString &text, const QString &caption, unsigned flags)
{
  if (OnMessageBox)
    return OnMessageBox(text, caption, flags);
  const TButtonList buttons = buttonsOf(flags);
  QMessageBox box(iconOf(flags), caption.isEmpty() ? QApplication::applicationName() : caption, text,
                  QMessageBox::NoButton, QApplication::activeWindow());
  // A message may carry a file or device name from outside: markup in it is
  // shown as written, never read as rich text.
  box.setTextFormat(Qt::PlainText);
  if ((flags & MB_ICONMASK) == MB_USERICON && !QApplication::windowIcon().isNull())
    box.setIconPixmap(QApplication::windowIcon().pixmap(UserIconSize));
  for (const auto &[button, answer] : buttons)
    box.addButton(button);
  const qsizetype defaultIndex = qsizetype((flags & MB_DEFMASK) >> 8);
  box.setDefaultButton(buttons.value(defaultIndex < buttons.size() ? defaultIndex : 0).first);
  // Above the program's stay-on-top windows, and nothing else in the
  // program answers until the box does.
  // (Modality first: setting it resets the window flags.)
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  const auto escape = escapeButtonOf(buttons);
  box.setEscapeButton(escape.first);
  QueueCall(&box, [&box] {
    box.raise();
    box.activateWindow();
  });
  box.exec();
  for (const auto &[button, answer] : buttons) {
    if (box.clickedButton() == box.button(button))
      return answer;
  }
  return escape.second;
}

} // namespace toolkit
