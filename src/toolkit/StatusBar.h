#pragma once

#include "toolkit/WinControl.h"

namespace toolkit {

// A status strip along the bottom of a window, showing one line of text.
class TStatusBar : public TWinControl {
  Q_OBJECT
  Q_PROPERTY(QString SimpleText READ SimpleText WRITE SetSimpleText)
public:
  explicit TStatusBar(QWidget *parent = nullptr);
  QString SimpleText() const;
  void SetSimpleText(const QString &value);

  // Shows text as a passing note: screen readers announce it, and it goes
  // at the next key pressed anywhere in the bar's window. An empty text
  // clears the bar.
  void ShowNote(const QString &text);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void announce(const QString &text);
  void watchKeys(bool on);

  bool watchingKeys_ = false;
};

} // namespace toolkit
