#pragma once
// One printed page written to a PDF file. It is drawn on in the units of the
// screen, 96 to the inch, so that a picture and its fonts measured for the
// screen keep their proportions; everything drawn stays shapes and letters,
// sharp at any size.

#include "toolkit/graphics/Canvas.h"

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QBuffer;
class QPdfWriter;

namespace toolkit {

// Today's date as a page states it: 2026-12-15.
QString PrintDate();

class TPdfPage {
public:
  static constexpr int UnitsPerInch = 96;

  // An A4 page, upright, to be written to path (the system's bytes); title
  // goes into the file's description. The page is drawn in memory: the file
  // is touched only by Finish.
  TPdfPage(const std::string &path, const QString &title);
  // A page not finished is dropped: what was at the path stays as it was.
  // Qt's writer is not safe to touch once something failed inside it
  // (memory running out half way through a call leaves it half changed),
  // so an unfinished page's writer is neither ended nor destroyed: it is
  // kept, untouched, until the process ends.
  ~TPdfPage();
  TPdfPage(const TPdfPage &) = delete;
  TPdfPage &operator=(const TPdfPage &) = delete;

  // The whole page, in units: what every page is, before one is made.
  static QSize PageSize();
  QSize Size() const;
  // Draws on the page, top left at (0, 0).
  TCanvas &Canvas();

  // A picture that draw paints upright, upright.width() by upright.height():
  // it lands turned quarterTurns clockwise and scale times as large, the top
  // left of its turned bounds at topLeft. A pixel of the picture becomes a
  // square scale units on a side, exactly where the turn puts the pixel.
  void DrawTurned(QPoint topLeft, QSize upright, int quarterTurns, int scale,
                  const std::function<void(TCanvas &)> &draw);

  // Ends the page and puts the file in place of whatever was at the path,
  // in one step (ReplaceFile). Throws toolkit::Exception naming the file
  // and the reason when it cannot be written, the disk is full or memory
  // runs out.
  void Finish();

private:
  // Ends the painter and destroys the writer; false when the writer says
  // it failed.
  bool end();

  std::unique_ptr<QBuffer> contents_;
  // The writer and its painter; destroyed only by end(), kept untouched
  // by an unfinished page (see above).
  struct TWriting;
  TWriting *writing_;
  static void keepUntouched(TWriting *writing) noexcept;
  std::string path_;
};

} // namespace toolkit
