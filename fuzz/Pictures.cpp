// The switch and jumper pictures under any sequence of property writes and
// size changes. After every step the picture's own rules hold, and a paint
// then shows exactly the upright drawing turned for the orientation, at the
// control's size, drawing nothing again when nothing has changed. Painting
// reads and writes only inside its bitmaps: the sanitizers see every access.
//
// Input: one byte choosing the picture (DIP switch, base-address switch,
// two-pin jumper), then steps of one byte for the kind of write and the
// bytes it takes.

#include "FuzzSupport.h"

#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TTwoJumper.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/core/Exceptions.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Small sizes, 0 and 1 included, are where a drawing would step outside its
// bitmap; larger ones only cost time.
constexpr int kMaxSide = 72;
constexpr std::size_t kMaxText = 40;
constexpr int kOrientations = 4;
constexpr int kMaxSwitchesWritten = 40;
// Steps an input may take: longer sequences find little more and each step
// paints twice.
constexpr int kMaxSteps = 48;

// The pictures live on a window of their own, as on a panel; one that is
// never shown, so that painting stays in memory.
toolkit::TWinControl *host = nullptr;

using fuzzsupport::Check;

QString Text(FuzzedDataProvider &input)
{
  // Mostly switch digits, sometimes anything: both kinds reach the parser.
  const std::string bytes = input.ConsumeRandomLengthString(kMaxText);
  return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

TOrientationType Orientation(FuzzedDataProvider &input)
{
  return TOrientationType(input.ConsumeIntegralInRange(0, kOrientations - 1));
}

void CheckDipSwitch(const TDipSwitch &dips)
{
  const int n = dips.NumSwitches();
  Check(n >= TDipSwitch::MinSwitches && n <= TDipSwitch::MaxSwitches, "NumSwitches outside its range");
  const QString bits = dips.BinaryValueStr();
  Check(bits.size() == n, "BinaryValueStr is not one digit a switch", bits);
  quint32 value = 0;
  for (QChar c : bits) {
    Check(c == QLatin1Char('0') || c == QLatin1Char('1'), "BinaryValueStr holds a non-binary digit", bits);
    value = (value << 1) | (c == QLatin1Char('1') ? 1u : 0u);
  }
  Check(value == dips.Value(), "Value and BinaryValueStr differ", bits);
}

void CheckBaseAddress(const TBaseAddress &address)
{
  const int n = address.NumSwitches();
  Check(n >= TBaseAddress::MinSwitches && n <= TBaseAddress::MaxSwitches, "NumSwitches outside its range");
  Check(address.AddressValue() < (1u << TBaseAddress::MaxSwitches), "the address has lines the card lacks");
  Check(address.BaseAddressStr() == QString::number(address.AddressValue(), 16).toUpper(),
        "BaseAddressStr and the address differ", address.BaseAddressStr());
}

// The upright pixel that the turned bitmap shows at (x, y).
std::uint32_t UprightAt(const SetupCtrls::TOrientedControl &control, int x, int y)
{
  const toolkit::TBitmap &upright = control.UprightBitmap();
  const int Wd = upright.Width(), Hd = upright.Height();
  switch (control.Orientation()) {
  case otUp:
    return upright.ScanLine(y)[x];
  case otDown:
    return upright.ScanLine(Hd - 1 - y)[Wd - 1 - x];
  case otLeft: // upright (ux, uy) is shown at (uy, Wd - 1 - ux)
    return upright.ScanLine(x)[Wd - 1 - y];
  case otRight: // upright (ux, uy) is shown at (Hd - 1 - uy, ux)
    return upright.ScanLine(Hd - 1 - x)[y];
  }
  return 0;
}

void CheckPaint(SetupCtrls::TOrientedControl &control)
{
  const int width = control.Width(), height = control.Height();
  if (width <= 0 || height <= 0) {
    control.Surface()->grab(); // nothing to show, and nothing may be drawn outside
    return;
  }
  const QImage shown = control.Surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const bool vertical = SetupCtrls::IsVerticalPair(control.Orientation());
  const toolkit::TBitmap &upright = control.UprightBitmap();
  const toolkit::TBitmap &turned = control.OrientedBitmap();
  Check(upright.Width() == (vertical ? height : width) && upright.Height() == (vertical ? width : height),
        "the upright drawing does not fit the control");
  Check(turned.Width() == width && turned.Height() == height, "the turned picture does not fit the control");
  Check(shown.width() >= width && shown.height() >= height, "the paint is smaller than the control");
  // The messages are made only for a failure: this runs for every pixel.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (turned.ScanLine(y)[x] != UprightAt(control, x, y))
        fuzzsupport::Fail("the turned picture is not the upright one turned", QStringLiteral("at %1,%2").arg(x).arg(y));
      if ((shown.pixel(x, y) & 0xFFFFFF) != (turned.ScanLine(y)[x] & 0xFFFFFF))
        fuzzsupport::Fail("the paint does not show the turned picture", QStringLiteral("at %1,%2").arg(x).arg(y));
    }

  // A paint with no change in between draws nothing again.
  const int drawings = control.UprightDrawings();
  control.Surface()->grab();
  Check(control.UprightDrawings() == drawings, "a repaint with no change drew the picture again");
}

// One write of a kind the input names.
void WriteDipSwitch(TDipSwitch &dips, FuzzedDataProvider &input)
{
  switch (input.ConsumeIntegralInRange(0, 2)) {
  case 0:
    dips.SetBinaryValueStr(Text(input));
    break;
  case 1:
    dips.SetValue(input.ConsumeIntegral<quint32>());
    break;
  case 2:
    dips.SetNumSwitches(input.ConsumeIntegralInRange(-2, kMaxSwitchesWritten));
    break;
  }
}

void WriteBaseAddress(TBaseAddress &address, FuzzedDataProvider &input)
{
  switch (input.ConsumeIntegralInRange(0, 3)) {
  case 0:
    try {
      address.SetBaseAddressStr(Text(input));
    } catch (const toolkit::EConvertError &) {
      // more than 32 bits: refused, the state stays as it was
    }
    break;
  case 1:
    address.SetNumSwitches(input.ConsumeIntegralInRange(-2, kMaxSwitchesWritten));
    break;
  case 2:
    address.SetOnIsOne(input.ConsumeBool());
    break;
  case 3:
    address.SetLeftToRight(input.ConsumeBool());
    break;
  }
}

void WriteJumper(TTwoJumper &jumper, FuzzedDataProvider &input)
{
  switch (input.ConsumeIntegralInRange(0, 2)) {
  case 0:
    jumper.SetClosed(input.ConsumeBool());
    break;
  case 1:
    jumper.Click();
    break;
  case 2:
    jumper.SetBorderStyle(input.ConsumeBool() ? toolkit::bsNone : toolkit::bsSingle);
    break;
  }
}

enum class Picture { DipSwitch, BaseAddress, Jumper, Count };

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
  fuzzsupport::StartApplication();
  host = new toolkit::TWinControl;
  host->SetBounds(0, 0, 2 * kMaxSide, 2 * kMaxSide);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  FuzzedDataProvider input(data, size);
  const auto which = Picture(input.ConsumeIntegralInRange(0, int(Picture::Count) - 1));
  std::unique_ptr<SetupCtrls::TOrientedControl> control;
  switch (which) {
  case Picture::DipSwitch:
    control = std::make_unique<TDipSwitch>(host);
    break;
  case Picture::BaseAddress:
    control = std::make_unique<TBaseAddress>(host);
    break;
  default:
    control = std::make_unique<TTwoJumper>(host);
    break;
  }
  control->SetParent(host);

  for (int step = 0; step < kMaxSteps && input.remaining_bytes() > 0; ++step) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0: // a property of the picture's own
      if (which == Picture::DipSwitch)
        WriteDipSwitch(static_cast<TDipSwitch &>(*control), input);
      else if (which == Picture::BaseAddress)
        WriteBaseAddress(static_cast<TBaseAddress &>(*control), input);
      else
        WriteJumper(static_cast<TTwoJumper &>(*control), input);
      break;
    case 1:
      control->SetOrientation(Orientation(input));
      break;
    case 2:
      control->SetBounds(0, 0, input.ConsumeIntegralInRange(0, kMaxSide), input.ConsumeIntegralInRange(0, kMaxSide));
      break;
    case 3: // the queued exchange of Width and Height after a turn
      fuzzsupport::RunQueued();
      break;
    }
    if (which == Picture::DipSwitch)
      CheckDipSwitch(static_cast<const TDipSwitch &>(*control));
    else if (which == Picture::BaseAddress)
      CheckBaseAddress(static_cast<const TBaseAddress &>(*control));
    CheckPaint(*control);
  }
  control.reset();
  fuzzsupport::RunQueued();
  return 0;
}
