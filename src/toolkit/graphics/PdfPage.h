#pragma once
// One printed page written as a PDF document. Everything drawn stays shapes
// and letters, sharp at any size.

#include "toolkit/graphics/Page.h"

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class QBuffer;
class QPdfWriter;

namespace toolkit {

// Today's date as a page states it: 2026-12-15.
QString PrintDate();

class TPdfPage : public TPage {
public:
  static constexpr int UnitsPerInch = TPaper::UnitsPerInch;

  // A page of paper, upright, to be written to path (the system's bytes);
  // title goes into the file's description. The page is drawn in memory:
  // the file is touched only by Finish.
  TPdfPage(const std::string &path, const QString &title, const TPaper &paper = TPaper::A4());
  // A page kept in memory, for a print system: Document gives it.
  TPdfPage(const QString &title, const TPaper &paper);
  // A page not finished is dropped: what was at the path stays as it was.
  // Qt's writer is not safe to touch once something failed inside it
  // (memory running out half way through a call leaves it half changed),
  // so an unfinished page's writer is neither ended nor destroyed: it is
  // kept, untouched, until the process ends.
  ~TPdfPage() override;

  // An A4 page, in units.
  static QSize PageSize();
  QSize Size() const;
  TCanvas &Canvas() override;

  // Ends the page and puts the file in place of whatever was at the path,
  // in one step (ReplaceFile). Throws toolkit::Exception naming the file
  // and the reason when it cannot be written, the disk is full or memory
  // runs out.
  void Finish();
  // Ends a page kept in memory and gives the whole document. Throws
  // toolkit::Exception when it cannot be made.
  QByteArray Document();

private:
  void begin(const QString &title);
  // Ends the painter and destroys the writer; false when the writer says
  // it failed.
  bool end();
  // What a failure says the page is: the file's name, or the document's
  // title.
  QString named() const;

  std::unique_ptr<QBuffer> contents_;
  // The writer and its painter; destroyed only by end(), kept untouched
  // by an unfinished page (see above).
  struct TWriting;
  TWriting *writing_;
  static void keepUntouched(TWriting *writing) noexcept;
  std::optional<std::string> path_;
  QString title_;
};

} // namespace toolkit
