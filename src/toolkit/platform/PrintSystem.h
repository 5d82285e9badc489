#pragma once
// The system's print service (CUPS): its printers, the paper they hold, and
// a document handed to one of them. Every exchange with the service has a
// bound: a service that takes the connection and stays silent is a failure
// within seconds, not a program that hangs.

#include <QList>
#include <QPair>
#include <QSizeF>
#include <QMarginsF>
#include <QString>

#include <optional>

namespace toolkit {

// The paper a printer holds by default, in millimetres, and the margins it
// cannot print into.
struct TPrinterPaper {
  QString Name; // as the print system names it: "iso_a4_210x297mm"
  QSizeF Size;
  QMarginsF Margins;
};

// How a document is to be printed, as the print dialog set it: option names
// and values as the print system takes them ("copies", "2").
struct TPrintOptions {
  QList<QPair<QString, QString>> Values;
  void Set(const QString &name, const QString &value);
};

struct TPrinterQueue {
  QString Name;
  TPrinterPaper Paper;
};

// "Cannot print on PRINTER: WHY", where why is a clause ("the print system
// refused") and printer the queue's name as shown.
QString CannotPrintOn(const QString &printer, const QString &why);

// Why nothing can be printed, in words for the user, when the service is
// not running, does not answer, or knows no printer; none when it can.
std::optional<QString> PrintingTrouble();

// The printer named (the system's default when name is empty), with its
// paper. Throws toolkit::Exception saying why when there is no such
// printer, no default, or the service cannot be reached.
TPrinterQueue FindPrinter(const QString &name);

// Hands a PDF document to the printer as one job. Throws toolkit::Exception
// saying why when the service cannot be reached or the printer refuses it;
// a job refused half way is cancelled.
void PrintDocument(const QString &printer, const QString &title, const QByteArray &pdf, const TPrintOptions &options);

} // namespace toolkit
