#include "toolkit/streaming/StoredTexts.h"

#include <QMetaClassInfo>

namespace toolkit {

namespace {

// Whether a list of names separated by blanks holds name. Asked for every
// text a description stores, as the window is built: nothing is allocated.
bool listed(QByteArrayView names, QByteArrayView name)
{
  for (qsizetype at = names.indexOf(name); at >= 0; at = names.indexOf(name, at + 1)) {
    const qsizetype end = at + name.size();
    if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' '))
      return true;
  }
  return false;
}

// Every class of the chain may name some of its properties.
bool declares(const QMetaObject &meta, const char *kind, QByteArrayView property)
{
  for (int i = 0; i < meta.classInfoCount(); ++i) {
    const QMetaClassInfo info = meta.classInfo(i);
    if (qstrcmp(info.name(), kind) == 0 && listed(info.value(), property))
      return true;
  }
  return false;
}

} // namespace

TStoredText StoredTextOf(const QMetaObject &meta, QByteArrayView property)
{
  if (declares(meta, "Translated", property))
    return TStoredText::Translated;
  if (declares(meta, "Kept", property))
    return TStoredText::Kept;
  return TStoredText::Undeclared;
}

QString TranslationContext(const QString &formName, const QString &componentName)
{
  if (componentName.isEmpty() || componentName == formName)
    return formName;
  return formName + QLatin1Char('.') + componentName;
}

} // namespace toolkit
