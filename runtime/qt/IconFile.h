#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <QImage>

namespace rt::qt {

// The images of a Windows icon file (.ico) whose images are palette bitmaps of
// 1, 4 or 8 bits a pixel with their masks, each with the colours it was drawn
// in where its mask is clear and transparent where the mask is set: for each
// size the image of the most bits a pixel, as Qt's own reader keeps them for an
// icon. Empty when the file breaks that format. Not Qt's own reader, which first
// looks through every image format plugin on the machine and then loads one.
std::vector<QImage> imagesOfIconFile(std::span<const std::uint8_t> file);

}  // namespace rt::qt
