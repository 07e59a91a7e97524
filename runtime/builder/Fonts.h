#pragma once

#include <cstdint>

#include "runtime/backend/Backend.h"
#include "runtime/format/FormDescription.h"

namespace rt::builder {

// Style flags of the persisted standard font object, as it saves them: bit value
// 1 is not used there (the weight carries boldness), 2 italic, 4 underline, 8 strike-through.
namespace fontstyle {
inline constexpr std::uint8_t kItalic = 0x02;
inline constexpr std::uint8_t kUnderline = 0x04;
inline constexpr std::uint8_t kStrikethrough = 0x08;
}  // namespace fontstyle

// The font's family views the record's name, so it lives as long as the description's bytes.
FontSpec fontSpecOf(const format::FontRecord& record);

}  // namespace rt::builder
