#pragma once

#include "toolkit/forms/Form.h"

namespace toolkit {
class TButton;
class TMemo;
} // namespace toolkit

// A small always-on-top window of text the user reads, with a Close button
// under it that Esc presses: the technical-support and installed-cards
// windows.
class TTextWindow : public toolkit::TForm {
  Q_OBJECT
public:
  static constexpr int MemoLeft = 8;
  static constexpr int MemoTop = 8;
  static constexpr int MemoWidth = 305;
  static constexpr int MemoHeight = 89;
  static constexpr int ButtonTop = 105;
  static constexpr int ButtonWidth = 73;
  static constexpr int ButtonHeight = 25;

  explicit TTextWindow(TComponent *owner = nullptr);

  toolkit::TButton *CloseButton = nullptr;

protected:
  // The read-only memo, named memoName, at its designed place.
  toolkit::TMemo *AddMemo(const QString &memoName);
  // Close at closeLeft, first in the tab order, running closeClick.
  void AddCloseButton(int closeLeft, toolkit::TNotifyEvent closeClick);
  // Fits the window to its controls once; the memo then follows every edge
  // and Close the bottom, centred again first when recentreClose is set.
  void FitAndAnchor(toolkit::TMemo *memo, bool recentreClose);
};
