/*
 * Turns rich text source into formatted paragraphs of a QTextDocument in one forward pass. Read
 * sends braces, backslashes and plain characters to their handlers, and the top entry of the group
 * stack decides whether a character becomes text, part of a font name, a colour separator or
 * nothing. Text of equal formatting gathers in a run that flush writes, so flush must come before
 * a new paragraph and at the end. Fonts and colours are kept as table numbers and looked up when a
 * run is written, so the tables have to precede the text using them.
 */
#include "toolkit/stdctrls/RichText.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace toolkit {

namespace {

// Groups kept on the reader's own stack; deeper ones share the formatting of
// the deepest kept one, so hostile nesting costs neither memory nor stack.
constexpr std::size_t kMaxGroupDepth = kRichTextMaxGroupDepth;
// \fs without a usable number keeps 12 points.
constexpr int kDefaultHalfPoints = 24;
// Half-points, so 1638 points; a larger size is ignored and the one in force stays.
constexpr int kMaxHalfPoints = 3276;
// Longer letter runs are no control word the reader knows.
constexpr std::size_t kMaxWordLength = 32;
// \uc beyond this is damage, not a fallback text.
constexpr int kMaxUnicodeSkip = 16;
constexpr int kColorComponentMax = 255;
// Held in 64 bits so that scanWord can pass the limit by one digit and still compare without
// overflow.
constexpr qint64 kParamLimit = std::numeric_limits<int>::max();
// \u takes a signed 16-bit number: negative values stand for the upper half.
constexpr int kUnicodeWrap = 0x10000;
constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr int kHexBase = 16;
constexpr int kDecimalBase = 10;
constexpr unsigned char kCp1252HighStart = 0x80;

// Code page 1252 from 0x80 to 0x9F; the rest of the page is Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct NamedSymbol {
  std::string_view word;
  char16_t character;
};

// U+2028 is the line separator, which a Qt document shows as a line break within the paragraph. A
// page break is reduced to the same.
constexpr std::array<NamedSymbol, 12> kSymbols = {{{"emdash", 0x2014},
                                                   {"endash", 0x2013},
                                                   {"emspace", 0x2003},
                                                   {"enspace", 0x2002},
                                                   {"bullet", 0x2022},
                                                   {"lquote", 0x2018},
                                                   {"rquote", 0x2019},
                                                   {"ldblquote", 0x201C},
                                                   {"rdblquote", 0x201D},
                                                   {"tab", u'\t'},
                                                   {"line", 0x2028},
                                                   {"page", 0x2028}}};

// Destinations with nothing to show (document properties, styles, pictures,
// fields' instructions, running heads, revision data, ...).
constexpr std::array<std::string_view, 30> kSkippedDestinations = {"info",
                                                                   "stylesheet",
                                                                   "pict",
                                                                   "object",
                                                                   "fldinst",
                                                                   "header",
                                                                   "headerl",
                                                                   "headerr",
                                                                   "headerf",
                                                                   "footer",
                                                                   "footerl",
                                                                   "footerr",
                                                                   "footerf",
                                                                   "footnote",
                                                                   "listtable",
                                                                   "listoverridetable",
                                                                   "rsidtbl",
                                                                   "generator",
                                                                   "xmlnstbl",
                                                                   "themedata",
                                                                   "colorschememapping",
                                                                   "latentstyles",
                                                                   "datastore",
                                                                   "revtbl",
                                                                   "filetbl",
                                                                   "annotation",
                                                                   "atnid",
                                                                   "atnauthor",
                                                                   "bkmkstart",
                                                                   "bkmkend"};

// Where the characters of a group go. Skip is final for its group and the groups inside it: they
// start as copies, and applyWord ignores every word there.
enum class Destination { Text, FontTable, ColorTable, Skip };

// Font and colour are numbers into the tables, not values. The comparison tells appendText whether
// a character can join the waiting run.
struct CharState {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int halfPoints = kDefaultHalfPoints;
  int color = 0;
  int font = 0;
  bool operator==(const CharState &) const = default;
};

// What an opening brace copies and a closing one drops, so a change made inside a group ends with
// it.
struct GroupState {
  CharState chars;
  Destination destination = Destination::Text;
  int unicodeSkip = 1;
};

struct FontEntry {
  QString family;
  QFont::StyleHint hint = QFont::AnyStyle;
};

struct ControlWord {
  std::string name;
  bool hasParam = false;
  bool usable = true; // false: the name is too long or the number out of range
  int param = 0;
};

// Gives -1 for a character that is no hexadecimal digit.
int hexValue(QChar c)
{
  constexpr int kLetterDigitStart = 10;
  if (c >= u'0' && c <= u'9')
    return c.unicode() - u'0';
  if (c >= u'a' && c <= u'f')
    return c.unicode() - u'a' + kLetterDigitStart;
  if (c >= u'A' && c <= u'F')
    return c.unicode() - u'A' + kLetterDigitStart;
  return -1;
}

// Restricted to ASCII because scanWord narrows these letters to char; an accented letter ends a
// control word.
bool isAsciiLetter(QChar c)
{
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
  return c >= u'0' && c <= u'9';
}

bool isSkippedDestination(const std::string &word)
{
  for (const std::string_view skipped : kSkippedDestinations) {
    if (word == skipped)
      return true;
  }
  return false;
}

// One pass over the text with an explicit stack of groups: no recursion, so
// no input can exhaust the call stack.
class RichTextReader {
public:
  // The source is held by reference and must outlive the reader. The stack starts with one entry,
  // so group() is valid from the start.
  RichTextReader(const QString &source, QTextDocument &document) : source_(source), cursor_(&document), groups_(1)
  {
    document.clear();
    // Made anew after clearing, so that writing starts at the beginning of the empty document.
    cursor_ = QTextCursor(&document);
  }

  void Read();

private:
  bool atEnd() const { return pos_ >= source_.size(); }
  GroupState &group() { return groups_.back(); }
  bool consumeSkipped();

  void openGroup();
  void closeGroup();
  void readControl();
  void readHexByte();
  ControlWord scanWord();
  void applyWord(const ControlWord &word);
  bool enterDestination(const std::string &name);
  void fontTableWord(const ControlWord &word);
  void colorTableWord(const ControlWord &word);
  bool symbolWord(const std::string &name);
  bool characterWord(const ControlWord &word, CharState &chars);
  void textWord(const ControlWord &word);
  void skipBinary(const ControlWord &word);
  void unicode(const ControlWord &word);

  void character(QChar c);
  void deliver(QChar c);
  void appendText(QChar c);
  void commitFont();
  void commitColor();
  void flush();
  void paragraph();
  QTextCharFormat format(const CharState &chars) const;

  const QString &source_;
  qsizetype pos_ = 0;
  QTextCursor cursor_;
  std::vector<GroupState> groups_; // [0] is outside every brace; never popped
  int overflowDepth_ = 0;          // groups opened past kMaxGroupDepth
  GroupState overflowSaved_;
  int pendingSkip_ = 0; // fallback characters still to drop after \u
  int defaultFont_ = 0;

  QString run_; // text not yet in the document, all in runChars_
  CharState runChars_;

  QHash<int, FontEntry> fonts_;
  int fontIndex_ = 0;
  FontEntry pendingFont_;
  std::vector<QColor> colors_; // an invalid colour is the automatic one
  std::array<int, 3> pendingRgb_{};
  bool rgbGiven_ = false;
};

void RichTextReader::Read()
{
  while (!atEnd()) {
    // The position moves on before the dispatch: handlers start at the character after the brace
    // or backslash.
    const QChar c = source_[pos_++];
    if (c == u'{')
      openGroup();
    else if (c == u'}')
      closeGroup();
    else if (c == u'\\')
      readControl();
    else if (c != u'\r' && c != u'\n') // line breaks in the source are layout only
      character(c);
  }
  // The last run has no later change of formatting to push it out.
  flush();
}

bool RichTextReader::consumeSkipped()
{
  if (pendingSkip_ == 0)
    return false;
  --pendingSkip_;
  return true;
}

void RichTextReader::openGroup()
{
  // A fallback does not reach across a brace, so one cut short cannot swallow text of another
  // group.
  pendingSkip_ = 0;
  if (groups_.size() >= kMaxGroupDepth) {
    // Groups past the limit change the shared top entry directly. The copy taken when the first
    // one opens puts the formatting back when the last one closes.
    if (overflowDepth_++ == 0)
      overflowSaved_ = group();
    return;
  }
  groups_.push_back(group());
}

void RichTextReader::closeGroup()
{
  pendingSkip_ = 0;
  if (overflowDepth_ > 0) {
    if (--overflowDepth_ == 0)
      group() = overflowSaved_;
    return;
  }
  if (groups_.size() == 1)
    return; // a closing brace without its opening one
  // Saves an entry whose closing semicolon is missing, as in {\f0 Arial}. After "Arial;" the
  // pending name is empty again, so nothing is stored twice. Both checks need the group's
  // destination and so come before the pop.
  if (group().destination == Destination::FontTable && !pendingFont_.family.isEmpty())
    commitFont();
  if (group().destination == Destination::ColorTable && rgbGiven_)
    commitColor();
  groups_.pop_back();
}

void RichTextReader::readControl()
{
  if (atEnd())
    return; // a backslash cut off at the end
  const QChar c = source_[pos_];
  if (isAsciiLetter(c)) {
    // A whole control word counts as one fallback character: it is scanned to get past it, but not
    // applied.
    const ControlWord word = scanWord();
    if (word.name == "bin")
      skipBinary(word); // its data is never text, skipped or not
    else if (!consumeSkipped())
      applyWord(word);
    return;
  }
  ++pos_;
  // The branches that end in character() leave the fallback count to it. Asking consumeSkipped()
  // before them would count one symbol twice.
  if (c == u'\'') {
    readHexByte();
  } else if (c == u'\\' || c == u'{' || c == u'}') {
    character(c);
  } else if (c == u'~') {
    // A no-break space; \_ below gives the no-break hyphen.
    character(QChar(0x00A0));
  } else if (c == u'_') {
    character(QChar(0x2011));
  } else if (consumeSkipped()) {
    return;
  } else if (c == u'*') {
    group().destination = Destination::Skip; // an optional destination this reader does not know
  } else if ((c == u'\r' || c == u'\n') && group().destination == Destination::Text) {
    // A backslash before a line break means the same as \par. Of a CR LF pair the CR lands here
    // and Read drops the LF, so the pair makes one paragraph.
    paragraph();
  }
  // \- and other symbols have nothing to show.
}

void RichTextReader::readHexByte()
{
  // Both digits must be there. For \'e9 they give 14 * 16 + 9 = 233, the letter é; going through
  // character() makes the escape count as one fallback character.
  if (pos_ + 1 < source_.size()) {
    const int high = hexValue(source_[pos_]);
    const int low = hexValue(source_[pos_ + 1]);
    if (high >= 0 && low >= 0) {
      pos_ += 2;
      character(FromCp1252(static_cast<unsigned char>(high * kHexBase + low)));
    }
  }
  // A broken escape is dropped; what follows it is read as it stands.
}

ControlWord RichTextReader::scanWord()
{
  ControlWord word;
  while (!atEnd() && isAsciiLetter(source_[pos_])) {
    word.name += static_cast<char>(source_[pos_++].unicode());
    // Clearing keeps the name short however long the run of letters is, while the loop still eats
    // them all. The tail left in the name may look like a known word, so users of the result must
    // check usable.
    if (word.name.size() > kMaxWordLength) {
      word.usable = false;
      word.name.clear();
    }
  }
  // A minus belongs to the word only with a digit behind it: in "\b-x" the word is b and "-x" is
  // text.
  const bool negative =
      !atEnd() && source_[pos_] == u'-' && pos_ + 1 < source_.size() && isAsciiDigit(source_[pos_ + 1]);
  if (negative)
    ++pos_;
  qint64 value = 0;
  // All digits are consumed even when the number is out of range, or the rest of them would show
  // up as text.
  while (!atEnd() && isAsciiDigit(source_[pos_])) {
    word.hasParam = true;
    if (value <= kParamLimit) // stops growing once out of range: no overflow
      value = value * kDecimalBase + (source_[pos_].unicode() - u'0');
    ++pos_;
  }
  if (value > kParamLimit)
    word.usable = false;
  else
    word.param = static_cast<int>(negative ? -value : value);
  if (!atEnd() && source_[pos_] == u' ')
    ++pos_; // the blank ending a control word is part of it
  return word;
}

void RichTextReader::applyWord(const ControlWord &word)
{
  if (!word.usable || group().destination == Destination::Skip)
    return;
  // Tested before the table branches, so a destination word takes effect in any group that is not
  // skipped.
  if (enterDestination(word.name))
    return;
  // The tables need their own reading of words: \f names the entry being defined here, but chooses
  // a font in text.
  if (group().destination == Destination::FontTable) {
    fontTableWord(word);
    return;
  }
  if (group().destination == Destination::ColorTable) {
    colorTableWord(word);
    return;
  }
  if (symbolWord(word.name) || characterWord(word, group().chars))
    return;
  textWord(word);
}

bool RichTextReader::enterDestination(const std::string &name)
{
  if (name == "fonttbl") {
    // Fonts already stored stay; an entry with the same number is replaced. A new colour table,
    // below, starts from nothing, since its entries are numbered by position.
    group().destination = Destination::FontTable;
    pendingFont_ = FontEntry();
    return true;
  }
  if (name == "colortbl") {
    group().destination = Destination::ColorTable;
    colors_.clear();
    pendingRgb_ = {};
    rgbGiven_ = false;
    return true;
  }
  if (isSkippedDestination(name)) {
    group().destination = Destination::Skip;
    return true;
  }
  return false;
}

void RichTextReader::fontTableWord(const ControlWord &word)
{
  // The family word gives Qt a hint for a substitute when the named font is not installed. Other
  // words of the font table are ignored.
  static const std::array<std::pair<std::string_view, QFont::StyleHint>, 6> families = {{
      {"fswiss", QFont::SansSerif},
      {"froman", QFont::Serif},
      {"fmodern", QFont::Monospace},
      {"fscript", QFont::Cursive},
      {"fdecor", QFont::Decorative},
      {"ftech", QFont::AnyStyle},
  }};
  if (word.name == "f" && word.hasParam) {
    // The number applies to the name that follows, up to its semicolon; numbers may have gaps and
    // come in any order.
    fontIndex_ = word.param;
    return;
  }
  for (const auto &[name, hint] : families) {
    if (word.name == name)
      pendingFont_.hint = hint;
  }
}

void RichTextReader::colorTableWord(const ControlWord &word)
{
  static const std::array<std::string_view, 3> components = {"red", "green", "blue"};
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (word.name == components[i] && word.hasParam) {
      pendingRgb_[i] = std::clamp(word.param, 0, kColorComponentMax);
      // Set even for a value of 0, which tells black, \red0\green0\blue0, from an entry that names
      // no colour.
      rgbGiven_ = true;
    }
  }
}

bool RichTextReader::symbolWord(const std::string &name)
{
  for (const NamedSymbol &symbol : kSymbols) {
    if (name == symbol.word) {
      // Straight to deliver(), because readControl has already done the fallback count for the
      // word.
      deliver(QChar(symbol.character));
      return true;
    }
  }
  return false;
}

bool RichTextReader::characterWord(const ControlWord &word, CharState &chars)
{
  // A bare \b switches on and \b0 off. Without a number param is 0 as well, so hasParam has to
  // tell the two apart.
  const bool on = !word.hasParam || word.param != 0;
  if (word.name == "b") {
    chars.bold = on;
  } else if (word.name == "i") {
    chars.italic = on;
  } else if (word.name == "ul") {
    chars.underline = on;
  } else if (word.name == "ulnone") {
    chars.underline = false;
  } else if (word.name == "fs") {
    // \fs28 is 14 points. A missing number reads as 0 and, like one out of range, leaves the size
    // as it was.
    if (word.param > 0 && word.param <= kMaxHalfPoints)
      chars.halfPoints = word.param;
  } else if (word.name == "cf") {
    // A number outside the table read so far is ignored and the colour in force stays.
    if (word.param >= 0 && static_cast<std::size_t>(word.param) < colors_.size())
      chars.color = word.param;
  } else if (word.name == "f") {
    // Stored without a check; format() leaves the family unset when the table has no such font.
    if (word.hasParam)
      chars.font = word.param;
  } else if (word.name == "plain") {
    chars = CharState();
    // The fresh state would choose font 0, but the document may have named another default with
    // \deff.
    chars.font = defaultFont_;
  } else {
    return false;
  }
  return true;
}

void RichTextReader::textWord(const ControlWord &word)
{
  if (word.name == "par") {
    paragraph();
  } else if (word.name == "u") {
    unicode(word);
  } else if (word.name == "uc") {
    // Kept in the group, so the count returns to the outer value at the closing brace.
    if (word.param >= 0 && word.param <= kMaxUnicodeSkip)
      group().unicodeSkip = word.param;
  } else if (word.name == "deff" && word.hasParam) {
    defaultFont_ = word.param;
    // Also the font of the current group, so that text before the first \f uses it; groups opened
    // from here inherit it.
    group().chars.font = word.param;
  }
  // Everything else (\pard, \rtf, \ansi, paragraph and page layout, ...) has
  // no effect on the text read here.
}

void RichTextReader::skipBinary(const ControlWord &word)
{
  // scanWord has eaten the blank, so the position is at the first item of data. The count is in
  // bytes, which matches characters because FromCp1252 makes one of each byte. A count past the
  // end stops at the end.
  if (word.usable && word.param > 0)
    pos_ = std::min(source_.size(), pos_ + word.param);
}

void RichTextReader::unicode(const ControlWord &word)
{
  if (!word.hasParam)
    return;
  const qint64 code = word.param < 0 ? qint64(word.param) + kUnicodeWrap : word.param;
  if (code > 0 && code <= kMaxCodePoint) {
    const char32_t point = static_cast<char32_t>(code);
    // A code above U+FFFF comes out as two UTF-16 units, delivered one after the other.
    for (const QChar c : QString::fromUcs4(&point, 1))
      deliver(c);
  }
  pendingSkip_ = group().unicodeSkip;
}

// For characters written in the source, which may be fallback. Characters the reader makes from a
// word go to deliver() directly.
void RichTextReader::character(QChar c)
{
  if (!consumeSkipped())
    deliver(c);
}

void RichTextReader::deliver(QChar c)
{
  switch (group().destination) {
  case Destination::Text:
    // Control codes other than the tab are dropped from text.
    if (c.unicode() >= u' ' || c == u'\t')
      appendText(c);
    break;
  case Destination::FontTable:
    // The semicolon ends an entry; until then each character, blanks included, extends the name,
    // which commitFont trims.
    if (c == u';')
      commitFont();
    else
      pendingFont_.family += c;
    break;
  case Destination::ColorTable:
    // Only the semicolon matters here; the values come from the control words.
    if (c == u';')
      commitColor();
    break;
  case Destination::Skip:
    break;
  }
}

void RichTextReader::appendText(QChar c)
{
  // Compared only when a character arrives, so formatting switched on and off with nothing between
  // does not split a run. In "a{\b b}c" the b writes out "a", the c writes out "b", and the end of
  // the text writes out "c".
  if (!run_.isEmpty() && !(runChars_ == group().chars))
    flush();
  if (run_.isEmpty())
    runChars_ = group().chars;
  run_ += c;
}

void RichTextReader::commitFont()
{
  pendingFont_.family = pendingFont_.family.trimmed();
  fonts_.insert(fontIndex_, pendingFont_);
  pendingFont_ = FontEntry();
}

void RichTextReader::commitColor()
{
  // The place in the list is the number \cf uses. In "{\colortbl ;\red255\green0\blue0;}" the
  // first semicolon makes entry 0 without a colour and the second makes entry 1 red.
  colors_.push_back(rgbGiven_ ? QColor(pendingRgb_[0], pendingRgb_[1], pendingRgb_[2]) : QColor());
  pendingRgb_ = {};
  rgbGiven_ = false;
}

void RichTextReader::flush()
{
  if (run_.isEmpty())
    return;
  // Table numbers turn into a real font and colour here, by the tables as they stand now.
  cursor_.insertText(run_, format(runChars_));
  run_.clear();
}

void RichTextReader::paragraph()
{
  // The waiting run belongs to the paragraph being ended, so it has to be written before the new
  // block exists.
  flush();
  // A default block format keeps anything from carrying over from the block before; the character
  // format gives an empty paragraph the height of its font.
  cursor_.insertBlock(QTextBlockFormat(), format(group().chars));
}

QTextCharFormat RichTextReader::format(const CharState &chars) const
{
  // A floating-point divisor keeps odd sizes exact: \fs25 is 12.5 points.
  constexpr double kHalfPointsPerPoint = 2.0;
  QTextCharFormat result;
  result.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
  result.setFontItalic(chars.italic);
  result.setFontUnderline(chars.underline);
  result.setFontPointSize(chars.halfPoints / kHalfPointsPerPoint);
  // Checked again because a later colour table may have emptied the list since the number was
  // accepted. Without a valid colour the foreground stays unset, and the text takes the colour of
  // the view showing it.
  if (chars.color >= 0 && static_cast<std::size_t>(chars.color) < colors_.size() && colors_[chars.color].isValid())
    result.setForeground(colors_[chars.color]);
  // An unknown number or an empty name leaves the family to the document's default font.
  if (const auto font = fonts_.constFind(chars.font); font != fonts_.constEnd() && !font->family.isEmpty()) {
    result.setFontFamilies(QStringList{font->family});
    result.setFontStyleHint(font->hint);
  }
  return result;
}

} // namespace

QChar FromCp1252(unsigned char byte)
{
  // The table covers 0x80 to 0x9F. Byte 0x93 is entry 19, U+201C, the left double quotation mark.
  if (byte >= kCp1252HighStart && byte < kCp1252HighStart + kCp1252High.size())
    return QChar(kCp1252High[byte - kCp1252HighStart]);
  // Latin-1 bytes have the same numbers as their Unicode characters.
  return QChar(byte);
}

void ReadRichText(const QByteArray &rtf, QTextDocument &document)
{
  QString decoded;
  decoded.reserve(rtf.size());
  // char may be signed, so a byte such as 0xE9 has to pass through unsigned char or it would
  // become negative. Each byte gives one character, which makes the reserved size exact.
  for (const char byte : rtf)
    decoded += FromCp1252(static_cast<unsigned char>(byte));
  ReadRichText(decoded, document);
}

void ReadRichText(const QString &rtf, QTextDocument &document)
{
  // The constructor clears the document before anything is read, so an empty source leaves an
  // empty document.
  RichTextReader(rtf, document).Read();
}

} // namespace toolkit
