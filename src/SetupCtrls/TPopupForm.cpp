#include "SetupCtrls/TPopupForm.h"

#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TRadioPanel.h"
#include "toolkit/core/Component.h"
#include "toolkit/core/Translation.h"
#include "toolkit/forms/Screen.h"
#include "toolkit/platform/DropDown.h"
#include "toolkit/platform/Mouse.h"
#include "toolkit/platform/Timer.h"
#include "toolkit/stdctrls/Button.h"
#include "toolkit/stdctrls/Memo.h"
#include "toolkit/stdctrls/StatusBar.h"

#include <algorithm>

using namespace toolkit;

namespace {

// How often the pointer is looked for while it rests on the caption bar.
constexpr int CaptionWatchMs = 100;

} // namespace

TPopupForm::TPopupForm(TComponent *owner) : TForm(owner)
{
  SetBorderStyle(bsSizeToolWin);
  SetFormStyle(fsStayOnTop);
  // The pointer on the caption bar is still inside the window, but no further
  // leave comes from there: watch it until it comes back or goes away.
  captionWatch_ = new TTimer(this);
  captionWatch_->SetEnabled(false);
  captionWatch_->SetInterval(CaptionWatchMs);
  captionWatch_->OnTimer = [this](TComponent *) { watchCaption(); };
}

void TPopupForm::Build(TRadioPanel *panel, const QString &caption, int tag)
{
  panel_ = panel;
  const QSize frame = FrameGuess(bsSizeToolWin);
  int memoHeight = DefaultMemoHeight;
  QSize client(LeastWidth - frame.width(), PanelLessHeight - frame.height());
  if (panel) {
    memoHeight = panel->MemoHeight;
    OnActivate = panel->OnActivate;
    OnDeactivate = panel->OnDeactivate;
    panelDesigned_ = QPoint(panel->Left(), panel->Top());
    panel->SetParent(this);
    panel->SetBounds(0, 0, panel->Width(), panel->Height());
    panel->SetVisible(true);
    client = QSize(panel->Width(), panel->Height() + memoHeight + BelowMemo);
    panel->SetPlaced(); // its FinalAnchors take over from here
  }
  SetCaption(caption);
  // What the controls need, whatever frame the window manager draws: the
  // panel, the buttons side by side below it, the memo and the strip.
  const QSize panelSize = panel ? QSize(panel->Width(), panel->Height()) : QSize(0, 0);
  SetMinimumClientSize(
      QSize(std::max(panelSize.width(), int(ButtonsWidth)), panelSize.height() + memoHeight + BelowMemo));
  const QSize outer = (client + frame).expandedTo(QSize(LeastWidth, LeastHeight));
  if (panel) {
    // The panel decides the client area; should the frame turn out other
    // than guessed, the window keeps the client area, not the outer size.
    designClient_ = client;
    FrameKnown(frame);
  } else {
    SetMinimumOuterSize(outer.width(), outer.height());
    keepMemoHeight_ = true;
    guessedFrame_ = frame;
  }
  SetBounds(Left(), Top(), outer.width(), outer.height());
  Tag = tag;
  buildControls(ClientWidth(), ClientHeight(), memoHeight);
  if (panel)
    memo_->SetLines(panel->Lines());
}

TButton *TPopupForm::addButton(const char *name, const QString &caption, int left, int top, TAnchors anchors)
{
  auto *button = new TButton(this);
  button->SetName(QLatin1String(name));
  button->SetCaption(caption);
  button->SetParent(this);
  button->SetBounds(left, top, ButtonWidth, ButtonHeight);
  button->SetAnchors(anchors);
  return button;
}

void TPopupForm::buildControls(int clientWidth, int clientHeight, int memoHeight)
{
  PopupStatus = new TStatusBar(this);
  PopupStatus->SetName("PopupStatus");
  PopupStatus->SetParent(this);
  PopupStatus->SetBounds(0, clientHeight - StatusHeight, clientWidth, StatusHeight);
  PopupStatus->SetAnchors(akLeft | akRight | akBottom);
  PopupStatus->OnChange = [this](TComponent *) { fitStatus(); };

  const int buttonTop = clientHeight - ButtonsFromBottom;
  // Made before the buttons, the explanation comes before them in the tab
  // order too: Tab reads the window from top to bottom.
  memo_ = new TMemo(this);
  memo_->SetName("StatusMemo");
  memo_->SetParent(this);
  memo_->SetReadOnly(true);
  //: what a screen reader calls the text explaining the set-up window's choices
  memo_->SetAccessibleName(Translate("TPopupForm", "Explanation"));
  memo_->SetBounds(Margin, buttonTop - Margin - memoHeight, clientWidth - 2 * Margin, memoHeight);
  memo_->SetAnchors(akLeft | akTop | akRight | akBottom);

  //: the button that opens the set-up window before this one
  PreviousButton =
      addButton("PreviousButton", Translate("TPopupForm", "Previous"), Margin, buttonTop, akLeft | akBottom);
  // Anchored to the bottom only, Next stays centred however the window is sized.
  //: the button that opens the set-up window after this one
  NextButton = addButton("NextButton", Translate("TPopupForm", "Next"), (clientWidth - ButtonWidth) / 2, buttonTop,
                         TAnchors(akBottom));
  //: the button that puts the set-up window away
  DoneButton = addButton("DoneButton", Translate("TPopupForm", "Done"), clientWidth - ButtonWidth - Margin, buttonTop,
                         akRight | akBottom);
  // Esc puts the window away as Done does.
  DoneButton->SetCancel(true);
}

void TPopupForm::PlaceOver(TControl *board)
{
  // The layout was designed for a main window at the screen's corner: the
  // board's place counts from the corner of the main window's frame, so the
  // window opens over the design when the main window is maximized and
  // follows it when it has been moved.
  int dx = 0, dy = 0;
  QPoint boardPlace(0, 0);
  if (board) {
    boardPlace = board->BoundsRect().topLeft();
    if (TForm *form = GetParentForm(board))
      boardPlace += QPoint(form->Left(), form->Top());
    if (IsClass(board, "TBoardImage")) {
      const auto *image = static_cast<const TBoardImage *>(board);
      dx = image->DesignLeft() - panelDesigned_.x();
      dy = image->DesignTop() - panelDesigned_.y();
    }
    if (!panel_) {
      dx = 0;
      dy = -(board->Height() + BelowBoard);
    }
  }
  int left = boardPlace.x() - dx;
  int top = boardPlace.y() - dy;
  // Once per axis onto the screen: a window larger than the screen keeps its
  // far edge on the screen and its near edge off it.
  if (left < 0)
    left = 0;
  else if (left + Width() > Screen::Width())
    left = Screen::Width() - Width();
  if (top < 0)
    top = 0;
  else if (top + Height() > Screen::Height())
    top = Screen::Height() - Height();
  SetBounds(left, top, Width(), Height());
}

void TPopupForm::ShowFocused()
{
  Show();
  // Once shown, the status line has its true width to lay the sentence
  // out in.
  if (panel_ && !panel_->Status.isEmpty())
    PopupStatus->ShowStatus(panel_->Status);
  BringToFront();
}

void TPopupForm::DoShow()
{
  TControl *first = FirstTabStop(panel_);
  if (TControl *focused = first ? first : static_cast<TControl *>(DoneButton))
    focused->SetFocus();
}

void TPopupForm::ActivationChange(bool active)
{
  Raise(OnActiveChange, active);
}

void TPopupForm::FrameKnown(QSize frame)
{
  if (keepMemoHeight_ && memo_ && Visible()) {
    // The outer size was given and the controls laid out for the frame
    // guessed then. The client area is about to change by this much; the
    // memo, anchored to all edges, would take it all: it keeps its height
    // and the space above it takes the difference.
    const int change = guessedFrame_.height() - frame.height();
    memo_->SetBounds(memo_->Left(), memo_->Top() + change, memo_->Width(), memo_->Height() - change);
    keepMemoHeight_ = false;
  }
  if (!designClient_.isValid())
    return; // the outer size was given: it stands
  const QSize outer = (designClient_ + frame).expandedTo(QSize(LeastWidth, LeastHeight));
  SetRestoredSize(outer);
  SetMinimumOuterSize(outer.width(), outer.height());
  if (Visible())
    designClient_ = QSize(); // framed: from now on the user sizes the window
}

void TPopupForm::Resized()
{
  TForm::Resized();
  fitStatus(); // a new width wraps the status sentence anew
}

void TPopupForm::fitStatus()
{
  if (!PopupStatus || !memo_ || !DoneButton)
    return;
  // A sentence wider than the window wraps, and its lines take their room
  // from the explanation above the buttons rather than the window growing:
  // grown, it would cover the board's circles beside and below it. The
  // window keeps the size the user gave it, and the room goes back to the
  // explanation when the sentence does.
  const int memoAtRest = memo_->Height() + PopupStatus->Height() - StatusHeight;
  const int tallest = StatusHeight + std::max(0, memoAtRest - LeastMemoHeight);
  const int change = std::clamp(PopupStatus->TextHeight(), StatusHeight, tallest) - PopupStatus->Height();
  if (change == 0)
    return;
  PopupStatus->SetBounds(PopupStatus->Left(), PopupStatus->Top() - change, PopupStatus->Width(),
                         PopupStatus->Height() + change);
  for (TButton *button : {PreviousButton, NextButton, DoneButton})
    button->SetTop(button->Top() - change);
  memo_->SetHeight(memo_->Height() - change);
}

void TPopupForm::DoClose(TCloseAction &action)
{
  TForm::DoClose(action);
  closeOnLeave_ = false;
}

bool TPopupForm::clientContainsPointer() const
{
  return ClientBoundsOnScreen().contains(Mouse::CursorPos());
}

bool TPopupForm::ContainsPointer() const
{
  return QRect(Left(), Top(), Width(), Height()).contains(Mouse::CursorPos());
}

void TPopupForm::PointerLeave(int)
{
  if (!closeOnLeave_)
    return;
  // A drop-down list of the window's own controls is a window of its own;
  // the pointer going there has not left the work.
  if (DropDownOpen())
    return;
  if (!ContainsPointer())
    Close();
  else
    captionWatch_->SetEnabled(true);
}

void TPopupForm::watchCaption()
{
  if (!Visible() || !closeOnLeave_ || clientContainsPointer()) {
    captionWatch_->SetEnabled(false);
  } else if (!ContainsPointer()) {
    captionWatch_->SetEnabled(false);
    Close();
  }
}

void TPopupForm::PointerEnter(int)
{
  captionWatch_->SetEnabled(false);
}
