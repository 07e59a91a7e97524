#pragma once

#include <string>
#include <vector>

#include "IconPicture.h"

namespace make_resources {

// Reads the text source of the icon. Throws std::runtime_error naming the line
// on any fault: an unknown letter, a row of the wrong length, a missing row, or a
// colour that the image's depth cannot hold.
std::vector<IconPicture> readIconSource(const std::string& text);

}  // namespace make_resources
