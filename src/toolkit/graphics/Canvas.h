#pragma once
// Drawing in the conventions of the pictures: a rectangle (x1, y1)-(x2, y2)
// covers columns x1..x2-1 and rows y1..y2-1, its outermost ring in the pen
// colour and its inside in the brush colour. No antialiasing: every pixel is
// exact.

#include "toolkit/core/Types.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Font.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <vector>

namespace toolkit {

enum class TPenStyle { Solid, Clear };
enum class TBrushStyle { Solid, Clear };

struct TPen {
  TColor Color = clBlack;
  TPenStyle Style = TPenStyle::Solid;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::Solid;
};

class TCanvas {
public:
  explicit TCanvas(QPaintDevice *device); // paints on device until destroyed
  explicit TCanvas(QPainter *painter);    // paints through a painter owned by others
  explicit TCanvas(TBitmap &bitmap) : TCanvas(&bitmap.Image()) {}
  ~TCanvas();
  TCanvas(const TCanvas &) = delete;
  TCanvas &operator=(const TCanvas &) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;
  bool TransparentText = true;

  void Rectangle(int x1, int y1, int x2, int y2);
  void FillRect(int x1, int y1, int x2, int y2); // brush only, no outline
  // The keyboard's mark round (x1, y1)-(x2, y2): a one-pixel ring of black
  // and white dashes, seen on any colour beneath it.
  void DrawFocusRect(int x1, int y1, int x2, int y2);
  // Ellipse inscribed in the box (x1, y1)-(x2, y2), right column and bottom
  // row excluded: the pixels whose centres lie inside it, symmetric in the
  // box, the outline ring in the pen colour.
  void Ellipse(int x1, int y1, int x2, int y2);
  // Rectangle whose corners are arcs of an ellipse ew wide and eh high.
  void RoundRect(int x1, int y1, int x2, int y2, int ew, int eh);
  // Text placed by the top-left corner of its text cell.
  void TextOut(int x, int y, const QString &text);
  int TextWidth(const QString &text);
  int TextHeight(const QString &text);
  void Draw(int x, int y, const QImage &image);
  void Draw(int x, int y, const TBitmap &bitmap) { Draw(x, y, bitmap.Image()); }
  // A picture whose pixel ratio is not the surface's is resampled smoothly.
  void StretchDraw(const QRect &rect, const QImage &image);

  // Pixels a side per unit of the surface painted on: 1 on an ordinary
  // screen, 2 on one at twice the density, 1.5 between; coordinates are in
  // units whatever it is.
  double PixelRatio() const;

  QPainter &Painter() { return *painter_; }
  // Text drawn from now on without smoothing: crisp pixels in the text
  // colour, no fringe in the colours beneath.
  void SetCrispText();

private:
  // The pixels of a shape in one row: columns from..to-1.
  struct RowRun {
    int from = 0, to = 0;
  };
  // Draws image with smooth resampling when its pixel ratio is not the
  // surface's; an image of the surface's ratio is copied pixel for pixel.
  void drawImage(const QRectF &rect, const QImage &image);
  static std::vector<RowRun> roundedRuns(int x1, int y1, int x2, int y2, int ew, int eh);
  // Paints a shape given as one run of columns a row, from row y1 down.
  void fillRuns(int y1, const std::vector<RowRun> &runs);
  QPainter own_;
  QPainter *painter_;
};

} // namespace toolkit
