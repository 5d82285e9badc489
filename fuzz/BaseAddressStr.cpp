// The base-address switch's BaseAddressStr write against a plain reading of
// its rule: the ASCII hexadecimal digits of the text, in order, form the
// number; text without a digit changes nothing; more than eight significant
// digits are refused with EConvertError and change nothing; otherwise the
// address is the number reduced to the lines the switches decode, and the
// stored text is that address in capitals.
//
// Input: one byte for the number of switches (its clamp is part of the
// test), then the text as UTF-16.

#include "FuzzSupport.h"

#include "SetupCtrls/TBaseAddress.h"
#include "toolkit/core/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

constexpr int kTopLine = 9;
constexpr int kMaxSignificantDigits = 8;
constexpr int kHexBase = 16;

TBaseAddress *picture = nullptr;

std::optional<int> AsciiHexDigit(char16_t c)
{
  if (c >= u'0' && c <= u'9')
    return c - u'0';
  if (c >= u'a' && c <= u'f')
    return c - u'a' + 10;
  if (c >= u'A' && c <= u'F')
    return c - u'A' + 10;
  return std::nullopt;
}

struct Expected {
  bool anyDigit = false;
  bool tooLong = false;
  quint64 number = 0;
};

Expected Read(const QString &text)
{
  Expected expected;
  int significant = 0;
  for (QChar c : text) {
    const std::optional<int> digit = AsciiHexDigit(c.unicode());
    if (!digit)
      continue;
    expected.anyDigit = true;
    if (significant == 0 && *digit == 0)
      continue;
    if (++significant > kMaxSignificantDigits) {
      expected.tooLong = true;
      continue;
    }
    expected.number = expected.number * kHexBase + quint64(*digit);
  }
  return expected;
}

quint32 MaskFor(int switches)
{
  quint32 mask = 0;
  for (int j = 0; j < switches; ++j)
    mask |= quint32(1) << (kTopLine - j);
  return mask;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
  fuzzsupport::StartApplication();
  picture = new TBaseAddress;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  if (size == 0)
    return 0;
  picture->SetNumSwitches(int(std::int8_t(data[0])));
  const int switches = picture->NumSwitches();
  fuzzsupport::Check(switches >= TBaseAddress::MinSwitches && switches <= TBaseAddress::MaxSwitches,
                     "NumSwitches outside its range");
  const QString text = fuzzsupport::Utf16Of(data + 1, size - 1);

  const quint32 before = picture->AddressValue();
  const Expected expected = Read(text);
  bool refused = false;
  try {
    picture->SetBaseAddressStr(text);
  } catch (const toolkit::EConvertError &) {
    refused = true;
  }

  fuzzsupport::Check(refused == (expected.anyDigit && expected.tooLong), "refused the wrong text", text);
  const quint32 want = (!expected.anyDigit || refused) ? before : quint32(expected.number) & MaskFor(switches);
  fuzzsupport::Check(picture->AddressValue() == want, "wrong address",
                     QStringLiteral("%1, expected %2 for \"%3\"")
                         .arg(picture->AddressValue(), 0, kHexBase)
                         .arg(want, 0, kHexBase)
                         .arg(text));
  fuzzsupport::Check(picture->BaseAddressStr() == QString::number(want, kHexBase).toUpper(),
                     "the stored text is not the address in capitals", picture->BaseAddressStr());
  return 0;
}
