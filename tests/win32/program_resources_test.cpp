// The resources every program that opens the window carries: the icon in
// its three sizes and the version of the project.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/resource_ids.h"

namespace {

TEST(Win32Resources, TheIconComesInSixteenThirtyTwoAndFortyEightPixels) {
  for (const int size : {16, 32, 48}) {
    SCOPED_TRACE(size);
    // Without LR_SHARED the icon belongs to the caller, so each round destroys its own.
    const auto icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(SLAB_ICON), IMAGE_ICON, size, size, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    // GetIconInfo makes new copies of the colour and mask bitmaps, which have to be deleted apart
    // from the icon.
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colour{};
    ASSERT_NE(GetObjectW(info.hbmColor, sizeof colour, &colour), 0);
    EXPECT_EQ(colour.bmWidth, size);
    EXPECT_EQ(colour.bmHeight, size);
    EXPECT_EQ(colour.bmBitsPixel, 32);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

TEST(Win32Resources, TheVersionIsTheProjectsVersion) {
  wchar_t path[MAX_PATH] = {};
  // A null module means the running program, so the version checked is the one linked into this
  // test program.
  ASSERT_GT(GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> data(size);
  ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, data.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // The pointer returned leads into data, so the buffer must stay alive and unchanged while fixed
  // and text are read.
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // Each half packs two numbers: version 2.3.1 gives 0x00020003 in MS and 0x00010000 in LS. The
  // fourth number is not checked.
  EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), SLAB_VERSION_MAJOR);
  EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), SLAB_VERSION_MINOR);
  EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), SLAB_VERSION_PATCH);
  wchar_t* text = nullptr;
  // The block is named by language and code page in hexadecimal, 0804 for Simplified Chinese and
  // 04b0 for Unicode, and must match the resource's own block.
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\StringFileInfo\\080404b0\\FileDescription",
                             reinterpret_cast<void**>(&text), &length));
  EXPECT_STREQ(text, L"组合楼板(Quarnel)");
}

}  // namespace
