#include "toolkit/graphics/TextWrap.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

namespace toolkit {

namespace {

// A line's own width, without the spaces it ends with (they fall in the
// break).
QString WithoutTrailingSpaces(const QString &line)
{
  qsizetype end = line.size();
  while (end > 0 && line.at(end - 1).isSpace())
    --end;
  return line.left(end);
}

} // namespace

QStringList WrapText(const QString &text, const TFont &font, int width, int mostLines)
{
  return WrapText(text, font.ToQFont(), width, mostLines);
}

QStringList WrapText(const QString &text, const QFont &qfont, int width, int mostLines)
{
  QStringList lines;
  if (text.isEmpty() || mostLines < 1)
    return lines;
  QTextLayout layout(text, qfont);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    if (lines.size() + 1 == mostLines) {
      // The last line the room allows: the rest of the text, cut short
      // where it must be.
      const QString rest = text.mid(line.textStart());
      lines << QFontMetricsF(qfont).elidedText(rest, Qt::ElideRight, width);
      break;
    }
    lines << WithoutTrailingSpaces(text.mid(line.textStart(), line.textLength()));
  }
  layout.endLayout();
  return lines;
}

} // namespace toolkit
