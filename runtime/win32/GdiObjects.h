#pragma once

#include <windows.h>

// Every GDI object that the back end owns, its fonts and its pictures' bitmaps,
// is made and deleted here, which keeps count of those alive. Windows tells a
// process's own count through GetGuiResources, but Wine answers 0 there, so a
// test of the back end reads this count instead. One thread, as the back end.
namespace rt::win32::gdi {

HFONT createFont(const LOGFONTW& font);
HBITMAP createDibSection(const BITMAPINFO& info, void** bits);
void deleteObject(HGDIOBJ object);

// Made less deleted, since the process began.
long objectsAlive();

}  // namespace rt::win32::gdi
