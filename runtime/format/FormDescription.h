#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/base/Classes.h"
#include "runtime/base/Guid.h"
#include "runtime/format/InlineList.h"

// The plain model of one stored form description, shared by the build-time
// writer and the run-time reader. It knows nothing of windows. Views in it
// (texts, the picture) point into the bytes it was read from or written from.
namespace rt::format {

struct Header {
    std::uint8_t highestControlIndex = 0;
    Guid formId;
    Guid interfaceId;
    Guid classId = classid::kForm;
    std::uint32_t remainingLength = 0;  // the writer computes it
};

// A rectangle or the client area, in twips.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    constexpr bool operator==(const Rect&) const = default;
};

// The persisted standard font object.
struct FontRecord {
    std::uint8_t version = 1;
    std::uint16_t charset = 0;
    std::uint8_t styleFlags = 0;  // 2 italic, 4 underline, 8 strike-through
    std::uint16_t weight = 400;
    std::uint32_t sizeTenThousandths = 0;
    std::string_view name;
    constexpr bool operator==(const FontRecord&) const = default;
};

// The picture property: the bitmap file that its picture stream holds.
struct Picture {
    std::span<const std::uint8_t> bitmapFile;
    bool operator==(const Picture& other) const;
};

// Bytes of a fixed count whose meaning the format leaves to the run time.
struct FixedBytes {
    std::span<const std::uint8_t> bytes;
    bool operator==(const FixedBytes& other) const;
};

using Value = std::variant<std::string_view, Rect, std::uint16_t, std::uint8_t, FixedBytes, FontRecord, Picture>;

struct Property {
    std::uint8_t opcode = 0;
    Value value;
    std::size_t offset = 0;  // of the opcode byte; filled by the reader
};

// The most properties that a class knows (the form's five); the tables are checked
// against it. A record's opcodes ascend within its class's table, so no record holds more.
inline constexpr std::size_t kMostProperties = 5;

// Kept inside the record: reading a record allocates nothing for its properties.
using PropertyList = InlineList<Property, kMostProperties>;

struct Record {
    std::size_t offset = 0;  // of the record size field; filled by the reader
    std::uint32_t size = 0;  // filled by the reader; the writer computes it
    std::uint8_t index = 0;
    std::string_view name;
    ClassByte classByte = ClassByte::Form;
    PropertyList properties;  // opcodes strictly ascending

    const Property* find(std::uint8_t opcode) const;

    template <class T>
    const T* get(std::uint8_t opcode) const {
        const Property* property = find(opcode);
        return property ? std::get_if<T>(&property->value) : nullptr;
    }
};

struct FormDescription {
    Header header;
    Record form;
    std::vector<Record> controls;  // in stored order
};

}  // namespace rt::format
