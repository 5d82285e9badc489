#pragma once
// Hexadecimal text as the technician types or pastes it for an I/O address.

#include <QString>

#include <optional>

namespace SetupCtrls {

// The hexadecimal digits of text, in order and in capitals; every other
// character is dropped. Only ASCII 0-9, a-f and A-F are digits: not the
// digits and letters of other scripts, nor a character whose capital is
// spelt with Latin letters (the ligature U+FB00 is no "FF").
QString HexDigitsOf(const QString &text);

// The number that ASCII hexadecimal digits (either case) spell. Leading zeros
// are free; nothing when there is no digit, when a character is no ASCII
// hexadecimal digit, or when the number needs more than 32 bits.
std::optional<quint32> HexDigitsValue(const QString &digits);

} // namespace SetupCtrls
