#pragma once

#include "SetupCtrls/TTextWindow.h"

// The installed-cards window: one line for each card of the family that the
// driver library finds in the machine, and Close.
class TPCIForm : public TTextWindow {
  Q_OBJECT
public:
  static constexpr int MemoPoints = 10;

  explicit TPCIForm(TComponent *owner = nullptr);

  // Builds the window's contents; Close runs closeClick.
  void Build(const QString &cardName, toolkit::TNotifyEvent closeClick);

  toolkit::TMemo *PCIMemo = nullptr;
};
