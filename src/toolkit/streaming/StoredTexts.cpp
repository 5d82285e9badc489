#include "toolkit/streaming/StoredTexts.h"

#include <QMetaClassInfo>

namespace toolkit {

namespace {

// Every class of the chain may name some of its properties; the names are
// separated by blanks.
bool declares(const QMetaObject &meta, const char *kind, const QString &property)
{
  for (int i = 0; i < meta.classInfoCount(); ++i) {
    const QMetaClassInfo info = meta.classInfo(i);
    if (qstrcmp(info.name(), kind) != 0)
      continue;
    const QStringList names = QString::fromLatin1(info.value()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (names.contains(property))
      return true;
  }
  return false;
}

} // namespace

TStoredText StoredTextOf(const QMetaObject &meta, const QString &property)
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
