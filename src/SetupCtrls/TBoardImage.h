#pragma once

#include "SetupCtrls/TBoardHighlight.h"
#include "toolkit/controls/CustomPanel.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/graphics/Picture.h"
#include "toolkit/platform/Messages.h"


// Private message: open the first circle's popup window, pinned.
inline constexpr unsigned WM_OPENFIRSTPOPUP = toolkit::WM_USER + 162;

// The panel that shows the card photograph. The highlight circles are its
// children, so they move with it as it keeps itself centred on its window.
class TBoardImage : public toolkit::TCustomPanel, public toolkit::TMessageHandler {
  Q_OBJECT
  Q_CLASSINFO("Kept", "Picture")
  Q_PROPERTY(TBoardHighlight *First READ First WRITE SetFirst)
  Q_PROPERTY(toolkit::TMainMenu *Menu READ Menu WRITE SetMenu)
  Q_PROPERTY(bool CenterOnForm MEMBER CenterOnForm)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
  Q_PROPERTY(bool Center READ Center WRITE SetCenter)
  Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  // The embedded JPEG resource the picture is loaded from.
  Q_PROPERTY(QString Picture READ PictureSource WRITE LoadPicture)

public:
  explicit TBoardImage(TComponent *owner = nullptr);
  ~TBoardImage() override;

  TBoardHighlight *First() const { return first_; }
  void SetFirst(TBoardHighlight *circle) { first_ = circle; }
  toolkit::TMainMenu *Menu() const { return menu_; }
  void SetMenu(toolkit::TMainMenu *menu) { menu_ = menu; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool Center() const { return center_; }
  void SetCenter(bool value);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

  toolkit::TPicture &Picture() { return picture_; }
  void SetPicture(const toolkit::TPicture &picture) { picture_.Assign(picture); }
  QString PictureSource() const { return pictureSource_; }
  void LoadPicture(const QString &resource);

  void ApplyPicture();
  bool ReportPaletteChange();
  QRect PictureRect() const;
  // The size automatic sizing gives, from the picture and Align.
  void CanAutoSize(int &newWidth, int &newHeight) const;
  bool Drawing() const { return drawing_; }
  bool Painted() const { return painted_; }
  int DesignLeft() const { return designLeft_; }
  int DesignTop() const { return designTop_; }
  // The palette of the picture's graphic; true-colour pictures have none.
  bool HasPalette() const;

  // Draws the photograph's pixels under rect (in the board's coordinates)
  // into image, as the board paints them.
  void PaintArea(toolkit::TBitmap &bitmap, QRect rect) override;

  void WndProc(toolkit::TMessage &message) override;

  bool CenterOnForm = true;

protected:
  void Paint(toolkit::TCanvas &canvas) override;
  void BeforeShow(bool first) override;
  void ParentBoundsChanged() override;
  void Resized() override;

private:
  void recordDesign();
  void recenter();

  toolkit::TPicture picture_;
  QString pictureSource_;
  toolkit::TComponentRef<TBoardHighlight> first_;
  toolkit::TComponentRef<toolkit::TMainMenu> menu_;
  bool autoSize_ = true;
  bool center_ = false;
  bool stretch_ = false;
  bool transparent_ = false;
  bool drawing_ = false;
  bool painted_ = false;
  bool designRecorded_ = false;
  int designLeft_ = 0;
  int designTop_ = 0;
};
