#pragma once
#include <windows.h>

#include <cstddef>
#include <span>

namespace slab::win32 {

// A decoded picture as a 32-bit device-independent bitmap; empty when the
// bytes did not decode.
class Picture {
 public:
  Picture() = default;
  Picture(HBITMAP bitmap, int width, int height) : bitmap_(bitmap), width_(width), height_(height) {}
  ~Picture();
  Picture(Picture&& other) noexcept;
  Picture& operator=(Picture&& other) noexcept;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  explicit operator bool() const { return bitmap_ != nullptr; }
  HBITMAP bitmap() const { return bitmap_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  HBITMAP bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// Decodes a picture file held in memory with the Windows Imaging Component,
// the platform's decoder. Damaged data of any kind gives an empty picture; it
// never ends the program. COM must be initialised on the calling thread.
Picture DecodePicture(std::span<const std::byte> bytes);

// The bytes of an RCDATA resource of this program; empty when it is missing.
std::span<const std::byte> ResourceBytes(int id);

}  // namespace slab::win32
