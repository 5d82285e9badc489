#pragma once

#include "toolkit/controls/WinControl.h"
#include "toolkit/core/Types.h"

namespace toolkit {

// A box showing rich text (see RichText.h), read-only unless told otherwise,
// with a vertical scroll bar. Its text, with weights, sizes and colours, is
// what screen readers get from it.
class TRichEdit : public TWinControl {
  Q_OBJECT
  Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
  Q_PROPERTY(toolkit::TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
public:
  enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
  Q_ENUM(TScrollStyle)

  explicit TRichEdit(TComponent *owner = nullptr);

  // Replaces the content with the rich text read from rtf.
  void LoadRichText(const QString &rtf);
  // The text as shown, paragraphs separated by line feeds.
  QString PlainText() const;
  // Shows the text from its beginning, the caret there.
  void ScrollToTop();

  bool ReadOnly() const;
  void SetReadOnly(bool value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle value);

private:
  TColor color_ = clWindow;
  TScrollStyle scrollBars_ = ssVertical;
};

} // namespace toolkit
