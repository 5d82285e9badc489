// Lists the words a window description holds for the user, for Qt's
// translation tools: one TRANSLATABLE(context, text) a text, in the context
// the description's reader translates it in. lupdate cannot read the
// description itself.
//
//   settings-form-texts resources/template.form form_texts.cpp
//
// A text of a property whose class says neither that it is translated nor
// that it is kept as it is ends the run with status 1, naming its line: the
// translation rules fail on it rather than let it go untranslated.

#include "app/template.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/streaming/ClassRegistry.h"
#include "toolkit/streaming/FormParser.h"
#include "toolkit/streaming/StoredTexts.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

using namespace toolkit;

// Numbers and lever names without a word ("7", "15") need no translation.
bool holdsWords(const QString &text)
{
  for (int i = 1; i < text.size(); ++i)
    if (text[i].isLetter() && text[i - 1].isLetter())
      return true;
  return false;
}

// A C string literal of text, as lupdate reads it.
QByteArray quoted(const QString &text)
{
  QByteArray out = "\"";
  for (const char c : text.toUtf8()) {
    if (c == '"' || c == '\\')
      out += '\\';
    out += c;
  }
  return out + '"';
}

QStringList textsOf(const FormValue &value)
{
  if (value.kind == FormValue::String)
    return {value.text};
  if (value.kind == FormValue::List)
    return value.items;
  return {};
}

// The texts of node and its children; false when one is undeclared.
bool list(const FormNode &node, const QMetaObject *meta, const QString &formName, QByteArray &out)
{
  bool declared = true;
  const QString context = TranslationContext(formName, node.name);
  for (const FormProperty &property : node.properties) {
    const QStringList texts = textsOf(property.value);
    if (texts.isEmpty())
      continue;
    switch (meta ? StoredTextOf(*meta, property.name.toLatin1()) : TStoredText::Undeclared) {
    case TStoredText::Translated:
      for (const QString &text : texts)
        if (holdsWords(text))
          out += "TRANSLATABLE(" + quoted(context) + ", " + quoted(text) + ")\n";
      break;
    case TStoredText::Kept:
      break;
    case TStoredText::Undeclared:
      std::fprintf(stderr, "line %d: %s.%s is neither translated nor kept: declare it in its class\n", property.line,
                   qPrintable(node.className), qPrintable(property.name));
      declared = false;
    }
  }
  for (const FormNode &child : node.children)
    declared = list(child, ClassRegistry::MetaObjectOf(child.className), formName, out) && declared;
  return declared;
}

} // namespace

int main(int argc, char **argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DESCRIPTION OUTPUT\n", argv[0]);
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(file.errorString()));
    return 2;
  }
  InitSettings();
  QByteArray out;
  try {
    const FormNode root = FormParser(QString::fromUtf8(file.readAll())).ParseRoot();
    out = "// The texts of " + root.name.toUtf8() + " for the translation tools; made by settings-form-texts.\n";
    if (!list(root, &TMainForm::staticMetaObject, root.name, out))
      return 1;
  } catch (const Exception &error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(error.Message));
    return 1;
  }
  QSaveFile output(QString::fromLocal8Bit(argv[2]));
  if (!output.open(QIODevice::WriteOnly) || output.write(out) != out.size() || !output.commit()) {
    std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(output.errorString()));
    return 1;
  }
  return 0;
}
