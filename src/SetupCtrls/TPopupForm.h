#pragma once

#include "toolkit/forms/Form.h"

#include <QSize>

class TRadioPanel;
namespace toolkit {
class TButton;
class TMemo;
class TStatusBar;
class TTimer;
} // namespace toolkit

// The window tells whoever opened it when it becomes or stops being the
// active window.
using TActiveChangeEvent = toolkit::TEvent<void(bool Active)>;

// The small always-on-top window a highlight circle opens: the circle's
// option panel, its explanation, Previous, Next and Done, and a status strip.
// It builds and places itself; it knows nothing of the circle, which hears of
// its activation and closing through its events. Created on first need and
// hidden, never destroyed, when closed.
class TPopupForm : public toolkit::TForm {
  Q_OBJECT
public:
  // The least outer size of a popup window, and the size and memo of one
  // without an option panel.
  static constexpr int LeastWidth = 194;
  static constexpr int LeastHeight = 122;
  static constexpr int PanelLessHeight = 141;
  static constexpr int DefaultMemoHeight = 58;
  // Under the panel: a 1-pixel gap, the memo, a 6-pixel gap, the buttons
  // (25) and the status bar (19).
  static constexpr int BelowMemo = 51;
  static constexpr int StatusHeight = 19;
  static constexpr int ButtonsFromBottom = 44;
  static constexpr int ButtonWidth = 58;
  static constexpr int ButtonHeight = 25;
  static constexpr int Margin = 6;
  // The three buttons side by side between the margins: the least client
  // width, whatever the frame around the window.
  static constexpr int ButtonsWidth = 3 * ButtonWidth + 2 * Margin;
  // The least the memo keeps while a long status sentence takes its room.
  static constexpr int LeastMemoHeight = 20;
  // A window without a panel opens this far below the board.
  static constexpr int BelowBoard = 38;

  explicit TPopupForm(TComponent *owner);

  // Takes panel in for good (none: a window of the panel-less size) and
  // builds the window around it: caption, Tag, size, memo, buttons, status.
  void Build(TRadioPanel *panel, const QString &caption, int tag);
  // Puts the window where its panel was designed on the main window, moved
  // as far as board has moved since its first paint, and onto the screen.
  void PlaceOver(toolkit::TControl *board);
  // Shows the window, which activates it, with the panel's Status on the
  // status line.
  void ShowFocused();

  // Close as soon as the pointer leaves the window; cleared when it closes.
  bool CloseOnLeave() const { return closeOnLeave_; }
  void SetCloseOnLeave(bool value) { closeOnLeave_ = value; }
  // Whether the pointer is over the window, frame included (left and top
  // edges inside, right and bottom edges outside).
  bool ContainsPointer() const;
  // The window's own pointer rules: leaving it may close it; coming back
  // stops the watch on the caption.
  void PointerLeave(int relayed = 0) override;
  void PointerEnter(int relayed = 0) override;

  toolkit::TStatusBar *PopupStatus = nullptr;
  toolkit::TButton *PreviousButton = nullptr;
  toolkit::TButton *NextButton = nullptr;
  toolkit::TButton *DoneButton = nullptr;
  TActiveChangeEvent OnActiveChange;

protected:
  void ActivationChange(bool active) override;
  // Every time the window shows, the focus is on the panel's first control
  // in the tab order, or on Done when the panel has none: what the user
  // types next goes into the value, never into the explanation or a button
  // left focused the last time.
  void DoShow() override;
  void FrameKnown(QSize frame) override;
  void Resized() override;
  void DoClose(toolkit::TCloseAction &action) override;

private:
  void buildControls(int clientWidth, int clientHeight, int memoHeight);
  toolkit::TButton *addButton(const char *name, const QString &caption, int left, int top, toolkit::TAnchors anchors);
  void watchCaption();
  void fitStatus();
  bool clientContainsPointer() const;

  toolkit::TComponentRef<TRadioPanel> panel_;
  QPoint panelDesigned_;
  bool closeOnLeave_ = false;
  toolkit::TTimer *captionWatch_ = nullptr;
  toolkit::TMemo *memo_ = nullptr;
  QSize designClient_; // the client area the panel asks for, until framed
  QSize guessedFrame_; // the frame taken before this window was framed
  bool keepMemoHeight_ = false;
};
