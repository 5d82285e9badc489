#include "toolkit/platform/PrintSystem.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Printable.h"

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <sys/socket.h>
#include <vector>

namespace toolkit {

namespace {

// The connection is made within this, and every answer arrives within that.
constexpr int kConnectMs = 3000;
constexpr double kAnswerSeconds = 5.0;
// A document goes out in pieces of this size.
constexpr std::size_t kChunk = 64 * 1024;

struct HttpClose {
  void operator()(http_t *http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

struct DestFree {
  void operator()(cups_dest_t *dest) const { cupsFreeDests(1, dest); }
};

QString lastError()
{
  const char *text = cupsLastErrorString();
  return text && *text ? Printable(QString::fromUtf8(text)) : QStringLiteral("the print system refused");
}

// A connection of our own, so that its waits are ours to bound; throws why
// not.
Connection connectToService()
{
  const char *server = cupsServer();
  int cancel = 0;
  http_t *http =
      httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs, &cancel);
  if (!http) {
    const int error = errno;
    const QString where = Printable(QString::fromLocal8Bit(server));
    if (error == ETIMEDOUT || error == EAGAIN)
      throw Exception(QStringLiteral("the print system (CUPS at %1) does not answer").arg(where));
    throw Exception(QStringLiteral("the print system (CUPS at %1) is not running").arg(where));
  }
  // No callback: a wait that runs out fails the exchange.
  httpSetTimeout(http, kAnswerSeconds, nullptr, nullptr);
  return Connection(http);
}

// The service's printers; the first is the default where there is one.
std::vector<QString> queues(http_t *http, std::optional<QString> *defaultQueue)
{
  cups_dest_t *dests = nullptr;
  const int count = cupsGetDests2(http, &dests);
  if (count == 0 && cupsLastError() > IPP_STATUS_OK_CONFLICTING && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
    const QString why = lastError();
    cupsFreeDests(count, dests);
    throw Exception(QStringLiteral("the print system does not answer: %1").arg(why));
  }
  std::vector<QString> names;
  for (int i = 0; i < count; ++i) {
    names.push_back(QString::fromUtf8(dests[i].name));
    if (dests[i].is_default && defaultQueue)
      *defaultQueue = names.back();
  }
  cupsFreeDests(count, dests);
  return names;
}

// A print system's printer names hold no spaces, slashes or control
// characters; "name/instance" names a saved set of options of the printer.
QString queuePart(const QString &name)
{
  return name.section(QLatin1Char('/'), 0, 0);
}

} // namespace

void TPrintOptions::Set(const QString &name, const QString &value)
{
  for (auto &pair : Values)
    if (pair.first == name) {
      pair.second = value;
      return;
    }
  Values.append({name, value});
}

std::optional<QString> PrintingTrouble()
{
  try {
    const Connection http = connectToService();
    if (queues(http.get(), nullptr).empty())
      return QStringLiteral("No printer is set up on this computer.");
    return std::nullopt;
  } catch (const Exception &e) {
    return QStringLiteral("Cannot print: %1.").arg(e.Message);
  }
}

TPrinterQueue FindPrinter(const QString &name)
{
  const Connection http = connectToService();
  QString queue = queuePart(name);
  if (queue.isEmpty()) {
    std::optional<QString> chosen;
    const std::vector<QString> all = queues(http.get(), &chosen);
    if (all.empty())
      throw Exception(QStringLiteral("no printer is set up on this computer"));
    if (!chosen)
      throw Exception(QStringLiteral("no printer is chosen as the default: name one with --printer"));
    queue = *chosen;
  }
  const QByteArray queueBytes = queue.toUtf8();
  std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(http.get(), queueBytes.constData(), nullptr));
  if (!dest)
    throw Exception(QStringLiteral("there is no printer %1").arg(Printable(queue)));
  TPrinterQueue found;
  found.Name = queue;
  // The paper the printer holds; where it does not say, the page goes on
  // the paper the user's country uses and the printer may fit it.
  if (cups_dinfo_t *info = cupsCopyDestInfo(http.get(), dest.get())) {
    cups_size_t size{};
    if (cupsGetDestMediaDefault(http.get(), dest.get(), info, 0, &size)) {
      found.Paper.Name = QString::fromUtf8(size.media);
      found.Paper.Size = QSizeF(size.width / 100.0, size.length / 100.0);
      found.Paper.Margins = QMarginsF(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
    }
    cupsFreeDestInfo(info);
  }
  return found;
}

void PrintDocument(const QString &printer, const QString &title, const QByteArray &pdf, const TPrintOptions &options)
{
  const QString queue = queuePart(printer);
  const QString named = Printable(queue);
  Connection http;
  try {
    http = connectToService();
  } catch (const Exception &e) {
    throw Exception(QStringLiteral("Cannot print on %1: %2").arg(named, e.Message));
  }
  int count = 0;
  cups_option_t *values = nullptr;
  for (const auto &[name, value] : options.Values)
    count = cupsAddOption(name.toUtf8().constData(), value.toUtf8().constData(), count, &values);
  const QByteArray queueBytes = queue.toUtf8(), titleBytes = title.toUtf8();
  const int job = cupsCreateJob(http.get(), queueBytes.constData(), titleBytes.constData(), count, values);
  cupsFreeOptions(count, values);
  if (job == 0)
    throw Exception(QStringLiteral("Cannot print on %1: %2").arg(named, lastError()));
  bool sent = cupsStartDocument(http.get(), queueBytes.constData(), job, titleBytes.constData(), CUPS_FORMAT_PDF, 1) ==
              HTTP_STATUS_CONTINUE;
  for (qsizetype at = 0; sent && at < pdf.size(); at += qsizetype(kChunk))
    sent = cupsWriteRequestData(http.get(), pdf.constData() + at,
                                std::min<std::size_t>(kChunk, std::size_t(pdf.size() - at))) == HTTP_STATUS_CONTINUE;
  const ipp_status_t finished = cupsFinishDocument(http.get(), queueBytes.constData());
  if (!sent || finished > IPP_STATUS_OK_CONFLICTING) {
    const QString why = lastError();
    cupsCancelJob2(http.get(), queueBytes.constData(), job, 0);
    throw Exception(QStringLiteral("Cannot print on %1: %2").arg(named, why));
  }
}

} // namespace toolkit
