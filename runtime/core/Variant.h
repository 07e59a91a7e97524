#pragma once

#include <cstdint>

#include "runtime/base/Status.h"

namespace rt {

// The part of a VARIANT that the run time's optional arguments need.
struct Variant {
    static constexpr std::uint16_t kTypeError = 10;                  // VT_ERROR
    static constexpr Status kParamNotFound = status::fromBits(0x80020004u);  // DISP_E_PARAMNOTFOUND

    std::uint16_t type = 0;
    std::int32_t value = 0;

    // An optional argument left out.
    static constexpr Variant missing() { return {kTypeError, kParamNotFound}; }
    constexpr bool isMissing() const { return type == kTypeError && value == kParamNotFound; }
};

inline constexpr Variant kMissing = Variant::missing();

}  // namespace rt
