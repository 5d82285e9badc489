// The circle itself: its kind, title and panel link, its linked circles, its
// three looks and the pointer. The popup steps and the menu entry have files
// of their own.

#include "SetupCtrls/TBoardHighlight.h"

#include "SetupCtrls/HighlightKind.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TPopupForm.h"
#include "SetupCtrls/TRadioPanel.h"
#include "toolkit/core/Component.h"
#include "toolkit/core/QueuedCall.h"

#include <cmath>

using namespace toolkit;

namespace {

// A new circle's size.
constexpr int DefaultSize = 65;
// The ring: a faint inner disc of this weight up to the radius whose square
// is InnerDiscLimit (0.77 squared), then a ring brightest at RingRadius that
// fades out over 1/RingFalloff on either side.
constexpr double InnerDiscWeight = 0.16;
constexpr double InnerDiscLimit = 0.5929;
constexpr double RingRadius = 0.875;
constexpr double RingFalloff = 8.0;
// A pixel ratio this close above a whole number counts as that number.
constexpr double RatioTolerance = 1e-6;

bool isAsciiLetter(QChar c)
{
  return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

} // namespace

TBoardHighlight::TBoardHighlight(TComponent *owner) : TGraphicControl(owner)
{
  SetBounds(Left(), Top(), DefaultSize, DefaultSize);
  SetOpaque(true); // every paint copies a whole look
  lit_ = false;
  prepared_ = false;
  popup_ = nullptr;
  linkedMenu_ = nullptr;
  CreatePopup = true;
  // Through the setter, so that the tint and intensities follow the type.
  highlightType_ = htOptions;
  SetHighlightType(htSettings);
}

TBoardHighlight::~TBoardHighlight() = default;

void TBoardHighlight::SetHighlightType(THighlightType value)
{
  if (value == highlightType_)
    return;
  highlightType_ = value;
  const SetupCtrls::THighlightKind &kind = SetupCtrls::KindOf(value);
  tintColor_ = kind.Tint;
  restingIntensity_ = kind.Resting;
  litIntensity_ = kind.Lit;
  activeIntensity_ = kind.Active;
  // Looks already computed keep their colour.
  Invalidate();
}

QString TBoardHighlight::PlainTitleOf(const QString &title)
{
  QString plain = title;
  plain.remove(QLatin1Char('&'));
  return plain;
}

QString TBoardHighlight::IdentTitleOf(const QString &title)
{
  qsizetype start = 0;
  while (start < title.size() && !isAsciiLetter(title.at(start)) && title.at(start) != QLatin1Char('_'))
    ++start;
  QString ident;
  for (qsizetype i = start; i < title.size(); ++i) {
    const QChar c = title.at(i);
    if (isAsciiLetter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_'))
      ident += c;
  }
  return ident;
}

void TBoardHighlight::SetTitle(const QString &value)
{
  if (value == title_)
    return;
  title_ = value;
  plainTitle_ = PlainTitleOf(value);
  identTitle_ = IdentTitleOf(value);
}

bool TBoardHighlight::ParentIsBoard() const
{
  return IsClass(Parent(), "TBoardImage");
}

bool TBoardHighlight::IsLinkedWith(const TBoardHighlight *other) const
{
  return other && other->Parent() == Parent() && IsClass(other, "TBoardHighlight") && other->title_ == title_ &&
         other->highlightType_ == highlightType_;
}

QList<TBoardHighlight *> TBoardHighlight::LinkedCircles() const
{
  QList<TBoardHighlight *> linked;
  if (!ParentIsBoard())
    return linked;
  for (TControl *child : Parent()->ControlList()) {
    if (IsClass(child, "TBoardHighlight") && IsLinkedWith(static_cast<TBoardHighlight *>(child)))
      linked.append(static_cast<TBoardHighlight *>(child));
  }
  return linked;
}

void TBoardHighlight::SetRadioPanel(TRadioPanel *panel)
{
  if (panel == radioPanel_)
    return;
  if (!panel) {
    radioPanel_ = nullptr;
    return;
  }
  // One option panel serves one group of linked circles.
  if (TWinControl *parent = Parent()) {
    for (TControl *child : parent->ControlList()) {
      if (child == this || !IsClass(child, "TBoardHighlight"))
        continue;
      auto *other = static_cast<TBoardHighlight *>(child);
      if (other->radioPanel_ == panel && !(other->title_ == title_ && other->highlightType_ == highlightType_))
        return;
    }
  }
  radioPanel_ = panel;
}

void TBoardHighlight::ShadeLook(TBitmap &look, int width, int height, float intensity, TColor tint, bool whiteCore)
{
  const double tintRed = tint & 0xFF, tintGreen = (tint >> 8) & 0xFF, tintBlue = (tint >> 16) & 0xFF;
  const float sx = 2.0f / float(width - 1);
  const float sy = 2.0f / float(height - 1);
  const int rows = std::min(height, look.Height());
  const int columns = std::min(width, look.Width());
  for (int r = 0; r < rows; ++r) {
    std::uint32_t *row = look.ScanLine(r);
    const float y = float(r) * sy - 1.0f;
    for (int c = 0; c < columns; ++c) {
      const float x = float(c) * sx - 1.0f;
      const float d = x * x + y * y;
      if (double(d) >= 1.0)
        continue; // outside the inscribed ellipse
      double w;
      bool white = false;
      if (double(d) < InnerDiscLimit) {
        w = InnerDiscWeight;
      } else {
        w = 1.0 - RingFalloff * std::fabs(std::sqrt(double(d)) - RingRadius);
        if (whiteCore) {
          w *= 2.0;
          if (w > 1.0) {
            white = true;
            w = 2.0 - w;
          }
        }
      }
      const double a = w * double(intensity);
      const std::uint32_t pixel = row[c];
      const double blue = white ? 255 : double(pixel & 0xFF);
      const double green = white ? 255 : double((pixel >> 8) & 0xFF);
      const double red = white ? 255 : double((pixel >> 16) & 0xFF);
      // Round half to even: the default rounding mode.
      auto mix = [a](double base, double tintChannel) {
        return std::uint32_t(std::clamp(std::nearbyint(base * (1.0 - a) + tintChannel * a), 0.0, 255.0));
      };
      row[c] = (pixel & 0xFF000000u) | (mix(red, tintRed) << 16) | (mix(green, tintGreen) << 8) | mix(blue, tintBlue);
    }
  }
}

void TBoardHighlight::copyParentPixels(TBitmap &look) const
{
  // The photograph under the circle, as the board paints it.
  PaintParentArea(look);
}

void TBoardHighlight::PrepareLooks()
{
  PrepareLooks(1);
}

void TBoardHighlight::PrepareLooks(int scale)
{
  // On a denser screen the looks are shaded, by the same rule, over the
  // photograph's pixels at that density: a sharp ring on a sharp photograph.
  lookScale_ = scale;
  for (TBitmap *look : {&restingLook_, &activeLook_, &litLook_}) {
    look->SetPixelRatio(scale);
    look->SetUnitSize(Width(), Height());
  }
  const int w = restingLook_.Width(), h = restingLook_.Height();
  copyParentPixels(restingLook_);
  activeLook_ = restingLook_;
  litLook_ = restingLook_;
  laterLooks_ = LaterLooks();
  if (w < 2 || h < 2)
    return; // too thin for a ring: the circle shows the photograph as it is
  ShadeLook(restingLook_, w, h, restingIntensity_, tintColor_, false);
  laterLooks_ = LaterLooks{true, litIntensity_, activeIntensity_, tintColor_};
}

void TBoardHighlight::shadeLaterLooks() const
{
  if (!laterLooks_.pending)
    return;
  laterLooks_.pending = false;
  const int w = restingLook_.Width(), h = restingLook_.Height();
  ShadeLook(activeLook_, w, h, laterLooks_.activeIntensity, laterLooks_.tint, true);
  ShadeLook(litLook_, w, h, laterLooks_.litIntensity, laterLooks_.tint, false);
}

const TBitmap &TBoardHighlight::LitLook() const
{
  shadeLaterLooks();
  return litLook_;
}

const TBitmap &TBoardHighlight::ActiveLook() const
{
  shadeLaterLooks();
  return activeLook_;
}

int TBoardHighlight::LookScaleFor(double pixelRatio)
{
  // Whole pixels of the photograph a side per unit: 2 from 1.5 up, where
  // the program's photograph has its large copy.
  return std::max(1, int(std::ceil(pixelRatio - RatioTolerance)));
}

void TBoardHighlight::Paint(TCanvas &canvas)
{
  const int scale = LookScaleFor(canvas.PixelRatio());
  if (!prepared_) {
    PrepareLooks(scale);
    menuStep();
    prepared_ = true;
    // Ready before the pointer comes: lighting up stays a plain copy.
    QueueCall(this, [this] { shadeLaterLooks(); });
  } else if (scale != lookScale_) {
    PrepareLooks(scale); // the window went to a screen of another density
    QueueCall(this, [this] { shadeLaterLooks(); });
  }
  const TBitmap &look = lit_ && popupActive_ ? ActiveLook() : (lit_ || popupActive_) ? LitLook() : restingLook_;
  canvas.Draw(0, 0, look);
}

void TBoardHighlight::PointerEnter(int relayed)
{
  if (lit_)
    return;
  lit_ = true;
  Invalidate();
  if (CreatePopup)
    ShowPopup();
  if (relayed == 1)
    return;
  for (TBoardHighlight *circle : LinkedCircles())
    circle->PointerEnter(1);
}

void TBoardHighlight::PointerLeave(int relayed)
{
  if (!lit_)
    return;
  if (popup_ && !pinned_) {
    // Moving from the circle into its window keeps the window, until the
    // pointer leaves the window; moving anywhere else closes it.
    if (popup_->ContainsPointer()) {
      popup_->SetCloseOnLeave(true);
      PinPopup();
    } else {
      popup_->Close();
    }
  }
  if (relayed == 1)
    return;
  for (TBoardHighlight *circle : LinkedCircles())
    circle->PointerLeave(1);
}

void TBoardHighlight::Click()
{
  TGraphicControl::Click();
  // The pointer may rest on the circle while its window closes (Done or Esc
  // from the keyboard): no new enter comes, so the click shows the window
  // itself rather than pin, and check in the menu, a hidden one.
  if (CreatePopup && !(popup_ && popup_->Visible()))
    ShowPopup();
  PinPopup();
}

void TBoardHighlight::SetPopupActive(bool active, bool relay)
{
  popupActive_ = active;
  BringToFront();
  Invalidate();
  if (!relay || !ParentIsBoard())
    return;
  // Bringing a circle to the front moves it to the end of the child list:
  // the walk holds its place and shortens its end instead, so that each
  // linked circle is visited exactly once.
  TWinControl *parent = Parent();
  int i = 0;
  int n = int(parent->ControlList().size());
  while (i < n) {
    const QList<TControl *> children = parent->ControlList();
    if (i >= children.size())
      break;
    TControl *child = children.at(i);
    if (child != this && IsClass(child, "TBoardHighlight") && IsLinkedWith(static_cast<TBoardHighlight *>(child))) {
      static_cast<TBoardHighlight *>(child)->SetPopupActive(active, false);
      --n;
    } else {
      ++i;
    }
  }
}

void TBoardHighlight::Unlight()
{
  lit_ = false;
  Invalidate();
}
