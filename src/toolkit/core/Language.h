#pragma once
// Which language the program speaks: the first of the desktop's languages
// that the program has a translation for, else English, as the texts are
// written. Chosen once at start, before anything is said, so that --help
// and the messages of a run without a window speak it too.

#include <QStringList>

namespace toolkit {

// The first of the languages (tags as "de-DE", "fr", "de_AT") the program
// has a translation for; English where none has one, or where English comes
// first. Qt's own texts follow only where the program's translation loaded,
// so that a window never mixes two languages.
void ChooseLanguage(const QStringList &preferred);
// The desktop's languages as Qt reads them: LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG.
void ChooseDesktopLanguage();
// Qt's dialogs and buttons in the chosen language, once the application
// exists (its translators are the application's).
void InstallQtTranslation();

} // namespace toolkit
