// Feeds arbitrary bytes to the form description reader: it must refuse or accept them
// without reading outside the input, whatever they hold; and what it accepts must
// write back to the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/format/DescriptionReader.h"
#include "runtime/format/DescriptionWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    const auto read = rt::format::readDescription(input);
    if (read && !std::ranges::equal(rt::format::writeDescription(read.value()), input)) __builtin_trap();
    return 0;
}
