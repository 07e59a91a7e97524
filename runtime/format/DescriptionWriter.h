#pragma once

#include <cstdint>
#include <vector>

#include "runtime/format/FormDescription.h"

namespace rt::format {

// Writes a description from its model: properties in the order given (they must
// ascend), record sizes, the remaining length and the total size computed.
// Throws std::invalid_argument for a model that breaks the format, the reader's
// rules included: what it writes always reads back.
std::vector<std::uint8_t> writeDescription(const FormDescription& description);

}  // namespace rt::format
