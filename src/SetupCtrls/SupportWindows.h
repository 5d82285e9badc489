#pragma once
// The windows the product support builds once the main window is first
// active: the header across the main window, the instructions, the technical
// support, and, with a card handler, the installed-cards window with its
// File-menu entry.

#include "toolkit/core/Types.h"

#include <QString>

#include <functional>

class THelpForm;
class TPCIForm;
class TTechForm;
namespace toolkit {
class TForm;
class TLabel;
} // namespace toolkit

namespace SetupCtrls {

// The header label across the top of main, in the header font.
toolkit::TLabel *BuildHeader(toolkit::TForm *main);
// The instructions window, grown for a large screen (HelpScale).
THelpForm *BuildHelpForm(toolkit::TForm *main, const QString &text);
// The technical-support window; its Close button raises close.
TTechForm *BuildTechForm(toolkit::TForm *main, const QString &text, const toolkit::TNotifyEvent &close);
// The installed-cards window, shown, listing cardLine's line for each card
// the driver library counts ("No Card Found" when none gives one), and the
// File menu's entry that shows it again (display). found tells whether a
// card gave a line.
TPCIForm *BuildCardList(toolkit::TForm *main, const QString &cardName, const std::function<QString(int)> &cardLine,
                        const toolkit::TNotifyEvent &close, const toolkit::TNotifyEvent &display, bool &found);
// How much the instructions window grows on a large screen: the smaller of
// height/450 and width/800, never below 1.
double HelpScale(int screenWidth, int screenHeight);

} // namespace SetupCtrls
