/*
 * Builds the program's heading, help text and technical support text from the names and flags held
 * in TSupportTexts. Help returns a complete RTF document, so the names it inserts are escaped
 * first; Header and Tech return plain text and insert them as they are. The methods are const and
 * build their string anew on each call, so a changed field shows in the next call.
 */
#include "SetupCtrls/SupportTexts.h"

namespace SetupCtrls {

namespace {

// In RTF a raw line break is ignored and \par makes the visible one; in the plain text of Tech
// these characters are the line breaks.
const QString CRLF = QStringLiteral("\r\n");

// A value put into rich text stays text: a brace or a backslash in a name
// cannot open a group or a control word, and what is not ASCII goes as a
// Unicode control word.
QString richTextEscaped(const QString &value)
{
  QString escaped;
  for (const QChar c : value) {
    if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
      escaped += QLatin1Char('\\') + c;
    else if (c.unicode() < 0x20)
      continue; // no control characters in a name
    else if (c.unicode() < 0x80)
      escaped += c;
    else
      escaped += QStringLiteral("\\u%1?").arg(qint16(c.unicode()));
  }
  return escaped;
}

} // namespace

QString TSupportTexts::SeriesWord() const
{
  // The leading space belongs to the word, so callers append it directly and get no stray space
  // without a series.
  return Series ? QStringLiteral(" Series") : QString();
}

QString TSupportTexts::Header(bool cardsFound) const
{
  // "Card" appears only together with "Series": a card named X gives "No X Series Card Found" or
  // just "No X Found", so SeriesWord does not fit here.
  if (!cardsFound)
    return QStringLiteral("No ") + CardName + (Series ? QStringLiteral(" Series Card") : QString()) +
           QStringLiteral(" Found");
  return CardName + SeriesWord() + QStringLiteral(" Settings Program");
}

QString TSupportTexts::Help() const
{
  // Colours count from 0 in table order: \cf1 is yellow, \cf2 blue and \cf3 red, matching the
  // circles described below. Reordering the table would recolour those words. \fs counts half
  // points, so \fs32 is 16 point.
  QString text =
      QStringLiteral(
          "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
          "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
          "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0") +
      CRLF + QStringLiteral("{\\b ");
  text += richTextEscaped(CompanyName) + QLatin1Char(' ') + richTextEscaped(CardName) + SeriesWord();
  text += QStringLiteral(" Settings Program}\\par\\par\\fs24") + CRLF;
  text += QStringLiteral("This program will help you configure the option jumpers and settings associated with this "
                         "product. You should have the product in-hand when first using this program.\\par\\par") +
          CRLF;
  text += QStringLiteral("{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and "
                         "switches.\\par\\par") +
          CRLF;
  text += QStringLiteral("{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard "
                         "and optional features of the product family.\\par\\par") +
          CRLF;
  text += QStringLiteral("{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require "
                         "actually controlling the hardware device. Run this settings program again once the card is "
                         "installed. ");
  text += QStringLiteral("Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then "
                         "perform the {\\cf3 calibration circles}.\\par\\par") +
          CRLF;
  text +=
      QStringLiteral("Mouse over the highlight circles to see configuration or information popups for {\\cf1 "
                     "setup}, {\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup "
                     "remain on-screen. ");
  text += QStringLiteral("You can have all or as many of these popups onscreen at the same time as you "
                         "desire.\\par\\par") +
          CRLF;
  // The first space after \emdash only ends the control word; the second one is printed.
  if (MultiPort)
    text += QStringLiteral("{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
                           "configuration options for each port are handled identically; ") +
            QStringLiteral("this program only shows the setup once, but you need to perform this setup for each "
                           "group of options on your device.\\par\\par") +
            CRLF;
  if (ListsCards)
    text += QStringLiteral("To see a list of ") + richTextEscaped(CardName) +
            QStringLiteral(" cards installed, click \"Display ") + richTextEscaped(CardName) +
            QStringLiteral(" Cards Installed\" under the File menu.\\par\\par") + CRLF;
  // Closes the group opened by {\rtf1, so further paragraphs must be added before this.
  return text + QStringLiteral("}");
}

QString TSupportTexts::Tech() const
{
  // CallHow lands in mid-sentence with the spaces around it already supplied, so it must be a bare
  // phrase.
  return QStringLiteral("There are several ways to get technical support. First and fastest is to skim the relevant "
                        "sections of the manual. However, some questions require personal assistance, and ") +
         CompanyName + QStringLiteral(" stands ready to provide that help. You can call us ") + CallHow +
         QStringLiteral(" for any of your product questions.") + CRLF + CRLF +
         QStringLiteral("In order to provide the best and fastest support possible, we ask that you be at your "
                        "computer when you call, and have the ") +
         CompanyName + QStringLiteral(" product manual and Software Master CD at hand.");
}

} // namespace SetupCtrls
