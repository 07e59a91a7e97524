/*
 * Compares span-held bytes by content, as std::span has no operator==, and finds a record's
 * properties by opcode.
 */
#include "runtime/format/FormDescription.h"

#include <algorithm>

namespace rt::format {

bool Picture::operator==(const Picture& other) const { return std::ranges::equal(bitmapFile, other.bitmapFile); }

bool FixedBytes::operator==(const FixedBytes& other) const { return std::ranges::equal(bytes, other.bytes); }

const Property* Record::find(std::uint8_t opcode) const {
    const auto found = std::ranges::find(properties, opcode, &Property::opcode);
    // Points into this record's inline list, so the record must outlive it.
    return found == properties.end() ? nullptr : &*found;
}

}  // namespace rt::format
