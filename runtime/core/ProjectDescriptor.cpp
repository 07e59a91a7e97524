/*
 * Finds a control's entry by its index field, not its place in the list; null means none.
 */
#include "runtime/core/ProjectDescriptor.h"

namespace rt {

const ControlEntry* ObjectRecord::control(std::uint16_t index) const {
    for (const ControlEntry& entry : controls)
        if (entry.index == index) return &entry;
    return nullptr;
}

}  // namespace rt
