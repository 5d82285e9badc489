#pragma once
// The main window: the card photograph with its highlight circles, the option
// panels the circles open, and the handlers that turn the user's choices into
// switch and jumper pictures.

#include "toolkit/forms/Form.h"

#include <QList>
#include <QString>

#include <array>
#include <filesystem>
#include <optional>

class TBaseAddress;
class TBoardImage;
class TBoardHighlight;
class TDipSwitch;
class TRadioPanel;
class TSetupSupporter;
class TTwoJumper;
namespace toolkit {
class TCheckBox;
class TComboBox;
class TEdit;
class TMainMenu;
class TMenuItem;
struct TPrintChoice;
} // namespace toolkit
class TSettingsSheet;

// Settings asked for at start (on the command line), checked before any
// window is made; Error, when not empty, says what is wrong with them.
struct TStartSettings {
  std::optional<QString> Address;       // hexadecimal digits, to be entered as typed
  std::optional<int> IRQItem;           // the IRQ box's item: 0 "None", 1 "IRQ2" ...
  std::optional<QList<int>> FilterTags; // the filter boxes to tick, by Tag
  std::optional<std::string> Sheet;     // write the settings sheet here (the system's bytes) and end
  std::optional<QString> Printer;       // print the sheet on this printer (empty: the default) and end
  bool TellUse = false;                 // say whether the address and level are free, on standard output
  QString Error;
};
TStartSettings CheckStartSettings(const std::optional<QString> &address, const std::optional<QString> &irq,
                                  const std::optional<QString> &filters, const std::optional<std::string> &sheet,
                                  const std::optional<QString> &printer = std::nullopt);
// Tells on standard error what is wrong with settings; the exit status of a
// command line that cannot be used.
int ReportStartSettingsError(const TStartSettings &settings);

// The interrupt-level jumper row, indexed 1 to 11 like the jumpers' Tags and
// the IRQ box's items; index 0 stays empty. The main window owns the jumpers,
// as it owns every control of its panels: the row only refers to them.
using TIRQJumpers = std::array<TTwoJumper *, 12>;

class TMainForm : public toolkit::TForm {
  Q_OBJECT
public:
  explicit TMainForm(TComponent *owner = nullptr);
  ~TMainForm() override;

  // Components of the stored description, under their names.
  TBoardImage *BoardImage1 = nullptr;
  TBoardHighlight *BaseHighlight = nullptr;
  TBoardHighlight *IRQHighlight = nullptr;
  TBoardHighlight *FilterHighlight = nullptr;
  TRadioPanel *FilterPanel = nullptr;
  TDipSwitch *FilterDips = nullptr;
  std::array<toolkit::TCheckBox *, 8> FilterChecks{}; // FilterCheck0 .. FilterCheck7
  TRadioPanel *BasePanel = nullptr;
  TBaseAddress *BaseBA = nullptr;
  toolkit::TEdit *BaseEdit = nullptr;
  TRadioPanel *IRQPanel = nullptr;
  toolkit::TComboBox *IRQBox = nullptr;
  toolkit::TMainMenu *MainMenu1 = nullptr;
  toolkit::TMenuItem *File1 = nullptr;
  toolkit::TMenuItem *SaveSettingsSheet1 = nullptr;
  toolkit::TMenuItem *Print1 = nullptr;
  toolkit::TMenuItem *PrintPreview1 = nullptr;
  toolkit::TMenuItem *Exit2 = nullptr;
  toolkit::TMenuItem *Help1 = nullptr;
  toolkit::TMenuItem *Howtousethisprogram1 = nullptr;
  toolkit::TMenuItem *TechnicalSupport1 = nullptr;
  toolkit::TMenuItem *About1 = nullptr;
  TSetupSupporter *SetSup = nullptr;

  // Enters an address typed and not yet entered, then asks where to, and
  // writes the settings sheet there.
  void SaveSettingsSheet1Click(TComponent *Sender);
  // Writes the settings sheet: the card, today's date, the three pictures
  // as they are set now and each setting in words.
  void WriteSettingsSheet(const std::string &path);
  // The sheet for the settings now made, on the paper of the user's locale.
  TSettingsSheet SettingsSheet();
  // File > Print...: enters an address typed and not yet entered, asks in
  // the print dialog where and how, and prints the sheet there. Where
  // nothing can be printed, a box says why instead.
  void Print1Click(TComponent *Sender);
  // File > Print Preview...: the sheet as it will print, printable from
  // there.
  void PrintPreview1Click(TComponent *Sender);
  // Prints the sheet on printer (the default one when empty), on the paper
  // it holds. Throws toolkit::Exception saying why when it cannot.
  void PrintSettingsSheet(const QString &printer);
  // "&Exit": closes the main window, which ends the program.
  void Exit2Click(TComponent *Sender);
  // The first activation builds the support windows, once.
  void FormActivate(TComponent *Sender);
  // Help: the instructions and the technical-support windows.
  void Howtousethisprogram1Click(TComponent *Sender);
  void TechnicalSupport1Click(TComponent *Sender);
  // Help > About: the program's name, version and licence, and what it is
  // for, in a box that Enter and Esc close.
  void About1Click(TComponent *Sender);
  QString AboutText() const;

  // Typing in the base-address box: hexadecimal digits only; Enter commits
  // the address to the switch picture.
  void BaseEditKeyPress(TComponent *Sender, QChar &Key);
  // Leaving the box, or closing its window, commits the address as Enter
  // does, so that the box never shows what the picture does not.
  void BaseEditExit(TComponent *Sender);
  void BaseEditPasteCleaned(TComponent *Sender);
  // Focus entering the IRQ panel: the first time, builds the jumper row
  // with every jumper open and shows "None".
  void IRQPanelEnter(TComponent *Sender);
  // A lever flipped on the address switch picture: the address the levers
  // give is committed as if typed.
  void BaseBAClick(TComponent *Sender);
  // A lever flipped on the filter switch picture: the filter boxes follow.
  void FilterDipsClick(TComponent *Sender);
  void IRQJumperClick(TComponent *Sender);
  void IRQBoxChange(TComponent *Sender);
  void FilterCheckClick(TComponent *Sender);
  void FilterPanelEnter(TComponent *Sender);

  const TIRQJumpers &IRQJumpers() const { return irqJumpers_; }

  // How the last committed address text was read, when the box then showed
  // something else than was typed; empty otherwise. The popup window's
  // status bar shows it until the next key press.
  QString AddressCorrection() const { return addressCorrection_; }

  // From now on the address and IRQ windows say whether what is set is free
  // on this computer, as the kernel's tables in this folder tell.
  void CheckResourcesIn(const std::filesystem::path &kernelTables);

  // Makes settings as the user would: the address entered as if typed and
  // committed, the level chosen in the box, the filters ticked.
  void ApplyStartSettings(const TStartSettings &settings);
  // Makes the settings, tells on standard error how an address was read when
  // it was changed, and writes the sheet when one is asked for. True when
  // that was all the program had to do.
  bool StartWith(const TStartSettings &settings);

private:
  void commitBaseAddress();
  void commitTypedAddress();
  void printAsChosen(const toolkit::TPrintChoice &choice);
  void buildIRQJumpers();
  void tellCorrection(const QString &sentence);
  // Shows standing on the status line of panel's window, with note over it
  // until the next key.
  void tellStatus(TRadioPanel *panel, const QString &standing, const QString &note = QString());
  QString addressUse();
  void tellIRQUse();
  int chosenIRQLevel() const; // 0 for "None"
  QString checkedLine(const QString &date) const;
  void reportClashes(const TStartSettings &settings) const;

  TIRQJumpers irqJumpers_{};
  QString addressCorrection_;
  bool pasteCleaned_ = false;                         // the box's last entry was a paste that lost characters
  std::optional<std::filesystem::path> kernelTables_; // none: nothing is checked
  bool rightsTold_ = false;                           // why addresses go unchecked has been said
  template <typename T> void bind(T *&field, const char *name);
};

// Makes the embedded photograph and window description available.
void InitSettingsResources();
// Once, at start-up, before the main window is made: the resources, and the
// component classes the window's description names.
void InitSettings();
