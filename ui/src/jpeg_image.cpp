#include "ui/jpeg_image.h"

#include <QFile>
#include <QSysInfo>
#include <csetjmp>
#include <cstdio>  // jpeglib.h uses FILE without including it

#include <jpeglib.h>

// libjpeg reports a fatal error by calling error_exit, whose stock version
// ends the process. Ours jumps back to the decoder instead. A longjmp must not
// pass over a live C++ object with a destructor, so each function below that
// calls setjmp holds only plain C data while libjpeg runs; the QImage lives in
// the caller and is reached through a raw pointer.

namespace {

// Far larger than any picture the window shows; a header claiming more is
// taken as damage rather than honoured with a huge allocation.
constexpr qint64 kMaxPixels = qint64{1} << 26;

// QImage::Format_RGB32 is 0xffRRGGBB in native byte order. The alpha-carrying
// layouts are used because libjpeg leaves the X byte of the *X layouts
// undefined, while RGB32 requires it to be 0xff.
constexpr J_COLOR_SPACE kRgb32Layout =
    QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;

struct Decoder {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  std::jmp_buf escape;
};

Decoder* DecoderOf(j_common_ptr info) { return static_cast<Decoder*>(info->client_data); }

[[noreturn]] void EscapeOnError(j_common_ptr info) { std::longjmp(DecoderOf(info)->escape, 1); }

// Warnings mean libjpeg repaired damaged data, e.g. it pads a stream that ends
// early with grey. Half a drawing is worse than none, so a warning is fatal.
void EscapeOnWarning(j_common_ptr info, int level) {
  if (level < 0) EscapeOnError(info);
}

void Discard(j_common_ptr) {}

// Creates the decompressor and reads the header, leaving the output size set.
bool Start(Decoder& decoder, const unsigned char* data, unsigned long size) {
  if (setjmp(decoder.escape) != 0) return false;
  jpeg_create_decompress(&decoder.info);  // keeps err and client_data
  jpeg_mem_src(&decoder.info, data, size);
  jpeg_read_header(&decoder.info, TRUE);
  decoder.info.out_color_space = kRgb32Layout;
  jpeg_start_decompress(&decoder.info);
  return true;
}

// Fills rows of bytesPerLine bytes starting at pixels.
bool ReadRows(Decoder& decoder, unsigned char* pixels, qsizetype bytesPerLine) {
  if (setjmp(decoder.escape) != 0) return false;
  jpeg_decompress_struct& info = decoder.info;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + bytesPerLine * static_cast<qsizetype>(info.output_scanline);
    if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
  Decoder decoder{};  // zeroed: jpeg_destroy is then safe even if creation failed
  decoder.info.err = jpeg_std_error(&decoder.errors);
  decoder.info.client_data = &decoder;
  decoder.errors.error_exit = EscapeOnError;
  decoder.errors.emit_message = EscapeOnWarning;
  decoder.errors.output_message = Discard;

  QImage image;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  if (Start(decoder, data, static_cast<unsigned long>(bytes.size()))) {
    const qint64 width = decoder.info.output_width;
    const qint64 height = decoder.info.output_height;
    if (width * height <= kMaxPixels)
      image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (!image.isNull() && !ReadRows(decoder, image.bits(), image.bytesPerLine())) image = QImage();
  }
  jpeg_destroy_decompress(&decoder.info);
  return image;
}

// Resources compiled into a static library are dropped by the linker unless
// something refers to them; registering them here keeps them in any program
// that can load a picture. The registration must be made from the global
// namespace.
static void RegisterPictures() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(pictures);
    return true;
  }();
  (void)registered;
}

QImage LoadPicture(const QString& resourcePath) {
  RegisterPictures();
  QFile file(resourcePath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return DecodeJpeg(file.readAll());
}
