#pragma once

#include <QIcon>

namespace rt::qt {

// The Qt resource that holds the application icon group; the build embeds
// resources/Lorvane1.ico under this name.
inline constexpr char kApplicationIconResource[] = ":/Lorvane1.ico";

// The application icon, or a null icon while the build embeds none.
QIcon applicationIcon();

}  // namespace rt::qt
