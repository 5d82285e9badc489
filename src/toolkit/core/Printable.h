#pragma once
// Text from outside the program (arguments, file names) as a message may
// show it: control characters would colour or clear the user's terminal, or
// split one message into two lines, so they are shown escaped.

#include <QString>

#include <string>

namespace toolkit {

// text with every control character written as an escape: \n, \t, \r, \e,
// or \xNN (C0, DEL and C1 controls alike). Everything else is kept.
QString Printable(const QString &text);

// A name given in the system's bytes (a file name), read as UTF-8 where it
// is UTF-8; a byte that is not is shown as \xNN rather than replaced, so
// the name shown is the name used. Control characters are escaped as above.
QString PrintableBytes(const std::string &bytes);

} // namespace toolkit
