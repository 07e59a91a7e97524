#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace make_resources {

struct PaletteColour {
    std::uint8_t red, green, blue;
};

// The 16 colours in the order that Windows gives 4-bit bitmaps: black, the six
// dark colours at 128, grey at 128, light grey at 192, the six at 255, white.
inline constexpr std::array<PaletteColour, 16> kPalette16{{
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128},   {128, 128, 128}, {192, 192, 192}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

inline constexpr std::array<PaletteColour, 2> kPalette2{{{0, 0, 0}, {255, 255, 255}}};

// A letter of the icon's text source.
struct PaletteLetter {
    char letter;
    bool transparent;
    std::optional<std::uint8_t> index16;          // in kPalette16
    std::optional<std::uint8_t> monochromeIndex;  // in kPalette2; none where 1 bit cannot draw it
};

inline constexpr std::array<PaletteLetter, 6> kPaletteLetters{{
    {'.', true, std::nullopt, std::nullopt},
    {'K', false, 0, 0},  // black
    {'g', false, 7, std::nullopt},  // grey
    {'l', false, 8, std::nullopt},  // light grey
    {'c', false, 14, std::nullopt},  // cyan
    {'W', false, 15, 1},  // white
}};

inline constexpr const PaletteLetter* findPaletteLetter(char letter) {
    for (const PaletteLetter& entry : kPaletteLetters)
        if (entry.letter == letter) return &entry;
    return nullptr;
}

}  // namespace make_resources
