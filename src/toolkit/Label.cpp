#include "toolkit/Label.h"

namespace toolkit {

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(false);
  setTextFormat(Qt::PlainText);
}

} // namespace toolkit
