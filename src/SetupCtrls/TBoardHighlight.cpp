#include "SetupCtrls/TBoardHighlight.h"

#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TRadioPanel.h"
#include "SetupCtrls/TPopupForm.h"
#include "toolkit/Anchoring.h"
#include "toolkit/Button.h"
#include "toolkit/Component.h"
#include "toolkit/MainMenu.h"
#include "toolkit/Memo.h"
#include "toolkit/Screen.h"
#include "toolkit/StatusBar.h"

#include <QCursor>

#include <QImage>
#include <QPainter>
#include <cmath>

using namespace toolkit;

namespace {

struct TypeLook {
  TColor tint;
  float resting, lit, active;
};

TypeLook lookOf(THighlightType type)
{
  switch (type) {
  case htOptions:
    return {0xFF0000, 0.25f, 0.5f, 1.0f}; // blue
  case htCalibration:
    return {0x0000FF, 0.5f, 0.75f, 1.0f}; // red
  case htSettings:
  default:
    return {0x00FFFF, 0.5f, 0.75f, 1.0f}; // yellow
  }
}

bool isAsciiLetter(QChar c)
{
  return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

} // namespace

TBoardHighlight::TBoardHighlight(QWidget *parent) : TGraphicControl(parent)
{
  SetBounds(Left(), Top(), 65, 65);
  setAttribute(Qt::WA_OpaquePaintEvent); // every paint copies a whole look
  lit_ = false;
  prepared_ = false;
  popup_ = nullptr;
  linkedMenu_ = nullptr;
  CreatePopup = true;
  // Through the setter, so that the tint and intensities follow the type.
  highlightType_ = htOptions;
  SetHighlightType(htSettings);
}

TBoardHighlight::~TBoardHighlight() = default;

void TBoardHighlight::SetHighlightType(THighlightType value)
{
  if (value == highlightType_)
    return;
  highlightType_ = value;
  const TypeLook look = lookOf(value);
  tintColor_ = look.tint;
  restingIntensity_ = look.resting;
  litIntensity_ = look.lit;
  activeIntensity_ = look.active;
  // Looks already computed keep their colour.
  Invalidate();
}

QString TBoardHighlight::PlainTitleOf(const QString &title)
{
  QString plain = title;
  plain.remove(QLatin1Char('&'));
  return plain;
}

QString TBoardHighlight::IdentTitleOf(const QString &title)
{
  qsizetype start = 0;
  while (start < title.size() && !isAsciiLetter(title.at(start)) && title.at(start) != QLatin1Char('_'))
    ++start;
  QString ident;
  for (qsizetype i = start; i < title.size(); ++i) {
    const QChar c = title.at(i);
    if (isAsciiLetter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_'))
      ident += c;
  }
  return ident;
}

void TBoardHighlight::SetTitle(const QString &value)
{
  if (value == title_)
    return;
  title_ = value;
  plainTitle_ = PlainTitleOf(value);
  identTitle_ = IdentTitleOf(value);
}

bool TBoardHighlight::ParentIsBoard() const
{
  return IsClass(Parent(), "TBoardImage");
}

bool TBoardHighlight::IsLinkedWith(const TBoardHighlight *other) const
{
  return other && other->Parent() == Parent() && IsClass(other, "TBoardHighlight") && other->title_ == title_ &&
         other->highlightType_ == highlightType_;
}

QList<TBoardHighlight *> TBoardHighlight::LinkedCircles() const
{
  QList<TBoardHighlight *> linked;
  if (!ParentIsBoard())
    return linked;
  for (QWidget *child : ChildControls(Parent())) {
    if (IsClass(child, "TBoardHighlight") && IsLinkedWith(static_cast<TBoardHighlight *>(child)))
      linked.append(static_cast<TBoardHighlight *>(child));
  }
  return linked;
}

void TBoardHighlight::SetRadioPanel(TRadioPanel *panel)
{
  if (panel == radioPanel_)
    return;
  if (!panel) {
    radioPanel_ = nullptr;
    return;
  }
  // One option panel serves one group of linked circles.
  if (QWidget *parent = Parent()) {
    for (QWidget *child : ChildControls(parent)) {
      if (child == this || !IsClass(child, "TBoardHighlight"))
        continue;
      auto *other = static_cast<TBoardHighlight *>(child);
      if (other->radioPanel_ == panel && !(other->title_ == title_ && other->highlightType_ == highlightType_))
        return;
    }
  }
  radioPanel_ = panel;
}

void TBoardHighlight::ShadeLook(TBitmap &look, int width, int height, float intensity, TColor tint, bool whiteCore)
{
  const double tintRed = tint & 0xFF, tintGreen = (tint >> 8) & 0xFF, tintBlue = (tint >> 16) & 0xFF;
  const float sx = 2.0f / float(width - 1);
  const float sy = 2.0f / float(height - 1);
  const int rows = std::min(height, look.Height());
  const int columns = std::min(width, look.Width());
  for (int r = 0; r < rows; ++r) {
    std::uint32_t *row = look.ScanLine(r);
    const float y = float(r) * sy - 1.0f;
    for (int c = 0; c < columns; ++c) {
      const float x = float(c) * sx - 1.0f;
      const float d = x * x + y * y;
      if (double(d) >= 1.0)
        continue; // outside the inscribed ellipse
      double w;
      bool white = false;
      if (double(d) < 0.5929) {
        w = 0.16; // the faint inner disc
      } else {
        w = 1.0 - 8.0 * std::fabs(std::sqrt(double(d)) - 0.875);
        if (whiteCore) {
          w *= 2.0;
          if (w > 1.0) {
            white = true;
            w = 2.0 - w;
          }
        }
      }
      const double a = w * double(intensity);
      const std::uint32_t pixel = row[c];
      const double blue = white ? 255 : double(pixel & 0xFF);
      const double green = white ? 255 : double((pixel >> 8) & 0xFF);
      const double red = white ? 255 : double((pixel >> 16) & 0xFF);
      // Round half to even: the default rounding mode.
      auto mix = [a](double base, double tintChannel) {
        return std::uint32_t(std::clamp(std::nearbyint(base * (1.0 - a) + tintChannel * a), 0.0, 255.0));
      };
      row[c] = (pixel & 0xFF000000u) | (mix(red, tintRed) << 16) | (mix(green, tintGreen) << 8) | mix(blue, tintBlue);
    }
  }
}

void TBoardHighlight::copyParentPixels(TBitmap &look) const
{
  QImage &image = look.Image();
  if (auto *board = qobject_cast<TBoardImage *>(parentWidget())) {
    board->PaintPictureInto(image, geometry());
    return;
  }
  if (QWidget *parent = parentWidget()) {
    image.fill(parent->palette().color(parent->backgroundRole()));
    parent->render(&image, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    return;
  }
  image.fill(Qt::white);
}

void TBoardHighlight::PrepareLooks()
{
  const int w = width(), h = height();
  for (TBitmap *look : {&restingLook_, &activeLook_, &litLook_})
    look->SetSize(w, h);
  copyParentPixels(restingLook_);
  activeLook_.Image() = restingLook_.Image().copy();
  litLook_.Image() = restingLook_.Image().copy();
  if (w < 2 || h < 2)
    return; // too thin for a ring: the circle shows the photograph as it is
  ShadeLook(restingLook_, w, h, restingIntensity_, tintColor_, false);
  ShadeLook(activeLook_, w, h, activeIntensity_, tintColor_, true);
  ShadeLook(litLook_, w, h, litIntensity_, tintColor_, false);
}

void TBoardHighlight::Paint(TCanvas &canvas)
{
  if (!prepared_) {
    PrepareLooks();
    menuStep();
    prepared_ = true;
  }
  const TBitmap &look = lit_ && popupActive_ ? activeLook_ : (lit_ || popupActive_) ? litLook_ : restingLook_;
  canvas.Draw(0, 0, look.Image());
}

void TBoardHighlight::PointerEnter(int relayed)
{
  if (lit_)
    return;
  lit_ = true;
  Invalidate();
  if (CreatePopup)
    ShowPopup();
  if (relayed == 1)
    return;
  for (TBoardHighlight *circle : LinkedCircles())
    circle->PointerEnter(1);
}

void TBoardHighlight::PointerLeave(int relayed)
{
  if (!lit_)
    return;
  if (popup_ && !pinned_) {
    // Moving from the circle into its window keeps the window, until the
    // pointer leaves the window; moving anywhere else closes it.
    if (popup_->frameGeometry().contains(QCursor::pos())) {
      popup_->CloseOnLeave = true;
      PinPopup();
    } else {
      popup_->Close();
    }
  }
  if (relayed == 1)
    return;
  for (TBoardHighlight *circle : LinkedCircles())
    circle->PointerLeave(1);
}

void TBoardHighlight::Click()
{
  TGraphicControl::Click();
  PinPopup();
}

void TBoardHighlight::SetPopupActive(bool active, bool relay)
{
  popupActive_ = active;
  BringToFront();
  Invalidate();
  if (!relay || !ParentIsBoard())
    return;
  // Bringing a circle to the front moves it to the end of the child list:
  // the walk holds its place and shortens its end instead, so that each
  // linked circle is visited exactly once.
  QWidget *parent = Parent();
  int i = 0;
  int n = int(ChildControls(parent).size());
  while (i < n) {
    const QList<QWidget *> children = ChildControls(parent);
    if (i >= children.size())
      break;
    QWidget *child = children.at(i);
    if (child != this && IsClass(child, "TBoardHighlight") && IsLinkedWith(static_cast<TBoardHighlight *>(child))) {
      static_cast<TBoardHighlight *>(child)->SetPopupActive(active, false);
      --n;
    } else {
      ++i;
    }
  }
}

void TBoardHighlight::Unlight()
{
  lit_ = false;
  Invalidate();
}

// ---- the popup window ---------------------------------------------------

void TBoardHighlight::ShowPopup()
{
  if (popup_) {
    if (popup_->isHidden())
      pinned_ = false;
    popup_->Show();
    popup_->BringToFront();
    return;
  }
  // A linked circle's window serves the whole group: a group never has two.
  for (TForm *form : Screen::Forms()) {
    if (form->Caption() == plainTitle_ && toolkit::Tag(form) == int(highlightType_))
      return;
  }

  auto *popup = new TPopupForm(this);
  popup_ = popup;
  popup->SetOwnerHighlight(this);
  popup->SetBorderStyle(bsSizeToolWin);
  popup->SetFormStyle(fsStayOnTop);
  pinned_ = false;

  // Sizes are outer sizes; the frame the window manager will add is taken
  // from the last framed window of this kind until this one is framed.
  const QSize frame = TForm::FrameGuess(bsSizeToolWin);
  TRadioPanel *panel = radioPanel_;
  int memoHeight = 58;
  int panelLeft = 0, panelTop = 0;
  int clientWidth, clientHeight;
  if (panel) {
    memoHeight = panel->MemoHeight;
    popup->OnActivate = panel->OnActivate;
    popup->OnDeactivate = panel->OnDeactivate;
    panelLeft = panel->Left();
    panelTop = panel->Top();
    panel->SetParent(popup);
    panel->SetBounds(0, 0, panel->Width(), panel->Height());
    panel->SetVisible(true);
    clientWidth = panel->Width();
    clientHeight = panel->Height() + memoHeight + 51;
    panel->SetPlaced(); // its FinalAnchors take over from here
  } else {
    clientWidth = 194 - frame.width();
    clientHeight = 141 - frame.height();
  }
  popup->SetCaption(plainTitle_);
  const int outerWidth = std::max(194, clientWidth + frame.width());
  const int outerHeight = std::max(122, clientHeight + frame.height());
  if (panel)
    // The panel decides the client area; should the frame turn out other
    // than guessed, the window keeps the client area, not the outer size.
    popup->SizeAroundClient(QSize(clientWidth, clientHeight), QSize(194, 122));
  else
    popup->SetMinimumOuterSize(outerWidth, outerHeight);
  clientWidth = outerWidth - frame.width();
  clientHeight = outerHeight - frame.height();
  toolkit::SetTag(popup, int(highlightType_));

  // Where the panel was designed on the main window, shifted as far as the
  // board has moved since its first paint. The layout was designed for a
  // window at the screen's corner: the board's place counts from the corner
  // of the window's frame, so that the popup opens over the design when the
  // main window is maximized and follows it when it has been moved.
  int dx = 0, dy = 0;
  QPoint boardOnScreen(0, 0);
  if (QWidget *board = Parent()) {
    boardOnScreen = board->pos();
    if (auto *form = qobject_cast<TForm *>(board->window()))
      boardOnScreen += QPoint(form->Left(), form->Top());
    if (auto *boardImage = qobject_cast<TBoardImage *>(board); boardImage && IsClass(board, "TBoardImage")) {
      dx = boardImage->DesignLeft() - panelLeft;
      dy = boardImage->DesignTop() - panelTop;
    }
    if (!panel) {
      dx = 0;
      dy = -(board->height() + 38);
    }
  }
  int left = boardOnScreen.x() - dx;
  int top = boardOnScreen.y() - dy;

  popup->OnClose = [this](QObject *sender, TCloseAction &action) { PopupClosed(sender, action); };

  auto *status = new TStatusBar;
  status->SetName("PopupStatus");
  status->SetParent(popup);
  status->SetBounds(0, clientHeight - 19, clientWidth, 19);
  status->SetAnchors(akLeft | akRight | akBottom);
  popup->PopupStatus = status;

  auto makeButton = [popup](const char *name, const char *caption, int x, int y, TAnchors anchors) {
    auto *button = new TButton;
    button->SetName(QLatin1String(name));
    button->SetCaption(QLatin1String(caption));
    button->SetParent(popup);
    button->SetBounds(x, y, 58, 25);
    button->SetAnchors(anchors);
    return button;
  };
  const int buttonTop = clientHeight - 44;
  TButton *previous = makeButton("PreviousButton", "Previous", 6, buttonTop, akLeft | akBottom);
  previous->OnClick = [this](QObject *sender) { PreviousClick(sender); };
  TButton *next = makeButton("NextButton", "Next", (clientWidth - 58) / 2, buttonTop, TAnchors(akBottom));
  next->OnClick = [this](QObject *sender) { NextClick(sender); };
  TButton *done = makeButton("DoneButton", "Done", clientWidth - 64, buttonTop, akRight | akBottom);
  done->OnClick = [this](QObject *sender) { DoneClick(sender); };

  auto *memo = new TMemo;
  memo->SetName("StatusMemo");
  memo->SetParent(popup);
  memo->SetReadOnly(true);
  memo->SetBounds(6, buttonTop - 6 - memoHeight, clientWidth - 12, memoHeight);
  memo->SetAnchors(akLeft | akTop | akRight | akBottom);
  if (panel)
    memo->SetLines(panel->Lines());
  else
    popup->KeepMemoHeight(memo, frame);

  // Once per axis onto the screen: a window larger than the screen keeps its
  // far edge on the screen and its near edge off it.
  const int screenWidth = Screen::Width(), screenHeight = Screen::Height();
  if (left < 0)
    left = 0;
  else if (left + outerWidth > screenWidth)
    left = screenWidth - outerWidth;
  if (top < 0)
    top = 0;
  else if (top + outerHeight > screenHeight)
    top = screenHeight - outerHeight;
  popup->SetBounds(left, top, outerWidth, outerHeight);

  popup->Show();
  popup->BringToFront();
  if (panel)
    panel->SetFocus();
  else
    done->SetFocus();
}

void TBoardHighlight::PinPopup()
{
  if (popup_) {
    pinned_ = true;
    SetMenuCheck(true);
  }
  if (ParentIsBoard()) {
    for (TBoardHighlight *circle : LinkedCircles())
      circle->PinOwnPopup();
  }
}

void TBoardHighlight::PinOwnPopup()
{
  if (!popup_)
    return;
  pinned_ = true;
  SetMenuCheck(true);
  popup_->BringToFront();
}

void TBoardHighlight::PopupClosed(QObject *, TCloseAction &)
{
  SetMenuCheck(false);
  if (popup_)
    popup_->CloseOnLeave = false;
  Unlight();
  if (ParentIsBoard()) {
    for (TBoardHighlight *circle : LinkedCircles())
      circle->Unlight();
  }
  // The close action stays at hiding the window.
}

void TBoardHighlight::DoneClick(QObject *)
{
  if (popup_)
    popup_->Close();
}

// ---- the main menu --------------------------------------------------------

QString TBoardHighlight::TypeCaption(THighlightType type)
{
  switch (type) {
  case htOptions:
    return QStringLiteral("&Options");
  case htCalibration:
    return QStringLiteral("&Calibration");
  case htSettings:
  default:
    return QStringLiteral("&Settings");
  }
}

namespace {

QString typeBaseName(THighlightType type)
{
  return TBoardHighlight::TypeCaption(type).mid(1);
}

// The top-level captions a kind's menu goes in front of.
QStringList insertedBefore(THighlightType type)
{
  switch (type) {
  case htSettings:
    return {QStringLiteral("&Calibration"), QStringLiteral("&Options"), QStringLiteral("&Help")};
  case htCalibration:
    return {QStringLiteral("&Options"), QStringLiteral("&Help")};
  case htOptions:
  default:
    return {QStringLiteral("&Help")};
  }
}

} // namespace

void TBoardHighlight::menuStep()
{
  if (auto *board = qobject_cast<TBoardImage *>(Parent()); board && ParentIsBoard()) {
    linkedMenu_ = board->Menu();
    if (linkedMenu_)
      BuildMenuEntry();
  } else {
    linkedMenu_ = nullptr;
  }
}

TMenuItem *TBoardHighlight::typeMenu() const
{
  if (!linkedMenu_)
    return nullptr;
  const QString caption = TypeCaption(highlightType_);
  TMenuItem *bar = linkedMenu_->Items();
  for (int i = 0; i < bar->Count(); ++i) {
    if (bar->Items(i)->Caption() == caption)
      return bar->Items(i);
  }
  return nullptr;
}

bool TBoardHighlight::hasEntryIn(TMenuItem *menu) const
{
  for (int i = 0; i < menu->Count(); ++i) {
    if (menu->Items(i)->Caption() == title_)
      return true;
  }
  return false;
}

TMenuItem *TBoardHighlight::ownEntry() const
{
  // Every top-level menu of the kind's caption is searched, in order: one
  // put in by hand may stand before the one the circles made.
  if (!linkedMenu_)
    return nullptr;
  const QString caption = TypeCaption(highlightType_);
  TMenuItem *bar = linkedMenu_->Items();
  for (int i = 0; i < bar->Count(); ++i) {
    TMenuItem *menu = bar->Items(i);
    if (menu->Caption() != caption)
      continue;
    for (int j = 0; j < menu->Count(); ++j) {
      if (menu->Items(j)->Caption() == title_)
        return menu->Items(j);
    }
  }
  return nullptr;
}

void TBoardHighlight::BuildMenuEntry()
{
  if (!linkedMenu_)
    return;
  QObject *owner = linkedMenu_->Owner();
  TMenuItem *menu = typeMenu();
  if (!menu) {
    menu = new TMenuItem(owner);
    menu->setObjectName(UniqueComponentName(owner, typeBaseName(highlightType_)));
    menu->SetCaption(TypeCaption(highlightType_));
    TMenuItem *bar = linkedMenu_->Items();
    const QStringList before = insertedBefore(highlightType_);
    int position = bar->Count();
    for (int i = 0; i < bar->Count(); ++i) {
      if (before.contains(bar->Items(i)->Caption())) {
        position = i;
        break;
      }
    }
    bar->Insert(position, menu);
  } else if (hasEntryIn(menu)) {
    return; // a linked circle made the entry
  }
  if (title_.isEmpty())
    return;
  auto *entry = new TMenuItem(owner);
  // A title with no letter gives no identifier: the kind's name stands in,
  // since a bare number is no name.
  const QString base = identTitle_.isEmpty() ? typeBaseName(highlightType_) : identTitle_;
  entry->setObjectName(UniqueComponentName(owner, base));
  entry->SetCaption(title_);
  entry->OnClick = [this](QObject *sender) { MenuItemClick(sender); };
  menu->Add(entry);
}

void TBoardHighlight::SetMenuCheck(bool value)
{
  if (TMenuItem *entry = ownEntry())
    entry->SetChecked(value);
}

void TBoardHighlight::MenuItemClick(QObject *Sender)
{
  auto *item = IsClass(Sender, "TMenuItem") ? static_cast<TMenuItem *>(Sender) : nullptr;
  if (item && item->Checked()) {
    if (popup_) {
      popup_->Close();
    } else if (ParentIsBoard()) {
      for (TBoardHighlight *circle : LinkedCircles()) {
        if (circle->popup_)
          circle->MenuItemClick(Sender);
      }
    }
    return;
  }
  PointerEnter(0);
  PinPopup();
  PointerLeave(0);
}

void TBoardHighlight::step(int direction)
{
  TMenuItem *entry = ownEntry();
  TMenuItem *menu = entry ? entry->ParentItem() : nullptr;
  if (!menu)
    return; // without a menu entry the window stays open
  const int n = menu->Count();
  const int j = menu->IndexOf(entry);
  const int target = direction < 0 ? (j == 0 ? n - 1 : j - 1) : (j == n - 1 ? 0 : j + 1);
  if (popup_)
    popup_->Close();
  // Entries put in by hand may have no click event: nothing to open then.
  Raise(menu->Items(target)->OnClick, this);
}

void TBoardHighlight::PreviousClick(QObject *)
{
  step(-1);
}

void TBoardHighlight::NextClick(QObject *)
{
  step(+1);
}
