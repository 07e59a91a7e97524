#pragma once

#include <cstdint>
#include <span>

namespace bench {

// The logo's bitmap file inside the main form's stored description: the bytes
// that the hand-written window and the window of the Qt form loader decode, so
// that every contender draws the very same picture from the very same bytes.
std::span<const std::uint8_t> storedLogo();

}  // namespace bench
