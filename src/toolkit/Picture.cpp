#include "toolkit/Picture.h"

#include "toolkit/Exceptions.h"
#include "toolkit/JPEGImage.h"

#include <QResource>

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

void TPicture::LoadFromResource(const QString &name, bool inBackground)
{
  // Looked up among the resources alone: the name comes from a window
  // description, and no file or device may stand in for it. A directory
  // holds no data, which no picture decodes from.
  static const QString resourceRoot = QStringLiteral(":/");
  const QResource resource(name.startsWith(resourceRoot) ? name : resourceRoot + name);
  if (name.isEmpty() || !resource.isValid())
    throw EInvalidGraphic(QStringLiteral("Resource %1 not found").arg(name));
  LoadJPEG(resource.uncompressedData(), inBackground);
}

void TPicture::WaitUntilDecoded() const
{
  if (const auto *jpeg = dynamic_cast<const TJPEGImage *>(graphic_.get()))
    jpeg->Image();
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
