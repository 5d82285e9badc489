#pragma once
// How a one-line edit box reaches screen readers. Qt's own interface for it
// gives every character a text-attribute run of its own that is empty
// (start = end = the offset), and a reader that joins the runs into the
// stretch it speaks drops the last character: "200" is heard as "20". Asked
// for the word or sentence at the very end of the text it never returns, and
// the program stops answering. This one tells the whole text as one run
// without attributes, and finds words and sentences in bounded steps. The rest
// answers as Qt's does: the text (hidden in a password box), caret,
// selection, editing, and where each character is on the screen.

#include <QAccessibleWidget>

class QLineEdit;

namespace toolkit {

class TEditAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
  explicit TEditAccessible(QLineEdit *edit);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  void *interface_cast(QAccessible::InterfaceType t) override;

  void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                           int *endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                          int *endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                       int *endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint &point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int *startOffset, int *endOffset) const override;

  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString &text) override;
  void replaceText(int startOffset, int endOffset, const QString &text) override;

  // Makes every one-line edit box of the program answer through this class;
  // only the first call counts.
  static void Install();

private:
  QLineEdit *edit() const;
  // The text as the box shows it: a password box shows no characters.
  QString shown() const;
  // The item of the kind asked for around offset, as [start, end); an empty
  // range where there is none (offset at the end of the text).
  QPair<int, int> itemAt(int offset, QAccessible::TextBoundaryType boundaryType) const;
  QString item(QPair<int, int> range, int *startOffset, int *endOffset) const;
  void replaceRange(int startOffset, int endOffset, const QString &text);
};

} // namespace toolkit
