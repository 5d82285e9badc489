#pragma once
// Reads the text of a stored window description into a tree of objects and
// their properties. Nothing is created here: every object and property keeps
// the line it stands on, so that a fault found later, while building, can
// still name its line.
//
// Values are numbers (12, -9, $1F), strings ('It''s' + #13#10), identifiers
// (True, clBtnFace, Button1Click), sets ([akLeft, akTop]) and lists of
// strings (('one' '' 'three')). A "//" starts a comment running to the end of
// the line.

#include <QString>
#include <QStringList>
#include <vector>

namespace toolkit {

// Objects nested deeper than this are refused: a window nests a handful of
// levels, and each level costs the parser, the builder and Qt's widget tree a
// stack frame, so an unbounded depth would end in a stack overflow.
inline constexpr int kFormMaxNestingDepth = 64;

// A property's value as written, before it meets the property's type.
struct FormValue {
  enum Kind { Integer, String, Ident, Set, List } kind = Integer;
  qint64 integer = 0;
  QString text;      // String, Ident
  QStringList items; // Set (identifiers), List (strings)
};

struct FormProperty {
  QString name;
  FormValue value;
  int line = 0;
};

// One "object Name: TClass ... end", its properties and nested objects in
// stored order.
struct FormNode {
  QString name;
  QString className;
  int line = 0;
  std::vector<FormProperty> properties;
  std::vector<FormNode> children;
};

// Raises EReadError for a fault on the given line of a description.
[[noreturn]] void FailAtLine(int line, const QString &message);

class FormParser {
public:
  explicit FormParser(const QString &text);
  // The outermost object. A syntax error, or objects nested deeper than
  // kFormMaxNestingDepth, raises EReadError naming its line.
  FormNode ParseRoot();

private:
  QChar peek() const;
  bool atEnd() const;
  void skipSpace();
  QString ident(const char *what);
  void expect(QChar c);
  FormNode parseObject();
  FormValue parseValue();
  QString parseString();
  QString parseQuoted();
  QChar parseCharCode();
  qint64 parseNumber();
  QStringList parseSet();
  QStringList parseList();

  const QString text_;
  qsizetype pos_ = 0;
  int line_ = 1;
  int depth_ = 0; // objects open around the one being parsed
};

} // namespace toolkit
