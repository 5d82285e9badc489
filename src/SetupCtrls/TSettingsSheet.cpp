#include "SetupCtrls/TSettingsSheet.h"

#include "SetupCtrls/SwitchBank.h"
#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TTwoJumper.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Printable.h"
#include "toolkit/graphics/PdfPage.h"

#include <algorithm>
#include <new>

using namespace toolkit;

namespace {

// Three quarters of an inch around the page's content.
constexpr int kMargin = 72;
// From the top of the title to the date, from a line of words to what stands
// under it, between one setting and the next, and between the rows of
// fields filled in by hand.
constexpr int kTitleLine = 48;
constexpr int kWordsLine = 32;
constexpr int kLabelLine = 24;
constexpr int kSectionGap = 24;
constexpr int kFieldRow = 40;
// Between a picture and the words beneath it.
constexpr int kBeneathGap = 6;
// The fields' second column, and how far each writing line runs.
constexpr int kFieldColumn = 340;
constexpr int kFieldWidth = 310;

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

void Label(TCanvas &canvas, int x, int y, const QString &text)
{
  Words(canvas, x, y, kLabelPoints, false, text);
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
  const int frame = SwitchFrame * SwitchScale;
  TPlacement at;
  // Under the date, where and when the computer was checked, if it was.
  at.CheckedLine = kMargin + kTitleLine + kLabelLine;
  at.Legend = at.CheckedLine + (Checked.isEmpty() ? 0 : kLabelLine) + kLabelLine;
  int y = at.Legend + kLabelLine + kSectionGap;
  at.AddressWords = y;
  at.AddressCaption = y + kWordsLine;
  at.Address = {kMargin + frame, at.AddressCaption + kLabelLine + frame};
  at.AddressBeneath = at.Address.y() + (Address ? ShownSize(*Address).height() * SwitchScale : 0) + frame + kBeneathGap;
  y = at.AddressBeneath + kLabelLine + kSectionGap;
  at.IRQWords = y;
  at.Jumpers = {kMargin, y + kWordsLine};
  at.JumperLabels = at.Jumpers.y() + rowSize().height() * JumperScale;
  at.IRQBeneath = at.JumperLabels + kLabelLine;
  y = at.IRQBeneath + kLabelLine + kSectionGap;
  at.FilterWords = y;
  at.FilterLabels = y + kWordsLine;
  at.Filters = {kMargin + frame, at.FilterLabels + kLabelLine + frame};
  at.FilterBeneath = at.Filters.y() + (Filters ? ShownSize(*Filters).height() * SwitchScale : 0) + frame + kBeneathGap;
  at.Fields = at.FilterBeneath + kLabelLine + kSectionGap + kWordsLine;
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

QString TSettingsSheet::AddressBeneath() const
{
  return Address ? Address->AccessibleDescription() : QString();
}

QString TSettingsSheet::IRQBeneath() const
{
  for (const TRowJumper &row : Jumpers)
    if (row.Jumper->Closed())
      return row.Jumper->AccessibleDescription();
  return Jumpers.isEmpty() ? QString() : QStringLiteral("Every jumper open");
}

QString TSettingsSheet::FilterBeneath() const
{
  return Filters ? Filters->AccessibleDescription() : QString();
}

QString TSettingsSheet::AddressCaption() const
{
  static const char *const edges[] = {"at the top", "on the right", "at the bottom", "on the left"};
  const int turns = Address ? ((Address->QuarterTurns() % 4) + 4) % 4 : 0;
  return QStringLiteral("Drawn as it sits on the card%1, its ON edge %2.")
      .arg(turns == 2 ? QStringLiteral(", upside down") : QString(), QLatin1String(edges[turns]));
}

QString TSettingsSheet::Legend()
{
  return QStringLiteral("A white lever at the edge marked ON is on, at the other edge off; a red jumper is closed.");
}

QStringList TSettingsSheet::FieldNames()
{
  return {QStringLiteral("Machine:"), QStringLiteral("Card serial number:"), QStringLiteral("Set by:"),
          QStringLiteral("Date:")};
}

void TSettingsSheet::drawFields(TCanvas &canvas, int top) const
{
  const QStringList names = FieldNames();
  for (int i = 0; i < names.size(); ++i) {
    const int x = kMargin + (i % 2) * kFieldColumn, y = top + (i / 2) * kFieldRow;
    Words(canvas, x, y, kWordsPoints, false, names.at(i));
    const int lineFrom = x + canvas.TextWidth(names.at(i)) + 8;
    const int baseline = y + canvas.TextHeight(names.at(i));
    canvas.Brush.Color = clBlack;
    canvas.FillRect(lineFrom, baseline, x + kFieldWidth, baseline + 1);
  }
}

void TSettingsSheet::drawSwitch(TPdfPage &page, const SetupCtrls::TOrientedControl &picture, QPoint at) const
{
  const int frame = SwitchFrame * SwitchScale;
  const QSize size = ShownSize(picture) * SwitchScale;
  page.Canvas().Brush.Color = clBlack;
  page.Canvas().FillRect(at.x() - frame, at.y() - frame, at.x() + size.width() + frame, at.y() + size.height() + frame);
  drawPicture(page, picture, at, SwitchScale);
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
    Centred(page.Canvas(), at.x() + (row.Jumper->Left() - origin.x()) * JumperScale, row.Jumper->Width() * JumperScale,
            labelsTop, row.Level);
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

void TSettingsSheet::Write(const std::string &path) const
{
  try {
    drawPage(path);
  } catch (const std::bad_alloc &) {
    // The page half drawn has been dropped; the file is as it was.
    throw toolkit::Exception(QStringLiteral("Cannot write %1: not enough memory").arg(toolkit::PrintableBytes(path)));
  }
}

void TSettingsSheet::drawPage(const std::string &path) const
{
  const QString title = CardName + QStringLiteral(" settings");
  TPdfPage page(path, title);
  TCanvas &canvas = page.Canvas();
  const TPlacement at = Placement();

  Words(canvas, kMargin, kMargin, kTitlePoints, true, title);
  Words(canvas, kMargin, kMargin + kTitleLine, kWordsPoints, false, QStringLiteral("Date: ") + Date);
  if (!Checked.isEmpty())
    Label(canvas, kMargin, at.CheckedLine, Checked);
  Label(canvas, kMargin, at.Legend, Legend());

  Words(canvas, kMargin, at.AddressWords, kWordsPoints, true, AddressWords());
  Label(canvas, kMargin, at.AddressCaption, AddressCaption());
  if (Address)
    drawSwitch(page, *Address, at.Address);
  Label(canvas, kMargin, at.AddressBeneath, AddressBeneath());

  Words(canvas, kMargin, at.IRQWords, kWordsPoints, true, IRQWords());
  drawJumperRow(page, at.Jumpers);
  Label(canvas, kMargin, at.IRQBeneath, IRQBeneath());

  Words(canvas, kMargin, at.FilterWords, kWordsPoints, true, FilterWords());
  drawFilterLabels(page, at.Filters);
  if (Filters)
    drawSwitch(page, *Filters, at.Filters);
  Label(canvas, kMargin, at.FilterBeneath, FilterBeneath());

  drawFields(canvas, at.Fields);
  page.Finish();
}
