#include "SetupCtrls/SettingWords.h"

#include <QStringList>

#include <algorithm>

namespace SetupCtrls {

namespace {

// Neighbours from this many on read as a range; fewer are named one by one.
constexpr int kShortestRange = 3;

// "X", "X and Y", "X, Y and Z".
QString JoinItems(const QStringList &items)
{
  if (items.size() < 2)
    return items.join(QString());
  return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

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
  const qsizetype first = std::find_if(lines.begin(), lines.end(), [on](const auto &l) { return l.On == on; }) -
                          lines.begin();
  qsizetype end = first;
  while (end < lines.size() && lines.at(end).On == on)
    ++end;
  return end - first == CountOf(lines, on);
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
      items << lines.at(i).Name + QStringLiteral(" to ") + lines.at(end - 1).Name;
    } else {
      for (qsizetype k = i; k < end; ++k)
        items << lines.at(k).Name;
    }
    i = end;
  }
  return JoinItems(items);
}

QString SwitchWords(const QString &subject, const QList<TLineSetting> &lines)
{
  const int on = CountOf(lines, true);
  const int n = int(lines.size());
  if (n == 0)
    return subject;
  // A single switch is named, never "all".
  if (n > 1 && on == n)
    return subject + QStringLiteral(": all on");
  if (n > 1 && on == 0)
    return subject + QStringLiteral(": all off");
  if (on == 0)
    return subject + QStringLiteral(": ") + LineList(lines, false) + QStringLiteral(" off");
  const QString rest = OneRange(lines, false) ? LineList(lines, false) : QStringLiteral("the rest");
  QString words = subject + QStringLiteral(": ") + LineList(lines, true) + QStringLiteral(" on");
  if (on < n)
    words += QStringLiteral(", ") + rest + QStringLiteral(" off");
  return words;
}

QString JumperWords(const QList<TLineSetting> &row, int self)
{
  if (self < 0 || self >= row.size())
    return QString();
  const TLineSetting &own = row.at(self);
  QString words = own.Name.isEmpty() ? QStringLiteral("Jumper") : QStringLiteral("Jumper for ") + own.Name;
  words += own.On ? QStringLiteral(" closed") : QStringLiteral(" open");
  if (row.size() == 1)
    return words;
  // The others, with this jumper left out of the list but kept in its place,
  // so that a range never reaches across it.
  QList<TLineSetting> others = row;
  others[self].On = false;
  const int closed = CountOf(others, true);
  if (closed == 0)
    return words + QStringLiteral(", the others open");
  if (closed == row.size() - 1)
    return words + QStringLiteral(", the others closed");
  return words + QStringLiteral(", ") + LineList(others, true) + QStringLiteral(" closed, the rest open");
}

QString LeverKeysWords()
{
  return QStringLiteral("Left and Right mark a lever, Space flips it");
}

QString JumperKeysWords()
{
  return QStringLiteral("Left and Right mark a jumper, Space closes or opens it");
}

} // namespace SetupCtrls
