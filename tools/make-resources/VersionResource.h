#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace make_resources {

// The executable's version information, the values Windows' version functions return.
struct VersionInfo {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t language = 0;  // of the one translation and its string table
    std::uint16_t codePage = 0;
    struct Entry {
        std::string_view key;
        std::string_view value;  // ASCII
    };
    std::vector<Entry> strings;  // in stored order
};

// The VS_VERSIONINFO resource: the fixed file information, then "VarFileInfo"
// ahead of "StringFileInfo". Every block and value starts on 4 bytes, a block's
// length counts the zero bytes that end it on 4, and a string's value length
// counts bytes with the closing NUL.
std::vector<std::uint8_t> encodeVersionResource(const VersionInfo& info);

}  // namespace make_resources
