#pragma once
// Rich text (the {\rtf1 ...} format) read into a QTextDocument, so that a
// rich-text box shows, and screen readers get, the text with its weights,
// italics, point sizes, fonts and colours.
//
// What is read: groups, the font table, the colour table (an empty entry is
// the automatic colour), \b \i \ul \fsN \cfN \fN \plain, \par \line \tab,
// \pard (no paragraph formatting is kept), \uN with \ucN, \'hh in code page
// 1252, the named punctuation (\emdash, \endash, \bullet, quotes) and the
// escaped \\ \{ \}. Unknown control words are skipped; unknown destinations
// ({\*\...}) and the known ones without visible text (\info, \stylesheet,
// \pict, ...) are skipped whole.
//
// Damaged text never fails: an extra closing brace is ignored, groups left
// open close at the end, a control word cut off at the end or with a number
// out of range is skipped, colour indexes past the table are ignored, and
// groups nested deeper than a fixed bound share the formatting of the
// deepest group kept. Everything read up to a fault stays in the document.

#include <QByteArray>
#include <QString>

#include <cstddef>

class QTextDocument;

namespace toolkit {

// Groups nested deeper than this (counting from outside every brace) share
// the formatting of the deepest one kept until they are all closed.
inline constexpr std::size_t kRichTextMaxGroupDepth = 1000;

// Replaces the document's content with the rich text. Bytes above 127 are
// characters of code page 1252, as in the stored texts.
void ReadRichText(const QByteArray &rtf, QTextDocument &document);
// The same for text already decoded: characters above 127 are taken as they
// are.
void ReadRichText(const QString &rtf, QTextDocument &document);

// Code page 1252 to Unicode; the five bytes the code page leaves unassigned
// stay at their Latin-1 code points.
QChar FromCp1252(unsigned char byte);

} // namespace toolkit
