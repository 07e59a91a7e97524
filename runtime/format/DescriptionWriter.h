#pragma once

#include <cstdint>
#include <vector>

#include "runtime/format/FormDescription.h"

namespace rt::format {

// Writes a description from its model: properties in the order given (they must
// ascend), record sizes, the remaining length and the total size computed.
std::vector<std::uint8_t> writeDescription(const FormDescription& description);

}  // namespace rt::format
