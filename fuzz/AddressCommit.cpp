// The base-address box committed, whatever it holds: the switch picture then
// shows an address the card decodes (a multiple of 4 from 100 to 3FC) or the
// one it showed before, and the box shows what the picture shows.
//
// Input: one byte for how the text arrives, then the text as UTF-16.
//   bit 0  committed by Enter through the box's key filter, else by leaving
//          the box
//   bit 1  typed key by key through the filter, else pasted whole (a paste
//          bypasses the filter)

#include "FuzzSupport.h"

#include "SetupCtrls/TBaseAddress.h"
#include "app/template.h"
#include "toolkit/stdctrls/Edit.h"

#include <QChar>

#include <cstddef>
#include <cstdint>

namespace {

constexpr quint32 kLowestAddress = 0x100;
constexpr quint32 kHighestAddress = 0x3FC;
constexpr quint32 kAddressStep = 4;
constexpr char16_t kEnter = 13;
constexpr char16_t kBackspace = 8;

TMainForm *form = nullptr;

bool PassesFilter(char16_t c)
{
  return c == kBackspace || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

// Types text key by key as the box would receive it: what the filter lets
// through lands in the box; Backspace takes the last character away.
QString Typed(const QString &text)
{
  QString box;
  for (QChar key : text) {
    if (key.unicode() == kEnter)
      continue; // Enter commits: it is sent once, at the end
    form->BaseEditKeyPress(form->BaseEdit, key);
    if (key.isNull())
      continue;
    fuzzsupport::Check(PassesFilter(key.unicode()), "the key filter let a non-digit through",
                       QStringLiteral("U+%1").arg(unsigned(key.unicode()), 4, 16, QLatin1Char('0')));
    if (key.unicode() == kBackspace)
      box.chop(1);
    else
      box.append(key);
  }
  return box;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
  fuzzsupport::StartApplication();
  form = new TMainForm;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  if (size == 0)
    return 0;
  const std::uint8_t how = data[0];
  const QString text = fuzzsupport::Utf16Of(data + 1, size - 1);

  const quint32 before = form->BaseBA->AddressValue();
  form->BaseEdit->SetText((how & 2) ? Typed(text) : text);
  if (how & 1) {
    QChar enter(kEnter);
    form->BaseEditKeyPress(form->BaseEdit, enter);
    fuzzsupport::Check(enter.isNull(), "Enter reached the box");
  } else {
    form->BaseEditExit(form->BaseEdit);
  }

  const quint32 after = form->BaseBA->AddressValue();
  const QString shown = form->BaseBA->BaseAddressStr();
  fuzzsupport::Check(after == before ||
                         (after % kAddressStep == 0 && after >= kLowestAddress && after <= kHighestAddress),
                     "the picture shows an address the card does not decode",
                     QStringLiteral("%1 after \"%2\"").arg(after, 0, 16).arg(text));
  fuzzsupport::Check(shown == QString::number(after, 16).toUpper(), "the picture's text and address differ", shown);
  fuzzsupport::Check(form->BaseEdit->Text() == shown, "the box and the picture differ",
                     form->BaseEdit->Text() + QStringLiteral(" / ") + shown);
  return 0;
}
