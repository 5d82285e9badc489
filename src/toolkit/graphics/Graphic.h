#pragma once

#include <QImage>
#include <QRect>

namespace toolkit {

class TCanvas;

// A picture that can draw itself scaled into a rectangle.
class TGraphic {
public:
  virtual ~TGraphic() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void Draw(TCanvas &canvas, const QRect &rect) const = 0;
  virtual bool IsMetafileOrIcon() const { return false; }
  // True-colour graphics carry no palette.
  virtual bool HasPalette() const { return false; }

  bool Transparent = false;
  bool PaletteModified = false;
};

} // namespace toolkit
