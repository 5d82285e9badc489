#include "SetupCtrls/HexAddress.h"

#include <gtest/gtest.h>

using SetupCtrls::HexDigitsOf;
using SetupCtrls::HexDigitsValue;

namespace {

// What is typed or pasted, the digits kept, and the number they spell.
struct HexRow {
  const char16_t *text;
  const char *digits;
  std::optional<quint32> value;
};

} // namespace

TEST(HexAddress, KeepsOnlyAsciiHexDigitsAndReadsThem)
{
  const HexRow rows[] = {
      {u"2a0", "2A0", 0x2A0},
      {u"$2A0", "2A0", 0x2A0},
      {u"0x300", "0300", 0x300},
      {u"300h", "300", 0x300},
      {u" 3 f c ", "3FC", 0x3FC},
      {u"", "", std::nullopt},
      {u"xyz", "", std::nullopt},
      {u"0", "0", 0},
      {u"00000000000", "00000000000", 0},
      // Leading zeros are free; eight significant digits are 32 bits.
      {u"000000000FFFFFFFF", "000000000FFFFFFFF", 0xFFFFFFFFu},
      {u"123456789", "123456789", std::nullopt},
      // Letters past F, and characters of other scripts, whatever their
      // capital or digit value: U+FB00 (the "ff" ligature, whose capital is
      // "FF"), fullwidth A and 0, Arabic-Indic one, and Latin-1 letters
      // whose code is a negative char.
      {u"\uFB00", "", std::nullopt},
      {u"2\uFB000", "20", 0x20},
      {u"\uFF21\uFF10\u0661", "", std::nullopt},
      {u"\u00E0\u00C1\u00AA\u00FF1", "1", 1},
      {u"gG", "", std::nullopt},
  };
  for (const HexRow &row : rows) {
    const QString text = QString::fromUtf16(row.text);
    SCOPED_TRACE(text.toStdString());
    const QString digits = HexDigitsOf(text);
    EXPECT_EQ(digits, QString::fromLatin1(row.digits));
    EXPECT_EQ(HexDigitsValue(digits), row.value);
  }
}

// The reading takes digits only: text with anything else spells nothing.
TEST(HexAddress, ValueOfTextThatIsNotAllDigitsIsNothing)
{
  for (const char16_t *text : {u"2G0", u"$200", u"2 0", u"\uFF12"})
    EXPECT_EQ(HexDigitsValue(QString::fromUtf16(text)), std::nullopt) << QString::fromUtf16(text).toStdString();
  EXPECT_EQ(HexDigitsValue(QStringLiteral("aBcD")), 0xABCDu);
}
