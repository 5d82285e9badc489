#pragma once

#include "SetupCtrls/OrientedPicture.h"
#include "SetupCtrls/SetupTypes.h"
#include "toolkit/GraphicControl.h"

#include <QString>

// The card's I/O base-address DIP switch, set for an address given in
// hexadecimal, each switch labelled with the address line it decodes. N
// switches decode lines A(10 - N) to A9.
class TBaseAddress : public toolkit::TGraphicControl {
  Q_OBJECT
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

  explicit TBaseAddress(QWidget *parent = nullptr);

  toolkit::TColor SwitchColor() const { return switchColor_; }
  void SetSwitchColor(toolkit::TColor value);
  bool OnIsOne() const { return onIsOne_; }
  void SetOnIsOne(bool value);
  bool LeftToRight() const { return leftToRight_; }
  void SetLeftToRight(bool value);
  TOrientationType Orientation() const { return picture_.Orientation(); }
  void SetOrientation(TOrientationType value);
  quint8 NumSwitches() const { return numSwitches_; }
  // Applies to the drawing at once and to the mask at the next
  // BaseAddressStr write.
  void SetNumSwitches(int value);
  QString BaseAddressStr() const { return baseAddressStr_; }
  // Throws toolkit::EConvertError for a value past 32 bits; the control then
  // keeps its state.
  void SetBaseAddressStr(const QString &value);
  // The address as a number, reduced to the bits the switches decode.
  quint32 AddressValue() const { return addressValue_; }

  // The address bit switch i (from the left of the upright drawing) shows,
  // and the number of the line its label names.
  int BitOfSwitch(int i) const;
  int LabelOfSwitch(int i) const;
  bool SwitchIsOn(int i) const;

  const SetupCtrls::TOrientedPicture &Picture() const { return picture_; }

  // Character height of the label font: 8 points at 96 dots per inch.
  static int FontH();

protected:
  void Paint(toolkit::TCanvas &canvas) override;

private:
  void drawUpright(toolkit::TCanvas &canvas, int Wd, int Hd) const;

  toolkit::TColor switchColor_ = toolkit::clWhite;
  bool onIsOne_ = false;
  bool leftToRight_ = false;
  quint8 numSwitches_ = 7;
  QString baseAddressStr_ = QStringLiteral("0");
  quint32 addressValue_ = 0;
  SetupCtrls::TOrientedPicture picture_;
};
