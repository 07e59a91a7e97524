/*
 * Formats a status as fixed-width upper-case hexadecimal.
 */
#include "runtime/base/Status.h"

#include <cstdio>

namespace rt {

std::string formatStatus(Status status) {
    // Two characters of prefix, eight digits and the terminator.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(static_cast<std::uint32_t>(status)));
    return text;
}

}  // namespace rt
