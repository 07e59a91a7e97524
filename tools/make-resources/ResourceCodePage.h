#pragma once

#include <cstdint>
#include <vector>

namespace make_resources {

// Sets the code page of every data entry (IMAGE_RESOURCE_DATA_ENTRY) in the
// .rsrc section of a COFF object, which windres always leaves at 0; the linker
// keeps what the object says. Returns how many entries it set. Throws
// std::runtime_error if the object or its resource tree breaks its format.
int setResourceCodePages(std::vector<std::uint8_t>& object, std::uint32_t codePage);

}  // namespace make_resources
