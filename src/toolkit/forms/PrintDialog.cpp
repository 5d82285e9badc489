#include "toolkit/forms/PrintDialog.h"

#include "toolkit/controls/Control.h"
#include "toolkit/core/Translation.h"
#include "toolkit/graphics/PrinterPage.h"
#include "toolkit/platform/FileReplace.h"

#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

namespace toolkit {

namespace {

// The job options the print dialog's own pages set (banner pages, priority,
// pages a sheet ...), kept by Qt's print engine for CUPS as a list of names
// and values under this key.
const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QWidget *windowOf(TControl *owner)
{
  return owner ? owner->Surface()->window() : nullptr;
}

TPrintChoice choiceOf(QPrinter &printer)
{
  TPrintChoice choice;
  choice.Paper = PaperOf(printer);
  if (printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty()) {
    choice.File = SystemPath(printer.outputFileName());
    return choice;
  }
  choice.Printer = printer.printerName();
  if (QPrintEngine *engine = printer.printEngine()) {
    const QStringList values = engine->property(kCupsOptions).toStringList();
    for (qsizetype i = 0; i + 1 < values.size(); i += 2)
      choice.Options.Set(values.at(i), values.at(i + 1));
  }
  // The page is made on the paper chosen, turned as chosen: the printer is
  // told the paper, and turns nothing itself.
  choice.Options.Set(QStringLiteral("media"), printer.pageLayout().pageSize().key());
  if (printer.copyCount() > 1)
    choice.Options.Set(QStringLiteral("copies"), QString::number(printer.copyCount()));
  if (printer.colorMode() == QPrinter::GrayScale)
    choice.Options.Set(QStringLiteral("print-color-mode"), QStringLiteral("monochrome"));
  return choice;
}

// The program's dialogs stay above its stay-on-top popup windows.
void keepOnTop(QWidget &dialog)
{
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

} // namespace

std::optional<TPrintChoice> AskPrint(TControl *owner, const QString &title)
{
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  QPrintDialog dialog(&printer, windowOf(owner));
  dialog.setObjectName(QStringLiteral("PrintDialog"));
  // One page: no range or selection to choose.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  dialog.setMinMax(1, 1);
  keepOnTop(dialog);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return choiceOf(printer);
}

void ShowPrintPreview(TControl *owner, const QString &title, const std::function<void(TPage &)> &draw,
                      const std::function<void(const TPrintChoice &)> &print)
{
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  QPrintPreviewDialog dialog(&printer, windowOf(owner));
  dialog.setObjectName(QStringLiteral("PrintPreview"));
  //: The print preview window's title; %1 is the document's title.
  dialog.setWindowTitle(Translate("PrintDialog", "Print Preview: %1").arg(title));
  keepOnTop(dialog);
  std::optional<TPrintChoice> chosen;
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *target) {
    // The preview draws into pictures of its own; its Print button, once
    // the user has chosen in the print dialog, asks for the page on the
    // printer itself. That page goes the way every printed page goes,
    // through the print system with bounded waits, once the preview is
    // closed.
    if (target->paintEngine() && target->paintEngine()->type() != QPaintEngine::Picture) {
      chosen = choiceOf(*target);
      return;
    }
    TPrinterPage page(*target);
    draw(page);
    page.Finish();
  });
  dialog.exec();
  if (chosen)
    print(*chosen);
}

} // namespace toolkit
