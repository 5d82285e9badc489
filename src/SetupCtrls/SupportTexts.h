#pragma once
// What the support windows say: the header across the main window, the
// instructions (rich text) and the technical-support text, composed from the
// product's settings.

#include <QString>

namespace SetupCtrls {

struct TSupportTexts {
  QString CompanyName;
  QString CardName;
  bool Series = true;      // the card is one of a series: " Series" after its name
  QString CallHow;         // how to call the company, as the support text puts it
  bool MultiPort = false;  // the instructions add the note on several port groups
  bool ListsCards = false; // the File menu lists the installed cards: the instructions say where

  QString Header(bool cardsFound) const;
  QString Help() const;
  QString Tech() const;
};

// The File menu's entry that opens the list of installed cards, as the
// instructions name it too.
QString DisplayCardsCaption(const QString &cardName);

} // namespace SetupCtrls
