#include "toolkit/Label.h"

#include <QEvent>
#include <QLabel>

namespace toolkit {

static QLabel *label(const TWinControl *control)
{
  return static_cast<QLabel *>(control->Handle());
}

TLabel::TLabel(QWidget *parent) : TWinControl(parent)
{
  auto *handle = new QLabel(this);
  handle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  handle->setAutoFillBackground(false);
  handle->setTextFormat(Qt::PlainText);
  SetHandle(handle);
}

QString TLabel::Caption() const
{
  return label(this)->text();
}

void TLabel::SetCaption(const QString &caption)
{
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
  const Qt::Alignment across = value == taCenter        ? Qt::AlignHCenter
                               : value == taRightJustify ? Qt::AlignRight
                                                         : Qt::AlignLeft;
  label(this)->setAlignment(across | Qt::AlignTop);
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
  if (!autoSize_ || Caption().isEmpty() || !isVisible())
    return;
  const QSize needed = fontMetrics().size(Qt::TextSingleLine, Caption());
  // Only ever grows: the designed size is kept where the text fits in it.
  const QSize size(std::max(width(), needed.width()), std::max(height(), needed.height()));
  if (size != this->size())
    resize(size);
}

} // namespace toolkit
