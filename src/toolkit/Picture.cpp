#include "toolkit/Picture.h"

#include "toolkit/JPEGImage.h"

namespace toolkit {

void TPicture::SetGraphic(std::shared_ptr<TGraphic> graphic)
{
  graphic_ = std::move(graphic);
  changed();
}

void TPicture::LoadJPEG(const QByteArray &data, bool inBackground)
{
  auto jpeg = std::make_shared<TJPEGImage>();
  if (inBackground)
    jpeg->StartLoadFromData(data);
  else
    jpeg->LoadFromData(data);
  SetGraphic(std::move(jpeg));
}

void TPicture::Assign(const TPicture &other)
{
  if (&other != this)
    SetGraphic(other.graphic_);
}

void TPicture::Clear()
{
  SetGraphic(nullptr);
}

void TPicture::changed()
{
  if (OnChange)
    OnChange();
}

} // namespace toolkit
