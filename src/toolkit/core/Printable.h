#pragma once
// Text from outside the program (arguments, file names) as a message may
// show it: control characters would colour or clear the user's terminal, or
// split one message into two lines, so they are shown escaped.

#include <QString>

#include <string>

namespace toolkit {

// text with every control character written as an escape: \n, \t, \r, \e,
// or \xNN (C0, DEL and C1 controls alike). The marks that turn the writing
// direction (U+202E and its kin) are controls too: they would make a name
// read backwards, so they are written \uNNNN. A byte that was not UTF-8 in
// an argument (ArgumentText) is written \xNN. Everything else is kept.
QString Printable(const QString &text);

// A command-line argument in the system's bytes as text: UTF-8 where it is
// UTF-8, and each byte that is not kept apart, so that Printable shows it
// as \xNN where a plain conversion would show a replacement character.
QString ArgumentText(const char *bytes);

// A name given in the system's bytes (a file name), read as UTF-8 where it
// is UTF-8; a byte that is not is shown as \xNN rather than replaced, so
// the name shown is the name used. Control characters are escaped as above.
QString PrintableBytes(const std::string &bytes);

} // namespace toolkit
