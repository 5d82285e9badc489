#include "SetupCtrls/TSettingsSheet.h"

#include "SetupCtrls/SwitchBank.h"
#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TTwoJumper.h"
#include "toolkit/PdfPage.h"

#include <algorithm>

using namespace toolkit;

namespace {

// Three quarters of an inch around the page's content.
constexpr int kMargin = 72;
// From the top of the title to the date, from a line of words to what stands
// under it, and between one setting and the next.
constexpr int kTitleLine = 48;
constexpr int kWordsLine = 32;
constexpr int kLabelLine = 24;
constexpr int kSectionGap = 40;

constexpr int kTitlePoints = 20;
constexpr int kWordsPoints = 13;
constexpr int kLabelPoints = 11;
// The family the sheet is printed in: plain and easy to read on paper.
const char *const kSheetFont = "Arial";

TFont SheetFont(int points, bool bold)
{
  TFont font;
  font.Name = QString::fromLatin1(kSheetFont);
  font.SetSize(points);
  font.Bold = bold;
  font.Color = clBlack;
  return font;
}

void Words(TCanvas &canvas, int x, int y, int points, bool bold, const QString &text)
{
  canvas.Font = SheetFont(points, bold);
  canvas.TransparentText = true;
  canvas.TextOut(x, y, text);
}

// Text centred over the span from left, width wide.
void Centred(TCanvas &canvas, int left, int width, int y, const QString &text)
{
  canvas.Font = SheetFont(kLabelPoints, false);
  canvas.TransparentText = true;
  canvas.TextOut(left + (width - canvas.TextWidth(text)) / 2, y, text);
}

// A picture's size on screen, turned as it shows.
QSize ShownSize(const SetupCtrls::TOrientedControl &picture)
{
  const QSize upright = picture.UprightSize();
  return picture.QuarterTurns() % 2 ? upright.transposed() : upright;
}

} // namespace

QPoint TSettingsSheet::rowOrigin() const
{
  if (Jumpers.isEmpty())
    return {};
  int left = Jumpers.first().Jumper->Left(), top = Jumpers.first().Jumper->Top();
  for (const TRowJumper &row : Jumpers) {
    left = std::min(left, row.Jumper->Left());
    top = std::min(top, row.Jumper->Top());
  }
  return {left, top};
}

QSize TSettingsSheet::rowSize() const
{
  const QPoint origin = rowOrigin();
  int right = origin.x(), bottom = origin.y();
  for (const TRowJumper &row : Jumpers) {
    right = std::max(right, row.Jumper->Left() + row.Jumper->Width());
    bottom = std::max(bottom, row.Jumper->Top() + row.Jumper->Height());
  }
  return {right - origin.x(), bottom - origin.y()};
}

TSettingsSheet::TPlacement TSettingsSheet::Placement() const
{
  TPlacement at;
  int y = kMargin + kTitleLine + kWordsLine + kSectionGap;
  at.AddressWords = y;
  at.Address = {kMargin, y + kWordsLine};
  y = at.Address.y() + (Address ? ShownSize(*Address).height() * SwitchScale : 0) + kSectionGap;
  at.IRQWords = y;
  at.Jumpers = {kMargin, y + kWordsLine};
  at.JumperLabels = at.Jumpers.y() + rowSize().height() * JumperScale;
  y = at.JumperLabels + kLabelLine + kSectionGap;
  at.FilterWords = y;
  at.FilterLabels = y + kWordsLine;
  at.Filters = {kMargin, at.FilterLabels + kLabelLine};
  return at;
}

QString TSettingsSheet::AddressWords() const
{
  return QStringLiteral("Base address: %1 (hexadecimal)").arg(Address ? Address->BaseAddressStr() : QString());
}

QString TSettingsSheet::IRQWords() const
{
  for (const TRowJumper &row : Jumpers)
    if (row.Jumper->Closed())
      return QStringLiteral("IRQ level: ") + row.Level;
  return QStringLiteral("IRQ level: none (every jumper open)");
}

QString TSettingsSheet::FilterWords() const
{
  QStringList on;
  if (Filters) {
    const QString levers = Filters->BinaryValueStr();
    for (int i = 0; i < levers.size(); ++i)
      if (levers.at(i) == QLatin1Char('1'))
        on << (i < FilterNames.size() ? FilterNames.at(i) : QString::number(i + 1));
  }
  return QStringLiteral("Filters on: ") + (on.isEmpty() ? QStringLiteral("none") : on.join(QStringLiteral(", ")));
}

void TSettingsSheet::drawPicture(TPdfPage &page, const SetupCtrls::TOrientedControl &picture, QPoint at,
                                 int scale) const
{
  page.DrawTurned(at, picture.UprightSize(), picture.QuarterTurns(), scale,
                  [&picture](TCanvas &canvas) { picture.DrawUprightOn(canvas); });
}

void TSettingsSheet::drawJumperRow(TPdfPage &page, QPoint at) const
{
  const QPoint origin = rowOrigin();
  for (const TRowJumper &row : Jumpers) {
    const QPoint offset = (QPoint(row.Jumper->Left(), row.Jumper->Top()) - origin) * JumperScale;
    drawPicture(page, *row.Jumper, at + offset, JumperScale);
  }
  const int labelsTop = Placement().JumperLabels;
  for (const TRowJumper &row : Jumpers)
    Centred(page.Canvas(), at.x() + (row.Jumper->Left() - origin.x()) * JumperScale,
            row.Jumper->Width() * JumperScale, labelsTop, row.Level);
}

void TSettingsSheet::drawFilterLabels(TPdfPage &page, QPoint at) const
{
  // The labels name the levers as the panel does, over an upright switch;
  // a turned switch has its levers elsewhere and goes without.
  if (!Filters || Filters->QuarterTurns() != 0)
    return;
  const QSize size = Filters->UprightSize();
  const SetupCtrls::TSwitchBankLayout layout =
      SetupCtrls::SwitchBankLayout(size.width(), size.height(), Filters->NumSwitches());
  for (int i = 0; i < Filters->NumSwitches() && i < FilterLabels.size(); ++i)
    Centred(page.Canvas(), at.x() + layout.SlotLeft(i) * SwitchScale, layout.SlotWidth * SwitchScale,
            Placement().FilterLabels, FilterLabels.at(i));
}

void TSettingsSheet::Write(const QString &fileName) const
{
  const QString title = CardName + QStringLiteral(" settings");
  TPdfPage page(fileName, title);
  TCanvas &canvas = page.Canvas();
  const TPlacement at = Placement();

  Words(canvas, kMargin, kMargin, kTitlePoints, true, title);
  Words(canvas, kMargin, kMargin + kTitleLine, kWordsPoints, false, QStringLiteral("Date: ") + Date);
  // In the room between the date and the first setting, in the labels' size.
  if (!Checked.isEmpty())
    Words(canvas, kMargin, kMargin + kTitleLine + kWordsLine, kLabelPoints, false, Checked);

  Words(canvas, kMargin, at.AddressWords, kWordsPoints, true, AddressWords());
  if (Address)
    drawPicture(page, *Address, at.Address, SwitchScale);

  Words(canvas, kMargin, at.IRQWords, kWordsPoints, true, IRQWords());
  drawJumperRow(page, at.Jumpers);

  Words(canvas, kMargin, at.FilterWords, kWordsPoints, true, FilterWords());
  drawFilterLabels(page, at.Filters);
  if (Filters)
    drawPicture(page, *Filters, at.Filters, SwitchScale);

  page.Finish();
}
