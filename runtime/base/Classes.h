#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/base/Guid.h"

namespace rt {

// The run time's four classes, numbered by the class byte that a form description stores.
enum class ClassByte : std::uint8_t {
    Label = 1,
    CommandButton = 4,
    Form = 13,
    Image = 24,
};

namespace classid {
inline constexpr Guid kImage = Guid::parse("33ad4f92-6699-11cf-b70c-00aa0060d393");
inline constexpr Guid kForm = Guid::parse("33ad4f3a-6699-11cf-b70c-00aa0060d393");
inline constexpr Guid kLabel = Guid::parse("33ad4eda-6699-11cf-b70c-00aa0060d393");
inline constexpr Guid kCommandButton = Guid::parse("33ad4ef2-6699-11cf-b70c-00aa0060d393");
// The type library that holds the four classes.
inline constexpr Guid kClassLibrary = Guid::parse("fcfb3d2e-a0fa-1068-a738-08002b3371b5");
}  // namespace classid

constexpr std::uint32_t classBit(ClassByte c) { return std::uint32_t{1} << static_cast<std::uint8_t>(c); }

// How many events each class raises; an event table has one entry for each, in the class's order.
constexpr std::size_t eventCount(ClassByte c) {
    switch (c) {
        case ClassByte::Form: return 31;
        case ClassByte::CommandButton: return 17;
        case ClassByte::Label: return 18;
        case ClassByte::Image: return 13;
    }
    return 0;
}

// Positions of the events the run time raises, counted from 0 in their class's order.
namespace event {
inline constexpr std::size_t kCommandButtonClick = 0;
inline constexpr std::size_t kFormUnload = 8;
}  // namespace event

}  // namespace rt
