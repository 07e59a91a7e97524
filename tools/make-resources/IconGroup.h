#pragma once

#include <cstdint>
#include <vector>

#include "IconPicture.h"

namespace make_resources {

struct EncodedIcon {
    const IconPicture* picture;
    std::vector<std::uint8_t> image;  // as encodeIconImage gives it
};

// The directory of an icon group resource (GRPICONDIR): each entry names its
// image by resource identifier.
std::vector<std::uint8_t> encodeGroupDirectory(const std::vector<EncodedIcon>& icons);

// An .ico file: the same directory with each image's file offset in place of its
// identifier, then the images in directory order.
std::vector<std::uint8_t> encodeIconFile(const std::vector<EncodedIcon>& icons);

}  // namespace make_resources
