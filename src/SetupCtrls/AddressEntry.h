#pragma once
// How the base-address box reads its text when the address is committed, and
// the one sentence that tells the technician what was changed and why.

#include <QString>

#include <cstdint>

namespace SetupCtrls {

// The box clamps what it reads into this range before the switch picture
// masks it to the lines its switches decode.
inline constexpr std::int32_t kLowestEntry = 0x100;
inline constexpr std::int32_t kHighestEntry = 0x3FF;

struct TAddressEntry {
  QString Typed;       // the box's text
  QString Digits;      // its hexadecimal digits, in capitals
  QString Significant; // those digits without their leading zeros; "0" for zeros only
  // More than eight significant digits: only the first eight are read.
  bool TooLong = false;
  // What the digits read as: a 32-bit two's-complement number, so that eight
  // digits with the top bit set are negative.
  std::int32_t Number = 0;
  std::int32_t Clamped = 0; // Number clamped into kLowestEntry..kHighestEntry

  bool HasDigits() const { return !Digits.isEmpty(); }
};

TAddressEntry ReadAddressEntry(const QString &typed);

// How entry was read, in one short sentence, given the text the box then
// shows and the address bits the switch picture decodes ("123 is not a
// multiple of 4: set to 120"). Empty when the box shows what was typed,
// letter case aside, and no paste into it lost characters on the way
// (pasteCleaned).
QString EntryCorrection(const TAddressEntry &entry, const QString &shown, quint32 mask, bool pasteCleaned = false);

} // namespace SetupCtrls
