#pragma once
// The drawing the DIP switch and the base-address switch share: a black body
// with "ON" at its top left and a row of grey slots, each with a lever at its
// ON end (the top) or its OFF end; for the address switch, a green strip
// under the body that names the address line of each switch.

#include "toolkit/core/Types.h"
#include "toolkit/graphics/Canvas.h"

#include <QRect>

#include <functional>

namespace SetupCtrls {

// The labels on the switch pictures: 8 points in the dialog font.
inline constexpr int kSwitchLabelPoints = 8;
// Height of one line of label text: the label size at 96 dots per inch.
int SwitchLabelHeight();

// Where the slots and levers of N switches lie on a body Wd by BodyH,
// upright. Slot i spans columns SlotLeft(i) to SlotLeft(i) + SlotWidth and
// rows SlotTop to SlotBottom (both ends exclusive).
struct TSwitchBankLayout {
  int SlotWidth;
  int Gap;   // between two slots; also the body left of the first
  int Pitch; // from one slot to the next: the slots' outlines overlap the gap by one
  int SlotTop;
  int SlotBottom;
  int LeverLength;
  int SlotLeft(int i) const { return i * Pitch + Gap; }
};

TSwitchBankLayout SwitchBankLayout(int Wd, int BodyH, int N);

// What a switch bank shows, switch i counted from the left.
struct TSwitchBankState {
  int N;
  toolkit::TColor SwitchColor;
  std::function<bool(int i)> IsOn;
  // The address line switch i decodes; without it there is no label strip.
  std::function<int(int i)> LineOf;
};

// Draws the whole bank Wd by Hd: the body, and with LineOf the label strip
// of two text lines ("A" over the line number) below it.
void DrawSwitchBank(toolkit::TCanvas &canvas, int Wd, int Hd, const TSwitchBankState &state);

// The body height of a bank Hd high: all of it, less the label strip if any.
int SwitchBodyHeight(int Hd, bool labelled);

// The switch of N whose slot holds the upright point (x, y) of a bank Wd by
// Hd, or -1: a lever is picked by the slot it moves in, not by the gaps
// between slots, the "ON" line or the label strip.
int SwitchAt(int Wd, int Hd, int N, bool labelled, int x, int y);
// The slot switch i of N moves in, upright, on a bank Wd by Hd: the
// columns and rows SwitchAt picks it by.
QRect SlotRect(int Wd, int Hd, int N, bool labelled, int i);

} // namespace SetupCtrls
