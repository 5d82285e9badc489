#include "toolkit/graphics/Canvas.h"

#include <QFontMetrics>
#include <QPaintEngine>

#include <algorithm>
#include <cmath>
#include <vector>

namespace toolkit {

TCanvas::TCanvas(QPaintDevice *device) : own_(device), painter_(&own_)
{
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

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
    painter_->fillRect(x1, y1, w, h, ToQColor(Pen.Color));
    if (Brush.Style == TBrushStyle::Solid && w > 2 && h > 2)
      painter_->fillRect(x1 + 1, y1 + 1, w - 2, h - 2, ToQColor(Brush.Color));
  } else if (Brush.Style == TBrushStyle::Solid) {
    painter_->fillRect(x1, y1, w, h, ToQColor(Brush.Color));
  }
}

void TCanvas::DrawFocusRect(int x1, int y1, int x2, int y2)
{
  if (x2 <= x1 || y2 <= y1)
    return;
  // Every pixel of the ring alternates by its place, so that the dashes
  // stay put whichever side they run along.
  const QColor black = ToQColor(clBlack), white = ToQColor(clWhite);
  const auto dot = [&](int x, int y) { painter_->fillRect(x, y, 1, 1, ((x + y) / 2) % 2 ? white : black); };
  for (int x = x1; x < x2; ++x) {
    dot(x, y1);
    dot(x, y2 - 1);
  }
  for (int y = y1 + 1; y < y2 - 1; ++y) {
    dot(x1, y);
    dot(x2 - 1, y);
  }
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2)
{
  if (x2 > x1 && y2 > y1)
    painter_->fillRect(x1, y1, x2 - x1, y2 - y1, ToQColor(Brush.Color));
}

// The rectangle (x1, y1)-(x2, y2), right column and bottom row excluded, its
// corners cut by the quarters of an ellipse ew wide and eh high; an ellipse
// as wide and high as the box gives the inscribed ellipse. A pixel belongs to
// the shape when its centre lies inside (or on) the outline. Each run is
// computed for the upper left quarter and mirrored, so the shape is exactly
// symmetric about both middle lines of its box, as a picture of a part must be.
std::vector<TCanvas::RowRun> TCanvas::roundedRuns(int x1, int y1, int x2, int y2, int ew, int eh)
{
  const int w = x2 - x1, h = y2 - y1;
  const double rx = std::min(double(std::max(ew, 0)), double(w)) / 2.0;
  const double ry = std::min(double(std::max(eh, 0)), double(h)) / 2.0;
  std::vector<RowRun> runs(h);
  for (int row = 0; row < (h + 1) / 2; ++row) {
    int from = 0;
    const double yc = row + 0.5;
    if (rx > 0 && ry > 0 && yc < ry) {
      const double dy = (ry - yc) / ry;
      const double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
      from = int(std::ceil(rx - half - 0.5));
    }
    const RowRun run{x1 + from, x2 - from};
    runs[row] = run;
    runs[h - 1 - row] = run;
  }
  return runs;
}

void TCanvas::fillRuns(int y1, const std::vector<RowRun> &runs)
{
  const int h = int(runs.size());
  const bool outline = Pen.Style == TPenStyle::Solid;
  if (Brush.Style == TBrushStyle::Solid) {
    const QColor fill = ToQColor(Brush.Color);
    for (int row = 0; row < h; ++row)
      if (runs[row].to > runs[row].from)
        painter_->fillRect(runs[row].from, y1 + row, runs[row].to - runs[row].from, 1, fill);
  }
  if (!outline)
    return;
  // The outline: every pixel of the shape with a side neighbour outside it.
  const QColor pen = ToQColor(Pen.Color);
  auto covers = [&](int row, int x) { return row >= 0 && row < h && x >= runs[row].from && x < runs[row].to; };
  for (int row = 0; row < h; ++row) {
    int start = -1;
    for (int x = runs[row].from; x <= runs[row].to; ++x) {
      const bool edge = x < runs[row].to &&
                        (x == runs[row].from || x == runs[row].to - 1 || !covers(row - 1, x) || !covers(row + 1, x));
      if (edge && start < 0)
        start = x;
      if (!edge && start >= 0) {
        painter_->fillRect(start, y1 + row, x - start, 1, pen);
        start = -1;
      }
    }
  }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
  if (x2 <= x1 || y2 <= y1)
    return;
  fillRuns(y1, roundedRuns(x1, y1, x2, y2, x2 - x1, y2 - y1));
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int ew, int eh)
{
  if (x2 <= x1 || y2 <= y1)
    return;
  fillRuns(y1, roundedRuns(x1, y1, x2, y2, ew, eh));
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
  QFont font = Font.ToQFont();
  // The raster engine takes the glyphs' antialiasing from the font, not from
  // the painter's hint: a canvas whose text hint is off gets plain pixels.
  if (!painter_->testRenderHint(QPainter::TextAntialiasing))
    font.setStyleStrategy(QFont::NoAntialias);
  painter_->save();
  painter_->setFont(font);
  const QFontMetrics metrics(font, painter_->device());
  if (!TransparentText)
    painter_->fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), ToQColor(Brush.Color));
  painter_->setPen(ToQColor(Font.Color));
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

double TCanvas::PixelRatio() const
{
  // The surface the pixels go to: a window's back buffer, a grab's pixmap, a
  // bitmap. A widget redirected into another surface reports its own screen's
  // ratio, not the surface's, so the ratio is asked of the paint engine.
  const QPaintEngine *engine = painter_->paintEngine();
  const QPaintDevice *device = engine && engine->paintDevice() ? engine->paintDevice() : painter_->device();
  return device ? device->devicePixelRatio() : 1.0;
}

void TCanvas::Draw(int x, int y, const QImage &image)
{
  if (image.devicePixelRatio() == 1.0 && PixelRatio() == 1.0)
    painter_->drawImage(x, y, image); // the ordinary case, as it always was
  else
    drawImage(QRectF(QPointF(x, y), image.deviceIndependentSize()), image);
}

void TCanvas::StretchDraw(const QRect &rect, const QImage &image)
{
  if (image.devicePixelRatio() == 1.0 && PixelRatio() == 1.0) {
    if (rect.size() == image.size())
      painter_->drawImage(rect.topLeft(), image);
    else
      painter_->drawImage(rect, image);
    return;
  }
  drawImage(QRectF(rect), image);
}

void TCanvas::drawImage(const QRectF &rect, const QImage &image)
{
  const bool exact = image.devicePixelRatio() == PixelRatio() && rect.size() == image.deviceIndependentSize();
  painter_->save();
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, !exact);
  if (exact)
    painter_->drawImage(rect.topLeft(), image);
  else
    painter_->drawImage(rect, image, QRectF(image.rect()));
  painter_->restore();
}

void TCanvas::SetCrispText()
{
  painter_->setRenderHint(QPainter::TextAntialiasing, false);
}

} // namespace toolkit
