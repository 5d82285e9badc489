#pragma once

#include "SetupCtrls/CircleLooks.h"
#include "SetupCtrls/SetupTypes.h"
#include "SetupCtrls/TPopupForm.h"
#include "SetupCtrls/TRadioPanel.h"
#include "toolkit/controls/GraphicControl.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/graphics/Bitmap.h"


// A highlight circle over the card photograph: a tinted ring whose colour
// tells the kind of part it marks and whose brightness tells whether the
// pointer lit it and whether its popup window is active. Circles on the same
// board with the same Title and HighlightType are linked: they act as one.
class TBoardHighlight : public toolkit::TGraphicControl {
  Q_OBJECT
  Q_CLASSINFO("Translated", "Title")
  Q_PROPERTY(bool CreatePopup MEMBER CreatePopup)
  Q_PROPERTY(SetupCtrls::THighlightType HighlightType READ HighlightType WRITE SetHighlightType)
  Q_PROPERTY(TRadioPanel *RadioPanel READ RadioPanel WRITE SetRadioPanel)
  Q_PROPERTY(QString Title READ Title WRITE SetTitle)

public:
  explicit TBoardHighlight(TComponent *owner = nullptr);
  ~TBoardHighlight() override;

  THighlightType HighlightType() const { return highlightType_; }
  void SetHighlightType(THighlightType value);
  TRadioPanel *RadioPanel() const { return radioPanel_; }
  void SetRadioPanel(TRadioPanel *panel);
  QString Title() const { return title_; }
  void SetTitle(const QString &value);
  QString PlainTitle() const { return plainTitle_; }
  QString IdentTitle() const { return identTitle_; }

  static QString PlainTitleOf(const QString &title);
  static QString IdentTitleOf(const QString &title);

  void PointerEnter(int relayed) override;
  void PointerLeave(int relayed) override;
  void Click() override;
  void SetPopupActive(bool active, bool relay);
  void Unlight();

  // The popup window: shown (created on first need) when the pointer enters,
  // pinned by a click, closed by Done, its close box, or leaving it.
  void ShowPopup();
  void PinPopup();
  void PinOwnPopup();
  void PopupClosed(TComponent *Sender, toolkit::TCloseAction &Action);
  void DoneClick(TComponent *Sender);

  // To a screen reader the circle is a push button named by its plain title,
  // checked while its window is pinned; pressing it opens and pins the
  // window as the circle's menu entry does (TBoardHighlightAccessible.cpp).
  toolkit::TAccessibleRole AccessibleRole() const override { return toolkit::arPushButton; }
  QString AccessibleName() const override;
  std::optional<bool> AccessibleChecked() const override;
  void AccessiblePress() override;
  // The group's pinning changed: every linked circle's checked state with it.
  void TellPinnedChanged() const;

  // The circle's entry in the main menu, under the menu of its kind.
  void BuildMenuEntry();
  void SetMenuCheck(bool value);
  void MenuItemClick(TComponent *Sender);
  void PreviousClick(TComponent *Sender);
  void NextClick(TComponent *Sender);
  // The caption of the top-level menu of a kind: "&Settings", ...
  static QString TypeCaption(THighlightType type);

  // The circles linked with this one (itself included), in child-list
  // order; empty when the parent is not a board picture panel.
  QList<TBoardHighlight *> LinkedCircles() const;
  bool IsLinkedWith(const TBoardHighlight *other) const;
  bool ParentIsBoard() const;

  bool Lit() const { return lit_; }
  bool PopupActive() const { return popupActive_; }
  bool Pinned() const { return pinned_; }
  bool Prepared() const { return prepared_; }
  TPopupForm *Popup() const { return popup_; }
  toolkit::TMainMenu *LinkedMenu() const { return linkedMenu_; }
  toolkit::TColor TintColor() const { return tintColor_; }
  float RestingIntensity() const { return restingIntensity_; }
  float LitIntensity() const { return litIntensity_; }
  float ActiveIntensity() const { return activeIntensity_; }
  const toolkit::TBitmap &RestingLook() const { return looks_.Resting(); }
  const toolkit::TBitmap &LitLook() const { return looks_.Lit(); }
  const toolkit::TBitmap &ActiveLook() const { return looks_.Active(); }
  // The looks at the circle's size, in the photograph's pixels; at scale 2
  // each look has twice the pixels a side, for a screen of that density.
  void PrepareLooks();
  void PrepareLooks(int scale);
  int LookScale() const { return looks_.Scale(); }

  bool CreatePopup = true;

protected:
  void Paint(toolkit::TCanvas &canvas) override;

private:
  bool linkedWindowExists() const;
  void menuStep();
  toolkit::TMenuItem *typeMenu() const;
  toolkit::TMenuItem *ownEntry() const;
  bool hasEntryIn(toolkit::TMenuItem *menu) const;
  void step(int direction);

  THighlightType highlightType_ = htOptions;
  toolkit::TComponentRef<TRadioPanel> radioPanel_;
  QString title_;
  QString plainTitle_;
  QString identTitle_;
  // The first paint shows the resting look alone; the other two are shaded
  // after it, or when first asked for, with the tint of the first paint.
  SetupCtrls::TCircleLooks looks_;
  float restingIntensity_ = 0;
  float activeIntensity_ = 0;
  float litIntensity_ = 0;
  toolkit::TColor tintColor_ = 0;
  bool lit_ = false;
  bool popupActive_ = false;
  bool pinned_ = false;
  bool prepared_ = false;
  toolkit::TComponentRef<TPopupForm> popup_;
  toolkit::TComponentRef<toolkit::TMainMenu> linkedMenu_;
};
