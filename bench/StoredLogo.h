#pragma once

#include <cstdint>
#include <span>

namespace bench {

// The logo's bitmap file inside the main form's stored description: the bytes
// that the hand-written windows decode (once, see HeldLogo), so that they draw
// the very same picture from the very same bytes as the built window.
std::span<const std::uint8_t> storedLogo();

}  // namespace bench
