#include "toolkit/graphics/Page.h"

#include "toolkit/platform/LocalePaper.h"

#include <QPageSize>
#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace toolkit {

namespace {

TPaper wholeSheet(QPageSize::PageSizeId id)
{
  const QPageSize size(id);
  TPaper paper;
  paper.Size = size.sizePixels(TPaper::UnitsPerInch);
  paper.Printable = QRect(QPoint(0, 0), paper.Size);
  paper.Name = size.key();
  return paper;
}

} // namespace

TPaper TPaper::A4()
{
  return wholeSheet(QPageSize::A4);
}

TPaper TPaper::Letter()
{
  return wholeSheet(QPageSize::Letter);
}

TPaper TPaper::OfLocale()
{
  return LocalePaper() == TLocalePaper::Letter ? Letter() : A4();
}

TPaper TPaper::OfPrinter(const TPrinterPaper &printer)
{
  constexpr double kUnitsPerMm = UnitsPerInch / 25.4;
  TPaper paper;
  paper.Size = (printer.Size * kUnitsPerMm).toSize();
  const QMarginsF margins = printer.Margins * kUnitsPerMm;
  paper.Printable = QRectF(QPointF(), printer.Size * kUnitsPerMm).marginsRemoved(margins).toRect();
  paper.Name = printer.Name;
  return paper;
}

void TPage::Fit(QSize laidOut, QRect content)
{
  const QSizeF paper = paper_.Size;
  // A layout larger than the paper shrinks whole onto it, centred across.
  double scale = std::min({1.0, paper.width() / laidOut.width(), paper.height() / laidOut.height()});
  QPointF offset((paper.width() - laidOut.width() * scale) / 2, 0);
  QRectF placed(offset + QPointF(content.topLeft()) * scale, QSizeF(content.size()) * scale);
  // What the printer cannot reach shrinks further, about its own centre,
  // and moves in from the edges it would cross.
  const QRectF printable = paper_.Printable.isValid() ? QRectF(paper_.Printable) : QRectF(QPointF(), paper);
  const double inside = std::min({1.0, printable.width() / placed.width(), printable.height() / placed.height()});
  if (inside < 1.0 || !printable.contains(placed)) {
    QRectF fitted(QPointF(), placed.size() * inside);
    fitted.moveCenter(placed.center());
    fitted.moveLeft(std::max(printable.left(), std::min(fitted.left(), printable.right() - fitted.width())));
    fitted.moveTop(std::max(printable.top(), std::min(fitted.top(), printable.bottom() - fitted.height())));
    scale *= inside;
    offset = fitted.topLeft() - QPointF(content.topLeft()) * scale;
  }
  const double device = deviceScale();
  Canvas().Painter().setTransform(QTransform::fromScale(scale, scale) *
                                  QTransform::fromTranslate(offset.x(), offset.y()) *
                                  QTransform::fromScale(device, device));
}

void TPage::DrawTurned(QPoint topLeft, QSize upright, int quarterTurns, int scale,
                       const std::function<void(TCanvas &)> &draw)
{
  const int Wd = upright.width(), Hd = upright.height();
  // Each turn moves the drawing's cells exactly as the screen's pixel turn
  // moves its pixels: the cell at (x, y) of a half turn lands at
  // (Wd - 1 - x, Hd - 1 - y), that is, the continuous point (x, y) at
  // (Wd - x, Hd - y).
  QTransform turn;
  switch (((quarterTurns % 4) + 4) % 4) {
  case 0:
    break;
  case 1: // (x, y) -> (Hd - y, x)
    turn = QTransform(0, 1, -1, 0, Hd, 0);
    break;
  case 2: // (x, y) -> (Wd - x, Hd - y)
    turn = QTransform(-1, 0, 0, -1, Wd, Hd);
    break;
  case 3: // (x, y) -> (y, Wd - x)
    turn = QTransform(0, -1, 1, 0, 0, Wd);
    break;
  }
  const QTransform place = QTransform::fromScale(scale, scale) * QTransform::fromTranslate(topLeft.x(), topLeft.y());
  QPainter &painter = Canvas().Painter();
  painter.save();
  painter.setTransform(turn * place, true);
  painter.setClipRect(QRect(0, 0, Wd, Hd));
  {
    TCanvas picture(&painter);
    draw(picture);
  }
  painter.restore();
}

} // namespace toolkit
