#pragma once

#include <map>
#include <string>
#include <tuple>

#include <windows.h>

#include "runtime/backend/Backend.h"

namespace rt::win32 {

// The GDI fonts of the run, one for each distinct FontSpec, kept until the end
// of the run: controls of later windows share them, and a font must outlive
// every control that draws with it.
class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font at the given logical dots an inch, or nullptr if GDI refuses it.
    HFONT font(const FontSpec& spec, int dpi);

private:
    using Key = std::tuple<std::string, std::int32_t, std::int32_t, std::int32_t, bool, bool, bool, int>;
    std::map<Key, HFONT> fonts_;
};

}  // namespace rt::win32
