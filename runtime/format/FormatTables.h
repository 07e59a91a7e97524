#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/base/Classes.h"

// The one place where the layout of a form description is written down: sizes,
// magic values, sequence codes, and for each class the opcodes it knows with the
// encoding of each value. The reader and the writer both work from these tables.
namespace rt::format {

inline constexpr std::array<std::uint8_t, 4> kMagic = {0xff, 0xcc, 0x31, 0x00};
inline constexpr std::size_t kHeaderSize = 93;
inline constexpr std::size_t kReservedSize = 36;
inline constexpr std::size_t kRemainingLengthOffset = 89;

inline constexpr std::uint8_t kEndOfRecord = 0xff;
inline constexpr std::uint8_t kControlsFollow = 0x01;
inline constexpr std::uint8_t kLastControl = 0x02;
inline constexpr std::uint8_t kAnotherControl = 0x03;
inline constexpr std::uint8_t kEndOfDescription = 0x04;

inline constexpr std::array<std::uint8_t, 4> kPictureStreamMagic = {0x6c, 0x74, 0x00, 0x00};  // "lt", 0, 0
inline constexpr std::size_t kFixedBytesSize = 9;

enum class Encoding {
    Text,     // 2-byte length n, n bytes, a zero byte
    Rect16,   // four 2-byte integers: left, top, width, height
    Rect32,   // four 4-byte integers
    UInt16,   // a tab-order place
    UInt8,    // StartUpPosition
    Fixed9,   // nine bytes
    Font,     // the persisted font object
    Picture,  // 4-byte stream length, then the picture stream
};

struct PropertyDef {
    std::uint8_t opcode;
    Encoding encoding;
    std::string_view name;
};

namespace opcode {
namespace form {
inline constexpr std::uint8_t kCaption = 0x01;
inline constexpr std::uint8_t kIconAndFlags = 0x19;  // the nine bytes; the first two name the icon group
inline constexpr std::uint8_t kSecondText = 0x24;
inline constexpr std::uint8_t kClientArea = 0x35;
inline constexpr std::uint8_t kStartUpPosition = 0x46;
}  // namespace form
namespace label {
inline constexpr std::uint8_t kCaption = 0x01;
inline constexpr std::uint8_t kRect = 0x05;
inline constexpr std::uint8_t kTabPlace = 0x12;
inline constexpr std::uint8_t kFont = 0x25;
}  // namespace label
namespace button {
inline constexpr std::uint8_t kCaption = 0x01;
inline constexpr std::uint8_t kRect = 0x04;
inline constexpr std::uint8_t kTabPlace = 0x11;
}  // namespace button
namespace image {
inline constexpr std::uint8_t kPicture = 0x02;
inline constexpr std::uint8_t kRect = 0x03;
}  // namespace image
}  // namespace opcode

// StartUpPosition values.
inline constexpr std::uint8_t kStartUpCentreScreen = 2;
inline constexpr std::uint8_t kStartUpSystemDefault = 3;

// The properties that a class knows, in ascending opcode order, and each opcode's
// definition among them, so that finding it takes one look-up.
struct ClassProperties {
    std::span<const PropertyDef> defs;
    std::array<const PropertyDef*, 256> defOf{};  // null where the class does not know the opcode

    constexpr const PropertyDef* find(std::uint8_t opcode) const { return defOf[opcode]; }
};

// The class's table; an empty one for an unknown class.
const ClassProperties& classProperties(ClassByte classByte);

// The properties that a class knows, in ascending opcode order; empty for an unknown class.
std::span<const PropertyDef> propertiesOf(ClassByte classByte);
const PropertyDef* findProperty(ClassByte classByte, std::uint8_t opcode);
bool isControlClass(std::uint8_t classByte);  // 1, 4 or 24

}  // namespace rt::format
