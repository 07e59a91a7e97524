#pragma once

#include <type_traits>

#include "runtime/base/Guid.h"
#include "runtime/base/Status.h"
#include "runtime/core/Form.h"
#include "runtime/core/GlobalObject.h"
#include "runtime/core/Object.h"
#include "runtime/core/ProjectDescriptor.h"
#include "runtime/core/RuntimeError.h"

// The operations that event handlers call. They keep the names of the run-time
// library whose services this layer provides (the "vba" family), so that each
// handler reads step for step as the forms' code was written against it. In
// those names "Hresult" is the COM name for what this layer calls a Status: a
// signed 32-bit result whose negative values are failures.
namespace rt {

// Fills the empty slot with a new instance's reference, or raises a run-time error.
void vbaNew2(const ObjectRecord& record, Form** slot);
void vbaNew2(const CreationRecord& record, GlobalObject** slot);

// Raises the run-time error for a failing outcome of a call on `interfaceId`.
[[noreturn]] void vbaHresultCheckObj(const Result<>& outcome, const Object& object, const Guid& interfaceId,
                                     Member member);

// Sets the temporary to `object`, adding a reference (and giving back what it held),
// and returns what it was passed.
template <class T>
T& vbaObjSetAddref(Object** temporary, T& object) {
    static_assert(std::is_base_of_v<Object, T>);
    object.addRef();
    if (*temporary != nullptr) (*temporary)->release();
    *temporary = &object;
    return object;
}

// Empties the temporary, giving back its reference.
void vbaFreeObj(Object** temporary) noexcept;

// The error handler that every handler's frame names: hands a run-time error that
// left a handler to the run, which reports it and ends.
void vbaExceptHandler(const RuntimeError& error);

// The fetch of a default instance: read the slot; if it is empty, create the
// instance into it; read the slot again.
template <class T, class Record>
T& fetch(T*& slot, const Record& record) {
    if (slot == nullptr) vbaNew2(record, &slot);
    return *slot;
}

}  // namespace rt
