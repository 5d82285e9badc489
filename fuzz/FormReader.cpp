// The window-description reader on any text. A fault raises EReadError and
// nothing else; either way the reader leaves no window behind once the root
// it built on is gone.
//
// Input: the description as UTF-8.

#include "FuzzSupport.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/forms/Form.h"
#include "toolkit/streaming/FormReader.h"

#include <QApplication>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
  fuzzsupport::StartApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
  {
    auto root = std::make_unique<toolkit::TForm>();
    try {
      toolkit::FormReader::Read(root.get(), text);
    } catch (const toolkit::EReadError &) {
      // the description's fault, named: what the reader promises
    }
  }
  fuzzsupport::RunQueued();
  fuzzsupport::Check(
      QApplication::topLevelWidgets().size() == windowsBefore, "the reader left a window behind",
      QStringLiteral("%1 top-level windows, %2 before").arg(QApplication::topLevelWidgets().size()).arg(windowsBefore));
  return 0;
}
