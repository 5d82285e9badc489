#pragma once

#include "toolkit/Form.h"

namespace toolkit {
class TButton;
class TMemo;
} // namespace toolkit

// The installed-cards window: one line for each card of the family that the
// driver library finds in the machine, and Close.
class TPCIForm : public toolkit::TForm {
  Q_OBJECT
public:
  static constexpr int MemoLeft = 8;
  static constexpr int MemoTop = 8;
  static constexpr int MemoWidth = 305;
  static constexpr int MemoHeight = 89;
  static constexpr int MemoPoints = 10;
  static constexpr int ButtonTop = 105;
  static constexpr int ButtonWidth = 73;
  static constexpr int ButtonHeight = 25;

  explicit TPCIForm(QWidget *owner = nullptr);

  // Builds the window's contents; Close runs closeClick.
  void Build(const QString &cardName, toolkit::TNotifyEvent closeClick);

  toolkit::TMemo *PCIMemo = nullptr;
  toolkit::TButton *CloseButton = nullptr;
};
