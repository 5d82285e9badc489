#include "SetupCtrls/TDipSwitch.h"

#include "SetupCtrls/SettingWords.h"
#include "SetupCtrls/SwitchBank.h"
#include "toolkit/core/Translation.h"

#include <algorithm>

using namespace toolkit;

TDipSwitch::TDipSwitch(TComponent *owner) : TOrientedControl(owner)
{
  SetBounds(Left(), Top(), DefaultWidth, DefaultHeight);
}

void TDipSwitch::SetSwitchColor(TColor value)
{
  AssignAndRedraw(switchColor_, value);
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
  // Stored here because applyBinaryValueStr returns early when the number is unchanged: "101"
  // grown to five switches becomes "00101", still 5.
  binaryValueStr_ = s;
  applyBinaryValueStr(s);
  PictureChanged();
}

// Text with no 0 or 1 in it changes nothing. With four switches, "1x1" becomes "11", then "0011",
// which gives Value 3.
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
  // k counts characters from 1, so the first one sets bit n - 1 and the last one bit 0.
  for (int k = 1; k <= n; ++k)
    if (s[k - 1] == QLatin1Char('1'))
      v |= quint32(1) << (n - k);
  if (v == value_)
    return;
  value_ = v;
  binaryValueStr_ = s;
  PictureChanged();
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
  // With three switches, 9 (binary 1001) gives "001", and the call below brings value_ down to 1.
  binaryValueStr_ = s;
  // The string holds only the low n bits: this clears any higher bits of Value.
  applyBinaryValueStr(s);
  // For a value that fits, applyBinaryValueStr finds no change and asks for no redraw, so it is
  // asked for here.
  PictureChanged();
}

void TDipSwitch::DrawUpright(TCanvas &canvas, int Wd, int Hd, int N, quint32 value, TColor switchColor)
{
  // No LineOf: the whole height is body, with no label strip.
  SetupCtrls::DrawSwitchBank(
      canvas, Wd, Hd,
      {N, switchColor, [N, value](int i) { return (value & (quint32(1) << (N - 1 - i))) != 0; }, nullptr});
}

void TDipSwitch::DrawUpright(TCanvas &canvas, int Wd, int Hd) const
{
  DrawUpright(canvas, Wd, Hd, numSwitches_, value_, switchColor_);
}

int TDipSwitch::SwitchAt(QPoint upright) const
{
  const QSize size = UprightSize();
  return SetupCtrls::SwitchAt(size.width(), size.height(), numSwitches_, false, upright.x(), upright.y());
}

void TDipSwitch::FlipSwitch(int i)
{
  // SwitchAt gives -1 away from the levers; such a click does nothing.
  if (i < 0 || i >= numSwitches_)
    return;
  // With three switches, flipping switch 0 toggles bit 2, so Value 1 becomes 5.
  SetValue(value_ ^ (quint32(1) << (numSwitches_ - 1 - i)));
}

QString TDipSwitch::SwitchHint(int i) const
{
  //: a lever of a switch that has no name of its own; %1 is its number from 1
  const QString name = i < SwitchNames.size() ? SwitchNames.at(i) : Translate("TDipSwitch", "Switch %1").arg(i + 1);
  const bool on = binaryValueStr_.at(i) == QLatin1Char('1');
  // ON and OFF as the switch's body is marked.
  //: the hint over a switch's lever; %1 is the lever's name
  return (on ? Translate("TDipSwitch", "%1: ON")
             //: the hint over a switch's lever; %1 is the lever's name
             : Translate("TDipSwitch", "%1: OFF"))
      .arg(name);
}

QRect TDipSwitch::PartRect(int part) const
{
  const QSize size = UprightSize();
  // The slot is worked out in the upright drawing and then turned to match the control's
  // orientation.
  return TurnedRect(SetupCtrls::SlotRect(size.width(), size.height(), numSwitches_, false, part));
}

QString TDipSwitch::AccessibleKeys() const
{
  return SetupCtrls::LeverKeysWords();
}

void TDipSwitch::UprightClick(QPoint point)
{
  FlipSwitch(SwitchAt(point));
}

QString TDipSwitch::UprightHint(QPoint point) const
{
  const int i = SwitchAt(point);
  return i < 0 ? QString() : SwitchHint(i);
}

QString TDipSwitch::AccessibleName() const
{
  const QString name = TOrientedControl::AccessibleName();
  //: what a screen reader calls a switch picture that has no name of its own
  return name.isEmpty() ? Translate("TDipSwitch", "DIP switch") : name;
}

QString TDipSwitch::AccessibleDescription() const
{
  QList<SetupCtrls::TLineSetting> lines;
  for (int i = 0; i < numSwitches_; ++i) {
    const QString line = i < LineNames.size() ? LineNames.at(i) : QString::number(i + 1);
    lines.append({line, binaryValueStr_.at(i) == QLatin1Char('1')});
  }
  return SetupCtrls::SwitchWords(AccessibleName(), lines);
}
