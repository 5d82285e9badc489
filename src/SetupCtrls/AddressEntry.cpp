// Folder SetupCtrls: board, circles, option panels, switch and jumper pictures, popup and support windows, the sheet.

#include "SetupCtrls/AddressEntry.h"

#include "SetupCtrls/HexAddress.h"
#include "toolkit/core/Translation.h"

#include <algorithm>

using toolkit::Translate;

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
  // Each correction names what was read (its significant digits) and the
  // address shown now, both in hexadecimal.
  const QString read = entry.Significant;
  if (!entry.HasDigits())
    //: the typed address held no digit; %1 is the address kept, "300"
    return Translate("AddressEntry", "no hexadecimal digit: kept %1").arg(shown);
  if (entry.TooLong)
    //: %1 is the typed address, %2 the address set instead
    return Translate("AddressEntry", "%1 has more than eight digits: set to %2").arg(read, shown);
  if (entry.Number < 0)
    //: %1 is the typed address, %2 the address set instead
    return Translate("AddressEntry", "%1 reads as a negative number: set to %2").arg(read, shown);
  if (entry.Number < kLowestEntry)
    //: %1 is the typed address, %2 the lowest address, %3 the address set instead
    return Translate("AddressEntry", "%1 is below %2: set to %3").arg(read, Hex(kLowestEntry), shown);
  if (quint32(entry.Number) > mask)
    //: %1 is the typed address, %2 the highest address, %3 the address set instead
    return Translate("AddressEntry", "%1 is above %2: set to %3").arg(read, Hex(mask), shown);
  if ((quint32(entry.Clamped) & mask) != quint32(entry.Clamped)) {
    // The step between addresses: the lowest line the switches decode.
    const quint32 step = mask & (~mask + 1);
    //: %1 is the typed address, %2 the step between addresses, %3 the address set instead
    return Translate("AddressEntry", "%1 is not a multiple of %2: set to %3").arg(read, Hex(step), shown);
  }
  if (pasteCleaned || HoldsOtherThanDigits(entry.Typed))
    //: %1 is the address the pasted text was cleaned to
    return Translate("AddressEntry", "pasted text cleaned to %1").arg(shown);
  if (entry.Digits != shown && entry.Significant == shown)
    //: %1 is the address without its leading zeros
    return Translate("AddressEntry", "leading zeros dropped: %1").arg(shown);
  return {};
}

} // namespace SetupCtrls
