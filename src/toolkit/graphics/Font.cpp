#include "toolkit/graphics/Font.h"

#include "toolkit/platform/MemoryRunningOut.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace toolkit {

void TFont::SetSize(int points)
{
  // Layouts are designed at 96 pixels per inch; Qt's high-DPI scaling takes
  // care of other screens.
  Height = -int(std::lround(points * 96.0 / 72.0));
}

int TFont::Size() const
{
  return int(std::lround(std::abs(Height) * 72.0 / 96.0));
}

void EnsureFontSubstitutes()
{
  static const bool installed = [] {
    // Liberation Sans has Arial's widths, close to the old sans-serif dialog
    // font; DejaVu Sans descends from the face Verdana was modelled on.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    return true;
  }();
  Q_UNUSED(installed);
}

void LoadFontList()
{
  // What reading them takes with Debian's fonts is about half a megabyte;
  // a machine with thousands of fonts takes several.
  constexpr std::size_t kFontListMemory = 16u << 20;
  static const bool loaded = [] {
    RequireMemory(kFontListMemory);
    QFontDatabase::families();
    return true;
  }();
  Q_UNUSED(loaded);
}

QFont TFont::ToQFont() const
{
  EnsureFontSubstitutes();
  // Asked for by its substitute's name, a window font is found at once; by its
  // own name, the font database first searches every face for it and then
  // asks fontconfig for fallbacks, a cost paid before the first paint.
  QFont font(QFont::substitute(Name));
  // The window fonts the layout names ("MS Sans Serif", "Tahoma", ...) are not
  // on every machine: let fontconfig pick the nearest sans-serif face.
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, std::abs(Height)));
  font.setBold(Bold);
  font.setItalic(Italic);
  font.setUnderline(Underline);
  return font;
}

int TFont::TextHeight() const
{
  return QFontMetrics(ToQFont()).height();
}

void ApplyFont(QWidget *widget, const TFont &font)
{
  widget->setFont(font.ToQFont());
  QPalette palette = widget->palette();
  const QColor color = ToQColor(font.Color);
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Text, color);
  widget->setPalette(palette);
}

} // namespace toolkit
