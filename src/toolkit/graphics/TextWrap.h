#pragma once
// Text set as a paragraph: broken into lines that each fit a given width, as
// a page or a window shows a sentence longer than its room.

#include "toolkit/graphics/Font.h"

#include <QString>
#include <QStringList>

#include <climits>

namespace toolkit {

// The lines text takes in font when no line may be wider than width pixels:
// broken where the text allows a break (after a space or a hyphen), and a
// word wider than the whole width broken wherever it must be. At most
// mostLines lines: text that needs more ends the last one with an ellipsis.
// Empty text takes no line.
QStringList WrapText(const QString &text, const TFont &font, int width, int mostLines = INT_MAX);
// The same in a font as a widget has it.
QStringList WrapText(const QString &text, const QFont &font, int width, int mostLines = INT_MAX);

} // namespace toolkit
