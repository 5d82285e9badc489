#pragma once
// The words a screen reader hears for a switch or jumper picture: what the
// picture shows, said so that the user can set the card from them alone.
//
// Lines are listed in the order given (the order of the lines the switches
// decode: A2 before A9, F0 before F7). Three or more neighbours in that order
// read as a range ("A2 to A7"); a list reads "F0, F2 and F5". The lines that
// are on come first; those that are off follow by name when they are one
// range or one line, else as "the rest".

#include <QList>
#include <QString>

namespace SetupCtrls {

// One switch position or jumper: the line it is named by, and whether it is
// on (a switch) or closed (a jumper).
struct TLineSetting {
  QString Name;
  bool On = false;
};

// "Filter switch: F2 on, the rest off", "Address switch for 300: A2 to A7
// on, A8 and A9 off", "Filter switch: all off".
QString SwitchWords(const QString &subject, const QList<TLineSetting> &lines);

// The jumper at position self of a row (a lone jumper is a row of one):
// "Jumper for IRQ5 closed, the others open", "Jumper for IRQ3 open, IRQ5
// closed, the rest open".
QString JumperWords(const QList<TLineSetting> &row, int self);

// How the keys work a picture whose levers flip, and a row of jumpers.
QString LeverKeysWords();
QString JumperKeysWords();

// The names of the lines whose setting is on, ranges and all: "A2 to A7",
// "A8 and A9", "F0, F2 and F5". Empty when there are none.
QString LineList(const QList<TLineSetting> &lines, bool on);

} // namespace SetupCtrls
