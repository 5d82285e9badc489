#include "toolkit/stdctrls/Label.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace toolkit {

static QLabel *label(const TWinControl *control)
{
  return static_cast<QLabel *>(control->Handle());
}

static Qt::Alignment qtAlignment(TAlignment value)
{
  const Qt::Alignment across = value == taCenter         ? Qt::AlignHCenter
                               : value == taRightJustify ? Qt::AlignRight
                                                         : Qt::AlignLeft;
  return across | Qt::AlignTop;
}

TLabel::TLabel(TComponent *owner) : TWinControl(owner) {}

QWidget *TLabel::CreateHandle()
{
  auto *handle = new QLabel(Surface());
  handle->setAlignment(qtAlignment(alignment_));
  handle->setAutoFillBackground(false);
  handle->setTextFormat(Qt::PlainText);
  handle->setText(caption_);
  return handle;
}

void TLabel::SetCaption(const QString &caption)
{
  caption_ = caption;
  if (HandleAllocated())
    label(this)->setText(caption);
  fit();
}

void TLabel::SetAutoSize(bool value)
{
  autoSize_ = value;
  fit();
}

void TLabel::SetAlignment(TAlignment value)
{
  alignment_ = value;
  if (HandleAllocated())
    label(this)->setAlignment(qtAlignment(value));
}

void TLabel::changeEvent(QEvent *event)
{
  TWinControl::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    fit();
}

void TLabel::showEvent(QShowEvent *event)
{
  TWinControl::showEvent(event);
  fit();
}

void TLabel::fit()
{
  // Measuring loads the font; a hidden label is measured when it shows, so
  // that labels on panels not yet shown cost nothing at start-up.
  if (!autoSize_ || caption_.isEmpty() || !Showing())
    return;
  const QSize needed = Surface()->fontMetrics().size(Qt::TextSingleLine, caption_);
  // Only ever grows: the designed size is kept where the text fits in it.
  const QSize size(std::max(Width(), needed.width()), std::max(Height(), needed.height()));
  if (size != BoundsRect().size())
    SetBounds(Left(), Top(), size.width(), size.height());
}

} // namespace toolkit
