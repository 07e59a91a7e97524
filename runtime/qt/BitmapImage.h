#pragma once

#include <cstdint>
#include <span>

#include <QImage>

namespace rt::qt {

// The picture of a Windows bitmap file of the one kind that descriptions carry
// (see format::checkBitmapFile), converted row by row; a null image when the
// file breaks that format. Not Qt's own image reader: before it reads anything
// it looks through every image format plugin on the machine, which at start-up
// costs more than the whole conversion.
QImage imageOfBitmapFile(std::span<const std::uint8_t> file);

}  // namespace rt::qt
