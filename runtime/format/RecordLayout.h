#pragma once

#include <cstddef>
#include <cstdint>

// Sizes inside a record that the reader and the writer both rely on.
namespace rt::format {

inline constexpr std::size_t kRecordSizeFieldSize = 4;
// The least record: the size field, the index, an empty name, the class byte and the closing byte.
inline constexpr std::size_t kLeastRecordSize = kRecordSizeFieldSize + 1 + 3 + 1 + 1;

inline constexpr std::uint8_t kFontVersion = 1;
inline constexpr std::size_t kFontFixedSize = 11;  // the font record up to its name

// The picture stream's magic and its file length, in front of the file.
inline constexpr std::uint32_t kPictureStreamHeaderSize = 8;

}  // namespace rt::format
