#include "SetupCtrls/TBaseAddress.h"

#include "toolkit/Exceptions.h"

#include <algorithm>
#include <cmath>

using namespace toolkit;

TBaseAddress::TBaseAddress(QWidget *parent) : TGraphicControl(parent)
{
  SetBounds(Left(), Top(), 102, 61);
}

void TBaseAddress::SetSwitchColor(TColor value)
{
  AssignAndRepaint(switchColor_, value);
}

void TBaseAddress::SetOnIsOne(bool value)
{
  AssignAndRepaint(onIsOne_, value);
}

void TBaseAddress::SetLeftToRight(bool value)
{
  AssignAndRepaint(leftToRight_, value);
}

void TBaseAddress::SetOrientation(TOrientationType value)
{
  if (picture_.SetOrientation(value))
    Invalidate();
}

void TBaseAddress::SetNumSwitches(int value)
{
  const int n = std::clamp(value, MinSwitches, MaxSwitches);
  if (n == numSwitches_)
    return;
  numSwitches_ = quint8(n);
  Invalidate();
}

void TBaseAddress::SetBaseAddressStr(const QString &value)
{
  QString digits;
  for (QChar c : value.toUpper())
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F')))
      digits.append(c);
  if (digits.isEmpty())
    return;

  quint32 mask = 0;
  for (int j = 0; j < numSwitches_; ++j)
    mask |= quint32(1) << (9 - j);

  // Leading zeros are allowed; more than eight significant digits do not fit
  // in 32 bits and the text is refused as the platform's conversion refuses it.
  qsizetype first = 0;
  while (first < digits.size() - 1 && digits[first] == QLatin1Char('0'))
    ++first;
  if (digits.size() - first > 8)
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(QLatin1Char('$') + digits));
  const quint32 address = digits.mid(first).toUInt(nullptr, 16) & mask;

  if (address == addressValue_)
    return;
  addressValue_ = address;
  baseAddressStr_ = QString::number(address, 16).toUpper();
  Invalidate();
}

int TBaseAddress::BitOfSwitch(int i) const
{
  return leftToRight_ ? 9 - i : 10 - numSwitches_ + i;
}

int TBaseAddress::LabelOfSwitch(int i) const
{
  // With LeftToRight the labels follow the reversal, so that each label
  // names the address line its switch shows.
  return BitOfSwitch(i);
}

bool TBaseAddress::SwitchIsOn(int i) const
{
  const bool bit = (addressValue_ >> BitOfSwitch(i)) & 1;
  return bit == onIsOne_;
}

int TBaseAddress::FontH()
{
  return int(std::lround(8 * 96 / 72.0));
}

void TBaseAddress::drawUpright(TCanvas &canvas, int Wd, int Hd) const
{
  const int N = numSwitches_;
  const int fontH = FontH();
  const int BodyH = Hd - (2 * fontH + 1);

  canvas.Pen = TPen{clBlack, TPenStyle::Solid};
  canvas.Brush = TBrush{clBlack, TBrushStyle::Solid};
  canvas.Rectangle(0, 0, Wd, BodyH);

  canvas.Brush.Color = clGreen;
  canvas.FillRect(0, BodyH, Wd, Hd);

  canvas.Font.Name = QStringLiteral("MS Sans Serif");
  canvas.Font.SetSize(8);
  canvas.Font.Color = clWhite;
  canvas.TransparentText = true;
  // Switch labels are crisp white text, with no antialiased fringe in the
  // colours of the body.
  canvas.Painter().setRenderHint(QPainter::TextAntialiasing, false);
  canvas.TextOut(0, 0, QStringLiteral("ON"));

  // Integer division of C++ truncates toward zero, as trunc and div do.
  const int w = (Wd - 3) / (N + 1);
  const int g = (Wd - 3 - N * w) / N + 1;
  const int p = w + g - 1;
  const int b = BodyH - 3;
  const int L = 85 * ((BodyH - 16) / 2) / 100; // trunc(0.85 * q), exactly

  canvas.Brush.Color = clGray;
  for (int i = 0; i < N; ++i)
    canvas.Rectangle(i * p + g, 13, i * p + g + w, b);

  const int halfA = canvas.TextWidth(QStringLiteral("A")) / 2;
  for (int i = 0; i < N; ++i) {
    const int x = i * p + g;
    const int tx = x + w / 2 - halfA;
    canvas.TransparentText = true;
    canvas.TextOut(tx, BodyH, QStringLiteral("A"));
    canvas.TextOut(tx, BodyH + fontH - 1, QString::number(LabelOfSwitch(i)));
    canvas.Brush = TBrush{switchColor_, TBrushStyle::Solid};
    canvas.Pen = TPen{clBlack, TPenStyle::Solid};
    if (SwitchIsOn(i))
      canvas.Rectangle(x, 13, x + w, 13 + L);
    else
      canvas.Rectangle(x, b - L, x + w, b);
  }
}

void TBaseAddress::Paint(TCanvas &canvas)
{
  picture_.Paint(*this, canvas, [this](TCanvas &upright, int Wd, int Hd) { drawUpright(upright, Wd, Hd); });
}
