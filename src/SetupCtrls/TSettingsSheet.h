#pragma once
// The settings sheet: one printed page that keeps a card's settings with the
// machine's papers. It shows the card's name, the date, each setting in words
// and the three pictures that show it, drawn afresh and large from the very
// controls the user set.

#include "toolkit/graphics/Page.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <string>

class TBaseAddress;
class TDipSwitch;
class TTwoJumper;
namespace SetupCtrls {
class TOrientedControl;
}
namespace toolkit {
class TCanvas;
} // namespace toolkit

class TSettingsSheet {
public:
  // A jumper of the interrupt-level row and the level it selects, in the
  // order the row was made (later ones lie over earlier ones where they
  // touch, as on screen).
  struct TRowJumper {
    const TTwoJumper *Jumper;
    QString Level;
  };

  QString CardName;
  QString Date;
  // Where and when the settings were checked against the computer's own
  // resources, and what was found; empty when they were not checked.
  QString Checked;
  const TBaseAddress *Address = nullptr;
  const TDipSwitch *Filters = nullptr;
  // Over each filter switch, leftmost first ("F0"); and what each is called
  // in words ("1" for "Filter 1").
  QStringList FilterLabels;
  QStringList FilterNames;
  QList<TRowJumper> Jumpers;
  // The paper the sheet goes on: it lays itself out for that paper's size,
  // and keeps inside the part of it the printer reaches.
  toolkit::TPaper Paper = toolkit::TPaper::A4();

  // A picture pixel becomes a square this many units (96 to the inch) on a
  // side: the pictures at three times their screen size.
  static constexpr int SwitchScale = 3;
  static constexpr int JumperScale = 3;
  // A switch's black body runs on around it by this many of its pixels, so
  // that no label (ON above all) stands at the picture's very edge.
  static constexpr int SwitchFrame = 3;

  // Where the pictures' top left corners land on the page, in units. Words
  // too long for a line wrap onto the next, and what follows moves down;
  // everything stays inside the page's margins, the foot's narrowed where
  // it must be.
  struct TPlacement {
    QPoint Address, Jumpers, Filters;
    // The tops of the lines of words (of the first line, where the words
    // take more): the date; the check of the computer; the legend; each
    // setting over its picture; the address switch's caption; the levels
    // under the jumpers; the filter labels over their switches; each
    // picture's words beneath it; and the fields filled in by hand.
    int Date, CheckedLine, Legend, AddressWords, AddressCaption, IRQWords, FilterWords, JumperLabels, FilterLabels;
    int AddressBeneath, IRQBeneath, FilterBeneath, Fields;
    // The foot of the lowest thing on the page.
    int Bottom;
  };
  TPlacement Placement() const;
  // The page the placement is for, in units: the paper, or a page of the
  // paper's proportions wide enough for the sheet where the paper is not.
  QSize LaidOutSize() const;

  // The heading and the date line.
  QString Title() const;
  QString DateWords() const;
  // The settings in words, as the sheet states them.
  QString AddressWords() const;
  QString IRQWords() const;
  QString FilterWords() const;
  // Under each picture, what a screen reader hears of it.
  QString AddressBeneath() const;
  QString IRQBeneath() const;
  QString FilterBeneath() const;
  // How the address switch is drawn: as it sits on the card, and where that
  // puts its ON edge.
  QString AddressCaption() const;
  // How to read the pictures, in one line.
  static QString Legend();
  // What the technician fills in by hand, in two rows of two.
  static QStringList FieldNames();

  // Writes the sheet to path (the system's bytes, as the user gave them) as
  // a one-page PDF, in place of what was there only once it is whole.
  // Throws toolkit::Exception when the file cannot be written; what was at
  // path is then left as it was.
  void Write(const std::string &path) const;
  // The sheet as a one-page PDF document, for a print system.
  QByteArray Document() const;
  // Draws the sheet on page, fitted into the part the printer reaches.
  void Draw(toolkit::TPage &page) const;

private:
  TPlacement placedWith(int squeeze) const;
  int lineWidth() const;
  // The bounds of the jumper row in screen pixels, relative to its panel.
  QPoint rowOrigin() const;
  QSize rowSize() const;
  void drawPicture(toolkit::TPage &page, const SetupCtrls::TOrientedControl &picture, QPoint at, int scale) const;
  // A switch at SwitchScale, its body run on around it.
  void drawSwitch(toolkit::TPage &page, const SetupCtrls::TOrientedControl &picture, QPoint at) const;
  void drawJumperRow(toolkit::TPage &page, QPoint at) const;
  void drawFilterLabels(toolkit::TPage &page, QPoint at) const;
  void drawFields(toolkit::TCanvas &canvas, int top) const;
};
