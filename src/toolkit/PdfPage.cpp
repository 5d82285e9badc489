#include "toolkit/PdfPage.h"

#include "toolkit/Exceptions.h"

#include <QDate>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTransform>

namespace toolkit {

QString PrintDate()
{
  // The one form of a date that no reader takes the wrong way round.
  return QDate::currentDate().toString(Qt::ISODate);
}

TPdfPage::TPdfPage(const QString &fileName, const QString &title) : fileName_(fileName)
{
  // QPdfWriter opens the file only when painting starts and reports nothing
  // on failure: check first, so that the error can say which file.
  {
    QFile probe(fileName);
    if (!probe.open(QIODevice::WriteOnly))
      throw Exception(QStringLiteral("Cannot write %1: %2").arg(fileName, probe.errorString()));
  }
  writer_ = std::make_unique<QPdfWriter>(fileName);
  writer_->setResolution(UnitsPerInch);
  // The page is laid out in full by its user: no margins of the writer's own.
  writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  writer_->setTitle(title);
  writer_->setCreator(QStringLiteral("Settings"));
  canvas_ = std::make_unique<TCanvas>(static_cast<QPaintDevice *>(writer_.get()));
  if (!canvas_->Painter().isActive())
    throw Exception(QStringLiteral("Cannot write %1").arg(fileName));
}

TPdfPage::~TPdfPage() = default;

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
  const bool written = canvas_->Painter().end();
  canvas_.reset();
  if (!written)
    throw Exception(QStringLiteral("Cannot write %1").arg(fileName_));
}

} // namespace toolkit
