#pragma once

#include <cstdint>
#include <span>

#include <windows.h>

namespace rt::win32 {

// A DIB section holding the picture of a Windows bitmap file, or nullptr if the
// file breaks its format or GDI refuses the bitmap. The caller deletes it.
HBITMAP createDibBitmap(std::span<const std::uint8_t> bitmapFile);

}  // namespace rt::win32
