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

#include <atomic>

namespace toolkit {

namespace {

const QPageSize kPage(QPageSize::A4);

} // namespace

QString PrintDate()
{
  // The one form of a date that no reader takes the wrong way round.
  return QDate::currentDate().toString(Qt::ISODate);
}

// The writer and the painter on it. A page that ends destroys them; one let
// go unfinished hands them to a list that stays reachable until the process
// ends, and joining it allocates nothing, since memory may just have run out.
struct TPdfPage::TWriting {
  std::unique_ptr<QPdfWriter> writer;
  std::unique_ptr<TCanvas> canvas;
  TWriting *next = nullptr;
};

void TPdfPage::keepUntouched(TWriting *writing) noexcept
{
  static std::atomic<TWriting *> kept{nullptr};
  writing->next = kept.load();
  while (!kept.compare_exchange_weak(writing->next, writing)) {
  }
}

TPdfPage::TPdfPage(const std::string &path, const QString &title)
    : contents_(std::make_unique<QBuffer>()), writing_(new TWriting), path_(path)
{
  try {
    // The writer neither reports write errors nor leaves the old file alone
    // while it writes: it writes to memory, and Finish puts the whole file
    // in place.
    contents_->open(QIODevice::WriteOnly);
    writing_->writer = std::make_unique<QPdfWriter>(contents_.get());
    QPdfWriter &writer = *writing_->writer;
    writer.setResolution(UnitsPerInch);
    // The page is laid out in full by its user: no margins of the writer's own.
    writer.setPageLayout(QPageLayout(kPage, QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Settings"));
    writing_->canvas = std::make_unique<TCanvas>(static_cast<QPaintDevice *>(&writer));
  } catch (...) {
    keepUntouched(writing_);
    throw;
  }
  if (!Canvas().Painter().isActive()) {
    end();
    throw Exception(QStringLiteral("Cannot write %1").arg(PrintableBytes(path)));
  }
}

TPdfPage::~TPdfPage()
{
  if (writing_)
    keepUntouched(writing_);
}

TCanvas &TPdfPage::Canvas()
{
  return *writing_->canvas;
}

bool TPdfPage::end()
{
  // Ending the painter writes the rest of the document, to memory only.
  const bool ended = writing_->canvas->Painter().end();
  delete writing_;
  writing_ = nullptr;
  return ended;
}

QSize TPdfPage::PageSize()
{
  return kPage.sizePixels(UnitsPerInch);
}

QSize TPdfPage::Size() const
{
  return writing_->writer->pageLayout().fullRectPixels(UnitsPerInch).size();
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
  QPainter &painter = Canvas().Painter();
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
  if (!writing_)
    return;
  bool ended = false;
  try {
    ended = end();
  } catch (const std::bad_alloc &) {
    throw Exception(QStringLiteral("Cannot write %1: not enough memory").arg(PrintableBytes(path_)));
  }
  if (!ended)
    throw Exception(QStringLiteral("Cannot write %1").arg(PrintableBytes(path_)));
  ReplaceFile(path_, contents_->data());
}

} // namespace toolkit
