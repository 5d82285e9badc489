/*
 * Draws shapes, text and images through a QPainter, either its own or one lent by the caller.
 * Shapes and text read the current Pen, Brush and Font, so these are set beforehand. In the shapes
 * x2 and y2 lie just outside the box, and an empty or reversed box draws nothing.
 */
#include "toolkit/Canvas.h"

#include <QFontMetrics>

namespace toolkit {

TCanvas::TCanvas(QPaintDevice *device) : own_(device), painter_(&own_)
{
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

// The painter stays the caller's: it must outlive the canvas's use of it, and the changed hint
// stays set on it.
TCanvas::TCanvas(QPainter *painter) : painter_(painter)
{
  painter_->setRenderHint(QPainter::Antialiasing, false);
}

TCanvas::~TCanvas() = default;

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
  if (x2 <= x1 || y2 <= y1)
    return;
  const int w = x2 - x1, h = y2 - y1;
  if (Pen.Style == TPenStyle::Solid) {
    // With a solid brush the second fill covers all but a one-pixel rim: for 10 by 5, an inner 8
    // by 3.
    painter_->fillRect(x1, y1, w, h, ToQColor(Pen.Color));
    if (Brush.Style == TBrushStyle::Solid && w > 2 && h > 2)
      painter_->fillRect(x1 + 1, y1 + 1, w - 2, h - 2, ToQColor(Brush.Color));
  } else if (Brush.Style == TBrushStyle::Solid) {
    painter_->fillRect(x1, y1, w, h, ToQColor(Brush.Color));
  }
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2)
{
  if (x2 > x1 && y2 > y1)
    painter_->fillRect(x1, y1, x2 - x1, y2 - y1, ToQColor(Brush.Color));
}

// Changes the painter's own state, so callers wrap it in save and restore.
void TCanvas::applyBrushAndPen(bool outline)
{
  if (outline && Pen.Style == TPenStyle::Solid) {
    QPen pen(ToQColor(Pen.Color));
    pen.setWidth(1);
    painter_->setPen(pen);
  } else {
    painter_->setPen(Qt::NoPen);
  }
  // A default QBrush paints nothing, so the interior keeps what was there.
  painter_->setBrush(Brush.Style == TBrushStyle::Solid ? QBrush(ToQColor(Brush.Color)) : QBrush());
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
  if (x2 <= x1 || y2 <= y1)
    return;
  painter_->save();
  applyBrushAndPen(true);
  if (Pen.Style == TPenStyle::Solid)
    // A one-pixel outline lies on the box's last column and row, so the box
    // shrinks by one to keep it inside x1..x2-1.
    painter_->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  else
    painter_->drawEllipse(QRect(x1, y1, x2 - x1, y2 - y1));
  painter_->restore();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int ew, int eh)
{
  if (x2 <= x1 || y2 <= y1)
    return;
  painter_->save();
  applyBrushAndPen(true);
  // Qt wants radii, while ew and eh are the full corner width and height: 5 gives 2.5.
  const qreal rx = ew / 2.0, ry = eh / 2.0;
  if (Pen.Style == TPenStyle::Solid)
    painter_->drawRoundedRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), rx, ry);
  else
    painter_->drawRoundedRect(QRect(x1, y1, x2 - x1, y2 - y1), rx, ry);
  painter_->restore();
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
  const QFont font = Font.ToQFont();
  painter_->save();
  painter_->setFont(font);
  const QFontMetrics metrics(font, painter_->device());
  if (!TransparentText)
    painter_->fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                       ToQColor(Brush.Color));
  painter_->setPen(ToQColor(Font.Color));
  // y is the top of the text but drawText wants the baseline: with y 10 and ascent 12 it draws at
  // 22.
  painter_->drawText(x, y + metrics.ascent(), text);
  painter_->restore();
}

int TCanvas::TextWidth(const QString &text)
{
  return QFontMetrics(Font.ToQFont(), painter_->device()).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString &text)
{
  Q_UNUSED(text);
  return QFontMetrics(Font.ToQFont(), painter_->device()).height();
}

void TCanvas::Draw(int x, int y, const QImage &image)
{
  painter_->drawImage(x, y, image);
}

void TCanvas::StretchDraw(const QRect &rect, const QImage &image)
{
  if (rect.size() == image.size())
    painter_->drawImage(rect.topLeft(), image);
  else
    painter_->drawImage(rect, image);
}

} // namespace toolkit
