#pragma once

#include "VersionResource.h"

namespace make_resources {

// What the executable's properties show: US English, Unicode (code page 1200).
inline VersionInfo productVersion() {
    return VersionInfo{
        .major = 1,
        .minor = 0,
        .language = 0x0409,
        .codePage = 1200,
        .strings =
            {
                {"CompanyName", "KELVOR Soft"},
                {"ProductName", "Lorvane1"},
                {"FileVersion", "1.00"},
                {"ProductVersion", "1.00"},
                {"InternalName", "Lorvane1"},
                {"OriginalFilename", "Lorvane1.exe"},
            },
    };
}

}  // namespace make_resources
