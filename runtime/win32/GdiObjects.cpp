/*
 * Pairs GDI's make and delete calls with one shared count, which moves only when the call
 * succeeds.
 */
#include "runtime/win32/GdiObjects.h"

namespace rt::win32::gdi {

namespace {

long alive = 0;

template <class Handle>
Handle counted(Handle made) {
    // A failed call gives null, which passes through uncounted for the caller to handle.
    if (made != nullptr) ++alive;
    return made;
}

}  // namespace

HFONT createFont(const LOGFONTW& font) { return counted(CreateFontIndirectW(&font)); }

HBITMAP createDibSection(const BITMAPINFO& info, void** bits) {
    return counted(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0));
}

void deleteObject(HGDIOBJ object) {
    if (object != nullptr && DeleteObject(object)) --alive;
}

long objectsAlive() { return alive; }

}  // namespace rt::win32::gdi
