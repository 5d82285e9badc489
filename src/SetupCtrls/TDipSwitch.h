#pragma once

#include "SetupCtrls/SetupTypes.h"
#include "SetupCtrls/TOrientedControl.h"

#include <QString>
#include <QStringList>

// An N-position DIP switch picture whose levers stand at their ON or OFF end
// as the bits of Value say; the leftmost switch is the most significant bit.
class TDipSwitch : public SetupCtrls::TOrientedControl {
  Q_OBJECT
  Q_CLASSINFO("Kept", "BinaryValueStr")
  Q_PROPERTY(toolkit::TColor SwitchColor READ SwitchColor WRITE SetSwitchColor)
  Q_PROPERTY(SetupCtrls::TOrientationType Orientation READ Orientation WRITE SetOrientation)
  Q_PROPERTY(quint8 NumSwitches READ NumSwitches WRITE SetNumSwitches)
  Q_PROPERTY(QString BinaryValueStr READ BinaryValueStr WRITE SetBinaryValueStr)
  Q_PROPERTY(quint32 Value READ Value WRITE SetValue)

public:
  // NumSwitches is clamped into this range: a 32-bit Value has no more bits.
  static constexpr int MinSwitches = 1;
  static constexpr int MaxSwitches = 32;
  // The size of a new control.
  static constexpr int DefaultWidth = 53;
  static constexpr int DefaultHeight = 43;

  explicit TDipSwitch(TComponent *owner = nullptr);

  toolkit::TColor SwitchColor() const { return switchColor_; }
  void SetSwitchColor(toolkit::TColor value);
  quint8 NumSwitches() const { return numSwitches_; }
  void SetNumSwitches(int value);
  QString BinaryValueStr() const { return binaryValueStr_; }
  void SetBinaryValueStr(const QString &value);
  quint32 Value() const { return value_; }
  void SetValue(quint32 value);

  // The switch whose lever moves at upright point, or -1.
  int SwitchAt(QPoint upright) const;
  // Flips switch i (from the left) as a hand on the lever would.
  void FlipSwitch(int i);
  // What the hint over each lever calls its switch, leftmost first; a switch
  // without a name is "Switch" and its number from 1.
  QStringList SwitchNames;
  QString SwitchHint(int i) const;
  // The keys mark the levers, each in the slot it moves in.
  int PartCount() const override { return numSwitches_; }
  QRect PartRect(int part) const override;
  QString PartHint(int part) const override { return SwitchHint(part); }
  QString AccessibleKeys() const override;
  // What the words for a screen reader call each switch's line, leftmost
  // first; a switch without one goes by its number from 1.
  QStringList LineNames;

  QString AccessibleName() const override;
  QString AccessibleDescription() const override;

  // The upright drawing, Wd by Hd, for N switches showing value; public for
  // the gallery and the tests.
  static void DrawUpright(toolkit::TCanvas &canvas, int Wd, int Hd, int N, quint32 value, toolkit::TColor switchColor);

protected:
  void DrawUpright(toolkit::TCanvas &canvas, int Wd, int Hd) const override;
  void UprightClick(QPoint point) override;
  QString UprightHint(QPoint point) const override;

private:
  // The BinaryValueStr write on text s: keeps the 0s and 1s, cuts or pads
  // them on the left to NumSwitches, and takes them as Value.
  void applyBinaryValueStr(QString s);

  toolkit::TColor switchColor_ = toolkit::clWhite;
  quint8 numSwitches_ = 3;
  QString binaryValueStr_ = QStringLiteral("000");
  quint32 value_ = 0;
};
