#pragma once
// The main window: the card photograph with its highlight circles, the option
// panels the circles open, and the handlers that turn the user's choices into
// switch and jumper pictures.

#include "toolkit/Form.h"

#include <array>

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
} // namespace toolkit

// The interrupt-level jumper row, indexed 1 to 11 like the jumpers' Tags and
// the IRQ box's items; index 0 stays empty.
using TIRQJumpers = std::array<TTwoJumper *, 12>;

class TMainForm : public toolkit::TForm {
  Q_OBJECT
public:
  explicit TMainForm(QWidget *parent = nullptr);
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
  toolkit::TMenuItem *Exit2 = nullptr;
  toolkit::TMenuItem *Help1 = nullptr;
  toolkit::TMenuItem *Howtousethisprogram1 = nullptr;
  toolkit::TMenuItem *TechnicalSupport1 = nullptr;
  TSetupSupporter *SetSup = nullptr;

  // "&Exit": closes the main window, which ends the program.
  void Exit2Click(QObject *Sender);
  // The first activation builds the support windows, once.
  void FormActivate(QObject *Sender);
  // Help: the instructions and the technical-support windows.
  void Howtousethisprogram1Click(QObject *Sender);
  void TechnicalSupport1Click(QObject *Sender);

  // Typing in the base-address box: hexadecimal digits only; Enter commits
  // the address to the switch picture.
  void BaseEditKeyPress(QObject *Sender, QChar &Key);
  // Leaving the box, or closing its window, commits the address as Enter
  // does, so that the box never shows what the picture does not.
  void BaseEditExit(QObject *Sender);
  // Focus entering the IRQ panel: the first time, builds the jumper row
  // with every jumper open and shows "None".
  void IRQPanelEnter(QObject *Sender);
  void IRQJumperClick(QObject *Sender);
  void IRQBoxChange(QObject *Sender);
  void FilterCheckClick(QObject *Sender);
  void FilterPanelEnter(QObject *Sender);

  const TIRQJumpers &IRQJumpers() const { return irqJumpers_; }

private:
  void commitBaseAddress();

  TIRQJumpers irqJumpers_{};
  template <typename T> void bind(T *&field, const char *name);
};

// Makes the embedded photograph and window description available.
void InitSettingsResources();
// Once, at start-up, before the main window is made: the resources, and the
// component classes the window's description names.
void InitSettings();
