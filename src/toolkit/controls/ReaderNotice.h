#pragma once
// A sentence for screen readers, told as a notification that shows up with
// each sentence: a status strip's sentence, or the part a picture's mark
// has just reached. Readers speak a notification as it shows, wherever the
// focus is, which they do not do for a changed name of something that has
// no focus; Qt's bridge tells a changed name in a form some readers cannot
// speak even for what has the focus. It takes no room and no pointer: the
// control it belongs to draws the sentence, or shows it otherwise.

#include <QWidget>

namespace toolkit {

class TReaderNotice : public QWidget {
public:
  explicit TReaderNotice(QWidget *owner);

  // Shows text as the notification, anew each time, the same text too.
  void Show(const QString &text);

protected:
  // Hidden with its window, it stays hidden when the window shows again:
  // a sentence is told when it comes, not again with the window.
  void hideEvent(QHideEvent *event) override;
};

} // namespace toolkit
