#include "runtime/core/Operations.h"

#include <cassert>
#include <new>
#include <string>

#include "runtime/core/Runtime.h"

namespace rt {

namespace {

// The creation of either kind of object. The hook may refuse it; an allocation
// that fails becomes the run-time error too. The slot stays empty on failure.
template <class T, class Make>
void create(std::string_view name, T** slot, Make make) {
    assert(*slot == nullptr && "a slot is filled once");
    Runtime& runtime = Runtime::current();
    Result<> result = runtime.hookBefore(Operation::Create, name);
    T* object = nullptr;
    if (!failed(result)) {
        try {
            object = make();
        } catch (const std::bad_alloc&) {
            result = Failure{status::kOutOfMemory, "out of memory"};
        }
    }
    runtime.hookAfter(Operation::Create, name, result.status());
    if (object == nullptr)
        throw RuntimeError(result.status(), std::string(name), std::nullopt, member::kCreate, result.detail());
    object->addRef();  // the slot's reference, held for the whole run
    *slot = object;
}

}  // namespace

void vbaNew2(const ObjectRecord& record, Form** slot) {
    create(record.name, slot, [&] { return new Form(record); });
}

void vbaNew2(const CreationRecord& record, GlobalObject** slot) {
    (void)record;  // one global object, of the one class the record names
    create(GlobalObject::kName, slot, [] { return new GlobalObject(); });
}

void vbaHresultCheckObj(const Result<>& outcome, const Object& object, const Guid& interfaceId, Member member) {
    throw RuntimeError(outcome.status(), std::string(object.objectName()), interfaceId, member, outcome.detail());
}

void vbaFreeObj(Object** temporary) noexcept {
    if (*temporary == nullptr) return;
    Object* held = *temporary;
    *temporary = nullptr;
    held->release();
}

void vbaExceptHandler(const RuntimeError& error) { Runtime::current().raise(error); }

}  // namespace rt
