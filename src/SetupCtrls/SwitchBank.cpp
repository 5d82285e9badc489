#include "SetupCtrls/SwitchBank.h"

#include <cmath>

using namespace toolkit;

namespace SetupCtrls {

namespace {

// The slots start below the line the ON label takes.
constexpr int kSlotTop = 13;
// Body left showing below the slots.
constexpr int kBodyBelowSlots = 3;
// Columns of the width that are not shared out among the slots and gaps.
constexpr int kUnsharedColumns = 3;
// A lever covers 85 % of half its slot, so that the slot shows beyond it
// and ON and OFF are told apart at a glance.
constexpr int kLeverPercentOfHalfSlot = 85;
// The label strip: "A" over the line number, and one row to spare.
constexpr int kLabelLines = 2;
constexpr int kLabelStripSpare = 1;
// The number stands one row closer to the letter than a full line below it,
// so that both lines fit the strip.
constexpr int kLabelLineOverlap = 1;
constexpr int kScreenDpi = 96;
constexpr double kPointsPerInch = 72.0;

} // namespace

int SwitchLabelHeight()
{
  return int(std::lround(kSwitchLabelPoints * kScreenDpi / kPointsPerInch));
}

int SwitchBodyHeight(int Hd, bool labelled)
{
  return labelled ? Hd - (kLabelLines * SwitchLabelHeight() + kLabelStripSpare) : Hd;
}

TSwitchBankLayout SwitchBankLayout(int Wd, int BodyH, int N)
{
  // Every length is a whole number of pixels; C++ integer division truncates
  // toward zero, which is the rounding the layout is made with.
  TSwitchBankLayout layout;
  const int shared = Wd - kUnsharedColumns;
  // Room for N slots and one slot's width of gaps.
  layout.SlotWidth = shared / (N + 1);
  layout.Gap = (shared - N * layout.SlotWidth) / N + 1;
  layout.Pitch = layout.SlotWidth + layout.Gap - 1;
  layout.SlotTop = kSlotTop;
  layout.SlotBottom = BodyH - kBodyBelowSlots;
  // Computed in integers, so exactly: no 0.85 that binary cannot hold.
  const int halfSlot = (layout.SlotBottom - layout.SlotTop) / 2;
  layout.LeverLength = kLeverPercentOfHalfSlot * halfSlot / 100;
  return layout;
}

int SwitchAt(int Wd, int Hd, int N, bool labelled, int x, int y)
{
  const TSwitchBankLayout layout = SwitchBankLayout(Wd, SwitchBodyHeight(Hd, labelled), N);
  if (y < layout.SlotTop || y >= layout.SlotBottom)
    return -1;
  for (int i = 0; i < N; ++i)
    if (x >= layout.SlotLeft(i) && x < layout.SlotLeft(i) + layout.SlotWidth)
      return i;
  return -1;
}

QRect SlotRect(int Wd, int Hd, int N, bool labelled, int i)
{
  const TSwitchBankLayout layout = SwitchBankLayout(Wd, SwitchBodyHeight(Hd, labelled), N);
  return QRect(layout.SlotLeft(i), layout.SlotTop, layout.SlotWidth, layout.SlotBottom - layout.SlotTop);
}

void DrawSwitchBank(TCanvas &canvas, int Wd, int Hd, const TSwitchBankState &state)
{
  const bool labelled = bool(state.LineOf);
  const int BodyH = SwitchBodyHeight(Hd, labelled);
  const int N = state.N;

  canvas.Pen = TPen{clBlack, TPenStyle::Solid};
  canvas.Brush = TBrush{clBlack, TBrushStyle::Solid};
  canvas.Rectangle(0, 0, Wd, BodyH);
  if (labelled) {
    canvas.Brush.Color = clGreen;
    canvas.FillRect(0, BodyH, Wd, Hd);
  }

  canvas.Font.Name = QStringLiteral("MS Sans Serif");
  canvas.Font.SetSize(kSwitchLabelPoints);
  canvas.Font.Color = clWhite;
  canvas.TransparentText = true;
  // Switch labels are crisp white text, with no antialiased fringe in the
  // colours of the body.
  canvas.SetCrispText();
  canvas.TextOut(0, 0, QStringLiteral("ON"));

  const TSwitchBankLayout layout = SwitchBankLayout(Wd, BodyH, N);
  const int top = layout.SlotTop, bottom = layout.SlotBottom, w = layout.SlotWidth, L = layout.LeverLength;

  canvas.Brush.Color = clGray;
  for (int i = 0; i < N; ++i)
    canvas.Rectangle(layout.SlotLeft(i), top, layout.SlotLeft(i) + w, bottom);

  const int labelH = SwitchLabelHeight();
  const int halfA = labelled ? canvas.TextWidth(QStringLiteral("A")) / 2 : 0;
  for (int i = 0; i < N; ++i) {
    const int x = layout.SlotLeft(i);
    if (labelled) {
      // Centred under the slot by the letter's width.
      const int tx = x + w / 2 - halfA;
      canvas.TextOut(tx, BodyH, QStringLiteral("A"));
      canvas.TextOut(tx, BodyH + labelH - kLabelLineOverlap, QString::number(state.LineOf(i)));
    }
    // Levers in the switch colour, outlined in black like the slots.
    canvas.Brush = TBrush{state.SwitchColor, TBrushStyle::Solid};
    canvas.Pen = TPen{clBlack, TPenStyle::Solid};
    if (state.IsOn(i))
      canvas.Rectangle(x, top, x + w, top + L);
    else
      canvas.Rectangle(x, bottom - L, x + w, bottom);
  }
}

} // namespace SetupCtrls
