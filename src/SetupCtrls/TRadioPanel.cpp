#include "SetupCtrls/TRadioPanel.h"

#include "SetupCtrls/TTwoJumper.h"

#include "toolkit/core/Component.h"

using namespace toolkit;

TRadioPanel::TRadioPanel(TComponent *owner) : TCustomPanel(owner)
{
  SetAnchors(akLeft | akTop);
  finalAnchors_ = akLeft | akTop;
  placed_ = false;
  RadioEnabled = false;
  SetBevelOuter(bvNone);
  SetBounds(Left(), Top(), 194, 100);
  MemoHeight = 58;
  SetVisible(false);
}

void TRadioPanel::SetFinalAnchors(TAnchors value)
{
  finalAnchors_ = value;
  if (placed_)
    SetAnchors(value);
}

void TRadioPanel::SetPlaced()
{
  SetAnchors(finalAnchors_);
  placed_ = true;
}

void TRadioPanel::ControlChanged(TControl *control, bool inserted)
{
  TCustomPanel::ControlChanged(control, inserted);
  auto *jumper = qobject_cast<TTwoJumper *>(control);
  if (!jumper)
    return;
  // A panel of a class derived from this one is no option panel to a jumper.
  if (!inserted || !IsClass(this, "TRadioPanel")) {
    jumper->SetPanelHooks({});
    return;
  }
  jumper->SetPanelHooks({[this] { return Color(); },
                         [this](TTwoJumper *clicked) {
                           if (RadioEnabled)
                             SelectJumper(clicked);
                         }});
}

void TRadioPanel::SelectJumper(TTwoJumper *jumper)
{
  bool changed = false;
  // Only jumpers standing directly on the panel and of exactly this class:
  // a class derived from TTwoJumper, or a jumper on a nested panel, is left alone.
  for (TControl *child : ControlList()) {
    if (!IsClass(child, "TTwoJumper"))
      continue;
    auto *other = static_cast<TTwoJumper *>(child);
    const bool closed = other == jumper;
    if (other->Closed() != closed)
      changed = true;
    other->SetClosed(closed);
  }
  if (changed)
    Raise(OnRadioChange, jumper);
}
