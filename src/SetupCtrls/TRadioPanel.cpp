#include "SetupCtrls/TRadioPanel.h"

#include "toolkit/Component.h"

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
  setVisible(false);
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
