#pragma once

#include "toolkit/forms/Form.h"

namespace toolkit {
class TButton;
class TLabel;
class TRichEdit;
} // namespace toolkit

// The instructions window: how to use the program, in rich text, and Start,
// which takes the user straight into the first setting.
class THelpForm : public toolkit::TForm {
  Q_OBJECT
public:
  static constexpr int RichTop = 24;
  static constexpr int RichWidth = 305;
  static constexpr int RichHeight = 73;
  static constexpr toolkit::TColor RichColor = 0xDDDDDD;
  static constexpr int ButtonTop = 105;
  static constexpr int ButtonWidth = 173;
  static constexpr int ButtonHeight = 25;
  // Room left below the controls once the window is fitted to them.
  static constexpr int BottomMargin = 8;
  static constexpr int LabelPoints = 12;

  explicit THelpForm(TComponent *owner = nullptr);

  // Builds the window's contents around the rich text, then grows the
  // client area by scale.
  void Build(const QString &richText, double scale);
  // Hides the window and opens the first circle's window, pinned.
  void StartButtonClick(TComponent *Sender);

  toolkit::TLabel *HelpLabel = nullptr;
  toolkit::TRichEdit *HelpRich = nullptr;
  toolkit::TButton *StartButton = nullptr;

protected:
  // The instructions start over each time they are shown: from the top of
  // the text, with Start to press.
  void DoShow() override;

private:
  void buildControls(const QString &richText);
};
