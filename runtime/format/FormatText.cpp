/*
 * Turns numbers and class bytes into wording for error texts; byteCount adds its unit to grouped's
 * digits.
 */
#include "runtime/format/FormatText.h"

namespace rt::format {

std::string hexByte(std::uint8_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    return {'0', 'x', kDigits[value >> 4], kDigits[value & 0xf]};
}

std::string grouped(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma precedes each digit, except the first, that has a multiple of three left
        // counting itself: 143101 gets one at i = 3.
        if (i != 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string byteCount(std::uint64_t count) { return grouped(count) + (count == 1 ? " byte" : " bytes"); }

std::string_view className(ClassByte classByte) {
    switch (classByte) {
        case ClassByte::Label: return "Label";
        case ClassByte::CommandButton: return "CommandButton";
        case ClassByte::Form: return "Form";
        case ClassByte::Image: return "Image";
    }
    // A ClassByte cast from a raw byte may match no enumerator.
    return "an unknown class";
}

}  // namespace rt::format
