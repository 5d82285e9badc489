/*
 * Sizes the bitmap's image, raising negative sizes to zero and reallocating only for a new size.
 */
#include "toolkit/Bitmap.h"

namespace toolkit {

void TBitmap::SetSize(int width, int height)
{
  width = std::max(0, width);
  height = std::max(0, height);
  if (image_.width() == width && image_.height() == height && !image_.isNull())
    return;
  image_ = QImage(width, height, QImage::Format_RGB32);
}

} // namespace toolkit
