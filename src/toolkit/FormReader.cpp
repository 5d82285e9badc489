/*
 * Turns the text description of a window into live objects under a root object that the caller has
 * already made. A parser first reads the complete text into a tree of nodes, and a builder then
 * walks that tree, so a syntax error is raised before the root is touched. The builder creates
 * each child and puts it on its parent before filling in its properties, but holds back event
 * handlers and component references until all objects exist. Tab order comes last, from numbers
 * stored on the widgets along the way. Errors found in the text are raised as EReadError with the
 * line they belong to.
 */
#include "toolkit/FormReader.h"

#include "toolkit/Anchoring.h"
#include "toolkit/ClassRegistry.h"
#include "toolkit/Component.h"
#include "toolkit/Control.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Form.h"
#include "toolkit/MainMenu.h"

#include <QFile>
#include <QMetaProperty>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

namespace toolkit {

namespace {

// QChar::isDigit also accepts digits of other scripts, so hexadecimal digits are tested by code:
// just 0-9, a-f and A-F pass, the ones a base 16 conversion can read.
bool isAsciiHexDigit(QChar c)
{
  const char16_t u = c.unicode();
  return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// Being noreturn, it lets functions such as toBool and toInteger end in a call to it without a
// return value. The message is filled in last, so a percent sign inside it is left as it stands.
[[noreturn]] void fail(int line, const QString &message)
{
  throw EReadError(QStringLiteral("Error reading window description, line %1: %2").arg(line).arg(message));
}

// The kind decides which field counts. The parser does not know the type of the property, so a
// bare name stays an Ident here; the builder later takes it as a boolean, an enum value, a colour,
// a component or a handler.
struct Value {
  enum Kind { Integer, String, Ident, Set, List } kind = Integer;
  qint64 integer = 0;
  QString text;       // String, Ident
  QStringList items;  // Set (identifiers), List (strings)
};

struct Property {
  QString name;
  Value value;
  int line = 0;
};

// Properties and children sit in separate lists, so their order relative to each other in the text
// is not kept: the builder writes all properties of a node before it creates the first child.
struct Node {
  QString name;
  QString className;
  int line = 0;
  std::vector<Property> properties;
  std::vector<Node> children;
};

// ---- lexing and parsing --------------------------------------------------

class Parser {
public:
  explicit Parser(const QString &text) : text_(text) {}

  // One object makes up the whole text; after its 'end' only white space and // comments may
  // follow.
  Node ParseRoot()
  {
    skipSpace();
    Node root = parseObject();
    skipSpace();
    if (pos_ < text_.size())
      fail(line_, QStringLiteral("text after the final 'end'"));
    return root;
  }

private:
  // At the end of the text this gives a null character, which is no letter, digit, space or
  // punctuation mark, so callers can compare the result without testing for the end first.
  QChar peek() const { return pos_ < text_.size() ? text_.at(pos_) : QChar(); }
  bool atEnd() const { return pos_ >= text_.size(); }

  void skipSpace()
  {
    while (!atEnd()) {
      const QChar c = peek();
      if (c == QLatin1Char('\n')) {
        ++line_;
        ++pos_;
      } else if (c.isSpace()) {
        ++pos_;
      } else if (c == QLatin1Char('/') && pos_ + 1 < text_.size() && text_.at(pos_ + 1) == QLatin1Char('/')) {
        // Stops in front of the line break, so that the branch above counts it.
        while (!atEnd() && peek() != QLatin1Char('\n'))
          ++pos_;
      } else {
        break;
      }
    }
  }

  static bool isIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
  // The dot belongs to a name, so Font.Name is read as one word. For the same reason parseValue
  // refuses 1.5: the dot right after the digits counts as a name character.
  static bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.'); }

  QString ident(const char *what)
  {
    skipSpace();
    if (!isIdentStart(peek()))
      fail(line_, QStringLiteral("%1 expected").arg(QLatin1String(what)));
    const qsizetype start = pos_;
    while (!atEnd() && isIdentChar(peek()))
      ++pos_;
    return text_.mid(start, pos_ - start);
  }

  void expect(QChar c)
  {
    skipSpace();
    if (peek() != c)
      fail(line_, QStringLiteral("'%1' expected").arg(c));
    ++pos_;
  }

  // Reads from 'object' to the matching 'end', calling itself for nested objects. The keywords are
  // compared with case: 'End' would be taken for a property name, and the read would then fail for
  // want of a '='.
  Node parseObject()
  {
    Node node;
    node.line = line_;
    if (ident("'object'") != QLatin1String("object"))
      fail(node.line, QStringLiteral("'object' expected"));
    node.name = ident("component name");
    expect(QLatin1Char(':'));
    node.className = ident("class name");
    for (;;) {
      skipSpace();
      if (atEnd())
        fail(line_, QStringLiteral("'end' missing for object %1").arg(node.name));
      // Taken before the value is read, because a list or a joined string can run over several
      // lines and errors should point at the property's name.
      const int line = line_;
      const QString word = ident("property, 'object' or 'end'");
      if (word == QLatin1String("end"))
        return node;
      if (word == QLatin1String("object")) {
        // The recursive call expects to read 'object' itself, so the position goes back over the
        // word. This works because ident returns the source text unchanged, and line_ needs no
        // correction because a word holds no line break.
        pos_ -= word.size();
        node.children.push_back(parseObject());
        continue;
      }
      expect(QLatin1Char('='));
      Property property;
      property.name = word;
      property.line = line;
      property.value = parseValue();
      node.properties.push_back(std::move(property));
    }
  }

  // For example, 'one'#13#10'two' is read in one go as 3 + 1 + 1 + 3 = 8 characters, while ('one'
  // 'two') gives a list of two items, because the space between them ends the first string.
  QString parseString()
  {
    // 'text' with '' for a quote, #13 for a character by code, joined by +.
    QString result;
    for (;;) {
      skipSpace();
      if (peek() == QLatin1Char('\'')) {
        ++pos_;
        for (;;) {
          if (atEnd() || peek() == QLatin1Char('\n'))
            fail(line_, QStringLiteral("unterminated string"));
          const QChar c = text_.at(pos_++);
          if (c == QLatin1Char('\'')) {
            // A quote followed by another stands for one quote: in 'It''s' the first of the pair
            // is added, the second is stepped over, and the result is It's.
            if (peek() == QLatin1Char('\'')) {
              result += c;
              ++pos_;
              continue;
            }
            break;
          }
          result += c;
        }
      } else if (peek() == QLatin1Char('#')) {
        ++pos_;
        const qsizetype start = pos_;
        while (!atEnd() && peek().isDigit())
          ++pos_;
        bool ok = false;
        const uint code = text_.mid(start, pos_ - start).toUInt(&ok);
        // A # without digits ends here as well, since an empty text does not convert. The highest
        // code is 65535, the most one QChar can hold.
        if (!ok || code > 0xFFFF)
          fail(line_, QStringLiteral("bad character code"));
        result += QChar(char16_t(code));
      } else {
        fail(line_, QStringLiteral("string expected"));
      }
      // A character code joins the quoted text beside it; anything else
      // joins only with "+" (in a list, strings side by side are items).
      const bool wasCode = text_.at(pos_ - 1).isDigit();
      if (peek() == QLatin1Char('#') || (wasCode && peek() == QLatin1Char('\'')))
        continue;
      skipSpace();
      // White space, line breaks included, may stand on both sides of the "+", so a long string
      // can be spread over several lines.
      if (peek() == QLatin1Char('+')) {
        ++pos_;
        continue;
      }
      return result;
    }
  }

  // The first character alone decides the kind. Numbers may be decimal or, after $, hexadecimal,
  // with the minus sign in front of the $: -$10 is -16.
  Value parseValue()
  {
    skipSpace();
    Value value;
    const QChar c = peek();
    if (c == QLatin1Char('\'') || c == QLatin1Char('#')) {
      value.kind = Value::String;
      value.text = parseString();
    } else if (c == QLatin1Char('-') || c.isDigit() || c == QLatin1Char('$')) {
      value.kind = Value::Integer;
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
      // Overflow, missing digits and a name character directly behind the number all fail. The
      // message takes in one character more than was read, so 12x is reported as '12x' and not as
      // '12'.
      if (!ok || (!atEnd() && isIdentChar(peek())))
        fail(line_, QStringLiteral("bad number '%1'").arg(text_.mid(start, pos_ - start + 1).trimmed()));
      value.integer = negative ? -number : number;
    } else if (c == QLatin1Char('[')) {
      value.kind = Value::Set;
      ++pos_;
      skipSpace();
      // An empty set is valid and leaves items empty; it later sets a flag property to 0. After a
      // comma, however, another element must follow.
      if (peek() == QLatin1Char(']')) {
        ++pos_;
        return value;
      }
      for (;;) {
        value.items.append(ident("set element"));
        skipSpace();
        if (peek() == QLatin1Char(']')) {
          ++pos_;
          return value;
        }
        expect(QLatin1Char(','));
      }
    } else if (c == QLatin1Char('(')) {
      value.kind = Value::List;
      ++pos_;
      for (;;) {
        skipSpace();
        if (atEnd())
          fail(line_, QStringLiteral("')' expected"));
        // Tested before each item, so an empty list is valid. Items stand side by side without
        // commas; a comma would reach parseString and fail there.
        if (peek() == QLatin1Char(')')) {
          ++pos_;
          return value;
        }
        value.items.append(parseString());
      }
    } else if (isIdentStart(c)) {
      value.kind = Value::Ident;
      value.text = ident("value");
    } else {
      fail(line_, QStringLiteral("value expected"));
    }
    return value;
  }

  // Held by reference: the string given to the constructor must outlive the parser.
  const QString &text_;
  qsizetype pos_ = 0;
  int line_ = 1;
};

// ---- building -----------------------------------------------------------

struct Deferred {
  // The object that owns the property, not the one the property refers to; that one is still just
  // a name in the property's value.
  QObject *target;
  Property property;
};

// Builds one description into one root and is then done with, since deferred_ is not emptied after
// use. Nothing is undone on failure: objects created before the error stay.
class Builder {
public:
  explicit Builder(QObject *root) : root_(root) {}

  void Build(const Node &node)
  {
    if (!IsClass(root_, node.className.toLatin1().constData()))
      fail(node.line, QStringLiteral("the description is of class %1, the window of class %2")
                          .arg(node.className, ClassName(root_)));
    // References may name the root too, and bind compares them with the name set here.
    root_->setObjectName(node.name);
    buildInto(root_, node);
    // References and handlers, in stored order, now that every component exists.
    for (const Deferred &item : deferred_)
      bind(item);
    applyTabOrders(root_);
  }

private:
  // Works depth first, so the deferred items gather in the order of the walk: those of a parent
  // before those of its children.
  void buildInto(QObject *object, const Node &node)
  {
    for (const Property &property : node.properties)
      write(object, property);
    for (const Node &child : node.children) {
      if (!ClassRegistry::IsRegistered(child.className))
        fail(child.line, QStringLiteral("class %1 not found").arg(child.className));
      // Names must be unique in the whole window, not just among siblings, because references are
      // looked up by name from the root.
      if (FindComponent(root_, child.name))
        fail(child.line, QStringLiteral("a component named %1 already exists").arg(child.name));
      QObject *created = nullptr;
      try {
        created = ClassRegistry::Create(child.className, root_);
      } catch (const Exception &error) {
        fail(child.line, error.Message);
      }
      created->setObjectName(child.name);
      // The child needs its parent before its own properties are written: Left and Top are
      // relative to the parent widget, and a later change of parent could upset what was already
      // set.
      attach(object, created, child.line);
      buildInto(created, child);
    }
  }

  void attach(QObject *parent, QObject *child, int line)
  {
    if (auto *item = qobject_cast<TMenuItem *>(child)) {
      if (auto *menu = qobject_cast<TMainMenu *>(parent))
        menu->Items()->Add(item);
      else if (auto *parentItem = qobject_cast<TMenuItem *>(parent))
        parentItem->Add(item);
      else
        fail(line, QStringLiteral("a menu item must stand in a menu"));
      return;
    }
    if (auto *widget = qobject_cast<QWidget *>(child)) {
      auto *parentWidget = qobject_cast<QWidget *>(parent);
      if (!parentWidget)
        fail(line, QStringLiteral("control %1 must stand on a control").arg(child->objectName()));
      SetParentControl(widget, parentWidget);
      return;
    }
    // An object that is neither menu item nor widget belongs to the root, even when it is
    // described inside another object, unless it already has a parent.
    if (child->parent() == nullptr)
      child->setParent(root_);
  }

  // For these types the stored value is the name of a handler. A new event type has to be added
  // here as well, or writeChecked refuses its properties as ones that cannot be stored.
  static bool isEventType(QMetaType type)
  {
    return type == QMetaType::fromType<TNotifyEvent>() || type == QMetaType::fromType<TKeyPressEvent>() ||
           type == QMetaType::fromType<TCloseEvent>() || type == QMetaType::fromType<TMouseEvent>() ||
           type == QMetaType::fromType<TMouseMoveEvent>();
  }

  static bool toBool(const Property &p)
  {
    if (p.value.kind == Value::Ident) {
      if (p.value.text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
      if (p.value.text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    }
    fail(p.line, QStringLiteral("True or False expected for %1").arg(p.name));
  }

  // Besides numbers this takes any colour name that IdentToColor knows, whatever the property is
  // for.
  static qint64 toInteger(const Property &p)
  {
    if (p.value.kind == Value::Integer)
      return p.value.integer;
    TColor color = 0;
    if (p.value.kind == Value::Ident && IdentToColor(p.value.text, color))
      return qint64(color);
    fail(p.line, QStringLiteral("number expected for %1").arg(p.name));
  }

  static QString toString(const Property &p)
  {
    if (p.value.kind != Value::String)
      fail(p.line, QStringLiteral("string expected for %1").arg(p.name));
    return p.value.text;
  }

  void write(QObject *object, const Property &p)
  {
    // Setters may throw. An EReadError already carries its line and passes unchanged; other
    // exceptions are turned into one with the line of this property.
    try {
      writeChecked(object, p);
    } catch (const EReadError &) {
      throw;
    } catch (const Exception &error) {
      fail(p.line, error.Message);
    } catch (const std::exception &error) {
      fail(p.line, QString::fromLocal8Bit(error.what()));
    }
  }

  void writeChecked(QObject *object, const Property &p)
  {
    if (p.name == QLatin1String("Name"))
      fail(p.line, QStringLiteral("Name is given in the object line"));
    const QMetaObject *meta = object->metaObject();
    const int index = p.name.contains(QLatin1Char('.')) ? -1 : meta->indexOfProperty(p.name.toLatin1().constData());
    // The properties of QObject itself, such as objectName, come first in the index, so they are
    // treated as not declared here. A property the class does declare takes precedence over the
    // generic one of the same name.
    if (index < 0 || index < QObject::staticMetaObject.propertyCount()) {
      writeGeneric(object, p);
      return;
    }
    const QMetaProperty property = meta->property(index);
    const QMetaType type = property.metaType();
    if (!property.isWritable())
      fail(p.line, QStringLiteral("property %1 is read-only").arg(p.name));
    if (isEventType(type) || (type.flags() & QMetaType::PointerToQObject)) {
      // The named component may come later in the text, so just the kind of value is checked now
      // and bind does the rest.
      if (p.value.kind != Value::Ident)
        fail(p.line, QStringLiteral("a name expected for %1").arg(p.name));
      deferred_.push_back({object, p});
      return;
    }
    QVariant value;
    // Must be tested before isEnumType, which is also true for flag types.
    if (property.isFlagType()) {
      if (p.value.kind != Value::Set)
        fail(p.line, QStringLiteral("a set expected for %1").arg(p.name));
      bool ok = true;
      int bits = 0;
      for (const QString &key : p.value.items) {
        const int bit = property.enumerator().keyToValue(key.toLatin1().constData(), &ok);
        if (!ok)
          fail(p.line, QStringLiteral("%1 is no element of %2").arg(key, p.name));
        bits |= bit;
      }
      value = bits; // converted to the flag type by the property write
    } else if (property.isEnumType()) {
      if (p.value.kind != Value::Ident)
        fail(p.line, QStringLiteral("a value name expected for %1").arg(p.name));
      bool ok = false;
      const int number = property.enumerator().keyToValue(p.value.text.toLatin1().constData(), &ok);
      if (!ok)
        fail(p.line, QStringLiteral("%1 is no value of %2").arg(p.value.text, p.name));
      value = number;
    } else {
      switch (type.id()) {
      case QMetaType::Bool:
        value = toBool(p);
        break;
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
      case QMetaType::UChar:
      case QMetaType::Short:
      case QMetaType::UShort: {
        const qint64 number = toInteger(p);
        value = number;
        break;
      }
      case QMetaType::QString:
        value = toString(p);
        break;
      case QMetaType::QStringList:
        if (p.value.kind != Value::List)
          fail(p.line, QStringLiteral("a list of strings expected for %1").arg(p.name));
        value = p.value.items;
        break;
      default:
        fail(p.line, QStringLiteral("property %1 cannot be stored").arg(p.name));
      }
      if (!value.convert(type))
        fail(p.line, QStringLiteral("value out of range for %1").arg(p.name));
    }
    if (!property.write(object, value))
      fail(p.line, QStringLiteral("cannot set %1").arg(p.name));
  }

  // Properties every control has, for controls that do not declare them.
  void writeGeneric(QObject *object, const Property &p)
  {
    const QString &name = p.name;
    if (name == QLatin1String("Tag")) {
      SetTag(object, int(toInteger(p)));
      return;
    }
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
      fail(p.line, QStringLiteral("%1 has no property %2").arg(ClassName(object), name));
    // Each of the four geometry properties changes one value of the current rectangle: moveLeft
    // and moveTop keep the size, setWidth and setHeight keep the position, so their order in the
    // text does not matter to the rectangle.
    QRect r = widget->geometry();
    if (name == QLatin1String("Left")) {
      r.moveLeft(int(toInteger(p)));
      widget->setGeometry(r);
    } else if (name == QLatin1String("Top")) {
      r.moveTop(int(toInteger(p)));
      widget->setGeometry(r);
    } else if (name == QLatin1String("Width")) {
      r.setWidth(std::max<int>(0, int(toInteger(p))));
      widget->setGeometry(r);
    } else if (name == QLatin1String("Height")) {
      r.setHeight(std::max<int>(0, int(toInteger(p))));
      widget->setGeometry(r);
    } else if (name == QLatin1String("Visible")) {
      widget->setVisible(toBool(p));
    } else if (name == QLatin1String("Enabled")) {
      widget->setEnabled(toBool(p));
    } else if (name == QLatin1String("TabOrder")) {
      // Only stored here; applyTabOrders reads it back once all siblings exist.
      widget->setProperty("TabOrder", int(toInteger(p)));
    } else if (name == QLatin1String("TabStop")) {
      widget->setFocusPolicy(toBool(p) ? Qt::StrongFocus : Qt::NoFocus);
    } else if (name == QLatin1String("Anchors")) {
      if (p.value.kind != Value::Set)
        fail(p.line, QStringLiteral("a set expected for Anchors"));
      TAnchors anchors;
      for (const QString &key : p.value.items) {
        static const std::map<QString, TAnchorKind> kinds = {
            {"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};
        const auto it = kinds.find(key);
        if (it == kinds.end())
          fail(p.line, QStringLiteral("%1 is no anchor").arg(key));
        anchors |= it->second;
      }
      SetAnchors(widget, anchors);
    } else if (name == QLatin1String("Font.Name")) {
      QFont font = widget->font();
      font.setFamily(toString(p));
      font.setStyleHint(QFont::SansSerif);
      widget->setFont(font);
    } else if (name == QLatin1String("Font.Height")) {
      QFont font = widget->font();
      // The sign is dropped, so -11 and 11 both give 11 pixels. A height of 0 becomes 1, because
      // Qt accepts only pixel sizes above zero.
      font.setPixelSize(std::max(1, int(std::abs(toInteger(p)))));
      widget->setFont(font);
    } else if (name == QLatin1String("Font.Size")) {
      QFont font = widget->font();
      // Points become pixels at 96 dots per inch: size 8 gives 8 * 96 / 72 = 10.67, rounded to 11.
      font.setPixelSize(std::max(1, int(std::lround(toInteger(p) * 96.0 / 72.0))));
      widget->setFont(font);
    } else if (name == QLatin1String("Font.Style")) {
      if (p.value.kind != Value::Set)
        fail(p.line, QStringLiteral("a set expected for Font.Style"));
      QFont font = widget->font();
      font.setBold(p.value.items.contains(QLatin1String("fsBold")));
      font.setItalic(p.value.items.contains(QLatin1String("fsItalic")));
      font.setUnderline(p.value.items.contains(QLatin1String("fsUnderline")));
      widget->setFont(font);
    } else if (name == QLatin1String("Font.Color")) {
      QPalette palette = widget->palette();
      const QColor color = ToQColor(TColor(toInteger(p)));
      // Widgets draw their text with one role or the other, labels with WindowText and edit boxes
      // with Text, so both are set.
      palette.setColor(QPalette::WindowText, color);
      palette.setColor(QPalette::Text, color);
      widget->setPalette(palette);
    } else if (name == QLatin1String("Font.Charset") || name == QLatin1String("ParentFont") ||
               name == QLatin1String("ShowHint") || name == QLatin1String("ParentShowHint")) {
      // Character sets are a matter of the old platform; hints are unused.
    } else {
      fail(p.line, QStringLiteral("%1 has no property %2").arg(ClassName(object), name));
    }
  }

  // Resolves a name put off by writeChecked. An event property gets its handler from the form, so
  // a root that is no TForm cannot have any; other properties get a component. The word nil is
  // understood for components only.
  void bind(const Deferred &item)
  {
    const Property &p = item.property;
    const QMetaProperty property =
        item.target->metaObject()->property(item.target->metaObject()->indexOfProperty(p.name.toLatin1().constData()));
    const QMetaType type = property.metaType();
    QVariant value;
    if (isEventType(type)) {
      auto *form = qobject_cast<TForm *>(root_);
      value = form ? form->Handler(p.value.text) : QVariant();
      if (!value.isValid())
        fail(p.line, QStringLiteral("handler %1 not found").arg(p.value.text));
      // The types must match exactly; a handler with another signature is refused here.
      if (value.metaType() != type)
        fail(p.line, QStringLiteral("handler %1 does not fit %2").arg(p.value.text, p.name));
    } else if (p.value.text.compare(QLatin1String("nil"), Qt::CaseInsensitive) == 0) {
      value = QVariant(type, nullptr);
    } else {
      QObject *component = FindComponent(root_, p.value.text);
      // The root can be referred to as well, but a component found under that name comes first.
      if (!component && p.value.text.compare(root_->objectName(), Qt::CaseInsensitive) == 0)
        component = root_;
      if (!component)
        fail(p.line, QStringLiteral("component %1 not found").arg(p.value.text));
      const QMetaObject *wanted = type.metaObject();
      if (wanted && !component->metaObject()->inherits(wanted))
        fail(p.line, QStringLiteral("%1 is no %2").arg(p.value.text, QLatin1String(wanted->className())));
      // QVariant copies the pointer stored at this address as the property's own pointer type and
      // does not check the class, so the inherits test has to come before it.
      value = QVariant(type, &component);
    }
    try {
      if (!property.write(item.target, value))
        fail(p.line, QStringLiteral("cannot set %1").arg(p.name));
    } catch (const EReadError &) {
      throw;
    } catch (const Exception &error) {
      fail(p.line, error.Message);
    }
  }

  // Handles the inner levels first, then chains the direct children of this widget. Numbers are
  // compared among siblings only, so each parent can start again at 0.
  static void applyTabOrders(QObject *object)
  {
    for (QObject *child : object->children())
      applyTabOrders(child);
    auto *parent = qobject_cast<QWidget *>(object);
    if (!parent)
      return;
    QList<QWidget *> ordered;
    for (QObject *child : parent->children()) {
      auto *widget = qobject_cast<QWidget *>(child);
      // Widgets without a TabOrder are left where Qt put them, and separate windows are skipped
      // because a tab chain does not cross windows.
      if (widget && !widget->isWindow() && widget->property("TabOrder").isValid())
        ordered.append(widget);
    }
    // Stable, so equal numbers keep the order of the children list. With orders 2, 0 and 1 for A,
    // B and C the result is B, C, A.
    std::stable_sort(ordered.begin(), ordered.end(), [](QWidget *a, QWidget *b) {
      return a->property("TabOrder").toInt() < b->property("TabOrder").toInt();
    });
    // Each pair starts with the widget that ended the pair before, as setTabOrder needs to form
    // one chain: first (B, C), then (C, A). With fewer than two widgets nothing happens.
    for (qsizetype i = 1; i < ordered.size(); ++i)
      QWidget::setTabOrder(ordered[i - 1], ordered[i]);
  }

  QObject *root_;
  std::vector<Deferred> deferred_;
};

} // namespace

// The root must already exist and be of the class named in the text's first object, otherwise
// Build refuses it before changing anything.
void FormReader::Read(QObject *root, const QString &text)
{
  Parser parser(text);
  const Node node = parser.ParseRoot();
  Builder(root).Build(node);
}

void FormReader::ReadResource(QObject *root, const QString &resourcePath)
{
  QFile file(resourcePath);
  if (!file.open(QIODevice::ReadOnly))
    throw EReadError(QStringLiteral("Window description %1 not found").arg(resourcePath));
  // The description is read as UTF-8, so text in quotes may hold any character directly, without #
  // codes.
  Read(root, QString::fromUtf8(file.readAll()));
}

} // namespace toolkit
