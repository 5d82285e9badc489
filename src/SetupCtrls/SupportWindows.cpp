#include "SetupCtrls/SupportWindows.h"

#include "LLKRXWDM/LLKRXWDM.h"
#include "SetupCtrls/SupportTexts.h"
#include "SetupCtrls/THelpForm.h"
#include "SetupCtrls/TPCIForm.h"
#include "SetupCtrls/TTechForm.h"
#include "toolkit/core/Translation.h"
#include "toolkit/forms/Form.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/forms/Screen.h"
#include "toolkit/graphics/Font.h"
#include "toolkit/stdctrls/Label.h"
#include "toolkit/stdctrls/Memo.h"

#include <algorithm>

using namespace toolkit;

namespace SetupCtrls {

namespace {

// The header across the main window.
constexpr int HeaderPoints = 18;
// The instructions window is laid out for a screen of this size.
constexpr double DesignedScreenWidth = 800;
constexpr double DesignedScreenHeight = 450;

void addMenuEntry(TForm *main, const QString &cardName, const TNotifyEvent &display)
{
  TMainMenu *menu = main->Menu();
  if (!menu)
    return;
  TMenuItem *bar = menu->Items();
  for (int i = 0; i < bar->Count(); ++i) {
    TMenuItem *file = bar->Items(i);
    // The File menu's caption as the main window's description gives it, in
    // the same context: it reads in the user's language as that menu does.
    if (file->Caption() != Translate("MainForm.File1", "&File"))
      continue;
    auto *entry = new TMenuItem(file);
    entry->SetName("DisplayPCI");
    entry->SetCaption(DisplayCardsCaption(cardName));
    entry->OnClick = display;
    file->Insert(0, entry);
    return;
  }
}

// Returns true only if at least one card gave a line. Cards whose line is empty are skipped, so
// the memo can hold fewer lines than the driver counts. With a count of zero or less the memo is
// left untouched.
bool listCards(TPCIForm *window, const std::function<QString(int)> &cardLine)
{
  LLKRXWDM::LoadDriverLibrary();
  // Nothing is called through a library that is missing or incomplete.
  const std::int32_t count = LLKRXWDM::GetNumCards().value_or(0);
  if (count <= 0)
    return false;
  QStringList lines;
  for (std::int32_t index = 0; index < count; ++index) {
    const QString line = cardLine(int(index));
    if (!line.isEmpty())
      lines.append(line);
  }
  window->PCIMemo->SetLines(lines);
  return !lines.isEmpty();
}

} // namespace

// The smaller ratio wins, so the scaled layout fits both ways: 1600 by 1200 gives min(2.67, 2.0) =
// 2.0, and 640 by 480 gives 0.8, raised to 1.
double HelpScale(int screenWidth, int screenHeight)
{
  const double factor = std::min(screenHeight / DesignedScreenHeight, screenWidth / DesignedScreenWidth);
  return std::max(1.0, factor);
}

TLabel *BuildHeader(TForm *main)
{
  auto *header = new TLabel(main);
  header->SetName("HeaderLabel");
  header->SetParent(main);
  header->SetAutoSize(false);
  header->SetAlignment(taCenter);
  TFont font;
  font.Name = QStringLiteral("Tahoma");
  font.SetSize(HeaderPoints);
  font.Bold = true;
  font.Color = clBlack;
  header->SetFont(font);
  header->SetBounds(0, 0, main->ClientWidth(), font.TextHeight());
  header->SetAlign(alTop);
  return header;
}

THelpForm *BuildHelpForm(TForm *main, const QString &text)
{
  auto *window = new THelpForm(main);
  window->Build(text, HelpScale(Screen::Width(), Screen::Height()));
  return window;
}

TTechForm *BuildTechForm(TForm *main, const QString &text, const TNotifyEvent &close)
{
  auto *window = new TTechForm(main);
  window->Build(text, close);
  return window;
}

TPCIForm *BuildCardList(TForm *main, const QString &cardName, const std::function<QString(int)> &cardLine,
                        const TNotifyEvent &close, const TNotifyEvent &display, bool &found)
{
  addMenuEntry(main, cardName, display);
  auto *window = new TPCIForm(main);
  window->Build(cardName, close);
  window->SetVisible(true);
  found = listCards(window, cardLine);
  if (!found)
    //: the list of installed cards when it has none
    window->PCIMemo->SetLines({Translate("SupportWindows", "No Card Found")});
  return window;
}

} // namespace SetupCtrls
