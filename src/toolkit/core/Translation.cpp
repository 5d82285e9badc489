#include "toolkit/core/Translation.h"

#include "toolkit/core/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace toolkit {

namespace {

// The English source texts list as British English does ("A, B and C"):
// the texts were written that way.
const QLatin1String kSourceLocale("en_GB");
const QLatin1String kSourceLanguage("en");

struct TLanguage {
  QString Name = kSourceLanguage;
  // The chosen language's texts, when it is not the source language.
  std::unique_ptr<QTranslator> Program;
  // The English plural forms ("1 device", "2 devices"), whatever the language:
  // a language without a translation speaks English, counts included.
  std::unique_ptr<QTranslator> EnglishPlurals;
  // Qt's own dialogs and buttons in the chosen language.
  std::unique_ptr<QTranslator> Qt;
  bool QtInstalled = false;
};

std::unique_ptr<QTranslator> loaded(const QString &file)
{
  auto translator = std::make_unique<QTranslator>();
  if (!QFile::exists(file) || !translator->load(file))
    return nullptr;
  return translator;
}

TLanguage &language()
{
  static TLanguage chosen = [] {
    TLanguage english;
    english.EnglishPlurals = loaded(QStringLiteral(":/i18n/settings_en.qm"));
    return english;
  }();
  return chosen;
}

QString withCount(QString text, int n)
{
  if (n >= 0)
    text.replace(QLatin1String("%n"), QString::number(n));
  return text;
}

} // namespace

QString Translate(const char *context, const char *source, const char *disambiguation, int n)
{
  const TLanguage &chosen = language();
  for (const QTranslator *translator : {chosen.Program.get(), chosen.EnglishPlurals.get()}) {
    if (!translator)
      continue;
    const QString translated = translator->translate(context, source, disambiguation, n);
    if (!translated.isEmpty())
      return withCount(translated, n);
  }
  return withCount(QString::fromUtf8(source), n);
}

QString JoinedList(const QStringList &items)
{
  const TLanguage &chosen = language();
  const QLocale locale(chosen.Program ? chosen.Name : QString(kSourceLocale));
  return locale.createSeparatedList(items);
}

QString ProgramLanguage()
{
  return language().Name;
}

void ChooseLanguage(const QStringList &preferred)
{
  TLanguage &chosen = language();
  if (chosen.QtInstalled)
    QCoreApplication::removeTranslator(chosen.Qt.get());
  chosen.QtInstalled = false;
  chosen.Program.reset();
  chosen.Qt.reset();
  chosen.Name = kSourceLanguage;
  for (const QString &tag : preferred) {
    const QLocale locale(tag);
    if (locale.language() == QLocale::C)
      continue; // "C", or a tag Qt does not know
    const QString name = locale.name().section(QLatin1Char('_'), 0, 0);
    if (name == kSourceLanguage)
      break;
    if (auto program = loaded(QStringLiteral(":/i18n/settings_%1.qm").arg(name))) {
      chosen.Program = std::move(program);
      chosen.Name = name;
      const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
      chosen.Qt = loaded(QStringLiteral("%1/qtbase_%2.qm").arg(qtFolder, name));
      break;
    }
  }
  InstallQtTranslation();
}

void ChooseDesktopLanguage()
{
  ChooseLanguage(QLocale::system().uiLanguages());
}

void InstallQtTranslation()
{
  TLanguage &chosen = language();
  if (chosen.Qt && !chosen.QtInstalled && QCoreApplication::instance())
    chosen.QtInstalled = QCoreApplication::installTranslator(chosen.Qt.get());
}

} // namespace toolkit
