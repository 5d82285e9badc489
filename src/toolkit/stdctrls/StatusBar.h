#pragma once

#include "toolkit/controls/WinControl.h"

namespace toolkit {

class TReaderNotice;

// A status strip along the bottom of a window. Its text wraps onto as many
// lines as the strip's width needs; the window decides how tall the strip
// may be (TextHeight says what it would take), and a text that does not fit
// the height it is given ends in an ellipsis and shows whole as a tooltip.
class TStatusBar : public TWinControl {
  Q_OBJECT
  Q_CLASSINFO("Translated", "SimpleText")
  Q_PROPERTY(QString SimpleText READ SimpleText WRITE SetSimpleText)
public:
  explicit TStatusBar(TComponent *owner = nullptr);
  QString SimpleText() const;
  // Raises OnChange when the text shown changes.
  void SetSimpleText(const QString &value);

  // The height that shows the text whole at the strip's present width; none
  // for no text.
  int TextHeight() const;

  // Shows text as a passing note: screen readers announce it, and it goes
  // at the next key pressed anywhere in the bar's window. An empty text
  // clears the bar.
  void ShowNote(const QString &text);
  // Shows standing as the bar's lasting text, and note over it until the
  // next key when note is not empty. Screen readers hear whichever shows,
  // when it shows, whole however it is wrapped: the standing text too once
  // the note has gone.
  void ShowStatus(const QString &standing, const QString &note = QString());

  // The text shown changed; the strip may want another height.
  TNotifyEvent OnChange;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void announce(const QString &text);
  void watchKeys(bool on);

  bool watchingKeys_ = false;
  QString standing_;
  TReaderNotice *notice_ = nullptr; // owned by the handle
};

} // namespace toolkit
