#pragma once

#include "SetupCtrls/TTextWindow.h"

// The technical-support window: how to reach the maker's support, and Close.
class TTechForm : public TTextWindow {
  Q_OBJECT
public:
  static constexpr int ButtonDesignedLeft = 165; // before the window is fitted

  explicit TTechForm(TComponent *owner = nullptr);

  // Builds the window's contents around text; Close runs closeClick.
  void Build(const QString &text, toolkit::TNotifyEvent closeClick);

  toolkit::TMemo *TechMemo = nullptr;
};
