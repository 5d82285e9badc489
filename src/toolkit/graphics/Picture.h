#pragma once

#include "toolkit/graphics/Graphic.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace toolkit {

// Holds one graphic and tells its owner when it changes.
class TPicture {
public:
  TGraphic *Graphic() const { return graphic_.get(); }
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }
  void SetGraphic(std::shared_ptr<TGraphic> graphic);
  // Decodes JPEG data; raises EInvalidGraphic on bad data and keeps the old
  // graphic. In the background, only the header is read before returning.
  void LoadJPEG(const QByteArray &data, bool inBackground = false);
  // Loads a picture built into the program ("board.jpg" or ":/board.jpg").
  // A JPEG decodes through TJPEGImage, as LoadJPEG does; a name the program
  // holds no resource by, or data that is no picture, raises EInvalidGraphic
  // and keeps the old graphic. A picture also built in at twice the size
  // ("board@2x.jpg") becomes a TJPEGImageSet, which high-density screens
  // draw from the large one.
  void LoadFromResource(const QString &name, bool inBackground = false);
  // Waits for a picture decoding in the background to be done; raises
  // EInvalidGraphic if its data turned out bad.
  void WaitUntilDecoded() const;
  void Assign(const TPicture &other); // shares the other's decoded graphic
  void Clear();

  std::function<void()> OnChange;

private:
  static QString largeName(const QString &path);
  void changed();
  std::shared_ptr<TGraphic> graphic_;
};

} // namespace toolkit
