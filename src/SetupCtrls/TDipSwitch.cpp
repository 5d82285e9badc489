#include "SetupCtrls/TDipSwitch.h"

#include <algorithm>

using namespace toolkit;

TDipSwitch::TDipSwitch(QWidget *parent) : TGraphicControl(parent)
{
  SetBounds(Left(), Top(), 53, 43);
}

void TDipSwitch::SetSwitchColor(TColor value)
{
  AssignAndRepaint(switchColor_, value);
}

void TDipSwitch::SetOrientation(TOrientationType value)
{
  if (picture_.SetOrientation(value))
    Invalidate();
}

void TDipSwitch::SetNumSwitches(int value)
{
  const int n = std::clamp(value, MinSwitches, MaxSwitches);
  if (n == numSwitches_)
    return;
  numSwitches_ = quint8(n);
  // Shrinking drops the leftmost switches; growing adds OFF switches on the left.
  QString s = binaryValueStr_;
  if (s.size() > n)
    s.remove(0, s.size() - n);
  while (s.size() < n)
    s.prepend(QLatin1Char('0'));
  binaryValueStr_ = s;
  applyBinaryValueStr(s);
  Invalidate();
}

void TDipSwitch::applyBinaryValueStr(QString s)
{
  s.removeIf([](QChar c) { return c != QLatin1Char('0') && c != QLatin1Char('1'); });
  if (s.isEmpty())
    return;
  const int n = numSwitches_;
  if (s.size() > n)
    s.remove(0, s.size() - n);
  while (s.size() < n)
    s.prepend(QLatin1Char('0'));
  quint32 v = 0;
  for (int k = 1; k <= n; ++k)
    if (s[k - 1] == QLatin1Char('1'))
      v |= quint32(1) << (n - k);
  if (v == value_)
    return;
  value_ = v;
  binaryValueStr_ = s;
  Invalidate();
}

void TDipSwitch::SetBinaryValueStr(const QString &value)
{
  applyBinaryValueStr(value);
}

void TDipSwitch::SetValue(quint32 value)
{
  if (value == value_)
    return;
  value_ = value;
  const int n = numSwitches_;
  QString s(n, QLatin1Char('0'));
  for (int i = 0; i < n; ++i)
    if (value & (quint32(1) << (n - 1 - i)))
      s[i] = QLatin1Char('1');
  binaryValueStr_ = s;
  // The string holds only the low n bits: this clears any higher bits of Value.
  applyBinaryValueStr(s);
  Invalidate();
}

void TDipSwitch::DrawUpright(TCanvas &canvas, int Wd, int Hd, int N, quint32 value, TColor switchColor)
{
  canvas.Pen = TPen{clBlack, TPenStyle::Solid};
  canvas.Brush = TBrush{clBlack, TBrushStyle::Solid};
  canvas.Rectangle(0, 0, Wd, Hd);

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
  const int b = Hd - 3;
  // trunc(0.85 * q) computed exactly in integers.
  const int L = 85 * ((Hd - 16) / 2) / 100;

  canvas.Brush.Color = clGray;
  for (int i = 0; i < N; ++i)
    canvas.Rectangle(i * p + g, 13, i * p + g + w, b);

  canvas.Brush.Color = switchColor;
  for (int i = 0; i < N; ++i) {
    const int x = i * p + g;
    if (value & (quint32(1) << (N - 1 - i)))
      canvas.Rectangle(x, 13, x + w, 13 + L);
    else
      canvas.Rectangle(x, b - L, x + w, b);
  }
}

void TDipSwitch::Paint(TCanvas &canvas)
{
  picture_.Paint(*this, canvas, [this](TCanvas &upright, int Wd, int Hd) {
    DrawUpright(upright, Wd, Hd, numSwitches_, value_, switchColor_);
  });
}
