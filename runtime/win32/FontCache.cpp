/*
 * Makes GDI fonts on demand and keeps them in a map by their properties and resolution. A later
 * request with an equal key gets the same handle, which stays the property of the cache until its
 * destructor deletes it.
 */
#include "runtime/win32/FontCache.h"

#include <algorithm>

#include "runtime/win32/GdiObjects.h"
#include "runtime/win32/WideText.h"

namespace rt::win32 {

namespace {

constexpr int kTenThousandthsInPoint = 10000;
constexpr int kPointsInInch = 72;

// A negative height asks for the character height, without internal leading,
// which is what a size in points measures.
LOGFONTW logFontOf(const FontSpec& spec, int dpi) {
    LOGFONTW font{};
    // MulDiv rounds and holds the product in 64 bits. A size of 82500 at 96 dots an inch gives
    // 82500 * 96 / 720000 = 11, so the height is -11.
    font.lfHeight = -MulDiv(spec.sizeTenThousandths, dpi, kTenThousandthsInPoint * kPointsInInch);
    font.lfWeight = spec.weight;
    font.lfItalic = spec.italic;
    font.lfUnderline = spec.underline;
    font.lfStrikeOut = spec.strikethrough;
    font.lfCharSet = static_cast<BYTE>(spec.charset);
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // The name is cut to 31 bytes to leave room in the 32-character array for the closing zero,
    // which the initialisation has already put there.
    const std::wstring face = widenBytes(spec.family.substr(0, LF_FACESIZE - 1));
    std::copy(face.begin(), face.end(), font.lfFaceName);
    return font;
}

}  // namespace

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_) gdi::deleteObject(font);
}

HFONT FontCache::font(const FontSpec& spec, int dpi) {
    Key key{std::string(spec.family), spec.sizeTenThousandths, spec.weight,  spec.charset,
            spec.italic,              spec.underline,          spec.strikethrough, dpi};
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    const LOGFONTW logFont = logFontOf(spec, dpi);
    HFONT font = gdi::createFont(logFont);
    // A failure is not stored, so the next request for the same font tries again.
    if (font != nullptr) fonts_.emplace(std::move(key), font);
    return font;
}

}  // namespace rt::win32
