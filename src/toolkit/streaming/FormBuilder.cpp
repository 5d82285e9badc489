#include "toolkit/streaming/FormBuilder.h"

#include "toolkit/controls/Anchoring.h"
#include "toolkit/controls/Control.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/core/Component.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Translation.h"
#include "toolkit/forms/Form.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/streaming/ClassRegistry.h"
#include "toolkit/streaming/StoredTexts.h"

#include <QMetaProperty>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace toolkit {

namespace {

bool isEventType(QMetaType type)
{
  return type == QMetaType::fromType<TNotifyEvent>() || type == QMetaType::fromType<TKeyPressEvent>() ||
         type == QMetaType::fromType<TCloseEvent>() || type == QMetaType::fromType<TMouseEvent>() ||
         type == QMetaType::fromType<TMouseMoveEvent>();
}

// Only the properties the program's own classes declare can be stored: Qt's
// own (objectName) would go around the rules our setters keep. Qt's classes
// are the ones named Q...; components derive from QObject.
int firstDeclaredProperty(const QMetaObject *meta)
{
  while (meta && meta->className()[0] != 'Q')
    meta = meta->superClass();
  return meta ? meta->propertyCount() : 0;
}

// ---- a stored value as the type a property asks for ---------------------

bool toBool(const FormProperty &p)
{
  if (p.value.kind == FormValue::Ident) {
    if (p.value.text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
      return true;
    if (p.value.text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
      return false;
  }
  FailAtLine(p.line, QStringLiteral("True or False expected for %1").arg(p.name));
}

// A number, or a colour by name (clBtnFace).
qint64 toInteger(const FormProperty &p)
{
  if (p.value.kind == FormValue::Integer)
    return p.value.integer;
  TColor color = 0;
  if (p.value.kind == FormValue::Ident && IdentToColor(p.value.text, color))
    return qint64(color);
  FailAtLine(p.line, QStringLiteral("number expected for %1").arg(p.name));
}

QString toString(const FormProperty &p)
{
  if (p.value.kind != FormValue::String)
    FailAtLine(p.line, QStringLiteral("string expected for %1").arg(p.name));
  return p.value.text;
}

const QStringList &toSet(const FormProperty &p)
{
  if (p.value.kind != FormValue::Set)
    FailAtLine(p.line, QStringLiteral("a set expected for %1").arg(p.name));
  return p.value.items;
}

QVariant toFlags(const QMetaProperty &property, const FormProperty &p)
{
  int bits = 0;
  for (const QString &key : toSet(p)) {
    bool ok = true;
    const int bit = property.enumerator().keyToValue(key.toLatin1().constData(), &ok);
    if (!ok)
      FailAtLine(p.line, QStringLiteral("%1 is no element of %2").arg(key, p.name));
    bits |= bit;
  }
  return bits; // converted to the flag type by the property write
}

QVariant toEnum(const QMetaProperty &property, const FormProperty &p)
{
  if (p.value.kind != FormValue::Ident)
    FailAtLine(p.line, QStringLiteral("a value name expected for %1").arg(p.name));
  bool ok = false;
  const int number = property.enumerator().keyToValue(p.value.text.toLatin1().constData(), &ok);
  if (!ok)
    FailAtLine(p.line, QStringLiteral("%1 is no value of %2").arg(p.value.text, p.name));
  return number;
}

// Plain types: the stored value as it is, then converted (and range-checked)
// to the property's own type.
QVariant toPlain(QMetaType type, const FormProperty &p)
{
  QVariant value;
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
  case QMetaType::UShort:
    value = toInteger(p);
    break;
  case QMetaType::QString:
    value = toString(p);
    break;
  case QMetaType::QStringList:
    if (p.value.kind != FormValue::List)
      FailAtLine(p.line, QStringLiteral("a list of strings expected for %1").arg(p.name));
    value = p.value.items;
    break;
  default:
    FailAtLine(p.line, QStringLiteral("property %1 cannot be stored").arg(p.name));
  }
  if (!value.convert(type))
    FailAtLine(p.line, QStringLiteral("value out of range for %1").arg(p.name));
  return value;
}

QVariant toValue(const QMetaProperty &property, const FormProperty &p)
{
  if (property.isFlagType())
    return toFlags(property, p);
  if (property.isEnumType())
    return toEnum(property, p);
  return toPlain(property.metaType(), p);
}

// A stored text, or each of a list of them, in the user's language.
QVariant translated(const QVariant &value, const QString &context)
{
  const QByteArray contextBytes = context.toUtf8();
  const auto one = [&](const QString &text) { return Translate(contextBytes.constData(), text.toUtf8().constData()); };
  if (value.metaType() == QMetaType::fromType<QStringList>()) {
    QStringList texts = value.toStringList();
    for (QString &text : texts)
      text = one(text);
    return texts;
  }
  if (value.metaType() == QMetaType::fromType<QString>())
    return one(value.toString());
  return value;
}

// Tab order within each parent, by the TabOrder stored for its controls.
void applyTabOrders(TComponent *object)
{
  for (TComponent *component : object->ComponentList())
    applyTabOrders(component);
  if (auto *parent = qobject_cast<TWinControl *>(object))
    OrderTabStops(parent);
}

// ---- the font's fields -------------------------------------------------
// A description sets a font field by field ("Font.Height = -9"): each field
// changes the component's declared Font, read and written whole, once for
// the fields stored in a row.

void changeFontField(TFont &font, const QString &field, const FormProperty &p)
{
  if (field == QLatin1String("Name")) {
    font.Name = toString(p);
  } else if (field == QLatin1String("Height")) {
    font.Height = int(toInteger(p));
  } else if (field == QLatin1String("Size")) {
    font.SetSize(int(toInteger(p)));
  } else if (field == QLatin1String("Color")) {
    font.Color = TColor(toInteger(p));
  } else if (field == QLatin1String("Style")) {
    const QStringList &styles = toSet(p);
    font.Bold = styles.contains(QLatin1String("fsBold"));
    font.Italic = styles.contains(QLatin1String("fsItalic"));
    font.Underline = styles.contains(QLatin1String("fsUnderline"));
  } else if (field == QLatin1String("Charset")) {
    // Character sets are a matter of the old platform: every text is Unicode.
  } else {
    FailAtLine(p.line, QStringLiteral("fonts have no field %1").arg(field));
  }
}

bool isFontField(const FormProperty &p)
{
  return p.name.startsWith(QLatin1String("Font."));
}

// A setter that refuses a value raises its own error: it is reported with
// the line of the property at fault like any other fault in the description.
template <typename Write> void atLine(int line, Write &&write)
{
  try {
    write();
  } catch (const EReadError &) {
    throw;
  } catch (const Exception &error) {
    FailAtLine(line, error.Message);
  } catch (const std::exception &error) {
    FailAtLine(line, QString::fromLocal8Bit(error.what()));
  }
}

} // namespace

FormBuilder::FormBuilder(TComponent *root) : root_(root) {}

void FormBuilder::Build(const FormNode &node)
{
  if (!IsClass(root_, node.className.toLatin1().constData())) {
    const QString classes = QStringLiteral("the description is of class %1, the window of class %2");
    FailAtLine(node.line, classes.arg(node.className, ClassName(root_)));
  }
  root_->SetName(node.name);
  for (TComponent *component : root_->ComponentList())
    indexComponents(component);
  buildInto(root_, node);
  // References and handlers, in stored order, now that every component exists.
  for (const Deferred &item : deferred_)
    bind(item);
  if (auto *form = qobject_cast<TForm *>(root_))
    form->ApplyTabOrder();
  else
    applyTabOrders(root_);
}

void FormBuilder::buildInto(TComponent *object, const FormNode &node)
{
  writeProperties(object, node.properties);
  for (const FormNode &child : node.children) {
    // Held until placed: a component that cannot be placed must not stay
    // behind, least of all as a hidden window of its own.
    std::unique_ptr<TComponent> created(create(child, object));
    attach(object, created.get(), child.line);
    TComponent *placed = created.release();
    indexComponents(placed);
    buildInto(placed, child);
  }
}

// The object and whatever its constructor made inside it.
void FormBuilder::indexComponents(TComponent *object)
{
  const QString key = object->Name().toCaseFolded();
  if (!key.isEmpty() && !components_.contains(key))
    components_.insert(key, object);
  for (TComponent *component : object->ComponentList())
    indexComponents(component);
}

TComponent *FormBuilder::component(const QString &name) const
{
  return components_.value(name.toCaseFolded(), nullptr);
}

// Every component is owned by the root, whatever it stands on. A control is
// made on the control it will stand on, and shows there unless hidden later,
// as one placed there does.
TComponent *FormBuilder::create(const FormNode &node, TComponent *parent)
{
  if (!ClassRegistry::IsRegistered(node.className))
    FailAtLine(node.line, QStringLiteral("class %1 not found").arg(node.className));
  if (component(node.name))
    FailAtLine(node.line, QStringLiteral("a component named %1 already exists").arg(node.name));
  TComponent *created = nullptr;
  try {
    created = ClassRegistry::Create(node.className, root_, qobject_cast<TWinControl *>(parent));
  } catch (const Exception &error) {
    FailAtLine(node.line, error.Message);
  }
  created->SetName(node.name);
  auto *control = qobject_cast<TControl *>(created);
  if (control && control->Parent() && !control->Surface()->testAttribute(Qt::WA_WState_ExplicitShowHide))
    control->Show(); // unless its constructor hid it
  return created;
}

void FormBuilder::attach(TComponent *parent, TComponent *child, int line)
{
  if (auto *item = qobject_cast<TMenuItem *>(child)) {
    if (auto *menu = qobject_cast<TMainMenu *>(parent))
      menu->Items()->Add(item);
    else if (auto *parentItem = qobject_cast<TMenuItem *>(parent))
      parentItem->Add(item);
    else
      FailAtLine(line, QStringLiteral("a menu item must stand in a menu"));
    return;
  }
  if (auto *control = qobject_cast<TControl *>(child)) {
    auto *parentControl = qobject_cast<TWinControl *>(parent);
    if (!parentControl)
      FailAtLine(line, QStringLiteral("control %1 must stand on a control").arg(child->Name()));
    control->SetParent(parentControl);
    return;
  }
  if (child->parent() == nullptr)
    child->setParent(root_);
}

void FormBuilder::writeProperties(TComponent *object, const Properties &properties)
{
  for (auto p = properties.begin(); p != properties.end();) {
    if (!isFontField(*p)) {
      write(object, *p++);
      continue;
    }
    const auto fieldsEnd = std::find_if_not(p, properties.end(), isFontField);
    writeFont(object, p, fieldsEnd);
    p = fieldsEnd;
  }
}

void FormBuilder::write(TComponent *object, const FormProperty &p)
{
  atLine(p.line, [&] { writeChecked(object, p); });
}

// The fields stored in a row change the declared Font once: each write hands
// the font to the widget and its palette to the widget's children, work that
// a field written on its own would do again for every field.
void FormBuilder::writeFont(TComponent *object, Properties::const_iterator first, Properties::const_iterator last)
{
  const QMetaObject *meta = object->metaObject();
  const int index = meta->indexOfProperty("Font");
  if (index < 0)
    FailAtLine(first->line, QStringLiteral("%1 has no property %2").arg(ClassName(object), first->name));
  const QMetaProperty property = meta->property(index);
  TFont font = property.read(object).value<TFont>();
  for (auto field = first; field != last; ++field)
    atLine(field->line, [&] { changeFontField(font, field->name.mid(5), *field); });
  atLine(first->line, [&] { property.write(object, QVariant::fromValue(font)); });
}

void FormBuilder::writeChecked(TComponent *object, const FormProperty &p)
{
  if (p.name == QLatin1String("Name"))
    FailAtLine(p.line, QStringLiteral("Name is given in the object line"));
  const QMetaObject *meta = object->metaObject();
  const int index = p.name.contains(QLatin1Char('.')) ? -1 : meta->indexOfProperty(p.name.toLatin1().constData());
  if (index < firstDeclaredProperty(meta))
    FailAtLine(p.line, QStringLiteral("%1 has no property %2").arg(ClassName(object), p.name));
  const QMetaProperty property = meta->property(index);
  const QMetaType type = property.metaType();
  if (!property.isWritable())
    FailAtLine(p.line, QStringLiteral("property %1 is read-only").arg(p.name));
  if (isEventType(type) || (type.flags() & QMetaType::PointerToQObject)) {
    if (p.value.kind != FormValue::Ident)
      FailAtLine(p.line, QStringLiteral("a name expected for %1").arg(p.name));
    deferred_.push_back({object, p});
    return;
  }
  QVariant value = toValue(property, p);
  const bool text = type == QMetaType::fromType<QString>() || type == QMetaType::fromType<QStringList>();
  if (text && StoredTextOf(*meta, property.name()) == TStoredText::Translated)
    value = translated(value, TranslationContext(root_->Name(), object->Name()));
  if (!property.write(object, value))
    FailAtLine(p.line, QStringLiteral("cannot set %1").arg(p.name));
}

void FormBuilder::bind(const Deferred &item)
{
  const FormProperty &p = item.property;
  const QMetaObject *meta = item.target->metaObject();
  const QMetaProperty property = meta->property(meta->indexOfProperty(p.name.toLatin1().constData()));
  const QMetaType type = property.metaType();
  QVariant value;
  if (isEventType(type)) {
    auto *form = qobject_cast<TForm *>(root_);
    value = form ? form->Handler(p.value.text) : QVariant();
    if (!value.isValid())
      FailAtLine(p.line, QStringLiteral("handler %1 not found").arg(p.value.text));
    if (value.metaType() != type)
      FailAtLine(p.line, QStringLiteral("handler %1 does not fit %2").arg(p.value.text, p.name));
  } else if (p.value.text.compare(QLatin1String("nil"), Qt::CaseInsensitive) == 0) {
    value = QVariant(type, nullptr);
  } else {
    TComponent *named = component(p.value.text);
    if (!named && p.value.text.compare(root_->Name(), Qt::CaseInsensitive) == 0)
      named = root_;
    if (!named)
      FailAtLine(p.line, QStringLiteral("component %1 not found").arg(p.value.text));
    const QMetaObject *wanted = type.metaObject();
    if (wanted && !named->metaObject()->inherits(wanted))
      FailAtLine(p.line, QStringLiteral("%1 is no %2").arg(p.value.text, QLatin1String(wanted->className())));
    value = QVariant(type, &named);
  }
  try {
    if (!property.write(item.target, value))
      FailAtLine(p.line, QStringLiteral("cannot set %1").arg(p.name));
  } catch (const EReadError &) {
    throw;
  } catch (const Exception &error) {
    FailAtLine(p.line, error.Message);
  }
}

} // namespace toolkit
