#pragma once

#include <cstdint>

#include "runtime/format/FormDescription.h"

namespace rt::builder {

// The stored value of a property, or the run time's default when the record
// does not store it.
template <class T>
T valueOr(const format::Record& record, std::uint8_t opcode, T fallback) {
    const T* stored = record.get<T>(opcode);
    return stored ? *stored : fallback;
}

}  // namespace rt::builder
