/*
 * Recursive descent straight over the characters of the text, with no separate token stage.
 * ParseRoot reads the outermost object; parseObject loops over its properties and calls itself for
 * nested objects, and parseValue picks the reader by a value's first character. The methods share
 * one cursor, pos_, and a line count that skipSpace alone advances, so no other method may step
 * over a line break. A fault throws through FailAtLine, which abandons the whole parse.
 */
#include "toolkit/streaming/FormParser.h"

#include "toolkit/core/Exceptions.h"

namespace toolkit {

namespace {

bool isAsciiHexDigit(QChar c)
{
  const char16_t u = c.unicode();
  return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

bool isIdentStart(QChar c)
{
  return c.isLetter() || c == QLatin1Char('_');
}

// The dot is part of a name, so Font.Height is read as one identifier, but a dot cannot start one.
bool isIdentChar(QChar c)
{
  return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.');
}

} // namespace

void FailAtLine(int line, const QString &message)
{
  // The message goes in last, so a percent sign in it is not taken for a placeholder.
  throw EReadError(QStringLiteral("Error reading window description, line %1: %2").arg(line).arg(message));
}

FormParser::FormParser(const QString &text) : text_(text) {}

FormNode FormParser::ParseRoot()
{
  skipSpace();
  FormNode root = parseObject();
  skipSpace();
  if (pos_ < text_.size())
    FailAtLine(line_, QStringLiteral("text after the final 'end'"));
  return root;
}

QChar FormParser::peek() const
{
  // Past the end this is a null character, which matches nothing the parser looks for, so callers
  // can test peek without asking atEnd first.
  return pos_ < text_.size() ? text_.at(pos_) : QChar();
}

bool FormParser::atEnd() const
{
  return pos_ >= text_.size();
}

void FormParser::skipSpace()
{
  while (!atEnd()) {
    const QChar c = peek();
    if (c == QLatin1Char('\n')) {
      ++line_;
      ++pos_;
    } else if (c.isSpace()) {
      ++pos_;
    } else if (c == QLatin1Char('/') && pos_ + 1 < text_.size() && text_.at(pos_ + 1) == QLatin1Char('/')) {
      // Stops before the line break, which the next round counts.
      while (!atEnd() && peek() != QLatin1Char('\n'))
        ++pos_;
    } else {
      break;
    }
  }
}

QString FormParser::ident(const char *what)
{
  skipSpace();
  if (!isIdentStart(peek()))
    FailAtLine(line_, QStringLiteral("%1 expected").arg(QLatin1String(what)));
  const qsizetype start = pos_;
  while (!atEnd() && isIdentChar(peek()))
    ++pos_;
  return text_.mid(start, pos_ - start);
}

void FormParser::expect(QChar c)
{
  skipSpace();
  if (peek() != c)
    FailAtLine(line_, QStringLiteral("'%1' expected").arg(c));
  ++pos_;
}

FormNode FormParser::parseObject()
{
  FormNode node;
  // Names the right line only because both callers have already skipped space up to the word
  // 'object'.
  node.line = line_;
  if (ident("'object'") != QLatin1String("object"))
    FailAtLine(node.line, QStringLiteral("'object' expected"));
  // Checked before the recursion can go deeper: with 64 objects open, a 65th is refused.
  if (depth_ >= kFormMaxNestingDepth)
    FailAtLine(node.line, QStringLiteral("objects nested deeper than %1 levels").arg(kFormMaxNestingDepth));
  ++depth_;
  node.name = ident("component name");
  expect(QLatin1Char(':'));
  node.className = ident("class name");
  for (;;) {
    skipSpace();
    if (atEnd())
      FailAtLine(line_, QStringLiteral("'end' missing for object %1").arg(node.name));
    const int line = line_;
    const QString word = ident("property, 'object' or 'end'");
    if (word == QLatin1String("end")) {
      --depth_;
      return node;
    }
    if (word == QLatin1String("object")) {
      // Steps back over the word so that the nested call reads it again; a word holds no line
      // break, so line_ still fits.
      pos_ -= word.size();
      node.children.push_back(parseObject());
      continue;
    }
    expect(QLatin1Char('='));
    FormProperty property;
    property.name = word;
    property.line = line;
    property.value = parseValue();
    node.properties.push_back(std::move(property));
  }
}

FormValue FormParser::parseValue()
{
  skipSpace();
  FormValue value;
  const QChar c = peek();
  if (c == QLatin1Char('\'') || c == QLatin1Char('#')) {
    value.kind = FormValue::String;
    value.text = parseString();
  } else if (c == QLatin1Char('-') || c.isDigit() || c == QLatin1Char('$')) {
    value.kind = FormValue::Integer;
    value.integer = parseNumber();
  } else if (c == QLatin1Char('[')) {
    value.kind = FormValue::Set;
    value.items = parseSet();
  } else if (c == QLatin1Char('(')) {
    value.kind = FormValue::List;
    value.items = parseList();
  } else if (isIdentStart(c)) {
    value.kind = FormValue::Ident;
    value.text = ident("value");
  } else {
    FailAtLine(line_, QStringLiteral("value expected"));
  }
  return value;
}

// 'text' with '' for a quote, #13 for a character by code, joined by +.
QString FormParser::parseString()
{
  QString result;
  for (;;) {
    skipSpace();
    if (peek() == QLatin1Char('\''))
      result += parseQuoted();
    else if (peek() == QLatin1Char('#'))
      result += parseCharCode();
    else
      FailAtLine(line_, QStringLiteral("string expected"));
    // A character code joins the quoted text beside it; anything else
    // joins only with "+" (in a list, strings side by side are items).
    const bool wasCode = text_.at(pos_ - 1).isDigit();
    // After #13 the last character consumed is a digit, after quoted text it is a quote. So
    // 'a'#13'b' is one string, while 'a' 'b' ends after the first piece and leaves the second to
    // the list.
    if (peek() == QLatin1Char('#') || (wasCode && peek() == QLatin1Char('\'')))
      continue;
    skipSpace();
    if (peek() == QLatin1Char('+')) {
      ++pos_;
      continue;
    }
    return result;
  }
}

// One 'quoted' piece; a string never runs past the end of its line.
QString FormParser::parseQuoted()
{
  QString result;
  ++pos_;
  for (;;) {
    if (atEnd() || peek() == QLatin1Char('\n'))
      FailAtLine(line_, QStringLiteral("unterminated string"));
    const QChar c = text_.at(pos_++);
    if (c == QLatin1Char('\'')) {
      // A second quote directly behind stands for one in the text, so 'It''s' gives It's. Any
      // other character, or the end of the text, finishes the string.
      if (peek() != QLatin1Char('\''))
        return result;
      ++pos_;
    }
    result += c;
  }
}

QChar FormParser::parseCharCode()
{
  ++pos_;
  const qsizetype start = pos_;
  while (!atEnd() && peek().isDigit())
    ++pos_;
  bool ok = false;
  const uint code = text_.mid(start, pos_ - start).toUInt(&ok);
  // Without digits after '#' the conversion fails too. The limit is one UTF-16 unit: 65535 passes,
  // 65536 is refused.
  if (!ok || code > 0xFFFF)
    FailAtLine(line_, QStringLiteral("bad character code"));
  return QChar(char16_t(code));
}

// Decimal, or hexadecimal after '$'; either may be negative.
qint64 FormParser::parseNumber()
{
  const qsizetype start = pos_;
  bool negative = false;
  if (peek() == QLatin1Char('-')) {
    negative = true;
    ++pos_;
  }
  int base = 10;
  if (peek() == QLatin1Char('$')) {
    base = 16;
    ++pos_;
  }
  const qsizetype digits = pos_;
  while (!atEnd() && (base == 16 ? isAsciiHexDigit(peek()) : peek().isDigit()))
    ++pos_;
  bool ok = false;
  const qint64 number = text_.mid(digits, pos_ - digits).toLongLong(&ok, base);
  // The conversion fails on missing digits and on overflow. A name character directly behind is
  // refused as well, so 12abc and 1.5 are faults rather than 12 and 1 with a rest; -$1F gives -31.
  if (!ok || (!atEnd() && isIdentChar(peek())))
    FailAtLine(line_, QStringLiteral("bad number '%1'").arg(text_.mid(start, pos_ - start + 1).trimmed()));
  return negative ? -number : number;
}

// [a, b, c], possibly empty.
QStringList FormParser::parseSet()
{
  QStringList items;
  ++pos_;
  skipSpace();
  if (peek() == QLatin1Char(']')) {
    ++pos_;
    return items;
  }
  for (;;) {
    // An element must follow each comma, so [a, ] is refused.
    items.append(ident("set element"));
    skipSpace();
    if (peek() == QLatin1Char(']')) {
      ++pos_;
      return items;
    }
    expect(QLatin1Char(','));
  }
}

// ('a' 'b' + 'c'): strings side by side, each an item.
QStringList FormParser::parseList()
{
  QStringList items;
  ++pos_;
  for (;;) {
    skipSpace();
    // Without this test, a list cut off by the end of the text would be reported by parseString as
    // a missing string.
    if (atEnd())
      FailAtLine(line_, QStringLiteral("')' expected"));
    if (peek() == QLatin1Char(')')) {
      ++pos_;
      return items;
    }
    items.append(parseString());
  }
}

} // namespace toolkit
