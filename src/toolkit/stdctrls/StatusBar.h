#pragma once

#include "toolkit/controls/WinControl.h"

namespace toolkit {

// A status strip along the bottom of a window, showing one line of text.
class TStatusBar : public TWinControl {
  Q_OBJECT
  Q_PROPERTY(QString SimpleText READ SimpleText WRITE SetSimpleText)
public:
  explicit TStatusBar(TComponent *owner = nullptr);
  QString SimpleText() const;
  void SetSimpleText(const QString &value);

  // Shows text as a passing note: screen readers announce it, and it goes
  // at the next key pressed anywhere in the bar's window. An empty text
  // clears the bar.
  void ShowNote(const QString &text);
  // Shows standing as the bar's lasting text, and note over it until the
  // next key when note is not empty. Screen readers hear whichever shows,
  // when it shows: the standing text too once the note has gone. A sentence
  // wider than the bar widens its window to show it whole, as far as the
  // screen has room.
  void ShowStatus(const QString &standing, const QString &note = QString());

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void show(const QString &text);
  void widenToShow(const QString &text);
  void announce(const QString &text);
  void watchKeys(bool on);

  bool watchingKeys_ = false;
  QString standing_;
};

} // namespace toolkit
