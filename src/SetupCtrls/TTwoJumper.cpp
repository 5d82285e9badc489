#include "SetupCtrls/TTwoJumper.h"

#include "SetupCtrls/SettingWords.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/core/Component.h"
#include "toolkit/core/Translation.h"

#include <algorithm>
#include <cmath>

using namespace toolkit;

namespace {

// Each pin's centre stands a 3.5th of the width in from its end of the base.
constexpr double kWidthPerPinInset = 3.5;
// A pin's radius: a third of that inset, and no more than a quarter of the
// height, so that the pins keep clear of the base's edges.
constexpr int kInsetPerPinRadius = 3;
constexpr double kHeightPerPinRadius = 4.0;
// The open base stands one pixel inside the picture, its corners rounded
// with arcs half the height across.
constexpr int kOpenBaseInset = 1;
constexpr int kHeightPerCornerArc = 2;

} // namespace

TTwoJumper::TTwoJumper(TComponent *owner) : TOrientedControl(owner)
{
  SetBounds(Left(), Top(), DefaultWidth, DefaultHeight);
}

void TTwoJumper::SetClosed(bool value)
{
  if (value == closed_)
    return;
  AssignAndRedraw(closed_, value);
  AccessibleChanged();
}

void TTwoJumper::SetBaseColor(TColor value)
{
  AssignAndRedraw(baseColor_, value);
}

void TTwoJumper::SetPinColor(TColor value)
{
  AssignAndRedraw(pinColor_, value);
}

void TTwoJumper::SetJumperColor(TColor value)
{
  AssignAndRedraw(jumperColor_, value);
}

void TTwoJumper::SetBorderStyle(TBorderStyle value)
{
  AssignAndRedraw(borderStyle_, value == bsNone ? bsNone : bsSingle);
}

void TTwoJumper::Click()
{
  // Stored directly: the radio selection below must see the inverted state.
  closed_ = !closed_;
  PictureChanged();
  AccessibleChanged();
  if (panelHooks_.Clicked)
    panelHooks_.Clicked(this);
  TOrientedControl::Click();
}

TTwoJumper::PinGeometry TTwoJumper::PinsFor(int Wd, int Hd)
{
  // std::nearbyint rounds in the default mode: to nearest, halves to even.
  PinGeometry pins;
  pins.a = int(std::nearbyint(Wd / kWidthPerPinInset));
  pins.cx = pins.a + 1;
  pins.cy = Hd / 2;
  pins.r = std::min(pins.a / kInsetPerPinRadius, int(std::nearbyint(Hd / kHeightPerPinRadius)));
  return pins;
}

TColor TTwoJumper::background() const
{
  return panelHooks_.Background ? panelHooks_.Background() : clBtnFace;
}

void TTwoJumper::Paint(TCanvas &canvas)
{
  // The panel's colour is the panel's own: it may change, or the jumper may
  // move to another panel, without a word to the jumper. A paint that finds
  // a different background than the cached picture has draws it again.
  const TColor now = background();
  if (now != drawnBackground_) {
    drawnBackground_ = now;
    DropPicture();
  }
  TOrientedControl::Paint(canvas);
}

void TTwoJumper::DrawUpright(TCanvas &canvas, int Wd, int Hd) const
{
  // The panel's colour as it is now: a paint has just recorded it, and a
  // drawing made elsewhere (a printed sheet) may come before any paint.
  const TColor face = background();
  canvas.Pen = TPen{face, TPenStyle::Solid};
  canvas.Brush = TBrush{face, TBrushStyle::Solid};
  canvas.Rectangle(0, 0, Wd, Hd);

  const TColor fill = closed_ ? jumperColor_ : baseColor_;
  canvas.Pen = TPen{borderStyle_ == bsSingle ? clBlack : fill, TPenStyle::Solid};
  canvas.Brush = TBrush{fill, TBrushStyle::Solid};
  if (closed_) {
    canvas.Rectangle(0, 0, Wd, Hd);
  } else {
    const int arc = Hd / kHeightPerCornerArc;
    canvas.RoundRect(kOpenBaseInset, kOpenBaseInset, Wd - kOpenBaseInset, Hd - kOpenBaseInset, arc, arc);
  }

  const PinGeometry pins = PinsFor(Wd, Hd);
  const int cx = pins.cx, cy = pins.cy, r = pins.r;
  canvas.Pen.Style = TPenStyle::Clear;
  canvas.Brush = TBrush{pinColor_, TBrushStyle::Solid};
  canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
  canvas.Ellipse(Wd - cx - r, cy - r, Wd - cx + r, cy + r);
}

QString TTwoJumper::AccessibleName() const
{
  const QString name = TOrientedControl::AccessibleName();
  if (!name.isEmpty())
    return name;
  if (LineName.isEmpty())
    //: what a screen reader calls a jumper picture that has no line named
    return Translate("TTwoJumper", "Jumper");
  //: what a screen reader calls a jumper picture; %1 is the line it sets, "IRQ5"
  return Translate("TTwoJumper", "Jumper for %1").arg(LineName);
}

QString TTwoJumper::AccessibleDescription() const
{
  return SetupCtrls::JumperWords({{LineName, closed_}}, 0);
}

QList<toolkit::TPointerGraphicControl *> TTwoJumper::PartGroup() const
{
  QList<toolkit::TPointerGraphicControl *> row;
  if (TWinControl *parent = Parent()) {
    for (TControl *child : parent->ControlList())
      if (IsClass(child, "TTwoJumper"))
        row.append(static_cast<TTwoJumper *>(child));
  }
  if (!row.contains(const_cast<TTwoJumper *>(this)))
    return {const_cast<TTwoJumper *>(this)};
  return row;
}

QString TTwoJumper::AccessibleKeys() const
{
  return SetupCtrls::JumperKeysWords();
}
