#include "SetupCtrls/TBoardHighlight.h"

#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TRadioPanel.h"
#include "toolkit/Component.h"
#include "toolkit/MainMenu.h"

#include <QImage>
#include <QPainter>
#include <cmath>

using namespace toolkit;

namespace {

struct TypeLook {
  TColor tint;
  float resting, lit, active;
};

TypeLook lookOf(THighlightType type)
{
  switch (type) {
  case htOptions:
    return {0xFF0000, 0.25f, 0.5f, 1.0f}; // blue
  case htCalibration:
    return {0x0000FF, 0.5f, 0.75f, 1.0f}; // red
  case htSettings:
  default:
    return {0x00FFFF, 0.5f, 0.75f, 1.0f}; // yellow
  }
}

bool isAsciiLetter(QChar c)
{
  return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

} // namespace

TBoardHighlight::TBoardHighlight(QWidget *parent) : TGraphicControl(parent)
{
  SetBounds(Left(), Top(), 65, 65);
  setAttribute(Qt::WA_OpaquePaintEvent); // every paint copies a whole look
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
  if (value == highlightType_ && tintColor_ != 0)
    return;
  highlightType_ = value;
  const TypeLook look = lookOf(value);
  tintColor_ = look.tint;
  restingIntensity_ = look.resting;
  litIntensity_ = look.lit;
  activeIntensity_ = look.active;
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
  for (QWidget *child : ChildControls(Parent())) {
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
  if (QWidget *parent = Parent()) {
    for (QWidget *child : ChildControls(parent)) {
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
      if (double(d) < 0.5929) {
        w = 0.16; // the faint inner disc
      } else {
        w = 1.0 - 8.0 * std::fabs(std::sqrt(double(d)) - 0.875);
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
  QImage &image = look.Image();
  if (auto *board = qobject_cast<TBoardImage *>(parentWidget())) {
    board->PaintPictureInto(image, geometry());
    return;
  }
  if (QWidget *parent = parentWidget()) {
    image.fill(parent->palette().color(parent->backgroundRole()));
    parent->render(&image, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    return;
  }
  image.fill(Qt::white);
}

void TBoardHighlight::PrepareLooks()
{
  const int w = width(), h = height();
  for (TBitmap *look : {&restingLook_, &activeLook_, &litLook_})
    look->SetSize(w, h);
  copyParentPixels(restingLook_);
  activeLook_.Image() = restingLook_.Image().copy();
  litLook_.Image() = restingLook_.Image().copy();
  if (w < 2 || h < 2)
    return; // too thin for a ring: the circle shows the photograph as it is
  ShadeLook(restingLook_, w, h, restingIntensity_, tintColor_, false);
  ShadeLook(activeLook_, w, h, activeIntensity_, tintColor_, true);
  ShadeLook(litLook_, w, h, litIntensity_, tintColor_, false);
}

void TBoardHighlight::Paint(TCanvas &canvas)
{
  if (!prepared_) {
    PrepareLooks();
    prepared_ = true;
  }
  const TBitmap &look = lit_ && popupActive_ ? activeLook_ : (lit_ || popupActive_) ? litLook_ : restingLook_;
  canvas.Draw(0, 0, look.Image());
}

void TBoardHighlight::PointerEnter(int relayed)
{
  if (lit_)
    return;
  lit_ = true;
  Invalidate();
  if (relayed == 1)
    return;
  for (TBoardHighlight *circle : LinkedCircles())
    circle->PointerEnter(1);
}

void TBoardHighlight::PointerLeave(int relayed)
{
  if (!lit_)
    return;
  if (relayed == 1)
    return;
  for (TBoardHighlight *circle : LinkedCircles())
    circle->PointerLeave(1);
}

void TBoardHighlight::Click()
{
  TGraphicControl::Click();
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
  QWidget *parent = Parent();
  int i = 0;
  int n = int(ChildControls(parent).size());
  while (i < n) {
    const QList<QWidget *> children = ChildControls(parent);
    if (i >= children.size())
      break;
    QWidget *child = children.at(i);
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
