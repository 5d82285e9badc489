#include "toolkit/graphics/PdfPage.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Printable.h"
#include "toolkit/platform/FileReplace.h"

#include <QBuffer>
#include <QDate>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTransform>

namespace toolkit {

namespace {

const QPageSize kPage(QPageSize::A4);

} // namespace

QString PrintDate()
{
  // The one form of a date that no reader takes the wrong way round.
  return QDate::currentDate().toString(Qt::ISODate);
}

TPdfPage::TPdfPage(const std::string &path, const QString &title) : contents_(std::make_unique<QBuffer>()), path_(path)
{
  // The writer neither reports write errors nor leaves the old file alone
  // while it writes: it writes to memory, and Finish puts the whole file in
  // place.
  contents_->open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(contents_.get());
  writer_->setResolution(UnitsPerInch);
  // The page is laid out in full by its user: no margins of the writer's own.
  writer_->setPageLayout(QPageLayout(kPage, QPageLayout::Portrait, QMarginsF()));
  writer_->setTitle(title);
  writer_->setCreator(QStringLiteral("Settings"));
  canvas_ = std::make_unique<TCanvas>(static_cast<QPaintDevice *>(writer_.get()));
  if (!canvas_->Painter().isActive())
    throw Exception(QStringLiteral("Cannot write %1").arg(PrintableBytes(path)));
}

TPdfPage::~TPdfPage()
{
  abandon();
}

void TPdfPage::abandon() noexcept
{
  if (!canvas_)
    return;
  // Ending the painter writes the rest of the document, to memory only; the
  // destructor runs it here, where a failure (memory running out, which is
  // also what may have brought us here) is caught instead of ending the
  // program. A painter that fails to end is let go rather than ended twice.
  try {
    canvas_->Painter().end();
    canvas_.reset();
  } catch (...) {
    letGo();
  }
}

void TPdfPage::letGo() noexcept
{
  (void)canvas_.release();
  (void)writer_.release();
}

QSize TPdfPage::PageSize()
{
  return kPage.sizePixels(UnitsPerInch);
}

QSize TPdfPage::Size() const
{
  return writer_->pageLayout().fullRectPixels(UnitsPerInch).size();
}

void TPdfPage::DrawTurned(QPoint topLeft, QSize upright, int quarterTurns, int scale,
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
  QPainter &painter = canvas_->Painter();
  painter.save();
  painter.setTransform(turn * place);
  painter.setClipRect(QRect(0, 0, Wd, Hd));
  {
    TCanvas picture(&painter);
    draw(picture);
  }
  painter.restore();
}

void TPdfPage::Finish()
{
  if (!canvas_)
    return;
  bool ended = false;
  try {
    ended = canvas_->Painter().end();
  } catch (const std::bad_alloc &) {
    letGo();
    throw Exception(QStringLiteral("Cannot write %1: not enough memory").arg(PrintableBytes(path_)));
  }
  canvas_.reset();
  if (!ended)
    throw Exception(QStringLiteral("Cannot write %1").arg(PrintableBytes(path_)));
  ReplaceFile(path_, contents_->data());
}

} // namespace toolkit
