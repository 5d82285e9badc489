#include "toolkit/platform/PrintSystem.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Printable.h"
#include "toolkit/core/Translation.h"

#include <cups/cups.h>

#include <cstdlib>
#include <cstring>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <sys/socket.h>
#include <vector>

namespace toolkit {

namespace {

// The connection is made within this, and every answer arrives within that.
constexpr int kConnectMs = 3000;
// In seconds, as httpSetTimeout takes it, while the connect limit is in milliseconds.
constexpr double kAnswerSeconds = 5.0;
// A document goes out in pieces of this size.
constexpr std::size_t kChunk = 64 * 1024;

struct HttpClose {
  void operator()(http_t *http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

QString lastError()
{
  const char *text = cupsLastErrorString();
  if (text && *text)
    return Printable(QString::fromUtf8(text));
  //: Why printing failed, where the print system gave no reason; follows "Cannot print: ".
  return Translate("PrintSystem", "the print system refused");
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
      //: Why printing failed; %1 is the print service's address. Follows "Cannot print: ".
      throw Exception(Translate("PrintSystem", "the print system (CUPS at %1) does not answer").arg(where));
    //: Why printing failed; %1 is the print service's address. Follows "Cannot print: ".
    throw Exception(Translate("PrintSystem", "the print system (CUPS at %1) is not running").arg(where));
  }
  // No callback: a wait that runs out fails the exchange.
  httpSetTimeout(http, kAnswerSeconds, nullptr, nullptr);
  return Connection(http);
}

struct IppFree {
  void operator()(ipp_t *ipp) const { ippDelete(ipp); }
};
using Answer = std::unique_ptr<ipp_t, IppFree>;

// One request on our own connection, so that its wait is bounded: the
// library's conveniences for printers and defaults open connections of
// their own, which wait a minute on a silent service.
Answer ask(http_t *http, ipp_t *request)
{
  Answer answer(cupsDoRequest(http, request, "/"));
  if (!answer && (httpError(http) == ETIMEDOUT || cupsLastError() >= IPP_STATUS_ERROR_INTERNAL))
    //: Why printing failed; %1 is the print system's own reason. Follows "Cannot print: ".
    throw Exception(Translate("PrintSystem", "the print system does not answer (%1)").arg(lastError()));
  return answer;
}

ipp_t *requestFor(ipp_op_t operation)
{
  // ippNewRequest puts in the charset and language, which IPP wants ahead of the other operation
  // attributes.
  ipp_t *request = ippNewRequest(operation);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return request;
}

std::vector<QString> queues(http_t *http)
{
  ipp_t *request = requestFor(IPP_OP_CUPS_GET_PRINTERS);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
  const Answer answer = ask(http, request);
  std::vector<QString> names;
  if (!answer)
    return names;
  // The search position is kept inside the answer, so another lookup on it within this loop would
  // lose the place.
  for (ipp_attribute_t *name = ippFindAttribute(answer.get(), "printer-name", IPP_TAG_NAME); name;
       name = ippFindNextAttribute(answer.get(), "printer-name", IPP_TAG_NAME))
    names.push_back(QString::fromUtf8(ippGetString(name, 0, nullptr)));
  return names;
}

// The user's default printer as the print commands find it: named in the
// environment, or else the service's.
std::optional<QString> defaultQueue(http_t *http)
{
  // LPDEST outranks PRINTER, and "lp" counts as unset: LPDEST=lp with PRINTER=office gives
  // "office".
  for (const char *variable : {"LPDEST", "PRINTER"})
    if (const char *name = std::getenv(variable); name && *name && std::strcmp(name, "lp") != 0)
      return QString::fromLocal8Bit(name);
  const Answer answer = ask(http, requestFor(IPP_OP_CUPS_GET_DEFAULT));
  if (!answer)
    return std::nullopt;
  if (ipp_attribute_t *name = ippFindAttribute(answer.get(), "printer-name", IPP_TAG_NAME))
    return QString::fromUtf8(ippGetString(name, 0, nullptr));
  return std::nullopt;
}

int integerIn(ipp_t *collection, const char *name)
{
  // A missing collection or attribute reads as 0, so callers need not check for either.
  ipp_attribute_t *attribute = collection ? ippFindAttribute(collection, name, IPP_TAG_INTEGER) : nullptr;
  return attribute ? ippGetInteger(attribute, 0) : 0;
}

// A print system's printer names hold no spaces, slashes or control
// characters; "name/instance" names a saved set of options of the printer.
QString queuePart(const QString &name)
{
  // "office/draft" gives "office"; a name without a slash comes back whole.
  return name.section(QLatin1Char('/'), 0, 0);
}

} // namespace

void TPrintOptions::Set(const QString &name, const QString &value)
{
  // Replacing in place keeps one entry for each name set here, at its first position.
  for (auto &pair : Values)
    if (pair.first == name) {
      pair.second = value;
      return;
    }
  Values.append({name, value});
}

QString CannotPrintOn(const QString &printer, const QString &why)
{
  //: %1 is the printer's name, %2 the reason, a clause such as "the print system refused".
  return Translate("PrintSystem", "Cannot print on %1: %2").arg(printer, why);
}

std::optional<QString> PrintingTrouble()
{
  try {
    const Connection http = connectToService();
    if (queues(http.get()).empty())
      return Translate("PrintSystem", "Cannot print: no printer is set up on this computer.");
    return std::nullopt;
  } catch (const Exception &e) {
    //: %1 is the reason, a clause such as "the print system (CUPS at /run/cups/cups.sock) is not running".
    return Translate("PrintSystem", "Cannot print: %1.").arg(e.Message);
  }
}

TPrinterQueue FindPrinter(const QString &name)
{
  const Connection http = connectToService();
  QString queue = queuePart(name);
  if (queue.isEmpty()) {
    const std::optional<QString> chosen = defaultQueue(http.get());
    if (!chosen) {
      if (queues(http.get()).empty())
        //: Why printing failed; follows "Cannot print: ".
        throw Exception(Translate("PrintSystem", "no printer is set up on this computer"));
      //: Why printing failed; follows "Cannot print: ". --printer is an option of the command line.
      throw Exception(Translate("PrintSystem", "no printer is chosen as the default: name one with --printer"));
    }
    queue = queuePart(*chosen);
  }
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   queue.toUtf8().constData());
  ipp_t *request = requestFor(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char *const wanted[] = {"media-col-default", "media-default", "printer-is-accepting-jobs"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
  const Answer answer = ask(http.get(), request);
  if (!answer || ippGetStatusCode(answer.get()) > IPP_STATUS_OK_CONFLICTING) {
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
      //: Why printing failed; %1 is the printer's name as given. Follows "Cannot print: ".
      throw Exception(Translate("PrintSystem", "there is no printer %1").arg(Printable(queue)));
    throw Exception(lastError());
  }
  TPrinterQueue found;
  found.Name = queue;
  // The paper the printer holds; where it does not say, the page goes on
  // the paper the user's country uses and the printer may fit it.
  if (ipp_attribute_t *media = ippFindAttribute(answer.get(), "media-default", IPP_TAG_ZERO))
    if (const char *key = ippGetString(media, 0, nullptr))
      found.Paper.Name = QString::fromUtf8(key);
  if (ipp_attribute_t *col = ippFindAttribute(answer.get(), "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
    ipp_t *media = ippGetCollection(col, 0);
    ipp_attribute_t *sizeAttribute = ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION);
    ipp_t *size = sizeAttribute ? ippGetCollection(sizeAttribute, 0) : nullptr;
    found.Paper.Size = QSizeF(integerIn(size, "x-dimension") / 100.0, integerIn(size, "y-dimension") / 100.0);
    found.Paper.Margins = QMarginsF(integerIn(media, "media-left-margin") / 100.0, integerIn(media, "media-top-margin") / 100.0,
                                    integerIn(media, "media-right-margin") / 100.0,
                                    integerIn(media, "media-bottom-margin") / 100.0);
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
    throw Exception(CannotPrintOn(named, e.Message));
  }
  int count = 0;
  cups_option_t *values = nullptr;
  for (const auto &[name, value] : options.Values)
    count = cupsAddOption(name.toUtf8().constData(), value.toUtf8().constData(), count, &values);
  const QByteArray queueBytes = queue.toUtf8(), titleBytes = title.toUtf8();
  const int job = cupsCreateJob(http.get(), queueBytes.constData(), titleBytes.constData(), count, values);
  cupsFreeOptions(count, values);
  if (job == 0)
    throw Exception(CannotPrintOn(named, lastError()));
  bool sent = cupsStartDocument(http.get(), queueBytes.constData(), job, titleBytes.constData(), CUPS_FORMAT_PDF, 1) ==
              HTTP_STATUS_CONTINUE;
  for (qsizetype at = 0; sent && at < pdf.size(); at += qsizetype(kChunk))
    sent = cupsWriteRequestData(http.get(), pdf.constData() + at,
                                std::min<std::size_t>(kChunk, std::size_t(pdf.size() - at))) == HTTP_STATUS_CONTINUE;
  const ipp_status_t finished = cupsFinishDocument(http.get(), queueBytes.constData());
  if (!sent || finished > IPP_STATUS_OK_CONFLICTING) {
    const QString why = lastError();
    cupsCancelJob2(http.get(), queueBytes.constData(), job, 0);
    throw Exception(CannotPrintOn(named, why));
  }
}

} // namespace toolkit
