#pragma once

#include "toolkit/Form.h"

namespace toolkit {
class TButton;
class TMemo;
} // namespace toolkit

// The technical-support window: how to reach the maker's support, and Close.
class TTechForm : public toolkit::TForm {
  Q_OBJECT
public:
  static constexpr int MemoLeft = 8;
  static constexpr int MemoTop = 8;
  static constexpr int MemoWidth = 305;
  static constexpr int MemoHeight = 89;
  static constexpr int ButtonDesignedLeft = 165; // before the window is fitted
  static constexpr int ButtonTop = 105;
  static constexpr int ButtonWidth = 73;
  static constexpr int ButtonHeight = 25;

  explicit TTechForm(QWidget *owner = nullptr);

  // Builds the window's contents around text; Close runs closeClick.
  void Build(const QString &text, toolkit::TNotifyEvent closeClick);

  toolkit::TMemo *TechMemo = nullptr;
  toolkit::TButton *CloseButton = nullptr;
};
