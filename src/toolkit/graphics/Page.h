#pragma once
// A printed page, drawn on in the units of the screen (96 to the inch) so
// that pictures and fonts measured for the screen keep their proportions.
// A page knows its paper and the part of it the printer reaches; what is
// drawn was laid out for some size of page and is fitted onto this one.

#include "toolkit/graphics/Canvas.h"
#include "toolkit/platform/PrintSystem.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace toolkit {

struct TPaper {
  static constexpr int UnitsPerInch = 96;

  // The whole sheet of paper, in units.
  QSize Size;
  // Where the printer puts ink; the whole sheet for a file.
  QRect Printable;
  // The name a print system knows the size by ("A4", "Letter").
  QString Name;

  static TPaper A4();
  static TPaper Letter();
  // A4 or Letter, as the user's locale prints.
  static TPaper OfLocale();
  // The paper a printer holds, inside its margins.
  static TPaper OfPrinter(const TPrinterPaper &paper);
};

class TPage {
public:
  explicit TPage(const TPaper &paper) : paper_(paper) {}
  virtual ~TPage() = default;
  TPage(const TPage &) = delete;
  TPage &operator=(const TPage &) = delete;

  const TPaper &Paper() const { return paper_; }
  // Draws on the page, top left at (0, 0), in the units of the layout given
  // to Fit.
  virtual TCanvas &Canvas() = 0;

  // What is drawn from now on was laid out on a page laidOut in size, and
  // covers content of it: it lands on this paper as it would there, made
  // smaller only where the paper is smaller or the printer cannot reach
  // all of content, and then kept whole inside the printable area.
  void Fit(QSize laidOut, QRect content);

  // A picture that draw paints upright, upright.width() by upright.height():
  // it lands turned quarterTurns clockwise and scale times as large, the top
  // left of its turned bounds at topLeft. A pixel of the picture becomes a
  // square scale units on a side, exactly where the turn puts the pixel.
  void DrawTurned(QPoint topLeft, QSize upright, int quarterTurns, int scale,
                  const std::function<void(TCanvas &)> &draw);

protected:
  // How many device pixels a unit is, along each axis, for a page whose
  // painter works in the device's pixels.
  virtual double deviceScale() const { return 1.0; }

private:
  TPaper paper_;
};

} // namespace toolkit
