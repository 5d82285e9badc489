#include "toolkit/Picture.h"

#include "toolkit/Exceptions.h"
#include "toolkit/JPEGImage.h"

#include <QFile>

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
  static const QString resourceRoot = QStringLiteral(":/");
  const QString path = name.startsWith(resourceRoot) ? name : resourceRoot + name;
  QFile file(path);
  if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
    throw EInvalidGraphic(QStringLiteral("Resource %1 not found").arg(name));
  LoadJPEG(file.readAll(), inBackground);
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
