#include "SetupCtrls/TSettingsSheet.h"

#include "SetupCtrls/SettingWords.h"
#include "SetupCtrls/SwitchBank.h"
#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TTwoJumper.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Printable.h"
#include "toolkit/core/Translation.h"
#include "toolkit/graphics/Page.h"
#include "toolkit/graphics/PdfPage.h"
#include "toolkit/graphics/TextWrap.h"

#include <algorithm>
#include <climits>
#include <new>

using namespace toolkit;

namespace {

// Three quarters of an inch around the page's content; at the foot of the
// page the content may run on to a quarter of an inch, about as near the
// edge as a printer reaches.
constexpr int kMargin = 72;
constexpr int kLeastFootMargin = 24;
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
// Between one line of a paragraph and the next, beyond the font's height.
constexpr int kLeading = 2;
// Where words wrapped onto more lines would push the fields past the foot's
// margin, each of the six blank spaces between the parts gives up the same
// share of the excess, never so much that a part touches the next.
constexpr int kSqueezedGaps = 6;
constexpr int kMostSqueeze = kSectionGap - 8;
// The fields' second column, and how far each writing line runs.
constexpr int kFieldColumn = 340;
constexpr int kFieldWidth = 310;
// The narrowest page the sheet lays itself out on, A4's width: the fields'
// two columns need it. Narrower paper takes the page made smaller.
constexpr int kLeastPageWidth = 794;

// The family the sheet is printed in: plain and easy to read on paper.
const char *const kSheetFont = "Arial";

// How a paragraph of the sheet is set. Text from outside the program (the
// computer's name, its devices' names) may be of any length: it is cut
// short after a few lines rather than crowd the settings off the page.
struct TStyle {
  int Points;
  bool Bold;
  int MostLines = INT_MAX;
};
constexpr TStyle kTitle{20, true};
constexpr TStyle kSetting{13, true};
constexpr TStyle kPlain{13, false};
constexpr TStyle kLabel{11, false};
constexpr TStyle kFromOutside{11, false, 4};

TFont SheetFont(int points, bool bold)
{
  TFont font;
  font.Name = QString::fromLatin1(kSheetFont);
  font.SetSize(points);
  font.Bold = bold;
  font.Color = clBlack;
  return font;
}

QStringList LinesOf(int lineWidth, const TStyle &style, const QString &text)
{
  return WrapText(text, SheetFont(style.Points, style.Bold), lineWidth, style.MostLines);
}

int LineStep(const TStyle &style)
{
  return SheetFont(style.Points, style.Bold).TextHeight() + kLeading;
}

// How far below its first line a paragraph's last line stands.
int Overhang(int lineWidth, const TStyle &style, const QString &text)
{
  return std::max<int>(0, LinesOf(lineWidth, style, text).size() - 1) * LineStep(style);
}

void Words(TCanvas &canvas, int x, int y, int points, bool bold, const QString &text)
{
  canvas.Font = SheetFont(points, bold);
  canvas.TransparentText = true;
  canvas.TextOut(x, y, text);
}

// A paragraph from the left margin, its first line's top at y, wrapped into
// the margins.
void Paragraph(TCanvas &canvas, int lineWidth, int y, const TStyle &style, const QString &text)
{
  for (const QString &line : LinesOf(lineWidth, style, text)) {
    Words(canvas, kMargin, y, style.Points, style.Bold, line);
    y += LineStep(style);
  }
}

// Text centred over the span from left, width wide.
void Centred(TCanvas &canvas, int left, int width, int y, const QString &text)
{
  canvas.Font = SheetFont(kLabel.Points, false);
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

QSize TSettingsSheet::LaidOutSize() const
{
  const QSize paper = Paper.Size.isEmpty() ? TPaper::A4().Size : Paper.Size;
  if (paper.width() >= kLeastPageWidth)
    return paper;
  return {kLeastPageWidth, paper.height() * kLeastPageWidth / paper.width()};
}

int TSettingsSheet::lineWidth() const
{
  return LaidOutSize().width() - 2 * kMargin;
}

TSettingsSheet::TPlacement TSettingsSheet::Placement() const
{
  TPlacement at = placedWith(0);
  const int over = at.Bottom - (LaidOutSize().height() - kLeastFootMargin);
  if (over > 0)
    at = placedWith(std::min(kMostSqueeze, (over + kSqueezedGaps - 1) / kSqueezedGaps));
  return at;
}

// Each part stands under the last line of the one before, with the blank
// spaces between parts squeeze units narrower than drawn at their widest.
TSettingsSheet::TPlacement TSettingsSheet::placedWith(int squeeze) const
{
  const int frame = SwitchFrame * SwitchScale;
  const int gap = kSectionGap - squeeze;
  const int width = lineWidth();
  TPlacement at;
  at.Date = kMargin + kTitleLine + Overhang(width, kTitle, Title());
  // Under the date, where and when the computer was checked, if it was.
  at.CheckedLine = at.Date + kLabelLine + Overhang(width, kPlain, DateWords());
  const int checked = Checked.isEmpty() ? 0 : kLabelLine + Overhang(width, kFromOutside, Checked);
  at.Legend = at.CheckedLine + checked + kLabelLine - squeeze;
  int y = at.Legend + kLabelLine + Overhang(width, kLabel, Legend()) + gap;
  at.AddressWords = y;
  at.AddressCaption = y + kWordsLine + Overhang(width, kSetting, AddressWords());
  at.Address = {kMargin + frame, at.AddressCaption + kLabelLine + Overhang(width, kLabel, AddressCaption()) + frame};
  at.AddressBeneath = at.Address.y() + (Address ? ShownSize(*Address).height() * SwitchScale : 0) + frame + kBeneathGap;
  y = at.AddressBeneath + kLabelLine + Overhang(width, kLabel, AddressBeneath()) + gap;
  at.IRQWords = y;
  at.Jumpers = {kMargin, y + kWordsLine + Overhang(width, kSetting, IRQWords())};
  at.JumperLabels = at.Jumpers.y() + rowSize().height() * JumperScale;
  at.IRQBeneath = at.JumperLabels + kLabelLine;
  y = at.IRQBeneath + kLabelLine + Overhang(width, kLabel, IRQBeneath()) + gap;
  at.FilterWords = y;
  at.FilterLabels = y + kWordsLine + Overhang(width, kSetting, FilterWords());
  at.Filters = {kMargin + frame, at.FilterLabels + kLabelLine + frame};
  at.FilterBeneath = at.Filters.y() + (Filters ? ShownSize(*Filters).height() * SwitchScale : 0) + frame + kBeneathGap;
  at.Fields = at.FilterBeneath + kLabelLine + Overhang(width, kLabel, FilterBeneath()) + gap + kWordsLine - squeeze;
  // The second row of fields: its words and the writing line at their foot.
  at.Bottom = at.Fields + kFieldRow + SheetFont(kPlain.Points, kPlain.Bold).TextHeight() + 1;
  return at;
}

QString TSettingsSheet::Title() const
{
  //: the sheet's title; %1 is the card's name
  return Translate("TSettingsSheet", "%1 settings").arg(CardName);
}

QString TSettingsSheet::DateWords() const
{
  //: the day the sheet was made; %1 is the date, 2026-12-18
  return Translate("TSettingsSheet", "Date: %1").arg(Date);
}

QString TSettingsSheet::AddressWords() const
{
  //: %1 is the card's base address in hexadecimal, "300"
  return Translate("TSettingsSheet", "Base address: %1 (hexadecimal)")
      .arg(Address ? Address->BaseAddressStr() : QString());
}

QString TSettingsSheet::IRQWords() const
{
  for (const TRowJumper &row : Jumpers)
    if (row.Jumper->Closed())
      //: the interrupt the card raises; %1 is the level as the jumper is labelled, "IRQ5"
      return Translate("TSettingsSheet", "IRQ level: %1").arg(row.Level);
  return Translate("TSettingsSheet", "IRQ level: none (every jumper open)");
}

QString TSettingsSheet::FilterWords() const
{
  QStringList on;
  if (Filters) {
    const QString levers = Filters->BinaryValueStr();
    for (int i = 0; i < levers.size(); ++i)
      if (levers.at(i) == QLatin1Char('1'))
        on << (i < FilterNames.size() ? QString(FilterNames.at(i)).replace(QLatin1Char(' '), QChar::Nbsp)
                                      : QString::number(i + 1));
  }
  if (on.isEmpty())
    return Translate("TSettingsSheet", "Filters on: none");
  //: %1 lists the names of the filters switched on, separated by commas
  return Translate("TSettingsSheet", "Filters on: %1").arg(on.join(QStringLiteral(", ")));
}

QString TSettingsSheet::AddressBeneath() const
{
  return Address ? Address->AccessibleDescription() : QString();
}

QString TSettingsSheet::IRQBeneath() const
{
  // The closed jumper in the words of the whole row.
  QList<SetupCtrls::TLineSetting> row;
  for (const TRowJumper &jumper : Jumpers)
    row.append({jumper.Jumper->LineName, jumper.Jumper->Closed()});
  for (qsizetype i = 0; i < row.size(); ++i)
    if (row[i].On)
      return SetupCtrls::JumperWords(row, int(i));
  return Jumpers.isEmpty() ? QString() : Translate("TSettingsSheet", "Every jumper open");
}

QString TSettingsSheet::FilterBeneath() const
{
  return Filters ? Filters->AccessibleDescription() : QString();
}

QString TSettingsSheet::AddressCaption() const
{
  // Where the switch's edge marked ON stands, by the quarter turns it is
  // drawn with; upside down it has a sentence of its own.
  static const char *const edges[] = {
      //: where the switch's edge marked ON stands in the picture; fills "its ON edge %1"
      TRANSLATABLE("TSettingsSheet", "at the top"),
      //: where the switch's edge marked ON stands in the picture; fills "its ON edge %1"
      TRANSLATABLE("TSettingsSheet", "on the right"), nullptr,
      //: where the switch's edge marked ON stands in the picture; fills "its ON edge %1"
      TRANSLATABLE("TSettingsSheet", "on the left")};
  constexpr int kUpsideDown = 2;
  const int turns = Address ? ((Address->QuarterTurns() % 4) + 4) % 4 : 0;
  if (turns == kUpsideDown)
    //: how the address switch is drawn; ON is the word printed on the switch
    return Translate("TSettingsSheet", "Drawn as it sits on the card, upside down, its ON edge at the bottom.");
  //: how the address switch is drawn; ON is the word printed on the switch, %1 where that edge stands, "at the top"
  return Translate("TSettingsSheet", "Drawn as it sits on the card, its ON edge %1.")
      .arg(Translate("TSettingsSheet", edges[turns]));
}

QString TSettingsSheet::Legend()
{
  //: how to read the sheet's pictures; ON is the word printed on the switches
  return Translate("TSettingsSheet",
                   "A white lever at the edge marked ON is on, at the other edge off; a red jumper is closed.");
}

QStringList TSettingsSheet::FieldNames()
{
  // Labels of the fields filled in by hand, each before its writing line.
  //: a field filled in by hand: the computer the card is in
  return {Translate("TSettingsSheet", "Machine:"), Translate("TSettingsSheet", "Card serial number:"),
          //: a field filled in by hand: who set the card
          Translate("TSettingsSheet", "Set by:"),
          //: a field filled in by hand: the day the card was set
          Translate("TSettingsSheet", "Date:")};
}

void TSettingsSheet::drawFields(TCanvas &canvas, int top) const
{
  const QStringList names = FieldNames();
  for (int i = 0; i < names.size(); ++i) {
    const int x = kMargin + (i % 2) * kFieldColumn, y = top + (i / 2) * kFieldRow;
    Words(canvas, x, y, kPlain.Points, kPlain.Bold, names.at(i));
    const int lineFrom = x + canvas.TextWidth(names.at(i)) + 8;
    const int baseline = y + canvas.TextHeight(names.at(i));
    canvas.Brush.Color = clBlack;
    canvas.FillRect(lineFrom, baseline, x + kFieldWidth, baseline + 1);
  }
}

void TSettingsSheet::drawSwitch(TPage &page, const SetupCtrls::TOrientedControl &picture, QPoint at) const
{
  const int frame = SwitchFrame * SwitchScale;
  const QSize size = ShownSize(picture) * SwitchScale;
  page.Canvas().Brush.Color = clBlack;
  page.Canvas().FillRect(at.x() - frame, at.y() - frame, at.x() + size.width() + frame, at.y() + size.height() + frame);
  drawPicture(page, picture, at, SwitchScale);
}

void TSettingsSheet::drawPicture(TPage &page, const SetupCtrls::TOrientedControl &picture, QPoint at, int scale) const
{
  page.DrawTurned(at, picture.UprightSize(), picture.QuarterTurns(), scale,
                  [&picture](TCanvas &canvas) { picture.DrawUprightOn(canvas); });
}

void TSettingsSheet::drawJumperRow(TPage &page, QPoint at) const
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

void TSettingsSheet::drawFilterLabels(TPage &page, QPoint at) const
{
  // The labels name the levers as the panel does, over an upright switch;
  // a turned switch has its levers elsewhere and goes without.
  if (!Filters || Filters->QuarterTurns() != 0)
    return;
  const QSize size = Filters->UprightSize();
  const SetupCtrls::TSwitchBankLayout layout =
      SetupCtrls::SwitchBankLayout(size.width(), size.height(), Filters->NumSwitches());
  const int labelsTop = Placement().FilterLabels;
  for (int i = 0; i < Filters->NumSwitches() && i < FilterLabels.size(); ++i)
    Centred(page.Canvas(), at.x() + layout.SlotLeft(i) * SwitchScale, layout.SlotWidth * SwitchScale, labelsTop,
            FilterLabels.at(i));
}

void TSettingsSheet::Write(const std::string &path) const
{
  try {
    TPdfPage page(path, Title(), Paper);
    Draw(page);
    page.Finish();
  } catch (const std::bad_alloc &) {
    // The page half drawn has been dropped; the file is as it was.
    //: %1 is the file's name
    throw toolkit::Exception(
        Translate("TSettingsSheet", "Cannot write %1: not enough memory").arg(toolkit::PrintableBytes(path)));
  }
}

QByteArray TSettingsSheet::Document() const
{
  try {
    TPdfPage page(Title(), Paper);
    Draw(page);
    return page.Document();
  } catch (const std::bad_alloc &) {
    //: %1 is the sheet's title
    throw toolkit::Exception(
        Translate("TSettingsSheet", "Cannot print %1: not enough memory").arg(toolkit::Printable(Title())));
  }
}

void TSettingsSheet::Draw(TPage &page) const
{
  TCanvas &canvas = page.Canvas();
  const TPlacement at = Placement();
  const QSize laidOut = LaidOutSize();
  // Everything drawn lies inside the margins, down to the foot of the fields.
  page.Fit(laidOut, QRect(kMargin, kMargin, laidOut.width() - 2 * kMargin, at.Bottom - kMargin));
  const int width = lineWidth();

  Paragraph(canvas, width, kMargin, kTitle, Title());
  Paragraph(canvas, width, at.Date, kPlain, DateWords());
  Paragraph(canvas, width, at.CheckedLine, kFromOutside, Checked);
  Paragraph(canvas, width, at.Legend, kLabel, Legend());

  Paragraph(canvas, width, at.AddressWords, kSetting, AddressWords());
  Paragraph(canvas, width, at.AddressCaption, kLabel, AddressCaption());
  if (Address)
    drawSwitch(page, *Address, at.Address);
  Paragraph(canvas, width, at.AddressBeneath, kLabel, AddressBeneath());

  Paragraph(canvas, width, at.IRQWords, kSetting, IRQWords());
  drawJumperRow(page, at.Jumpers);
  Paragraph(canvas, width, at.IRQBeneath, kLabel, IRQBeneath());

  Paragraph(canvas, width, at.FilterWords, kSetting, FilterWords());
  drawFilterLabels(page, at.Filters);
  if (Filters)
    drawSwitch(page, *Filters, at.Filters);
  Paragraph(canvas, width, at.FilterBeneath, kLabel, FilterBeneath());

  drawFields(canvas, at.Fields);
}
