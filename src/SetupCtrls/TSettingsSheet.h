#pragma once
// The settings sheet: one printed page that keeps a card's settings with the
// machine's papers. It shows the card's name, the date, each setting in words
// and the three pictures that show it, drawn afresh and large from the very
// controls the user set.

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class TBaseAddress;
class TDipSwitch;
class TTwoJumper;
namespace SetupCtrls {
class TOrientedControl;
}
namespace toolkit {
class TPdfPage;
}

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

  // A picture pixel becomes a square this many units (96 to the inch) on a
  // side: the switches at four times their screen size, the wider jumper row
  // at three.
  static constexpr int SwitchScale = 4;
  static constexpr int JumperScale = 3;

  // Where the pictures' top left corners land on the page, in units.
  struct TPlacement {
    QPoint Address, Jumpers, Filters;
    // The tops of the lines of words: each setting over its picture, the
    // levels under the jumpers, the filter labels over their switches.
    int AddressWords, IRQWords, FilterWords, JumperLabels, FilterLabels;
  };
  TPlacement Placement() const;

  // The settings in words, as the sheet states them.
  QString AddressWords() const;
  QString IRQWords() const;
  QString FilterWords() const;

  // Writes the sheet to fileName as a one-page PDF. Throws toolkit::Exception
  // when the file cannot be written.
  void Write(const QString &fileName) const;

private:
  // The bounds of the jumper row in screen pixels, relative to its panel.
  QPoint rowOrigin() const;
  QSize rowSize() const;
  void drawPicture(toolkit::TPdfPage &page, const SetupCtrls::TOrientedControl &picture, QPoint at, int scale) const;
  void drawJumperRow(toolkit::TPdfPage &page, QPoint at) const;
  void drawFilterLabels(toolkit::TPdfPage &page, QPoint at) const;
};
