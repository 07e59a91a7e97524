#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/base/Classes.h"

// Small pieces of the texts that the reader and the writer put in their errors.
namespace rt::format {

std::string hexByte(std::uint8_t value);        // "0x05"
std::string grouped(std::uint64_t value);       // "143,101"
std::string byteCount(std::uint64_t count);     // "1 byte", "143,101 bytes"
std::string_view className(ClassByte classByte);  // "Label"

}  // namespace rt::format
