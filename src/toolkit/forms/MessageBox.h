#pragma once
// Message boxes: a text, a caption, a set of buttons and an icon, asked of
// the user modally in a box kept on top of every window and brought to the
// front, so that it is never lost behind the program's stay-on-top windows.
// The answer is the button pressed.

#include <QString>
#include <functional>

namespace toolkit {

// Buttons (one of).
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_TYPEMASK = 0xF;
// Icon (one of, or none).
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
// The program's own icon, as an About box shows it.
inline constexpr unsigned MB_USERICON = 0x80;
inline constexpr unsigned MB_ICONMASK = 0xF0;
// The button Enter presses, counted in the order the buttons are named
// above; the first when none is given.
inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;
inline constexpr unsigned MB_DEFMASK = 0xF00;

// Answers: the button pressed. Esc and the close box answer Cancel, or No
// where there is no Cancel, or Abort where there is neither, or OK in a box
// with just OK.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Stands in for the user: gets what the box would show and returns the
// button pressed. Tests and runs without a user set it.
using TMessageBoxHook = std::function<int(const QString &text, const QString &caption, unsigned flags)>;

class TMessageBox {
public:
  // Asks the user, or the hook while one is set. An empty caption gives the
  // application's name.
  static int Execute(const QString &text, const QString &caption, unsigned flags);

  static inline TMessageBoxHook OnMessageBox;
};

inline int MessageBox(const QString &text, const QString &caption, unsigned flags = MB_OK)
{
  return TMessageBox::Execute(text, caption, flags);
}

} // namespace toolkit
