#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "runtime/format/FormDescription.h"

// Small descriptions for the format's tests, and the files the build wrote.
namespace format_test {

using Bytes = std::vector<std::uint8_t>;

// A valid 24-bit bottom-up bitmap file of the given size, its pixels a simple pattern.
Bytes makeBitmapFile(std::int32_t width, std::int32_t height);

// A form with two properties and one button.
rt::format::FormDescription tinyForm();

// A form with every property of every class: a label with a font, a label without,
// a button and an image with `bitmapFile` at a place partly left of the client area.
rt::format::FormDescription everyKindForm(std::span<const std::uint8_t> bitmapFile);

Bytes readFile(const std::filesystem::path& path);
Bytes committedLogo();                                    // resources/logo.bmp
std::filesystem::path builtDescription(std::string_view formName);  // <name>.description as the build wrote it

}  // namespace format_test
