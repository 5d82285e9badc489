// Decoding the card photograph through our picture class, held against a bare
// libjpeg decode of the same bytes into a plain buffer of the same pixel
// format. The two alternate decode by decode; prints the median of each in
// microseconds: "OURS BARE".
//
// Usage: decode_probe [ROUNDS]

#include "app/template.h"
#include "toolkit/graphics/JPEGImage.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace {

constexpr int kDefaultRounds = 101;
constexpr int kBytesPerPixel = 4;

// What any program would write to decode a JPEG with libjpeg, and no more:
// the default error handler, the same output format as our bitmaps.
void bareDecode(const QByteArray &data, std::vector<unsigned char> &pixels)
{
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
               static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&info);
  const std::size_t stride = std::size_t(info.output_width) * kBytesPerPixel;
  pixels.resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
}

template <typename Work> double microseconds(Work work)
{
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;
  QCoreApplication app(argc, argv);
  InitSettingsResources();
  QFile file(QStringLiteral(":/board.jpg"));
  if (!file.open(QIODevice::ReadOnly))
    return 1;
  const QByteArray data = file.readAll();
  std::vector<double> ours, bare;
  std::vector<unsigned char> pixels;
  for (int round = 0; round < rounds; ++round) {
    ours.push_back(microseconds([&] {
      toolkit::TJPEGImage image;
      image.LoadFromData(data);
    }));
    bare.push_back(microseconds([&] { bareDecode(data, pixels); }));
  }
  std::printf("%.1f %.1f\n", median(ours), median(bare));
  return 0;
}
