#pragma once
// Helpers the picture tests share: what a control paints, and the expected
// pixels of a switch slot with its lever.

#include "SetupCtrls/SetupTypes.h"
#include "TestSupport.h"
#include "toolkit/controls/Control.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

namespace picturetest {

inline constexpr unsigned kBlack = 0x000000, kGrey = 0x808080, kWhite = 0xFFFFFF, kGreen = 0x008000;

// Paints the control as the toolkit would (a real paint event) and returns it.
inline QImage Grab(toolkit::TControl &control)
{
  return control.Surface()->grab().toImage();
}

// Maps a pixel of the upright drawing (Wd by Hd) to the screen.
using ToScreen = std::function<QPoint(int x, int y)>;

// Where a turn puts the pixel (x, y) of an upright drawing Wd by Hd.
inline QPoint Turned(TOrientationType o, int x, int y, int Wd, int Hd)
{
  switch (o) {
  case otUp:
    return {x, y};
  case otDown:
    return {Wd - 1 - x, Hd - 1 - y};
  case otLeft:
    return {y, Wd - 1 - x};
  case otRight:
    return {Hd - 1 - y, x};
  }
  return {};
}

// The slot (x, top)-(x + w, b) with its lever (x, ly1)-(x + w, ly2), as the
// switch pictures draw them: black rings, a grey slot, a white lever. Returns a
// description of the first pixel that differs, or "" when all match.
inline std::string CheckSwitch(const QImage &image, const ToScreen &toScreen, int x, int w, int top, int b, int ly1,
                               int ly2)
{
  for (int py = top; py < b; ++py) {
    for (int px = x; px < x + w; ++px) {
      unsigned expected = kGrey;
      if (px == x || px == x + w - 1 || py == top || py == b - 1)
        expected = kBlack;
      else if (py >= ly1 && py < ly2)
        expected = (py == ly1 || py == ly2 - 1) ? kBlack : kWhite;
      const QPoint at = toScreen(px, py);
      const unsigned got = testsupport::Rgb(image, at.x(), at.y());
      if (got != expected) {
        char text[160];
        std::snprintf(text, sizeof text, "upright (%d,%d) at screen (%d,%d): %06X, expected %06X", px, py, at.x(),
                      at.y(), got, expected);
        return text;
      }
    }
  }
  return "";
}

} // namespace picturetest
