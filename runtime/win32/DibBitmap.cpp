#include "runtime/win32/DibBitmap.h"

#include <cstring>

#include "runtime/format/BitmapFile.h"
#include "runtime/win32/GdiObjects.h"

namespace rt::win32 {

HBITMAP createDibBitmap(std::span<const std::uint8_t> bitmapFile) {
    if (format::checkBitmapFile(bitmapFile)) return nullptr;
    // The checked file is a file header, one BITMAPINFOHEADER and the rows of
    // pixels, with no colour table; the header is copied out because it does
    // not stand on a 4-byte boundary in the file.
    BITMAPINFO info{};
    std::memcpy(&info.bmiHeader, bitmapFile.data() + format::kBitmapFileHeaderSize, sizeof info.bmiHeader);
    const auto pixels = bitmapFile.subspan(format::kBitmapPixelOffset, info.bmiHeader.biSizeImage);
    void* bits = nullptr;
    HBITMAP bitmap = gdi::createDibSection(info, &bits);
    if (bitmap == nullptr) return nullptr;
    std::memcpy(bits, pixels.data(), pixels.size());
    return bitmap;
}

}  // namespace rt::win32
