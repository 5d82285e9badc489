// The circle itself: its kind, title and panel link, its linked circles, the
// painting of its three looks (SetupCtrls/CircleLooks) and the pointer. The popup steps and the menu entry have files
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

void TBoardHighlight::PrepareLooks()
{
  PrepareLooks(1);
}

void TBoardHighlight::PrepareLooks(int scale)
{
  // The photograph under the circle, as the board paints it.
  TBitmap under;
  under.SetPixelRatio(scale);
  under.SetUnitSize(Width(), Height());
  PaintParentArea(under);
  looks_.Prepare(under, scale, {restingIntensity_, litIntensity_, activeIntensity_, tintColor_});
}

void TBoardHighlight::Paint(TCanvas &canvas)
{
  const int scale = SetupCtrls::TCircleLooks::ScaleFor(canvas.PixelRatio());
  if (!prepared_) {
    PrepareLooks(scale);
    menuStep();
    prepared_ = true;
    // Ready before the pointer comes: lighting up stays a plain copy.
    QueueCall(this, [this] { looks_.ShadeLater(); });
  } else if (scale != looks_.Scale()) {
    PrepareLooks(scale); // the window went to a screen of another density
    QueueCall(this, [this] { looks_.ShadeLater(); });
  }
  const TBitmap &look = lit_ && popupActive_ ? looks_.Active() : (lit_ || popupActive_) ? looks_.Lit() : looks_.Resting();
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
