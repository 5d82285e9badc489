#include "SetupCtrls/TRadioPanel.h"

#include "SetupCtrls/TTwoJumper.h"

#include "toolkit/core/Component.h"

using namespace toolkit;

TRadioPanel::TRadioPanel(QWidget *parent) : TCustomPanel(parent)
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

void TRadioPanel::SelectJumper(TTwoJumper *jumper)
{
  bool changed = false;
  // Only jumpers standing directly on the panel and of exactly this class:
  // a class derived from TTwoJumper, or a jumper on a nested panel, is left alone.
  for (QWidget *child : ChildControls(this)) {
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
