#include "toolkit/graphics/JPEGImage.h"

#include "toolkit/core/Background.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Translation.h"
#include "toolkit/graphics/Canvas.h"

#include <csetjmp>
#include <jerror.h>
#include <jpeglib.h>
#include <new>

namespace toolkit {

namespace {

// The largest picture decoded. The program shows one photograph a few
// hundred pixels wide; a header may declare anything up to 65535 x 65535,
// and the decoder would allocate all of it before reading a single pixel.
constexpr unsigned kMaxSide = 8192;
constexpr unsigned long long kMaxPixels = 16ull * 1024 * 1024;
constexpr unsigned long long kMaxSamples = kMaxPixels * 3; // pixels x components
// libjpeg's own working memory (a progressive picture keeps all its
// coefficients, two bytes a sample); past it the decoder raises an error.
constexpr long kMaxDecoderMemory = 256L * 1024 * 1024;
// A progressive picture with thousands of tiny scans decodes the whole
// picture again for each one; real ones have about ten.
constexpr int kMaxScans = 1000;

// libjpeg's default error handler ends the process. Ours jumps back to the
// decoder with the message, which then raises it as an exception: the jump
// never crosses a C++ frame with a destructor.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
  // The failure was memory running out, not the picture: said as such.
  bool outOfMemory;
  // Set where the failure is one of the limits here, which are said in the
  // program's language; the decoder words its own reasons in English.
  enum { kDecoderReason, kTooManyScans, kTooLarge } reason;
  unsigned width, height;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
  auto *errors = reinterpret_cast<ErrorManager *>(info->err);
  (*info->err->format_message)(info, errors->message);
  errors->outOfMemory = info->err->msg_code == JERR_OUT_OF_MEMORY;
  std::longjmp(errors->back, 1);
}

void ignoreMessage(j_common_ptr) {}

// libjpeg only warns about damaged data (a truncated file, a bad code,
// bytes where a marker should be) and goes on with made-up pixels. A damaged
// picture is an error here; only warnings about metadata pass.
void emitMessage(j_common_ptr info, int level)
{
  const int code = info->err->msg_code;
  if (level < 0 && code != JWRN_ADOBE_XFORM && code != JWRN_JFIF_MAJOR)
    jumpBack(info);
}

void limitScans(j_common_ptr info)
{
  if (!info->is_decompressor)
    return;
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) {
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    errors->reason = ErrorManager::kTooManyScans;
    std::longjmp(errors->back, 1);
  }
}

// Raises for a declared size past the limits, before anything is allocated.
void checkDeclaredSize(j_decompress_ptr info)
{
  const unsigned long long pixels = 1ull * info->image_width * info->image_height;
  if (info->image_width > kMaxSide || info->image_height > kMaxSide || pixels > kMaxPixels ||
      pixels * unsigned(info->num_components) > kMaxSamples) {
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    errors->reason = ErrorManager::kTooLarge;
    errors->width = info->image_width;
    errors->height = info->image_height;
    std::longjmp(errors->back, 1);
  }
}

struct Header {
  int width = 0;
  int height = 0;
  bool progressive = false;
};

// Reads the header, and the pixels too when image is given (a null image on
// entry). Returns false and fills errors->message on failure.
bool decode(const QByteArray &data, Header *header, QImage *image, ErrorManager *errors)
{
  jpeg_decompress_struct info;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = limitScans;
  info.err = jpeg_std_error(&errors->base);
  errors->base.error_exit = jumpBack;
  errors->base.emit_message = emitMessage;
  errors->base.output_message = ignoreMessage;
  if (setjmp(errors->back)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = kMaxDecoderMemory;
  info.progress = &progress;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
               static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  checkDeclaredSize(&info);
  // The bitmap's own byte order: no per-pixel shuffling after decoding.
  info.out_color_space = JCS_EXT_BGRX;
  jpeg_calc_output_dimensions(&info);
  header->width = int(info.output_width);
  header->height = int(info.output_height);
  header->progressive = jpeg_has_multiple_scans(&info);
  if (!image) {
    jpeg_destroy_decompress(&info);
    return true;
  }
  jpeg_start_decompress(&info);
  *image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
  if (image->isNull()) {
    // The size is within the limits checked above.
    errors->outOfMemory = true;
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image->scanLine(int(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

} // namespace

namespace {

// reason: why the picture cannot be shown, a clause.
EInvalidGraphic invalidPicture(const QString &reason)
{
  //: %1 is why the picture cannot be shown, such as "Not a JPEG file: starts with 0x47 0x49" (the decoder's own words,
  //: in English) or "empty image data".
  return EInvalidGraphic(Translate("TJPEGImage", "JPEG error: %1").arg(reason));
}

EInvalidGraphic emptyData()
{
  //: Why a picture cannot be shown; follows "JPEG error: ".
  return invalidPicture(Translate("TJPEGImage", "empty image data"));
}

QString reasonOf(const ErrorManager &errors)
{
  switch (errors.reason) {
  case ErrorManager::kTooManyScans:
    //: Why a picture cannot be shown: it is made of more passes than any real photograph. Follows "JPEG error: ".
    return Translate("TJPEGImage", "too many scans");
  case ErrorManager::kTooLarge:
    //: Why a picture cannot be shown; %1 x %2 are its width and height. Follows "JPEG error: ".
    return Translate("TJPEGImage", "image of %1 x %2 pixels too large").arg(errors.width).arg(errors.height);
  case ErrorManager::kDecoderReason:
    break;
  }
  return QString::fromLatin1(errors.message);
}

[[noreturn]] void raise(const ErrorManager &errors)
{
  if (errors.outOfMemory)
    throw std::bad_alloc();
  throw invalidPicture(reasonOf(errors));
}

QImage decodeOrRaise(const QByteArray &data, bool *progressive)
{
  if (data.isEmpty())
    throw emptyData();
  ErrorManager errors{};
  QImage image;
  Header header;
  if (!decode(data, &header, &image, &errors))
    raise(errors);
  *progressive = header.progressive;
  return image;
}

} // namespace

TJPEGImage::~TJPEGImage()
{
  if (pending_.valid())
    pending_.wait();
}

void TJPEGImage::LoadFromData(const QByteArray &data)
{
  bool progressive = false;
  QImage image = decodeOrRaise(data, &progressive);
  if (pending_.valid())
    pending_.wait();
  pending_ = {};
  image_ = std::move(image);
  width_ = image_.width();
  height_ = image_.height();
  progressive_ = progressive;
}

void TJPEGImage::StartLoadFromData(const QByteArray &data)
{
  if (data.isEmpty())
    throw emptyData();
  ErrorManager errors{};
  Header header;
  if (!decode(data, &header, nullptr, &errors))
    raise(errors);
  if (pending_.valid())
    pending_.wait();
  width_ = header.width;
  height_ = header.height;
  progressive_ = header.progressive;
  image_ = QImage();
  pending_ = InBackground([data] {
    bool progressive = false;
    return decodeOrRaise(data, &progressive);
  });
}

const QImage &TJPEGImage::Image() const
{
  if (pending_.valid()) {
    std::future<QImage> pending = std::move(pending_);
    image_ = pending.get(); // raises the worker's error, once
  }
  return image_;
}

void TJPEGImage::Draw(TCanvas &canvas, const QRect &rect) const
{
  const QImage &image = Image();
  if (!image.isNull())
    canvas.StretchDraw(rect, image);
}

} // namespace toolkit
