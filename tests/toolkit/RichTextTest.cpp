/*
 * Checks the rich text reader by feeding it markup and looking at the QTextDocument it fills, then
 * checks TRichEdit, the box that shows such text. Markup goes through ReadRichText, after which
 * Paragraphs and Read give the text and FormatOf and LookOf give weight, slant, size and colour at
 * a place. Three kinds of input are used: a help text as the program composes it, short snippets
 * for single control words, and damaged markup that must still yield its text. The tests on the
 * box reach through Handle to the QTextEdit behind it. Documents and boxes are local to each test,
 * so the tests share no state beyond the application itself.
 */
#include "TestSupport.h"
#include "toolkit/stdctrls/RichEdit.h"
#include "toolkit/stdctrls/RichText.h"
#include "toolkit/streaming/ClassRegistry.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <optional>

using namespace toolkit;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The program's help text, composed piece by piece the way the support
// component does it.
QString HelpText(const QString &company, const QString &card, const QString &series, bool multiPort)
{
  // The colour table has no empty first entry, so \cf0 is the dark grey 64,64,64 and not the
  // automatic colour. Sizes are in half points: \fs32 gives 16 points for the title and \fs24
  // gives 12 for the rest. The \b and \cf words stand inside inner groups, so the look set before
  // them must come back at each closing brace.
  QString text =
      QStringLiteral(
          "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
          "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
          "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0") +
      kCrLf + QStringLiteral("{\\b ") + company + u' ' + card + series +
      QStringLiteral(" Settings Program}\\par\\par\\fs24") + kCrLf +
      QStringLiteral(
          "This program will help you configure the option jumpers and settings associated with this product. "
          "You should have the product in-hand when first using this program.\\par\\par") +
      kCrLf +
      QStringLiteral(
          "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par") +
      kCrLf +
      QStringLiteral("{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and "
                     "optional features of the product family.\\par\\par") +
      kCrLf +
      QStringLiteral("{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
                     "controlling the hardware device. Run this settings program again once the card is installed. ") +
      QStringLiteral(
          "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform "
          "the {\\cf3 calibration circles}.\\par\\par") +
      kCrLf +
      QStringLiteral("Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
                     "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain "
                     "on-screen. ") +
      QStringLiteral("You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par") +
      kCrLf;
  // The note sets its size and weight inside its own group, so the sentence after "Note:" falls
  // back to 12 points without any word that says so.
  if (multiPort)
    text += QStringLiteral("{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
                           "configuration options for each port are handled identically; ") +
            QStringLiteral("this program only shows the setup once, but you need to perform this setup for each group "
                           "of options on your device.\\par\\par") +
            kCrLf;
  // This brace closes the \rtf1 group opened in the first piece; the other pieces are balanced in
  // themselves.
  return text + u'}';
}

// The series brings its own leading blank because HelpText puts none between card and series:
// "QRL-8" and " Series" give "QRL-8 Series", and an empty series leaves no double blank.
QString MainWindowHelpText()
{
  return HelpText(QStringLiteral("Korvex"), QStringLiteral("QRL-8"), QStringLiteral(" Series"), false);
}

// Paragraphs as the document holds them (no conversion of special spaces).
QStringList Paragraphs(const QTextDocument &document)
{
  // An empty paragraph is a block of its own and gives an empty string, so the list also shows how
  // many blank lines there are. QTextDocument::toPlainText would turn a non-breaking space into a
  // plain one and a line separator into a line feed, which would hide the differences some cases
  // test for.
  QStringList paragraphs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    paragraphs << block.text();
  return paragraphs;
}

// Joins the paragraphs with a line feed. A \line inside a paragraph stays U+2028, so the result
// tells a new line from a new paragraph.
QString Read(const QString &rtf)
{
  QTextDocument document;
  ReadRichText(rtf, document);
  return Paragraphs(document).join(u'\n');
}

// How a stretch of text looks; colour 0 when the text has the automatic colour.
struct Look {
  bool bold;
  bool italic;
  // Exact comparison of this floating point size works because the markup counts in half points,
  // which a double holds exactly.
  double points;
  // Colours read from a document carry alpha 0xFF, so 0 cannot be mistaken for black, which is
  // 0xFF000000.
  QRgb colour;
  bool operator==(const Look &) const = default;
};

// GoogleTest finds this by the argument's type and uses it in failure messages, where the colour
// is easiest to compare in hexadecimal.
void PrintTo(const Look &look, std::ostream *out)
{
  *out << (look.bold ? "bold " : "") << (look.italic ? "italic " : "") << look.points << "pt #" << std::hex
       << look.colour;
}

// Gives the format of the character at position, counted from 0 over the whole document. For
// position 0 the cursor goes to 1 and reports the character it has just passed. The position must
// belong to a character, so that the cursor can stand behind it.
QTextCharFormat FormatOf(const QTextDocument &document, int position)
{
  // QTextCursor takes a non-const document even for reading; nothing is changed through it here.
  QTextCursor cursor(const_cast<QTextDocument *>(&document));
  cursor.setPosition(position + 1); // the format of the character before the cursor
  return cursor.charFormat();
}

// Asks whether a foreground is set before reading it, because an unset brush reports opaque black
// and the automatic colour would then look like a chosen one.
Look LookOf(const QTextCharFormat &format)
{
  const QRgb colour = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color().rgb() : 0;
  return {format.fontWeight() >= QFont::Bold, format.fontItalic(), format.fontPointSize(), colour};
}

// The look of the first occurrence of needle from position on; empty when it
// is missing or its characters do not all look the same.
std::optional<Look> LookOf(const QTextDocument &document, const QString &needle, int position = 0)
{
  // The search works within one paragraph, so a needle must not span a paragraph break. It heeds
  // case because the default search would take "Note" and "note" for the same text.
  const QTextCursor found = document.find(needle, position, QTextDocument::FindCaseSensitively);
  // An empty optional equals no Look, so a comparison with an expected look fails for missing text
  // just as it does for a wrong look.
  if (found.isNull())
    return std::nullopt;
  const Look first = LookOf(FormatOf(document, found.selectionStart()));
  // Compares character by character because a needle may cross a group's border. "Yellow circles
  // provide" would start bold yellow and go on in the body look, and so give nothing.
  for (int at = found.selectionStart(); at < found.selectionEnd(); ++at) {
    if (!(LookOf(FormatOf(document, at)) == first))
      return std::nullopt;
  }
  return first;
}

// The colours of the help text's table in its order, as opaque QRgb values: 64 is 0x40 and 255 is
// 0xFF, so entry 1 with 255,255,64 becomes 0xFFFFFF40.
constexpr QRgb kBody = 0xFF404040;
constexpr QRgb kYellow = 0xFFFFFF40;
constexpr QRgb kBlue = 0xFF4040FF;
constexpr QRgb kRed = 0xFFFF4040;

} // namespace

// The help text reads as its paragraphs, with nothing of the markup and none
// of the source's line breaks left in the text.
TEST(RichTextHelp, ReadsAsItsParagraphs)
{
  QTextDocument document;
  ReadRichText(MainWindowHelpText(), document);
  // Two \par in a row end a paragraph and then an empty one, hence the single empty string between
  // texts. The list ends with two: the empty paragraph, and the one that the last \par opened and
  // nothing filled.
  const QStringList expected = {
      "Korvex QRL-8 Series Settings Program",
      "",
      "This program will help you configure the option jumpers and settings associated with this product. You should "
      "have the product in-hand when first using this program.",
      "",
      "Yellow circles provide information on configuring jumpers and switches.",
      "",
      "Blue circles are informational only. They provide information on standard and optional features of the "
      "product family.",
      "",
      "Red circles handle calibration and types of configuration that require actually controlling the hardware "
      "device. Run this settings program again once the card is installed. Repeat the setup circles (using the same "
      "settings) to configure this program, then perform the calibration circles.",
      "",
      "Mouse over the highlight circles to see configuration or information popups for setup, features, and "
      "calibration. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these "
      "popups onscreen at the same time as you desire.",
      "",
      "",
  };
  EXPECT_EQ(Paragraphs(document), expected);
}

// Every body run is Verdana (the family the font table names; Qt substitutes
// when it is not installed).
TEST(RichTextHelp, EveryRunIsInTheFontTablesFamily)
{
  QTextDocument document;
  ReadRichText(MainWindowHelpText(), document);
  // Counts the characters the loop has looked at. Empty blocks have no fragments, so a document
  // without text would pass the checks inside the loop without running one of them; the bound at
  // the end rules that out.
  int characters = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      EXPECT_EQ(it.fragment().charFormat().fontFamilies().toStringList(), QStringList{"Verdana"})
          << it.fragment().text().toStdString();
      // The hint comes from \fswiss in the font table and lets Qt choose a similar face where
      // Verdana is missing.
      EXPECT_EQ(it.fragment().charFormat().fontStyleHint(), QFont::SansSerif);
      characters += it.fragment().length();
    }
  }
  EXPECT_GT(characters, 500);
}

// One stretch of the help text and its expected look. A word can occur more than once: "features"
// stands first in the blue paragraph in the body look and later in blue, so the second case names
// "popups for setup" as the text to start after.
struct RunCase {
  const char *name;
  const char *text;
  Look look;
  const char *after = ""; // the text is looked for after this one
};

void PrintTo(const RunCase &c, std::ostream *out)
{
  *out << c.name;
}

class RichTextHelpRuns : public testing::TestWithParam<RunCase> {};

TEST_P(RichTextHelpRuns, LookAsTheMarkupSays)
{
  QTextDocument document;
  ReadRichText(MainWindowHelpText(), document);
  int from = 0;
  if (*GetParam().after) {
    const QTextCursor after = document.find(QString::fromUtf8(GetParam().after));
    // Must stop the test here, since a null cursor has no end from which the next search could
    // start.
    ASSERT_FALSE(after.isNull());
    // Starting at the end of the found text lets the needle follow directly, as the comma does
    // after "popups for setup".
    from = after.selectionEnd();
  }
  EXPECT_EQ(LookOf(document, QString::fromUtf8(GetParam().text), from), GetParam().look);
}

// The cases come in pairs around group borders: the coloured words themselves, and the text just
// behind them that must be back to 12 points in the body colour. In "{\cf1 setup circles}" the
// group changes the colour alone, so the words stay light, while "{\cf1\fs24\b Yellow circles}"
// adds the weight. GoogleTest accepts letters, digits and underscores in a case's name, so the
// descriptions pass through CaseName first.
INSTANTIATE_TEST_SUITE_P(
    RichText, RichTextHelpRuns,
    testing::Values(
        RunCase{"title bold at 16 points", "Korvex QRL-8 Series Settings Program", {true, false, 16, kBody}},
        RunCase{"intro in the body look", "This program will help", {false, false, 12, kBody}},
        RunCase{"yellow circles bold yellow", "Yellow circles", {true, false, 12, kYellow}},
        RunCase{"after the yellow group the body look returns", " provide information", {false, false, 12, kBody}},
        RunCase{"blue circles bold blue", "Blue circles", {true, false, 12, kBlue}},
        RunCase{"red circles bold red", "Red circles", {true, false, 12, kRed}},
        RunCase{"setup circles yellow not bold", "setup circles", {false, false, 12, kYellow}},
        RunCase{"calibration circles red not bold", "calibration circles", {false, false, 12, kRed}},
        RunCase{"features blue", "features", {false, false, 12, kBlue}, "popups for setup"},
        RunCase{"features in the blue paragraph in the body look", "features", {false, false, 12, kBody}},
        RunCase{"comma after setup in the body look", ", ", {false, false, 12, kBody}, "popups for setup"},
        RunCase{"closing sentence in the body look", "at the same time as you desire.", {false, false, 12, kBody}}),
    [](const testing::TestParamInfo<RunCase> &info) { return testsupport::CaseName(info.param.name); });

// With the note on per-port groups the dash word gives an em dash, its
// delimiting blank is eaten and the second blank stays.
TEST(RichTextHelp, NoteParagraphHasItsEmDashAndBoldHeading)
{
  QTextDocument document;
  // With an empty series the blank before "Settings" comes from the literal that follows it, so
  // the title has one blank there and not two.
  ReadRichText(HelpText("Korvex", "QRL-8", "", true), document);
  const QStringList paragraphs = Paragraphs(document);
  EXPECT_EQ(paragraphs.first(), "Korvex QRL-8 Settings Program");
  EXPECT_TRUE(paragraphs.contains("Note: Make sure to set the jumpers for each option group \u2014 the configuration "
                                  "options for each port are handled identically; this program only shows the setup "
                                  "once, but you need to perform this setup for each group of options on your device."))
      << paragraphs.join('|').toStdString();
  EXPECT_EQ(LookOf(document, "Note:"), (Look{true, false, 16, kBody}));
  // The blank after the note's closing brace is text, not a delimiter, and already belongs to the
  // outer group. It must therefore be present and have the 12 point look.
  EXPECT_EQ(LookOf(document, " Make sure"), (Look{false, false, 12, kBody}));
}

struct TextCase {
  const char *name;
  const char *body; // read inside {\rtf1 ...}
  // UTF-16 with escapes keeps look-alike characters apart in the source, such as U+00A0 beside a
  // blank or U+2011 beside a hyphen.
  const char16_t *text;
};

void PrintTo(const TextCase &c, std::ostream *out)
{
  *out << c.name;
}

class RichTextCharacters : public testing::TestWithParam<TextCase> {};

TEST_P(RichTextCharacters, GiveTheirText)
{
  // The blank after \rtf1 ends that word and is eaten, so a body begins with its own first
  // character.
  const QString rtf = QStringLiteral("{\\rtf1 ") + QString::fromUtf8(GetParam().body) + u'}';
  EXPECT_EQ(Read(rtf), QString::fromUtf16(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    RichText, RichTextCharacters,
    testing::Values(TextCase{"em dash word", "a\\emdash b", u"a\u2014b"},
                    TextCase{"hex escape in code page 1252", "caf\\'e9", u"caf\u00e9"},
                    TextCase{"hex escape upper case digits", "caf\\'E9", u"caf\u00e9"},
                    TextCase{"hex escape from the 1252 only range", "\\'93q\\'94 \\'80", u"\u201cq\u201d \u20ac"},
                    TextCase{"unicode with one fallback character", "\\uc1 a\\u8212?b", u"a\u2014b"},
                    TextCase{"unicode skips one by default", "a\\u8212?b", u"a\u2014b"},
                    TextCase{"unicode with two fallback characters", "\\uc2\\u8212??b", u"\u2014b"},
                    TextCase{"unicode without fallback", "\\uc0\\u8212?", u"\u2014?"},
                    TextCase{"fallback hex escape counts as one", "\\u233\\'e9x", u"\u00e9x"},
                    TextCase{"fallback stops at a group's end", "{\\uc3\\u8212}x", u"\u2014x"},
                    TextCase{"fallback count belongs to its group", "{\\uc2 a}\\u8212?b", u"a\u2014b"},
                    TextCase{"negative unicode is the upper half", "\\u-3913?", u"\uf0b7"},
                    TextCase{"escaped braces and backslash", "\\{x\\}\\\\", u"{x}\\"},
                    TextCase{"unknown word and its blank skipped", "a\\foo12 b", u"ab"},
                    TextCase{"negative parameter is part of the word", "a\\foo-12 b", u"ab"},
                    TextCase{"only one delimiting blank is eaten", "a\\foo  b", u"a b"},
                    TextCase{"a non letter ends the word and stays", "a\\pard;b", u"a;b"},
                    TextCase{"source line breaks are no text", "a\r\nb\nc\rd", u"abcd"},
                    TextCase{"source line breaks are no fallback either", "a\\u8212\r\n?b", u"a\u2014b"},
                    TextCase{"backslash before a line break is a paragraph", "a\\\nb", u"a\nb"},
                    TextCase{"optional destination skipped", "a{\\*\\foo hidden {nested} x}b", u"ab"},
                    TextCase{"document information skipped", "{\\info{\\title T}{\\author A}}x", u"x"},
                    TextCase{"style sheet skipped", "{\\stylesheet{\\s0 Normal;}}x", u"x"},
                    TextCase{"binary data skipped", "a\\bin4 {}\\zb", u"ab"},
                    TextCase{"tab and line", "a\\tab b\\line c", u"a\tb\u2028c"},
                    TextCase{"non breaking space and hyphen", "a\\~b\\_c\\-d", u"a\u00a0b\u2011cd"},
                    TextCase{"quotes and bullet", "\\lquote\\rquote\\ldblquote\\rdblquote\\bullet",
                             u"\u2018\u2019\u201c\u201d\u2022"},
                    TextCase{"pard and plain keep the paragraph", "a\\pard\\plain b", u"ab"},
                    TextCase{"par splits paragraphs", "a\\par b\\par\\par c", u"a\nb\n\nc"}),
    [](const testing::TestParamInfo<TextCase> &info) { return testsupport::CaseName(info.param.name); });

// Bytes above 127 in the source are code page 1252 characters.
TEST(RichTextBytes, ReadAsCodePage1252)
{
  QTextDocument document;
  // This goes through the overload for bytes. 0xE9 is the same character in Latin-1, but 0x80 and
  // 0x97 are control codes there and the euro sign and em dash in code page 1252, so those two
  // tell the code pages apart.
  ReadRichText(QByteArray("{\\rtf1 caf\xe9 \x80\x97}"), document);
  EXPECT_EQ(document.toPlainText(), QString::fromUtf16(u"caf\u00e9 \u20ac\u2014"));
}

TEST(RichTextFormatting, GroupsSaveAndRestoreTheLook)
{
  QTextDocument document;
  // Three levels of groups. The innermost one switches off weight and slant alone, so "plain"
  // keeps the 20 points and the colour of the group around it, and "still" is bold and italic
  // again. The colour table starts with an empty entry, which makes 1,2,3 entry 1, or 0xFF010203.
  ReadRichText(QString("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\froman Times;}}{\\colortbl;\\red1\\green2\\blue3;}"
                       "\\fs20 outer {\\b\\i\\fs40\\cf1\\f1 inner {\\b0\\i0 plain} still} again}"),
               document);
  EXPECT_EQ(LookOf(document, "outer"), (Look{false, false, 10, 0}));
  EXPECT_EQ(LookOf(document, "inner"), (Look{true, true, 20, 0xFF010203}));
  EXPECT_EQ(LookOf(document, "plain"), (Look{false, false, 20, 0xFF010203}));
  EXPECT_EQ(LookOf(document, "still"), (Look{true, true, 20, 0xFF010203}));
  EXPECT_EQ(LookOf(document, "again"), (Look{false, false, 10, 0}));
  EXPECT_EQ(FormatOf(document, document.find("inner").selectionStart()).fontFamilies().toStringList(),
            QStringList{"Times"});
  // The outer group never selects a font and there is no \deff, so font 0 is the expected one,
  // before and after the inner group's \f1.
  EXPECT_EQ(FormatOf(document, document.find("again").selectionStart()).fontFamilies().toStringList(),
            QStringList{"Arial"});
}

// \plain goes back to the default look and the \deff font.
TEST(RichTextFormatting, PlainResetsToTheDefaultLookAndFont)
{
  QTextDocument document;
  // \deff1 comes before the font table it points into, so the number has to be kept until the
  // fonts are known. \f0 then moves away from that default; without it, a \plain that left the
  // font alone would pass as well.
  ReadRichText(QString("{\\rtf1\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Courier;}}{\\colortbl;\\red9\\green9\\blue9;}"
                       "\\f0\\b\\i\\ul\\fs50\\cf1 loud\\plain quiet}"),
               document);
  EXPECT_EQ(LookOf(document, "loud"), (Look{true, true, 25, 0xFF090909}));
  const QTextCharFormat quiet = FormatOf(document, document.find("quiet").selectionStart());
  EXPECT_EQ(LookOf(quiet), (Look{false, false, 12, 0}));
  EXPECT_FALSE(quiet.fontUnderline());
  EXPECT_EQ(quiet.fontFamilies().toStringList(), QStringList{"Courier"});
}

// An empty first colour table entry is the automatic colour: no colour is
// set and the box's text colour applies. Indexes past the table change
// nothing, nor do sizes out of range.
TEST(RichTextFormatting, AutomaticColourAndOutOfRangeValuesKeepTheLook)
{
  QTextDocument document;
  // The table holds two entries, the automatic one and red, so \cf2 is the first index past it.
  // The three \fs words are too large, zero and negative; the text after them must still be red at
  // 12 points.
  ReadRichText(QString("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf0 auto \\cf1 red \\cf2 still red "
                       "\\cf-1\\fs99999999999999\\fs0\\fs-4 and 12 pt}"),
               document);
  EXPECT_EQ(LookOf(document, "auto "), (Look{false, false, 12, 0}));
  // One needle across all the ignored words: LookOf gives nothing if a single character differs,
  // so this proves that none of them had an effect.
  EXPECT_EQ(LookOf(document, "red still red and 12 pt"), (Look{false, false, 12, 0xFFFF0000}));
}

// Groups nested past the bound share the deepest kept group's look, and the
// look comes back once they are closed: nothing leaks out of them, neither
// into the deepest kept group nor further out.
TEST(RichTextFormatting, DeepNestingKeepsTextAndRestoresTheLookAfterwards)
{
  // Derived from the reader's own bound so that the test still goes past it if the bound is
  // changed.
  const int depth = static_cast<int>(kRichTextMaxGroupDepth) + 50;
  // The weight and size are set in the innermost group, far past the bound, which is where a look
  // could leak into the group that stands in for it.
  QString rtf = QStringLiteral("{\\rtf1 before") + QString(depth, u'{') + QStringLiteral("\\b\\fs40 deep");
  // Closes the extra groups one at a time and writes an x after each, so that every level on the
  // way out leaves a character whose look can be read. The \rtf1 group is closed last, after the
  // loop.
  for (int level = 0; level < depth; ++level)
    rtf += QStringLiteral("}x");
  rtf += u'}';
  QTextDocument document;
  ReadRichText(rtf, document);
  // No text is lost past the bound: there is one x for each of the depth closing braces.
  EXPECT_EQ(document.toPlainText(), "beforedeep" + QString(depth, u'x'));
  EXPECT_EQ(LookOf(document, "deep"), (Look{true, false, 20, 0}));
  // Each x stands in the group just closed's parent; the last ones are in
  // groups within the bound.
  const int keptLevels = static_cast<int>(kRichTextMaxGroupDepth) - 1;
  // Counting the \rtf1 group as level 1, the last x stands in level 1, the one before it in level
  // 2, and so on. The last kRichTextMaxGroupDepth - 1 characters are thus those of the levels
  // below the bound, and this is the position of the first of them.
  const int firstKept = document.toPlainText().size() - keptLevels;
  EXPECT_EQ(LookOf(document, QString(keptLevels, u'x'), firstKept), (Look{false, false, 12, 0}));
}

struct BrokenCase {
  const char *name;
  // A QString and not a C string, because some cases are built with repeated characters and one
  // holds a null character, which would end a C string early.
  QString rtf;
  QString text; // what must survive
};

void PrintTo(const BrokenCase &c, std::ostream *out)
{
  *out << c.name;
}

class RichTextBroken : public testing::TestWithParam<BrokenCase> {};

// Reads the same fault twice, first as a string and then as bytes. Both go into one document, so
// the second check also shows that a read replaces the earlier content instead of adding to it.
TEST_P(RichTextBroken, KeepsTheTextBeforeTheFault)
{
  QTextDocument document;
  ReadRichText(GetParam().rtf, document);
  EXPECT_EQ(document.toPlainText(), GetParam().text);
  ReadRichText(GetParam().rtf.toLatin1(), document); // the byte reader takes the same path
  EXPECT_EQ(document.toPlainText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    RichText, RichTextBroken,
    testing::Values(
        BrokenCase{"empty", "", ""}, BrokenCase{"extra closing braces", "{\\rtf1 a}}}b}", "ab"},
        BrokenCase{"closing braces first", "}}}{\\rtf1 abc}", "abc"},
        BrokenCase{"missing closing braces", "{\\rtf1 {\\b bold {\\i more", "bold more"},
        BrokenCase{"backslash at the end", "{\\rtf1 abc\\", "abc"},
        BrokenCase{"word cut at the end", "{\\rtf1 abc\\pa", "abc"},
        BrokenCase{"word without its number at the end", "{\\rtf1 abc\\fs", "abc"},
        BrokenCase{"word with a minus at the end", "{\\rtf1 abc\\fs-", "abc-"},
        BrokenCase{"hex escape cut after the quote", "{\\rtf1 abc\\'", "abc"},
        BrokenCase{"hex escape cut after one digit", "{\\rtf1 abc\\'e", "abce"},
        BrokenCase{"hex escape with non hex digits", "{\\rtf1 a\\'zzb}", "azzb"},
        BrokenCase{"hex escape with one non hex digit", "{\\rtf1 a\\'4gb}", "a4gb"},
        BrokenCase{"unicode cut before its fallback", "{\\rtf1 abc\\u8212", "abc\u2014"},
        BrokenCase{"unicode number too big", "{\\rtf1 a\\u99999999999999999999?b}", "a?b"},
        BrokenCase{"unicode beyond the code space", "{\\rtf1 a\\u2000000000?b}", "ab"},
        BrokenCase{"unicode most negative", "{\\rtf1 a\\u-2147483647?b}", "ab"},
        BrokenCase{"fallback count too big", "{\\rtf1\\uc99999999999 a\\u8212?b}", "a\u2014b"},
        BrokenCase{"size beyond every integer", "{\\rtf1 a\\fs99999999999999 b}", "ab"},
        BrokenCase{"size just past the integer range", "{\\rtf1 a\\fs-2147483648 b}", "ab"},
        BrokenCase{"binary length beyond the text", "{\\rtf1 a\\bin99999999 bcd}", "a"},
        BrokenCase{"binary length beyond every integer", "{\\rtf1 a\\bin99999999999999999 b}", "ab"},
        BrokenCase{"colour index out of range", "{\\rtf1{\\colortbl;}a\\cf7 b\\cf99999999999 c}", "abc"},
        BrokenCase{"colour table without its last semicolon", "{\\rtf1{\\colortbl\\red1}a\\cf0 b}", "ab"},
        BrokenCase{"font table left open", "{\\rtf1{\\fonttbl{\\f0 Arial", ""},
        BrokenCase{"skipped destination left open", "{\\rtf1 a{\\*\\x b", "a"},
        BrokenCase{"control word of ten thousand letters", "{\\rtf1 a\\" + QString(10000, u'q') + " b}", "ab"},
        BrokenCase{"control characters in the text", QString("{\\rtf1 a") + QChar(0) + QChar(7) + "b}", "ab"},
        BrokenCase{"a hundred thousand open groups", "{\\rtf1 a" + QString(100000, u'{') + "b", "ab"}),
    [](const testing::TestParamInfo<BrokenCase> &info) { return testsupport::CaseName(info.param.name); });

// The box the help window shows its text in.
TEST(RichTextEdit, ShowsTheHelpTextReadOnlyWithAVerticalScrollBar)
{
  TRichEdit edit;
  // The widget behind the control. It shows whether a setting has really arrived there, which the
  // control's own getters could not prove.
  auto *box = qobject_cast<QTextEdit *>(edit.Handle());
  ASSERT_NE(box, nullptr);
  // These are the values of a new box, read before anything is set.
  EXPECT_TRUE(edit.ReadOnly());
  EXPECT_TRUE(box->isReadOnly());
  EXPECT_EQ(edit.ScrollBars(), TRichEdit::ssVertical);
  EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

  edit.LoadRichText(MainWindowHelpText());
  EXPECT_TRUE(edit.PlainText().startsWith("Korvex QRL-8 Series Settings Program\n\nThis program will help"));
  // A backslash occurs in the help text only as the start of a control word, so a single one left
  // would mean markup shown as text.
  EXPECT_FALSE(edit.PlainText().contains(u'\\'));
  EXPECT_EQ(LookOf(*box->document(), "Yellow circles"), (Look{true, false, 12, kYellow}));

  // Loading again replaces the text, and works although the box is read-only to the user.
  edit.LoadRichText("{\\rtf1 replaced}");
  EXPECT_EQ(edit.PlainText(), "replaced");

  edit.SetScrollBars(TRichEdit::ssNone);
  EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  edit.SetReadOnly(false);
  EXPECT_FALSE(box->isReadOnly());
}

// The background colour is what the box paints behind its text.
TEST(RichTextEdit, PaintsItsColourBehindTheText)
{
  // A grey with three equal channels, so the comparison below does not depend on the order in
  // which a TColor holds red, green and blue.
  constexpr TColor kHelpGrey = 0xDDDDDD;
  TRichEdit edit;
  edit.Surface()->resize(200, 100);
  edit.SetColor(kHelpGrey);
  EXPECT_EQ(edit.Color(), kHelpGrey);
  edit.LoadRichText("{\\rtf1 x}");
  edit.Surface()->show();
  // Lets the events of showing the box be handled before its picture is taken.
  QApplication::processEvents();
  const QImage image = edit.Surface()->grab().toImage();
  // The one short line stands at the top left, so this point in the lower half of the 200 by 100
  // surface shows background alone.
  EXPECT_EQ(testsupport::Rgb(image, 100, 70), 0xDDDDDDu);
}

// Screen readers get the text and, through its attributes, weights and colours.
TEST(RichTextEdit, ScreenReadersGetTextWeightsAndColours)
{
  TRichEdit edit;
  edit.LoadRichText(MainWindowHelpText());
  edit.Surface()->show();
  // Asks for the interface the way the platform's accessibility bridge does, from the widget
  // itself.
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit.Handle());
  ASSERT_NE(accessible, nullptr);
  QAccessibleTextInterface *text = accessible->textInterface();
  ASSERT_NE(text, nullptr);
  const QString all = text->text(0, text->characterCount());
  // The place is looked up in the text that the interface returned, since that is the text its
  // offsets count in.
  const int yellow = all.indexOf("Yellow circles");
  ASSERT_GE(yellow, 0);
  int start = 0;
  int end = 0;
  // One character into the run, clear of the border where the look changes. Start and end are
  // needed by the call and not checked.
  const QString attributes = text->attributes(yellow + 1, &start, &end);
  // Either spelling of the weight will do; what matters is that bold is announced.
  EXPECT_TRUE(attributes.contains("font-weight:bold") || attributes.contains("font-weight:700"))
      << attributes.toStdString();
  EXPECT_TRUE(attributes.contains("color:rgb(255,255,64)")) << attributes.toStdString();
}

TEST(RichTextEdit, IsRegisteredForStoredWindowDescriptions)
{
  // The class has to be registered before it can be created by its name, so this comes first.
  RegisterStandardClasses();
  std::unique_ptr<QObject> created(ClassRegistry::Create("TRichEdit", nullptr));
  // The cast gives null both for no object and for one of another class, so this one check covers
  // both.
  EXPECT_NE(qobject_cast<TRichEdit *>(created.get()), nullptr);
}

// A text loaded into the box is shown from its beginning, however long.
TEST(RichTextBox, ShowsALoadedTextFromItsBeginning)
{
  TRichEdit box;
  // Low enough that the 51 paragraphs loaded below cannot fit, so the view has somewhere to scroll
  // to and a position of 0 means something.
  box.SetBounds(0, 0, 200, 60);
  QString text = QStringLiteral("{\\rtf1 First line.");
  for (int i = 0; i < 50; ++i)
    text += QStringLiteral("\\par More text.");
  box.LoadRichText(text + QStringLiteral("}"));
  box.SetVisible(true);
  QApplication::processEvents();
  auto *view = qobject_cast<QTextEdit *>(box.Handle());
  ASSERT_NE(view, nullptr);
  // The cursor is checked as well as the scroll bar, because a text edit scrolls to keep its
  // cursor in view and one left at the end could pull the view down later.
  EXPECT_EQ(view->textCursor().position(), 0);
  EXPECT_EQ(view->verticalScrollBar()->value(), 0);
}
