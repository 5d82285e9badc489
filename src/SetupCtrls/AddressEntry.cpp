// Folder SetupCtrls: board, circles, option panels, switch and jumper pictures, popup and support windows, the sheet.

#include "SetupCtrls/AddressEntry.h"

#include "SetupCtrls/HexAddress.h"

#include <algorithm>

namespace SetupCtrls {

namespace {

// Eight hexadecimal digits fill the 32 bits the number is read into.
constexpr int kDigitsRead = 8;

QString Hex(quint32 value)
{
  return QString::number(value, 16).toUpper();
}

// Whether text holds a character that is no ASCII hexadecimal digit: one the
// keyboard filter would have refused, so it came in by pasting.
bool HoldsOtherThanDigits(const QString &text)
{
  return HexDigitsOf(text).size() != text.size();
}

} // namespace

TAddressEntry ReadAddressEntry(const QString &typed)
{
  TAddressEntry entry;
  entry.Typed = typed;
  entry.Digits = HexDigitsOf(typed);
  if (entry.Digits.isEmpty())
    return entry;
  qsizetype zeros = 0;
  while (zeros < entry.Digits.size() && entry.Digits.at(zeros) == QLatin1Char('0'))
    ++zeros;
  entry.Significant = zeros == entry.Digits.size() ? QStringLiteral("0") : entry.Digits.mid(zeros);
  entry.TooLong = entry.Digits.size() - zeros > kDigitsRead;
  // Leading zeros are kept apart from the eight digits that are read.
  entry.Number = std::int32_t(HexDigitsValue(entry.Digits.mid(zeros, kDigitsRead)).value_or(0));
  entry.Clamped = std::clamp(entry.Number, kLowestEntry, kHighestEntry);
  return entry;
}

QString EntryCorrection(const TAddressEntry &entry, const QString &shown, quint32 mask, bool pasteCleaned)
{
  if (entry.Typed == shown && !pasteCleaned)
    return {};
  const QString read = entry.Significant;
  const QString setTo = QStringLiteral(": set to ") + shown;
  if (!entry.HasDigits())
    return QStringLiteral("no hexadecimal digit: kept ") + shown;
  if (entry.TooLong)
    return read + QStringLiteral(" has more than eight digits") + setTo;
  if (entry.Number < 0)
    return read + QStringLiteral(" reads as a negative number") + setTo;
  if (entry.Number < kLowestEntry)
    return read + QStringLiteral(" is below ") + Hex(kLowestEntry) + setTo;
  if (quint32(entry.Number) > mask)
    return read + QStringLiteral(" is above ") + Hex(mask) + setTo;
  if ((quint32(entry.Clamped) & mask) != quint32(entry.Clamped)) {
    // The step between addresses: the lowest line the switches decode.
    const quint32 step = mask & (~mask + 1);
    return read + QStringLiteral(" is not a multiple of ") + Hex(step) + setTo;
  }
  if (pasteCleaned || HoldsOtherThanDigits(entry.Typed))
    return QStringLiteral("pasted text cleaned to ") + shown;
  if (entry.Digits != shown && entry.Significant == shown)
    return QStringLiteral("leading zeros dropped: ") + shown;
  return {};
}

} // namespace SetupCtrls
