#include "toolkit/graphics/Picture.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/graphics/JPEGImage.h"
#include "toolkit/graphics/JPEGImageSet.h"

#include <QGuiApplication>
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
  const QString path = name.startsWith(resourceRoot) ? name : resourceRoot + name;
  const QResource resource(path);
  if (name.isEmpty() || !resource.isValid())
    throw EInvalidGraphic(QStringLiteral("Resource %1 not found").arg(name));
  const QResource large(largeName(path));
  if (!large.isValid()) {
    LoadJPEG(resource.uncompressedData(), inBackground);
    return;
  }
  auto set = std::make_shared<TJPEGImageSet>(large.uncompressedData());
  if (inBackground)
    set->StartLoadFromData(resource.uncompressedData());
  else
    set->LoadFromData(resource.uncompressedData());
  // Starting on a high-density screen, the large photograph is the one the
  // first paint shows: its decoding starts now, beside the rest of the start.
  const auto *application = qobject_cast<const QGuiApplication *>(QCoreApplication::instance());
  if (application && application->devicePixelRatio() > 1.0)
    set->PrepareLarge();
  SetGraphic(std::move(set));
}

QString TPicture::largeName(const QString &path)
{
  // "board.jpg" -> "board@2x.jpg", the name high-density pictures go by.
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const qsizetype at = dot > slash ? dot : path.size();
  return path.left(at) + QStringLiteral("@2x") + path.mid(at);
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
