#pragma once

#include "SetupCtrls/SetupTypes.h"
#include "SetupCtrls/TOrientedControl.h"

#include <functional>

// One two-pin jumper: the bare base with its two pins, or a cap over both.
// A click toggles it; on an option panel with RadioEnabled the panel makes a
// row of them behave like radio buttons.
class TTwoJumper : public SetupCtrls::TOrientedControl {
  Q_OBJECT
  Q_PROPERTY(bool Closed READ Closed WRITE SetClosed)
  Q_PROPERTY(toolkit::TColor BaseColor READ BaseColor WRITE SetBaseColor)
  Q_PROPERTY(toolkit::TColor PinColor READ PinColor WRITE SetPinColor)
  Q_PROPERTY(toolkit::TColor JumperColor READ JumperColor WRITE SetJumperColor)
  Q_PROPERTY(SetupCtrls::TOrientationType Orientation READ Orientation WRITE SetOrientation)
  Q_PROPERTY(toolkit::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
  // Inherited; declared again so that it stands in the documented order.
  Q_PROPERTY(toolkit::TNotifyEvent OnClick MEMBER OnClick)

public:
  // The size of a new control.
  static constexpr int DefaultWidth = 34;
  static constexpr int DefaultHeight = 18;

  explicit TTwoJumper(TComponent *owner = nullptr);

  bool Closed() const { return closed_; }
  // Only stores and repaints: no OnClick, no radio selection.
  void SetClosed(bool value);
  toolkit::TColor BaseColor() const { return baseColor_; }
  void SetBaseColor(toolkit::TColor value);
  toolkit::TColor PinColor() const { return pinColor_; }
  void SetPinColor(toolkit::TColor value);
  toolkit::TColor JumperColor() const { return jumperColor_; }
  void SetJumperColor(toolkit::TColor value);
  toolkit::TBorderStyle BorderStyle() const { return borderStyle_; }
  // The jumper knows two border styles: bsNone, and bsSingle for any other.
  void SetBorderStyle(toolkit::TBorderStyle value);

  void Click() override;

  // What the option panel the jumper stands on asks of it, set by that panel
  // when the jumper is placed on it and cleared when it leaves: the colour
  // around the base, and what a click tells the panel. On any other parent
  // the base stands on the button face and a click tells nobody.
  struct TPanelHooks {
    std::function<toolkit::TColor()> Background;
    std::function<void(TTwoJumper *jumper)> Clicked;
  };
  void SetPanelHooks(TPanelHooks hooks) { panelHooks_ = std::move(hooks); }

  // What the jumper selects, as the words for a screen reader name it
  // ("IRQ5"); empty for a jumper that selects nothing named.
  QString LineName;
  // "Jumper for IRQ5" unless named otherwise. The description says the
  // jumper's own state ("Jumper for IRQ5 closed"), so that a change of the
  // row's setting tells a reader of the jumpers it changed and of no other.
  QString AccessibleName() const override;
  QString AccessibleDescription() const override;
  // The keys walk the jumpers on the parent as one row, each jumper a part
  // of its own that Space closes (or opens) as a click does. The jumper's
  // name and words say what a mark on it would.
  int PartCount() const override { return 1; }
  QString PartHint(int) const override { return AccessibleDescription(); }
  QList<toolkit::TPointerGraphicControl *> PartGroup() const override;
  QString AccessibleMarkedPart() const override { return {}; }
  QString AccessibleKeys() const override;

  // The pin geometry for an upright drawing Wd by Hd: the inset a of the
  // pins from the ends, the centre (cx, cy) of the left pin (the right one
  // mirrors it), and the pins' radius r.
  struct PinGeometry {
    int a, cx, cy, r;
  };
  static PinGeometry PinsFor(int Wd, int Hd);

protected:
  void Paint(toolkit::TCanvas &canvas) override;
  void DrawUpright(toolkit::TCanvas &canvas, int Wd, int Hd) const override;

private:
  // What shows around the base: an option panel's colour, else the button face.
  toolkit::TColor background() const;

  bool closed_ = false;
  toolkit::TColor baseColor_ = toolkit::clGray;
  toolkit::TColor pinColor_ = toolkit::clYellow;
  toolkit::TColor jumperColor_ = toolkit::clMaroon;
  toolkit::TBorderStyle borderStyle_ = toolkit::bsSingle;
  // The background the cached picture was drawn on.
  toolkit::TColor drawnBackground_ = toolkit::clBtnFace;
  TPanelHooks panelHooks_;
};
