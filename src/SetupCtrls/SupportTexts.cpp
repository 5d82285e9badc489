#include "SetupCtrls/SupportTexts.h"

#include "toolkit/core/Translation.h"

#include <QStringList>

using toolkit::Translate;

namespace SetupCtrls {

namespace {

// In RTF a raw line break is ignored and \par makes the visible one; in the plain text of Tech
// these characters are the line breaks.
const QString CRLF = QStringLiteral("\r\n");

// A value put into rich text stays text: a brace or a backslash in a name
// cannot open a group or a control word, and what is not ASCII goes as a
// Unicode control word. A translated sentence is escaped so before its
// placeholders take their rich text.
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

// Words in a group of their own look: coloured, bold or both.
QString Group(const QString &controlWords, const QString &words)
{
  return QLatin1Char('{') + controlWords + QLatin1Char(' ') + words + QLatin1Char('}');
}

// A paragraph of the instructions: its sentences one after the other, then
// a blank line.
QString RichParagraph(const QStringList &sentences)
{
  return sentences.join(QLatin1Char(' ')) + QStringLiteral("\\par\\par") + CRLF;
}

const char *const kRichTextStart =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
    "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
    "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0";

} // namespace

QString DisplayCardsCaption(const QString &cardName)
{
  //: File menu entry that opens the list of the cards found in this computer; %1 is the card's name
  return Translate("SupportTexts", "Display %1 Cards Installed").arg(cardName);
}

QString TSupportTexts::Header(bool cardsFound) const
{
  //: the main window's header when no card was found; %1 is the card's name
  if (!cardsFound)
    return (Series ? Translate("SupportTexts", "No %1 Series Card Found")
                   //: the main window's header when no card was found; %1 is the card's name
                   : Translate("SupportTexts", "No %1 Found"))
        .arg(CardName);
  //: the main window's header; %1 is the card's name
  return (Series ? Translate("SupportTexts", "%1 Series Settings Program")
                 //: the main window's header; %1 is the card's name
                 : Translate("SupportTexts", "%1 Settings Program"))
      .arg(CardName);
}

QString TSupportTexts::Help() const
{
  //: the instructions' title; %1 is the company, %2 the card's name
  const QString title = Series ? richTextEscaped(Translate("SupportTexts", "%1 %2 Series Settings Program"))
                               //: the instructions' title; %1 is the company, %2 the card's name
                               : richTextEscaped(Translate("SupportTexts", "%1 %2 Settings Program"));
  QString text = QString::fromLatin1(kRichTextStart) + CRLF +
                 Group(QStringLiteral("\\b"), title.arg(richTextEscaped(CompanyName), richTextEscaped(CardName))) +
                 QStringLiteral("\\par\\par\\fs24") + CRLF;
  text += RichParagraph(
      {richTextEscaped(Translate("SupportTexts",
                                 "This program will help you configure the option jumpers and settings associated "
                                 "with this product.")),
       richTextEscaped(
           Translate("SupportTexts", "You should have the product in-hand when first using this program."))});
  //: %1 is "Yellow circles", in yellow and bold
  text += RichParagraph(
      {richTextEscaped(Translate("SupportTexts", "%1 provide information on configuring jumpers and switches."))
           .arg(
               Group(QStringLiteral("\\cf1\\fs24\\b"), richTextEscaped(Translate("SupportTexts", "Yellow circles"))))});
  //: %1 is "Blue circles", in blue and bold
  text += RichParagraph(
      {richTextEscaped(Translate("SupportTexts", "%1 are informational only."))
           .arg(Group(QStringLiteral("\\cf2\\fs24\\b"), richTextEscaped(Translate("SupportTexts", "Blue circles")))),
       richTextEscaped(Translate(
           "SupportTexts", "They provide information on standard and optional features of the product family."))});
  const QString setupCircles =
      Group(QStringLiteral("\\cf1"), richTextEscaped(Translate("SupportTexts", "setup circles")));
  const QString calibrationCircles =
      Group(QStringLiteral("\\cf3"), richTextEscaped(Translate("SupportTexts", "calibration circles")));
  //: %1 is "Red circles", in red and bold
  text += RichParagraph(
      {richTextEscaped(
           Translate("SupportTexts",
                     "%1 handle calibration and types of configuration that require actually controlling the hardware "
                     "device."))
           .arg(Group(QStringLiteral("\\cf3\\fs24\\b"), richTextEscaped(Translate("SupportTexts", "Red circles")))),
       richTextEscaped(Translate("SupportTexts", "Run this settings program again once the card is installed.")),
       //: %1 is "setup circles" in yellow, %2 "calibration circles" in red
       richTextEscaped(
           Translate("SupportTexts",
                     "Repeat the %1 (using the same settings) to configure this program, then perform the %2."))
           .arg(setupCircles, calibrationCircles)});
  //: the kinds of popup, each in its circles' colour: %1 "setup", %2 "features", %3 "calibration"
  text += RichParagraph(
      {richTextEscaped(Translate("SupportTexts",
                                 "Mouse over the highlight circles to see configuration or information popups for "
                                 "%1, %2, and %3."))
           .arg(Group(QStringLiteral("\\cf1"), richTextEscaped(Translate("SupportTexts", "setup"))),
                Group(QStringLiteral("\\cf2"), richTextEscaped(Translate("SupportTexts", "features"))),
                Group(QStringLiteral("\\cf3"), richTextEscaped(Translate("SupportTexts", "calibration")))),
       richTextEscaped(Translate("SupportTexts", "Click a highlight circle to make its popup remain on-screen.")),
       richTextEscaped(Translate(
           "SupportTexts", "You can have all or as many of these popups onscreen at the same time as you desire."))});
  if (MultiPort)
    //: %1 is "Note:" in large bold letters, %2 a dash
    text += RichParagraph(
        {richTextEscaped(Translate("SupportTexts",
                                   "%1 Make sure to set the jumpers for each option group %2 the configuration options "
                                   "for each port are handled identically; this program only shows the setup once, but "
                                   "you need to perform this setup for each group of options on your device."))
             .arg(Group(QStringLiteral("\\fs32\\b"), richTextEscaped(Translate("SupportTexts", "Note:"))),
                  QStringLiteral("\\emdash "))});
  if (ListsCards)
    //: %1 is the card's name, %2 the File menu's entry that lists the cards
    text += RichParagraph(
        {richTextEscaped(
             Translate("SupportTexts", "To see a list of %1 cards installed, click \"%2\" under the File menu."))
             .arg(richTextEscaped(CardName), richTextEscaped(DisplayCardsCaption(CardName)))});
  return text + QStringLiteral("}");
}

QString TSupportTexts::Tech() const
{
  const QStringList first = {
      Translate("SupportTexts", "There are several ways to get technical support."),
      Translate("SupportTexts", "First and fastest is to skim the relevant sections of the manual."),
      //: %1 is the company
      Translate("SupportTexts",
                "However, some questions require personal assistance, and %1 stands ready to provide that help.")
          .arg(CompanyName),
      //: %1 says how to call, as the product's settings put it (for instance "toll-free at 1-800-...")
      Translate("SupportTexts", "You can call us %1 for any of your product questions.").arg(CallHow)};
  //: %1 is the company
  const QString second =
      Translate("SupportTexts",
                "In order to provide the best and fastest support possible, we ask that you be at your "
                "computer when you call, and have the %1 product manual and Software Master CD at hand.")
          .arg(CompanyName);
  return first.join(QLatin1Char(' ')) + CRLF + CRLF + second;
}

} // namespace SetupCtrls
