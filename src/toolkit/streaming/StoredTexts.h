#pragma once
// Which stored texts of a description are words for the user, translated as
// the description is read, and which are values kept as they are (an
// address typed in advance, a picture's resource, a company's name). Each
// class says so of its own text properties:
//
//   Q_CLASSINFO("Translated", "Caption")
//   Q_CLASSINFO("Kept", "Text")
//
// A stored text that its class says neither of is a fault the translation
// rules find, not something the reader guesses at.

#include <QByteArrayView>
#include <QMetaObject>
#include <QString>

namespace toolkit {

enum class TStoredText { Translated, Kept, Undeclared };

TStoredText StoredTextOf(const QMetaObject &meta, QByteArrayView property);

// The translation context of a text stored for a component: the form's name
// and the component's ("MainForm.BaseHighlight"), the form's alone for the
// form's own.
QString TranslationContext(const QString &formName, const QString &componentName);

} // namespace toolkit
