// The rich-text reader on any text, as bytes (code page 1252) or as decoded
// text. Damaged text never fails, and the document never holds more
// characters than the text had: every character shown comes from at least
// one character read.
//
// Input: one byte for the form (bit 0: decoded text as UTF-16, else bytes),
// then the text.

#include "FuzzSupport.h"

#include "toolkit/stdctrls/RichText.h"

#include <QByteArray>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

namespace {
// The document's own closing paragraph mark.
constexpr int kDocumentEnd = 1;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
  fuzzsupport::StartApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  if (size == 0)
    return 0;
  QTextDocument document;
  qsizetype read = 0;
  if (data[0] & 1) {
    const QString text = fuzzsupport::Utf16Of(data + 1, size - 1);
    read = text.size();
    toolkit::ReadRichText(text, document);
  } else {
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    read = bytes.size();
    toolkit::ReadRichText(bytes, document);
  }
  fuzzsupport::Check(document.characterCount() <= read + kDocumentEnd, "the document holds more than was read",
                     QStringLiteral("%1 characters from %2").arg(document.characterCount()).arg(read));
  return 0;
}
