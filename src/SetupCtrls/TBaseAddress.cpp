#include "SetupCtrls/TBaseAddress.h"

#include "SetupCtrls/HexAddress.h"
#include "SetupCtrls/SettingWords.h"
#include "SetupCtrls/SwitchBank.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Translation.h"

#include <algorithm>

using namespace toolkit;

namespace {

// The card decodes address lines A0 to A9; its switches take the highest ones.
constexpr int kTopLine = TBaseAddress::MaxSwitches - 1;

// An address line by its name on the card: "A9".
QString AddressLineName(int label)
{
  return QStringLiteral("A%1").arg(label);
}

} // namespace

TBaseAddress::TBaseAddress(TComponent *owner) : TOrientedControl(owner)
{
  SetBounds(Left(), Top(), DefaultWidth, DefaultHeight);
}

void TBaseAddress::SetSwitchColor(TColor value)
{
  AssignAndRedraw(switchColor_, value);
}

void TBaseAddress::SetOnIsOne(bool value)
{
  AssignAndRedraw(onIsOne_, value);
}

void TBaseAddress::SetLeftToRight(bool value)
{
  AssignAndRedraw(leftToRight_, value);
}

void TBaseAddress::SetNumSwitches(int value)
{
  // Clamped before narrowing to quint8: 256 gives 10, where narrowing first would turn it into 0.
  AssignAndRedraw(numSwitches_, quint8(std::clamp(value, MinSwitches, MaxSwitches)));
}

void TBaseAddress::SetBaseAddressStr(const QString &value)
{
  const QString digits = SetupCtrls::HexDigitsOf(value);
  if (digits.isEmpty())
    return;

  // Leading zeros are allowed; more than eight significant digits do not fit
  // in 32 bits and the text is refused as the platform's conversion refuses it.
  const std::optional<quint32> number = SetupCtrls::HexDigitsValue(digits);
  if (!number)
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(QLatin1Char('$') + digits));
  SetAddressValue(*number);
}

void TBaseAddress::SetAddressValue(quint32 value)
{
  // Bits outside the mask are dropped silently: with 7 switches, 3FF is stored as 3F8. The
  // comparison below uses the masked value, so writing 3FF again changes and redraws nothing.
  const quint32 address = value & AddressMask();
  if (address == addressValue_)
    return;
  addressValue_ = address;
  baseAddressStr_ = QString::number(address, 16).toUpper();
  PictureChanged();
}

quint32 TBaseAddress::AddressMask() const
{
  // Sets one bit per switch from A9 downward: 7 switches give bits 9 to 3, which is 3F8.
  quint32 mask = 0;
  for (int j = 0; j < numSwitches_; ++j)
    mask |= quint32(1) << (kTopLine - j);
  return mask;
}

// With 7 switches, switch 0 shows A3 and switch 6 shows A9; with LeftToRight, switch 0 shows A9
// and switch 6 shows A3. The index is not checked here, so callers keep it within 0 to NumSwitches
// - 1.
int TBaseAddress::BitOfSwitch(int i) const
{
  return leftToRight_ ? kTopLine - i : kTopLine + 1 - numSwitches_ + i;
}

int TBaseAddress::LabelOfSwitch(int i) const
{
  // With LeftToRight the labels follow the reversal, so that each label
  // names the address line its switch shows.
  return BitOfSwitch(i);
}

// With OnIsOne false the levers read inverted: a 0 bit shows as ON, so address 0 has every lever
// ON.
bool TBaseAddress::SwitchIsOn(int i) const
{
  const bool bit = (addressValue_ >> BitOfSwitch(i)) & 1;
  return bit == onIsOne_;
}

int TBaseAddress::FontH()
{
  return SetupCtrls::SwitchLabelHeight();
}

void TBaseAddress::DrawUpright(TCanvas &canvas, int Wd, int Hd) const
{
  // Passing a line function is what gives the bank its label strip, so SwitchAt and PartRect must
  // pass true for labelled to work on the same slots.
  SetupCtrls::DrawSwitchBank(canvas, Wd, Hd,
                             {numSwitches_, switchColor_, [this](int i) { return SwitchIsOn(i); },
                              [this](int i) { return LabelOfSwitch(i); }});
}

int TBaseAddress::SwitchAt(QPoint upright) const
{
  const QSize size = UprightSize();
  return SetupCtrls::SwitchAt(size.width(), size.height(), numSwitches_, true, upright.x(), upright.y());
}

void TBaseAddress::FlipSwitch(int i)
{
  // A click that misses the slots arrives here as -1 and changes nothing.
  if (i < 0 || i >= numSwitches_)
    return;
  // At address 300 with the default settings, flipping switch 0 toggles A3 and gives 308. The
  // setter masks the result, so bits left over from a larger NumSwitches go as well.
  const quint32 address = addressValue_ ^ (quint32(1) << BitOfSwitch(i));
  SetBaseAddressStr(QString::number(address, 16));
}

QString TBaseAddress::SwitchHint(int i) const
{
  // ON and OFF as the switch's body is marked.
  //: the hint over an address switch's lever; %1 is its address line, "A9"
  return (SwitchIsOn(i) ? Translate("TBaseAddress", "Address line %1: ON")
                        //: the hint over an address switch's lever; %1 is its address line, "A9"
                        : Translate("TBaseAddress", "Address line %1: OFF"))
      .arg(AddressLineName(LabelOfSwitch(i)));
}

QRect TBaseAddress::PartRect(int part) const
{
  const QSize size = UprightSize();
  // The slot is computed upright and then turned to the control's orientation.
  return TurnedRect(SetupCtrls::SlotRect(size.width(), size.height(), numSwitches_, true, part));
}

QString TBaseAddress::AccessibleKeys() const
{
  return SetupCtrls::LeverKeysWords();
}

void TBaseAddress::UprightClick(QPoint point)
{
  FlipSwitch(SwitchAt(point));
}

QString TBaseAddress::UprightHint(QPoint point) const
{
  const int i = SwitchAt(point);
  return i < 0 ? QString() : SwitchHint(i);
}

QString TBaseAddress::AccessibleName() const
{
  const QString name = TOrientedControl::AccessibleName();
  //: what a screen reader calls the picture of the switch that sets the card's base address
  return name.isEmpty() ? Translate("TBaseAddress", "Address switch") : name;
}

QString TBaseAddress::AccessibleDescription() const
{
  // The lines in their own order, whichever way the switches stand.
  QList<SetupCtrls::TLineSetting> lines(numSwitches_);
  const int lowest = kTopLine + 1 - numSwitches_;
  for (int i = 0; i < numSwitches_; ++i)
    lines[LabelOfSwitch(i) - lowest] = {AddressLineName(LabelOfSwitch(i)), SwitchIsOn(i)};
  //: the address switch named with the address it sets; %1 is the switch's name, %2 the address in hexadecimal, "300"
  return SetupCtrls::SwitchWords(Translate("TBaseAddress", "%1 for %2").arg(AccessibleName(), baseAddressStr_), lines);
}
