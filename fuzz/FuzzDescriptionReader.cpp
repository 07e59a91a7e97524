// Feeds arbitrary bytes to the form description reader: it must refuse or accept them
// without reading outside the input, whatever they hold.
#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/format/DescriptionReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)rt::format::readDescription(std::span<const std::uint8_t>(data, size));
    return 0;
}
