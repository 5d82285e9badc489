#pragma once
// A sentence of a status strip as screen readers are told of it: a
// notification inside the strip that shows up with each sentence. Readers
// speak a notification as it shows, wherever the focus is, which they do
// not do for a changed name of something that has no focus. It takes no
// room and no pointer: the strip draws the sentence.

#include <QWidget>

namespace toolkit {

class TStatusNotice : public QWidget {
public:
  explicit TStatusNotice(QWidget *strip);

  // Shows text as the notification, anew each time, the same text too.
  void Show(const QString &text);

protected:
  // Hidden with its window, it stays hidden when the window shows again:
  // a sentence is told when it comes, not again with the window.
  void hideEvent(QHideEvent *event) override;
};

} // namespace toolkit
