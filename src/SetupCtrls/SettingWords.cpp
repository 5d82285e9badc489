#include "SetupCtrls/SettingWords.h"

#include "toolkit/core/Translation.h"

#include <QStringList>

#include <algorithm>

using toolkit::Translate;

namespace SetupCtrls {

namespace {

// Neighbours from this many on read as a range; fewer are named one by one.
constexpr int kShortestRange = 3;

int CountOf(const QList<TLineSetting> &lines, bool on)
{
  int count = 0;
  for (const TLineSetting &line : lines)
    count += line.On == on ? 1 : 0;
  return count;
}

// Whether the lines in the given setting stand side by side, one range.
bool OneRange(const QList<TLineSetting> &lines, bool on)
{
  const qsizetype first =
      std::find_if(lines.begin(), lines.end(), [on](const auto &l) { return l.On == on; }) - lines.begin();
  qsizetype end = first;
  while (end < lines.size() && lines.at(end).On == on)
    ++end;
  return end - first == CountOf(lines, on);
}

// What a jumper itself is: "Jumper for IRQ5 closed", "Jumper open".
QString OwnJumperWords(const TLineSetting &own)
{
  if (own.Name.isEmpty())
    //: a jumper with no line named
    return own.On ? Translate("SettingWords", "Jumper closed") : Translate("SettingWords", "Jumper open");
  //: %1 is the line the jumper sets, "IRQ5"
  return (own.On ? Translate("SettingWords", "Jumper for %1 closed")
                 //: %1 is the line the jumper sets, "IRQ5"
                 : Translate("SettingWords", "Jumper for %1 open"))
      .arg(own.Name);
}

} // namespace

QString LineList(const QList<TLineSetting> &lines, bool on)
{
  QStringList items;
  for (qsizetype i = 0; i < lines.size();) {
    if (lines.at(i).On != on) {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < lines.size() && lines.at(end).On == on)
      ++end;
    if (end - i >= kShortestRange) {
      //: a range of neighbouring switch or jumper lines, "A2 to A7"
      items << Translate("SettingWords", "%1 to %2").arg(lines.at(i).Name, lines.at(end - 1).Name);
    } else {
      for (qsizetype k = i; k < end; ++k)
        items << lines.at(k).Name;
    }
    i = end;
  }
  return toolkit::JoinedList(items);
}

QString SwitchWords(const QString &subject, const QList<TLineSetting> &lines)
{
  const int on = CountOf(lines, true);
  const int n = int(lines.size());
  if (n == 0)
    return subject;
  // A single switch is named, never "all".
  if (n > 1 && on == n)
    //: what a switch shows; %1 is the switch
    return Translate("SettingWords", "%1: all on").arg(subject);
  if (n > 1 && on == 0)
    //: what a switch shows; %1 is the switch
    return Translate("SettingWords", "%1: all off").arg(subject);
  if (on == 0)
    //: what a single switch shows; %1 is the switch, %2 its line, "F2"
    return Translate("SettingWords", "%1: %2 off").arg(subject, LineList(lines, false));
  if (on == n)
    //: what a single switch shows; %1 is the switch, %2 its line, "F2"
    return Translate("SettingWords", "%1: %2 on").arg(subject, LineList(lines, true));
  if (!OneRange(lines, false))
    //: what a switch shows; %1 is the switch, %2 the lines that are on, "F0, F2 and F5"
    return Translate("SettingWords", "%1: %2 on, the rest off").arg(subject, LineList(lines, true));
  //: what a switch shows; %1 is the switch, %2 the lines that are on, %3 those that are off, "A2 to A7", "A8 and A9"
  return Translate("SettingWords", "%1: %2 on, %3 off").arg(subject, LineList(lines, true), LineList(lines, false));
}

QString JumperWords(const QList<TLineSetting> &row, int self)
{
  if (self < 0 || self >= row.size())
    return QString();
  const TLineSetting &own = row.at(self);
  const QString words = OwnJumperWords(own);
  if (row.size() == 1)
    return words;
  // The others, with this jumper left out of the list but kept in its place,
  // so that a range never reaches across it.
  QList<TLineSetting> others = row;
  others[self].On = false;
  const int closed = CountOf(others, true);
  if (closed == 0)
    //: what a row of jumpers shows; %1 is the jumper itself, "Jumper for IRQ5 closed"
    return Translate("SettingWords", "%1, the others open").arg(words);
  if (closed == row.size() - 1)
    //: what a row of jumpers shows; %1 is the jumper itself, "Jumper for IRQ5 open"
    return Translate("SettingWords", "%1, the others closed").arg(words);
  //: what a row of jumpers shows; %1 is the jumper itself, "Jumper for IRQ3 open", %2 the closed ones, "IRQ5"
  return Translate("SettingWords", "%1, %2 closed, the rest open").arg(words, LineList(others, true));
}

QString LeverKeysWords()
{
  //: how the keys work a switch picture; the keys' names as the keyboard reads them
  return Translate("SettingWords", "Left and Right mark a lever, Space flips it");
}

QString JumperKeysWords()
{
  //: how the keys work a row of jumper pictures; the keys' names as the keyboard reads them
  return Translate("SettingWords", "Left and Right mark a jumper, Space closes or opens it");
}

} // namespace SetupCtrls
