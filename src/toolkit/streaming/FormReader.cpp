#include "toolkit/streaming/FormReader.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/streaming/FormBuilder.h"
#include "toolkit/streaming/FormParser.h"

#include <QFile>

namespace toolkit {

// The whole text is parsed before anything is created, so a syntax error
// anywhere leaves root untouched.
void FormReader::Read(TComponent *root, const QString &text)
{
  const FormNode node = FormParser(text).ParseRoot();
  FormBuilder(root).Build(node);
}

void FormReader::ReadResource(TComponent *root, const QString &resourcePath)
{
  QFile file(resourcePath);
  if (!file.open(QIODevice::ReadOnly))
    throw EReadError(QStringLiteral("Window description %1 not found").arg(resourcePath));
  Read(root, QString::fromUtf8(file.readAll()));
}

} // namespace toolkit
