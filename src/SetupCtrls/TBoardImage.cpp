#include "SetupCtrls/TBoardImage.h"

#include "SetupCtrls/TBoardHighlight.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Form.h"
#include "toolkit/MainMenu.h"

#include <QEvent>
#include <QFile>
#include <QPainter>

using namespace toolkit;

TBoardImage::TBoardImage(QWidget *parent) : TCustomPanel(parent)
{
  picture_.OnChange = [this] { ApplyPicture(); };
  SetBounds(Left(), Top(), 105, 105);
  autoSize_ = true;
  CenterOnForm = true;
  painted_ = false;
  stretch_ = false;
  SetBevelOuter(bvNone);
}

TBoardImage::~TBoardImage()
{
  picture_.OnChange = nullptr;
}

void TBoardImage::SetAutoSize(bool value)
{
  if (autoSize_ == value)
    return;
  autoSize_ = value;
  if (autoSize_) {
    int w = width(), h = height();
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
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly))
    throw EInvalidGraphic(QStringLiteral("Picture %1 not found").arg(resource));
  // The photograph decodes while the rest of the window is built.
  picture_.LoadJPEG(file.readAll(), true);
  pictureSource_ = resource;
}

void TBoardImage::ApplyPicture()
{
  if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0)
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  if (TGraphic *graphic = picture_.Graphic()) {
    if (!graphic->IsMetafileOrIcon())
      graphic->Transparent = transparent_;
    // A picture that covers the whole panel needs no background erased.
    const bool opaque = !graphic->Transparent &&
                        (stretch_ || (graphic->Width() >= width() && graphic->Height() >= height()));
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    if (ReportPaletteChange() && drawing_)
      repaint();
  } else {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
  }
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
  if (!isVisible() || !graphic || !graphic->PaletteModified)
    return false;
  if (!graphic->HasPalette()) {
    graphic->PaletteModified = false;
    return false;
  }
  auto *form = qobject_cast<TForm *>(window());
  if (!form || !form->isActiveWindow())
    return false;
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
    return rect();
  const int w = picture_.Width(), h = picture_.Height();
  if (center_)
    return QRect((width() - w) / 2, (height() - h) / 2, w, h);
  return QRect(0, 0, w, h);
}

void TBoardImage::CanAutoSize(int &newWidth, int &newHeight) const
{
  const TAlign align = Align();
  if (align == alNone || align == alLeft || align == alRight)
    newWidth = picture_.Width();
  if (align == alNone || align == alTop || align == alBottom)
    newHeight = picture_.Height();
}

void TBoardImage::recordDesign()
{
  if (designRecorded_)
    return;
  designRecorded_ = true;
  designLeft_ = Left();
  designTop_ = Top();
}

void TBoardImage::recenter()
{
  if (!CenterOnForm)
    return;
  QWidget *parent = Parent();
  if (!parent)
    return;
  // The parent's outer size: a form's frame, caption and menu bar included.
  int parentWidth = parent->width(), parentHeight = parent->height();
  if (auto *form = qobject_cast<TForm *>(parent)) {
    parentWidth = form->Width();
    parentHeight = form->Height();
  }
  const QPoint centred((parentWidth - width()) / 2, (parentHeight - height()) / 2);
  if (pos() != centred)
    move(centred);
}

void TBoardImage::watchParent()
{
  QWidget *parent = Parent();
  if (parent == watchedParent_)
    return;
  if (watchedParent_)
    watchedParent_->removeEventFilter(this);
  watchedParent_ = parent;
  if (parent)
    parent->installEventFilter(this);
}

bool TBoardImage::event(QEvent *event)
{
  switch (event->type()) {
  case QEvent::Show:
  case QEvent::ParentChange:
    watchParent();
    if (event->type() == QEvent::Show) {
      // Just before the first paint: remember where the window's design put
      // the panel, then centre it; moving inside the paint itself is not allowed.
      recordDesign();
      recenter();
    }
    break;
  default:
    break;
  }
  return TCustomPanel::event(event);
}

bool TBoardImage::eventFilter(QObject *watched, QEvent *event)
{
  if (watched == watchedParent_) {
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::WindowStateChange:
      if (designRecorded_)
        recenter();
      break;
    default:
      break;
    }
  }
  return false;
}

void TBoardImage::resizeEvent(QResizeEvent *event)
{
  TCustomPanel::resizeEvent(event);
  if (designRecorded_)
    recenter();
}

void TBoardImage::Paint(TCanvas &canvas)
{
  if (!painted_) {
    recordDesign();
    painted_ = true;
  }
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
    canvas.FillRect(0, 0, width(), height());
  }
  if (TGraphic *graphic = picture_.Graphic())
    graphic->Draw(canvas, PictureRect());
}

void TBoardImage::PaintArea(TBitmap &bitmap, QRect rect)
{
  bitmap.SetSize(rect.width(), rect.height());
  QPainter painter(&bitmap.Image());
  TCanvas canvas(&painter);
  painter.translate(-rect.topLeft());
  if (!testAttribute(Qt::WA_OpaquePaintEvent))
    painter.fillRect(rect, ToQColor(Color()));
  if (TGraphic *graphic = picture_.Graphic())
    graphic->Draw(canvas, PictureRect());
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
