/*
 * Turns text and raw bytes into a form a message can show, with control characters and stray bytes
 * escaped. SequenceLength decides which bytes are well-formed UTF-8 for both byte readers.
 * ArgumentText keeps a stray byte as a lone low surrogate, which Printable later turns into \xNN,
 * while PrintableBytes writes that escape at once and sends each whole sequence through Printable.
 */
#include "toolkit/core/Printable.h"

namespace toolkit {

namespace {

QString ByteEscape(unsigned value)
{
  return QStringLiteral("\\x") + QString::number(value, 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

// A byte that was not UTF-8 stands in ArgumentText's result as a lone low
// surrogate, U+DC80 to U+DCFF, which no well-formed text holds.
constexpr char16_t kByteStandInBase = 0xDC00;
constexpr char16_t kFirstByteStandIn = 0xDC80;
constexpr char16_t kLastByteStandIn = 0xDCFF;

bool IsDirectionControl(char32_t code)
{
  return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

bool IsControl(char32_t code)
{
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || IsDirectionControl(code);
}

QString UnicodeEscape(char32_t code)
{
  return QStringLiteral("\\u") + QString::number(unsigned(code), 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

QString Escape(char32_t code)
{
  switch (code) {
  case U'\n':
    return QStringLiteral("\\n");
  case U'\t':
    return QStringLiteral("\\t");
  case U'\r':
    return QStringLiteral("\\r");
  case 0x1B:
    return QStringLiteral("\\e");
  default:
    return IsDirectionControl(code) ? UnicodeEscape(code) : ByteEscape(unsigned(code));
  }
}

// The length of the well-formed UTF-8 sequence at bytes[at], or 0.
std::size_t SequenceLength(const std::string &bytes, std::size_t at)
{
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned lead = byte(at);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80)
    return 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2, least = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3, least = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4, least = 0x10000;
  else
    return 0;
  // A sequence cut off by the end of the text counts as malformed, and this test also keeps the
  // loop below from reading past the end.
  if (at + length > bytes.size())
    return 0;
  // The shift leaves just the payload bits of the lead byte. For E2 82 AC, length is 3 and the
  // mask 0x0F, so code goes 0x2, 0x82, 0x20AC, which is above the least value 0x800 and is
  // accepted.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80)
      return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not UTF-8.
  if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
    return 0;
  return length;
}

} // namespace

QString Printable(const QString &text)
{
  QString shown;
  shown.reserve(text.size());
  for (qsizetype at = 0; at < text.size(); ++at) {
    const char16_t unit = text.at(at).unicode();
    if (QChar::isHighSurrogate(unit) && at + 1 < text.size() && QChar::isLowSurrogate(text.at(at + 1).unicode())) {
      shown += text.mid(at, 2);
      ++at;
    } else if (unit >= kFirstByteStandIn && unit <= kLastByteStandIn) {
      shown += ByteEscape(unit - kByteStandInBase);
    } else if (QChar::isSurrogate(unit)) {
      shown += UnicodeEscape(unit);
    } else if (IsControl(unit)) {
      shown += Escape(unit);
    } else {
      shown += QChar(unit);
    }
  }
  return shown;
}

QString ArgumentText(const char *bytes)
{
  const std::string given(bytes ? bytes : "");
  QString text;
  for (std::size_t at = 0; at < given.size();) {
    const std::size_t length = SequenceLength(given, at);
    if (length == 0) {
      // Bytes below 0x80 always have length 1, so a byte that gets here is 0x80 or more: 0xE9
      // becomes U+DCE9. Advancing by one byte lets a valid character right after it still be read.
      text += QChar(char16_t(kByteStandInBase + static_cast<unsigned char>(given[at])));
      ++at;
      continue;
    }
    text += QString::fromUtf8(given.data() + at, qsizetype(length));
    at += length;
  }
  return text;
}

QString PrintableBytes(const std::string &bytes)
{
  QString shown;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = SequenceLength(bytes, at);
    if (length == 0) {
      shown += ByteEscape(static_cast<unsigned char>(bytes[at]));
      ++at;
      continue;
    }
    shown += Printable(QString::fromUtf8(bytes.data() + at, qsizetype(length)));
    at += length;
  }
  return shown;
}

} // namespace toolkit
