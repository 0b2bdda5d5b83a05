/*
 * Turns an encoded picture in memory, such as one found by ResourceBytes, into a bitmap that GDI
 * can draw. The imaging component decodes the first frame and converts it to 32-bit BGR, the
 * layout of the DIB section that receives the pixels. A Picture owns that bitmap and deletes it; a
 * failure at any step yields an empty one.
 */
#include "win32/wic_picture.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <climits>
#include <utility>

namespace slab::win32 {
namespace {

using Microsoft::WRL::ComPtr;

ComPtr<IWICBitmapSource> DecodeFirstFrame(std::span<const std::byte> bytes) {
  ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)))) {
    return nullptr;
  }
  ComPtr<IWICStream> stream;
  if (FAILED(factory->CreateStream(&stream))) return nullptr;
  // The stream only reads the bytes; the interface wants them writable.
  auto* data = reinterpret_cast<BYTE*>(const_cast<std::byte*>(bytes.data()));
  // The stream refers to the caller's bytes without copying them, so they must stay in place until
  // DecodePicture has copied the pixels.
  if (FAILED(stream->InitializeFromMemory(data, static_cast<DWORD>(bytes.size())))) return nullptr;
  ComPtr<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder))) {
    return nullptr;
  }
  ComPtr<IWICBitmapFrameDecode> frame;
  if (FAILED(decoder->GetFrame(0, &frame))) return nullptr;
  ComPtr<IWICBitmapSource> bgr;
  if (FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGR, frame.Get(), &bgr))) return nullptr;
  return bgr;
}

}  // namespace

Picture::~Picture() {
  if (bitmap_) DeleteObject(bitmap_);
}

Picture::Picture(Picture&& other) noexcept
    : bitmap_(std::exchange(other.bitmap_, nullptr)), width_(other.width_), height_(other.height_) {}

Picture& Picture::operator=(Picture&& other) noexcept {
  // Moving a picture onto itself would otherwise delete the very bitmap it should keep.
  if (this != &other) {
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = std::exchange(other.bitmap_, nullptr);
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

Picture DecodePicture(std::span<const std::byte> bytes) {
  // The size limit keeps the cast to DWORD in DecodeFirstFrame from cutting the length short.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return {};
  const ComPtr<IWICBitmapSource> source = DecodeFirstFrame(bytes);
  if (!source) return {};
  UINT width = 0, height = 0;
  // Both pictures are small; a header claiming a huge size is damage.
  if (FAILED(source->GetSize(&width, &height)) || width == 0 || height == 0 || width > 8192 || height > 8192) {
    return {};
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = static_cast<LONG>(width);
  info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // The picture owns the bitmap before any pixels are copied, so a failed copy below frees it on
  // return.
  Picture picture(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), static_cast<int>(width),
                  static_cast<int>(height));
  if (!picture) return {};
  // Four bytes a pixel meet the DIB's 4-byte row alignment without padding: a width of 100 gives
  // 400. At the 8192 limit the whole buffer is 268435456 bytes, which still fits a UINT.
  const UINT stride = width * 4;
  if (FAILED(source->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) return {};
  return picture;
}

std::span<const std::byte> ResourceBytes(int id) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_RCDATA);
  if (!found) return {};
  HGLOBAL loaded = LoadResource(module, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return {};
  // The span points into the loaded module itself: nothing is copied, and the caller has nothing
  // to free.
  return {static_cast<const std::byte*>(data), SizeofResource(module, found)};
}

}  // namespace slab::win32
