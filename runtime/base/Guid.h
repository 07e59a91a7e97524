/*
 * Holds a 16-byte identity as typed groups and converts it between text, bytes and the struct.
 * Constants enter through parse, which runs only in the compiler and reads its digits with the
 * helpers in detail. bytes and fromBytes undo each other and work by shifts, so the stored order
 * does not depend on the machine's own. toString gives lower-case text in the form that parse
 * accepts.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rt {

// A 16-byte identity. Stored in the Windows byte layout: the first group as a
// little-endian 4-byte integer, the next two as little-endian 2-byte integers,
// the last eight bytes as written.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    static constexpr std::size_t kSize = 16;

    constexpr bool operator==(const Guid&) const = default;

    // Parses the 8-4-4-4-12 text form at compile time; a malformed text does not compile.
    static consteval Guid parse(std::string_view text);

    constexpr std::array<std::uint8_t, kSize> bytes() const;
    static constexpr Guid fromBytes(std::span<const std::uint8_t, kSize> bytes);

    std::string toString() const;
};

namespace detail {

consteval std::uint8_t hexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    throw "not a hexadecimal digit";  // reached only in constant evaluation: a compile error
}

// Takes the most significant digit first: "1f" gives 1 * 16 + 15 = 31. A 64-bit value holds at
// most sixteen digits; parse asks for eight at most.
consteval std::uint64_t hexValue(std::string_view text, std::size_t from, std::size_t digits) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < digits; ++i) value = value * 16 + hexDigit(text[from + i]);
    return value;
}

}  // namespace detail

consteval Guid Guid::parse(std::string_view text) {
    // The length is tested first, so the dash positions and the group offsets below (0, 9, 14, 19,
    // 24) stay inside the text.
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        throw "an identity is written 8-4-4-4-12";
    Guid guid;
    guid.data1 = static_cast<std::uint32_t>(detail::hexValue(text, 0, 8));
    guid.data2 = static_cast<std::uint16_t>(detail::hexValue(text, 9, 4));
    guid.data3 = static_cast<std::uint16_t>(detail::hexValue(text, 14, 4));
    guid.data4[0] = static_cast<std::uint8_t>(detail::hexValue(text, 19, 2));
    guid.data4[1] = static_cast<std::uint8_t>(detail::hexValue(text, 21, 2));
    // The last group has twelve digits for six bytes: i = 5 reads characters 34 and 35, the end of
    // the text.
    for (std::size_t i = 0; i < 6; ++i)
        guid.data4[2 + i] = static_cast<std::uint8_t>(detail::hexValue(text, 24 + 2 * i, 2));
    return guid;
}

constexpr std::array<std::uint8_t, Guid::kSize> Guid::bytes() const {
    std::array<std::uint8_t, kSize> out{};
    // Lowest byte first: 0x33ad4f92 is stored as 92 4f ad 33.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(data1 >> (8 * i));
    for (int i = 0; i < 2; ++i) out[4 + i] = static_cast<std::uint8_t>(data2 >> (8 * i));
    for (int i = 0; i < 2; ++i) out[6 + i] = static_cast<std::uint8_t>(data3 >> (8 * i));
    for (int i = 0; i < 8; ++i) out[8 + i] = data4[i];
    return out;
}

constexpr Guid Guid::fromBytes(std::span<const std::uint8_t, kSize> b) {
    Guid guid;
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    guid.data1 = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                 static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    guid.data2 = static_cast<std::uint16_t>(b[4] | b[5] << 8);
    guid.data3 = static_cast<std::uint16_t>(b[6] | b[7] << 8);
    for (int i = 0; i < 8; ++i) guid.data4[i] = b[8 + i];
    return guid;
}

inline std::string Guid::toString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    // Writes from the highest digit down and keeps leading zeros, so every group has its fixed
    // width: 0x0a with two digits starts at shift 4 and gives "0a".
    auto put = [&](std::uint64_t value, int digits) {
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += kDigits[(value >> shift) & 0xf];
    };
    put(data1, 8);
    text += '-';
    put(data2, 4);
    text += '-';
    put(data3, 4);
    text += '-';
    put(data4[0], 2);
    put(data4[1], 2);
    text += '-';
    for (int i = 2; i < 8; ++i) put(data4[i], 2);
    return text;
}

}  // namespace rt
