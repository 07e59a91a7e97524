#pragma once

#include <string>
#include <string_view>

namespace rt::win32 {

// Texts of the form descriptions: one byte a character.
std::wstring widenBytes(std::string_view text);

// Texts the run time writes itself (error reports), in UTF-8.
std::wstring widenUtf8(std::string_view text);

// A button caption with every '&' doubled, so that none is taken for an access-key mark.
std::wstring withoutAccessKeys(std::string_view text);

}  // namespace rt::win32
