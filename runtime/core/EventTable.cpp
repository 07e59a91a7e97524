/*
 * Provides an event table's lifetime entries by forwarding to the sink object's own addRef and
 * release.
 */
#include "runtime/core/EventTable.h"

#include "runtime/core/Object.h"

namespace rt {

Status EVENT_SINK_QueryInterface(Object& sink, const Guid& interfaceId, Object** out) {
    if (interfaceId != kIUnknown) {
        *out = nullptr;
        return status::fromBits(0x80004002u);  // no such interface
    }
    // Success gives the caller a reference that it must release; a refusal takes none.
    sink.addRef();
    *out = &sink;
    return status::kOk;
}

std::uint32_t EVENT_SINK_AddRef(Object& sink) { return sink.addRef(); }

std::uint32_t EVENT_SINK_Release(Object& sink) { return sink.release(); }

}  // namespace rt
