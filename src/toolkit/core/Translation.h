#pragma once
// The program's texts in the user's language. Each text is written in the
// code in English, whole, with placeholders for what it holds; its
// translations are looked up by the context and the English text, as Qt's
// translation tools extract them. Without a translation the English text is
// the text.
//
//   Translate("ClashCheck", "%1 is free on this computer.").arg(range)
//   Translate("ClashCheck", "%n board device(s)", nullptr, count)

#include <QString>
#include <QStringList>

namespace toolkit {

// The translation of source under context in the language chosen at start
// (ChooseLanguage), or source itself. With a count n, the form for that
// count, its %n replaced by the count.
QString Translate(const char *context, const char *source, const char *disambiguation = nullptr, int n = -1);

// Items as the program's language lists them in a sentence: "A, B and C",
// "A, B und C", "A, B et C".
QString JoinedList(const QStringList &items);

// The language the program speaks, as a code ("en", "de", "fr").
QString ProgramLanguage();

} // namespace toolkit

// Marks a text kept in a table for the translation tools; the code passes it
// to Translate with the same context where it is shown.
#define TRANSLATABLE(context, source) source
