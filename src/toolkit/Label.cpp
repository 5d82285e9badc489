#include "toolkit/Label.h"

#include <QEvent>

namespace toolkit {

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(false);
  setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const QString &caption)
{
  setText(caption);
  fit();
}

void TLabel::SetAutoSize(bool value)
{
  autoSize_ = value;
  fit();
}

void TLabel::changeEvent(QEvent *event)
{
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    fit();
}

void TLabel::showEvent(QShowEvent *event)
{
  QLabel::showEvent(event);
  fit();
}

void TLabel::fit()
{
  // Measuring loads the font; a hidden label is measured when it shows, so
  // that labels on panels not yet shown cost nothing at start-up.
  if (!autoSize_ || text().isEmpty() || !isVisible())
    return;
  const QSize needed = fontMetrics().size(Qt::TextSingleLine, text());
  // Only ever grows: the designed size is kept where the text fits in it.
  const QSize size(std::max(width(), needed.width()), std::max(height(), needed.height()));
  if (size != this->size())
    resize(size);
}

} // namespace toolkit
