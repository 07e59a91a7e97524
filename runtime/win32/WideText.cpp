/*
 * Turns byte strings into the wide strings that Windows calls take, each byte as one character or
 * decoded as UTF-8.
 */
#include "runtime/win32/WideText.h"

#include <windows.h>

namespace rt::win32 {

std::wstring widenBytes(std::string_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    // By way of unsigned char: where char is signed, byte 0xE9 would otherwise widen to 0xFFE9.
    for (char c : text) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return wide;
}

std::wstring widenUtf8(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // This first call only measures; with an explicit size no terminating null is counted.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    if (length <= 0) return widenBytes(text);  // not UTF-8 after all: show the bytes
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::wstring withoutAccessKeys(std::string_view text) {
    std::wstring wide;
    for (wchar_t c : widenBytes(text)) {
        // "A&B" becomes "A&&B", which a button draws as "A&B".
        if (c == L'&') wide.push_back(L'&');
        wide.push_back(c);
    }
    return wide;
}

}  // namespace rt::win32
