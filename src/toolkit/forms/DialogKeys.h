#pragma once
// The keys every window answers as a dialog does, once its focused control
// has had no use for them: Enter presses the button that has the focus, else
// the visible, enabled button whose Default is set; Esc presses the one whose
// Cancel is set.

class QKeyEvent;

namespace toolkit {

class TButton;
class TForm;

// The button key presses on form; none when the key is no dialog key or no
// button answers it.
TButton *DialogButtonFor(const TForm &form, const QKeyEvent *event);

} // namespace toolkit
