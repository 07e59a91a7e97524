#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <variant>

#include "runtime/base/Classes.h"
#include "runtime/base/Guid.h"
#include "runtime/base/Status.h"

namespace rt {

class Form;
class Object;

// Handlers. An event that passes only the form (Click), and one that passes the
// form and a reference to the cancel flag (Unload).
using FormEventHandler = Status (*)(Form& form);
using CancelEventHandler = Status (*)(Form& form, std::int16_t& cancel);
using EventEntry = std::variant<std::monostate, FormEventHandler, CancelEventHandler>;

// The standard lifetime entries of an event sink: the form object is the sink.
Status EVENT_SINK_QueryInterface(Object& sink, const Guid& interfaceId, Object** out);
std::uint32_t EVENT_SINK_AddRef(Object& sink);
std::uint32_t EVENT_SINK_Release(Object& sink);

inline constexpr Guid kIUnknown = Guid::parse("00000000-0000-0000-c000-000000000046");

struct EventTable {
    Status (*queryInterface)(Object&, const Guid&, Object**) = &EVENT_SINK_QueryInterface;
    std::uint32_t (*addRef)(Object&) = &EVENT_SINK_AddRef;
    std::uint32_t (*release)(Object&) = &EVENT_SINK_Release;
    std::span<const EventEntry> events;  // one entry for each event of the class, in the class's order
};

// The entries of a class's event table with one handler bound (or none).
template <ClassByte Class>
using EventEntries = std::array<EventEntry, eventCount(Class)>;

template <ClassByte Class>
constexpr EventEntries<Class> noEvents() {
    return {};
}

namespace detail {
template <ClassByte Class, class Handler, std::size_t... Positions>
constexpr EventEntries<Class> bindAt(std::size_t position, Handler handler, std::index_sequence<Positions...>) {
    return {{(Positions == position ? EventEntry(handler) : EventEntry())...}};
}
}  // namespace detail

template <ClassByte Class, class Handler>
constexpr EventEntries<Class> bindEvent(std::size_t position, Handler handler) {
    return detail::bindAt<Class>(position, handler, std::make_index_sequence<eventCount(Class)>());
}

}  // namespace rt
