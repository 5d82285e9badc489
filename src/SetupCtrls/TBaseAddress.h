#pragma once

#include "SetupCtrls/SetupTypes.h"
#include "SetupCtrls/TOrientedControl.h"

#include <QString>

// The card's I/O base-address DIP switch, set for an address given in
// hexadecimal, each switch labelled with the address line it decodes. N
// switches decode lines A(10 - N) to A9. A click on a lever flips it, and the
// address becomes the one the levers then give, before OnClick; the hint
// over a lever names its address line.
class TBaseAddress : public SetupCtrls::TOrientedControl {
  Q_OBJECT
  Q_CLASSINFO("Kept", "BaseAddressStr")
  Q_PROPERTY(toolkit::TColor SwitchColor READ SwitchColor WRITE SetSwitchColor)
  Q_PROPERTY(bool OnIsOne READ OnIsOne WRITE SetOnIsOne)
  Q_PROPERTY(bool LeftToRight READ LeftToRight WRITE SetLeftToRight)
  Q_PROPERTY(SetupCtrls::TOrientationType Orientation READ Orientation WRITE SetOrientation)
  Q_PROPERTY(quint8 NumSwitches READ NumSwitches WRITE SetNumSwitches)
  Q_PROPERTY(QString BaseAddressStr READ BaseAddressStr WRITE SetBaseAddressStr)

public:
  // Only lines A0 to A9 exist: NumSwitches is clamped into this range.
  static constexpr int MinSwitches = 1;
  static constexpr int MaxSwitches = 10;
  // The size of a new control.
  static constexpr int DefaultWidth = 102;
  static constexpr int DefaultHeight = 61;

  explicit TBaseAddress(TComponent *owner = nullptr);

  toolkit::TColor SwitchColor() const { return switchColor_; }
  void SetSwitchColor(toolkit::TColor value);
  bool OnIsOne() const { return onIsOne_; }
  void SetOnIsOne(bool value);
  bool LeftToRight() const { return leftToRight_; }
  void SetLeftToRight(bool value);
  quint8 NumSwitches() const { return numSwitches_; }
  // Applies to the drawing at once and to the mask at the next
  // BaseAddressStr write.
  void SetNumSwitches(int value);
  QString BaseAddressStr() const { return baseAddressStr_; }
  // Reads the ASCII hexadecimal digits of value and ignores everything else;
  // text without any digit changes nothing. Throws toolkit::EConvertError
  // for a value past 32 bits; the control then keeps its state.
  void SetBaseAddressStr(const QString &value);
  // The address as a number, reduced to the bits the switches decode.
  quint32 AddressValue() const { return addressValue_; }
  // Sets the address from a number, keeping the bits the switches decode;
  // BaseAddressStr follows. The same as writing its digits, without the
  // round trip through text.
  void SetAddressValue(quint32 value);

  // The address bit switch i (from the left of the upright drawing) shows,
  // and the number of the line its label names.
  int BitOfSwitch(int i) const;
  int LabelOfSwitch(int i) const;
  bool SwitchIsOn(int i) const;

  // The address bits the switches decode.
  quint32 AddressMask() const;
  // The switch whose lever moves at upright point, or -1.
  int SwitchAt(QPoint upright) const;
  // Flips switch i (from the left) as a hand on the lever would: the address
  // bit it shows changes, whichever way OnIsOne reads the levers.
  void FlipSwitch(int i);
  QString SwitchHint(int i) const;

  // The keys mark the levers, each in the slot it moves in.
  int PartCount() const override { return numSwitches_; }
  QRect PartRect(int part) const override;
  QString PartHint(int part) const override { return SwitchHint(part); }
  QString AccessibleKeys() const override;

  // "Address switch" unless named otherwise; the description gives the
  // address and each line's lever, A2 first.
  QString AccessibleName() const override;
  QString AccessibleDescription() const override;

  // Character height of the label font: 8 points at 96 dots per inch.
  static int FontH();

protected:
  void DrawUpright(toolkit::TCanvas &canvas, int Wd, int Hd) const override;
  void UprightClick(QPoint point) override;
  QString UprightHint(QPoint point) const override;

private:
  toolkit::TColor switchColor_ = toolkit::clWhite;
  bool onIsOne_ = false;
  bool leftToRight_ = false;
  quint8 numSwitches_ = 7;
  QString baseAddressStr_ = QStringLiteral("0");
  quint32 addressValue_ = 0;
};
