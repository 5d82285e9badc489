#include "toolkit/graphics/PdfPage.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Printable.h"
#include "toolkit/core/Translation.h"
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

Exception cannotWrite(const QString &file)
{
  //: %1 is the file's name.
  return Exception(Translate("TPdfPage", "Cannot write %1").arg(file));
}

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

TPdfPage::TPdfPage(const std::string &path, const QString &title, const TPaper &paper)
    : TPage(paper), contents_(std::make_unique<QBuffer>()), writing_(new TWriting), path_(path), title_(title)
{
  begin(title);
}

TPdfPage::TPdfPage(const QString &title, const TPaper &paper)
    : TPage(paper), contents_(std::make_unique<QBuffer>()), writing_(new TWriting), title_(title)
{
  begin(title);
}

QString TPdfPage::named() const
{
  return path_ ? PrintableBytes(*path_) : Printable(title_);
}

void TPdfPage::begin(const QString &title)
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
    const QPageSize size(QSizeF(Paper().Size) * (72.0 / UnitsPerInch), QPageSize::Point, Paper().Name,
                         QPageSize::FuzzyMatch);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Settings"));
    writing_->canvas = std::make_unique<TCanvas>(static_cast<QPaintDevice *>(&writer));
  } catch (...) {
    keepUntouched(writing_);
    writing_ = nullptr;
    throw;
  }
  if (!Canvas().Painter().isActive()) {
    end();
    throw cannotWrite(named());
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
  return TPaper::A4().Size;
}

QSize TPdfPage::Size() const
{
  return writing_->writer->pageLayout().fullRectPixels(UnitsPerInch).size();
}

QByteArray TPdfPage::Document()
{
  if (!writing_)
    throw cannotWrite(named());
  bool ended = false;
  try {
    ended = end();
  } catch (const std::bad_alloc &) {
    //: %1 is the file's name.
    throw Exception(Translate("TPdfPage", "Cannot write %1: not enough memory").arg(named()));
  }
  if (!ended)
    throw cannotWrite(named());
  return contents_->data();
}

void TPdfPage::Finish()
{
  if (!writing_ || !path_)
    return;
  const QByteArray document = Document();
  ReplaceFile(*path_, document);
}

} // namespace toolkit
