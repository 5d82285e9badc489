#include "SetupCtrls/HexAddress.h"

namespace SetupCtrls {

namespace {

// The value of an ASCII hexadecimal digit, or -1. Works on the UTF-16 code
// unit itself: no locale, no case mapping, no char that may be negative.
int DigitValue(char16_t c)
{
  if (c >= u'0' && c <= u'9')
    return c - u'0';
  if (c >= u'A' && c <= u'F')
    return c - u'A' + 10;
  if (c >= u'a' && c <= u'f')
    return c - u'a' + 10;
  return -1;
}

constexpr int kDigitsIn32Bits = 8;
constexpr char kDigitNames[] = "0123456789ABCDEF";

} // namespace

QString HexDigitsOf(const QString &text)
{
  QString digits;
  for (const QChar c : text) {
    const int value = DigitValue(c.unicode());
    if (value >= 0)
      digits.append(QLatin1Char(kDigitNames[value]));
  }
  return digits;
}

std::optional<quint32> HexDigitsValue(const QString &digits)
{
  if (digits.isEmpty())
    return std::nullopt;
  quint32 value = 0;
  int significant = 0;
  for (const QChar c : digits) {
    const int digit = DigitValue(c.unicode());
    if (digit < 0)
      return std::nullopt;
    if (significant > 0 || digit != 0)
      ++significant;
    if (significant > kDigitsIn32Bits)
      return std::nullopt;
    value = (value << 4) | quint32(digit);
  }
  return value;
}

} // namespace SetupCtrls
