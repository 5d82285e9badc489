/*
 * Shows a picture on a panel that can take the picture's size and keeps itself centred on its
 * parent. Each change of the picture or of a display setting goes through ApplyPicture, which
 * sizes the panel, decides whether it is opaque and asks for a redraw. Paint and PaintArea then
 * both place the picture by PictureRect, so the screen and a copied area agree. Centring waits
 * until the design position has been recorded, and drawing_ tells the shared steps whether they
 * run inside a paint.
 */
#include "SetupCtrls/TBoardImage.h"

#include "SetupCtrls/TBoardHighlight.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/forms/Form.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/forms/Screen.h"

using namespace toolkit;

namespace {

// A new panel's width and height.
constexpr int DefaultSize = 105;

} // namespace

TBoardImage::TBoardImage(TComponent *owner) : TCustomPanel(owner)
{
  picture_.OnChange = [this] { ApplyPicture(); };
  SetBounds(Left(), Top(), DefaultSize, DefaultSize);
  autoSize_ = true;
  CenterOnForm = true;
  painted_ = false;
  stretch_ = false;
  SetBevelOuter(bvNone);
}

TBoardImage::~TBoardImage()
{
  // picture_ is destroyed after this body, so a change it reported then would call into a panel
  // already being torn down.
  picture_.OnChange = nullptr;
}

void TBoardImage::SetAutoSize(bool value)
{
  if (autoSize_ == value)
    return;
  autoSize_ = value;
  // Switching automatic sizing off leaves the panel at the size it has.
  if (autoSize_) {
    int w = Width(), h = Height();
    CanAutoSize(w, h);
    SetBounds(Left(), Top(), w, h);
  }
}

void TBoardImage::SetCenter(bool value)
{
  if (center_ != value) {
    center_ = value;
    ApplyPicture();
  }
}

void TBoardImage::SetStretch(bool value)
{
  if (stretch_ != value) {
    stretch_ = value;
    ApplyPicture();
  }
}

void TBoardImage::SetTransparent(bool value)
{
  if (transparent_ != value) {
    transparent_ = value;
    ApplyPicture();
  }
}

void TBoardImage::LoadPicture(const QString &resource)
{
  // The photograph decodes while the rest of the window is built.
  picture_.LoadFromResource(resource, true);
  pictureSource_ = resource;
}

void TBoardImage::ApplyPicture()
{
  // Without a positive width and height the panel keeps its size rather than collapsing to
  // nothing.
  if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0)
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  if (TGraphic *graphic = picture_.Graphic()) {
    if (!graphic->IsMetafileOrIcon())
      graphic->Transparent = transparent_;
    // A picture that covers the whole panel needs no background erased.
    const bool opaque =
        !graphic->Transparent && (stretch_ || (graphic->Width() >= Width() && graphic->Height() >= Height()));
    SetOpaque(opaque);
    if (ReportPaletteChange() && drawing_)
      Repaint();
  } else {
    SetOpaque(false);
  }
  // Inside a paint this is skipped, since it would ask for another paint each time.
  if (!drawing_)
    Invalidate();
}

bool TBoardImage::HasPalette() const
{
  return picture_.Graphic() && picture_.Graphic()->HasPalette();
}

bool TBoardImage::ReportPaletteChange()
{
  TGraphic *graphic = picture_.Graphic();
  if (!Showing() || !graphic || !graphic->PaletteModified)
    return false;
  if (!graphic->HasPalette()) {
    graphic->PaletteModified = false;
    return false;
  }
  TForm *form = GetParentForm(this);
  // PaletteModified stays set here, so a later call can still report the change once the form is
  // active.
  if (!form || Screen::ActiveForm() != form)
    return false;
  // Within a paint the form must have handled the message before ApplyPicture repaints; otherwise
  // it can wait in the queue.
  if (drawing_)
    SendMessage(form, WM_QUERYNEWPALETTE);
  else
    PostMessage(form, WM_QUERYNEWPALETTE);
  graphic->PaletteModified = false;
  return true;
}

QRect TBoardImage::PictureRect() const
{
  if (stretch_)
    return QRect(0, 0, Width(), Height());
  const int w = picture_.Width(), h = picture_.Height();
  // A picture larger than the panel gets a negative offset and is cut on both sides: 205 wide in a
  // panel of 105 starts at -50.
  if (center_)
    return QRect((Width() - w) / 2, (Height() - h) / 2, w, h);
  return QRect(0, 0, w, h);
}

void TBoardImage::CanAutoSize(int &newWidth, int &newHeight) const
{
  const TAlign align = Align();
  // A side fixed by the alignment keeps the value passed in: alLeft takes the picture's width but
  // leaves the height alone.
  if (align == alNone || align == alLeft || align == alRight)
    newWidth = picture_.Width();
  if (align == alNone || align == alTop || align == alBottom)
    newHeight = picture_.Height();
}

void TBoardImage::recordDesign()
{
  // Only the first call counts, because after it recenter may have replaced the design position.
  if (designRecorded_)
    return;
  designRecorded_ = true;
  designLeft_ = Left();
  designTop_ = Top();
}

void TBoardImage::recenter()
{
  if (!CenterOnForm || !Parent())
    return;
  // The parent's outer size: a form's frame, caption and menu bar included.
  const QSize parent = ParentSize();
  const int left = (parent.width() - Width()) / 2;
  const int top = (parent.height() - Height()) / 2;
  if (left != Left() || top != Top())
    SetBounds(left, top, Width(), Height());
}

void TBoardImage::BeforeShow(bool)
{
  FollowParent();
  // Just before the first paint: remember where the window's design put the
  // panel, then centre it; moving inside the paint itself is not allowed.
  recordDesign();
  recenter();
}

void TBoardImage::ParentBoundsChanged()
{
  // Moving the panel any earlier would lose the design position before it is recorded.
  if (designRecorded_)
    recenter();
}

void TBoardImage::Resized()
{
  TCustomPanel::Resized();
  if (designRecorded_)
    recenter();
}

void TBoardImage::Paint(TCanvas &canvas)
{
  if (!painted_) {
    recordDesign();
    painted_ = true;
  }
  // The old value is put back on every way out, exceptions included, so a nested paint does not
  // clear the flag for the outer one.
  const bool saved = drawing_;
  drawing_ = true;
  struct Restore {
    bool &flag;
    bool value;
    ~Restore() { flag = value; }
  } restore{drawing_, saved};
  if (!Opaque()) {
    // Where the picture does not cover the panel, the panel's colour shows.
    canvas.Brush.Color = Color();
    canvas.FillRect(0, 0, Width(), Height());
  }
  if (TGraphic *graphic = picture_.Graphic())
    graphic->Draw(canvas, PictureRect());
}

void TBoardImage::PaintArea(TBitmap &bitmap, QRect rect)
{
  // The bitmap's corner stands for rect's top left, so the picture shifts back by that much: for a
  // rect at (40, 30), a picture at (0, 0) is drawn at (-40, -30).
  bitmap.SetUnitSize(rect.width(), rect.height());
  TCanvas canvas(bitmap);
  if (!Opaque()) {
    canvas.Brush.Color = Color();
    canvas.FillRect(0, 0, rect.width(), rect.height());
  }
  if (TGraphic *graphic = picture_.Graphic())
    graphic->Draw(canvas, PictureRect().translated(-rect.topLeft()));
}

void TBoardImage::WndProc(TMessage &message)
{
  if (message.Msg != WM_OPENFIRSTPOPUP)
    return;
  // As if the user moved onto the first circle, clicked it and moved off:
  // its popup window opens pinned.
  if (TBoardHighlight *circle = first_) {
    circle->PointerEnter(int(message.WParam));
    circle->Click();
    circle->PointerLeave(int(message.WParam));
  }
  message.Result = 0;
}
