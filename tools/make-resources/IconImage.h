#pragma once

#include <cstdint>
#include <vector>

#include "IconPicture.h"

namespace make_resources {

// One icon image as Windows stores it in an icon resource and in an .ico file: a
// 40-byte BITMAPINFOHEADER whose height counts colour bitmap and mask together,
// the palette, the colour bitmap and the AND mask, rows bottom first, each row
// filled to 4 bytes. A transparent pixel has mask bit 1 over colour index 0 at
// 4 bits (nothing drawn) and over colour bit 1 at 1 bit (the screen inverted).
std::vector<std::uint8_t> encodeIconImage(const IconPicture& picture);

}  // namespace make_resources
