/*
 * Turns a QPrinter's page layout into a TPaper in 96-per-inch units and paints one page on that
 * printer through a TCanvas. Painting begins in the constructor and lasts until Finish or the
 * destructor ends it. The printer is held by reference, so it must outlive the page.
 */
#include "toolkit/graphics/PrinterPage.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Translation.h"

#include <QPageLayout>
#include <QPrinter>

#include <algorithm>

namespace toolkit {

namespace {

constexpr double kUnitsPerPoint = double(TPaper::UnitsPerInch) / 72.0;

QRect inUnits(const QRectF &points)
{
  // Rounds outwards: 595 by 842 points is 793.33 by 1122.67 units and becomes 794 by 1123.
  return QRectF(points.topLeft() * kUnitsPerPoint, points.size() * kUnitsPerPoint).toAlignedRect();
}

} // namespace

TPaper PaperOf(const QPrinter &printer)
{
  const QPageLayout layout = printer.pageLayout();
  TPaper paper;
  const QRectF full = layout.fullRectPoints();
  paper.Size = inUnits(full).size();
  // The margins the user set, and never less than the printer needs.
  const QMarginsF set = layout.marginsPoints(), least = layout.minimumMargins();
  const QMarginsF margins(std::max(set.left(), least.left()), std::max(set.top(), least.top()),
                          std::max(set.right(), least.right()), std::max(set.bottom(), least.bottom()));
  const QRectF printable = full.marginsRemoved(margins);
  paper.Printable = QRectF(printable.topLeft() * kUnitsPerPoint, printable.size() * kUnitsPerPoint).toRect();
  paper.Name = layout.pageSize().key();
  return paper;
}

TPrinterPage::TPrinterPage(QPrinter &printer)
    : TPage(PaperOf(printer)), printer_(printer), scale_(printer.resolution() / double(TPaper::UnitsPerInch))
{
  // Drawn from the corner of the paper; the page keeps within the margins
  // itself (Fit).
  printer_.setFullPage(true);
  canvas_ = std::make_unique<TCanvas>(static_cast<QPaintDevice *>(&printer_));
  if (!canvas_->Painter().isActive()) {
    canvas_.reset();
    throw Exception(Translate("TPrinterPage", "The printer cannot begin the page"));
  }
  // At 1200 dots per inch a unit is 12.5 device pixels. Fit replaces this transform with one that
  // includes deviceScale(), so the factor is not applied twice.
  canvas_->Painter().scale(scale_, scale_);
}

TPrinterPage::~TPrinterPage()
{
  if (canvas_ && canvas_->Painter().isActive())
    canvas_->Painter().end();
}

bool TPrinterPage::Finish()
{
  // A second call finds the painter inactive and returns false, even after a success.
  if (!canvas_ || !canvas_->Painter().isActive())
    return false;
  return canvas_->Painter().end();
}

} // namespace toolkit
