#pragma once

#include <QIcon>

namespace rt::qt {

// The Qt resource that holds the application icon group; the build embeds
// resources/Lorvane1.ico under this name.
inline constexpr char kApplicationIconResource[] = ":/Lorvane1.ico";

// The number of that icon group, the executable's only one; a window that names
// another group gets no icon, as a Windows window whose group is not found.
inline constexpr int kApplicationIconGroup = 1;

// The application icon, decoded from that resource without Qt's image reader
// (see IconFile); a null icon when the build embeds none.
QIcon applicationIcon();

}  // namespace rt::qt
