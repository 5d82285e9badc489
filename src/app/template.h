#pragma once
// The main window: the card photograph with its highlight circles, the option
// panels the circles open, and the handlers that turn the user's choices into
// switch and jumper pictures.

#include "toolkit/Form.h"

class TBoardImage;
class TBoardHighlight;
class TRadioPanel;
namespace toolkit {
class TMainMenu;
class TMenuItem;
} // namespace toolkit

class TMainForm : public toolkit::TForm {
  Q_OBJECT
public:
  explicit TMainForm(QWidget *parent = nullptr);
  ~TMainForm() override;

  // Components of the stored description, under their names.
  TBoardImage *BoardImage1 = nullptr;
  toolkit::TMainMenu *MainMenu1 = nullptr;
  toolkit::TMenuItem *File1 = nullptr;
  toolkit::TMenuItem *Exit2 = nullptr;
  toolkit::TMenuItem *Help1 = nullptr;
  toolkit::TMenuItem *Howtousethisprogram1 = nullptr;
  toolkit::TMenuItem *TechnicalSupport1 = nullptr;

  // "&Exit": closes the main window, which ends the program.
  void Exit2Click(QObject *Sender);

private:
  template <typename T> void bind(T *&field, const char *name);
};

// Makes the embedded photograph and window description available.
void InitSettingsResources();
