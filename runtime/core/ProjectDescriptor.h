#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/base/Classes.h"
#include "runtime/base/Guid.h"
#include "runtime/core/EventTable.h"

// The record that the process entry hands to the start routine: everything the
// run time needs to know of the project, fixed at build time and read-only.
namespace rt {

class Form;
class GlobalObject;
class RuntimeError;

// The form itself stands in its own control list under this index; its record in
// the form description has index 0.
inline constexpr std::uint16_t kFormItselfIndex = 65535;

struct ControlEntry {
    std::string_view name;
    ClassByte classByte;
    std::uint16_t index;
    const EventTable* events;
};

enum class ObjectKind : std::uint8_t { Form };

// A form's entry: what the creation of its default instance receives.
struct ObjectRecord {
    std::string_view name;
    std::uint16_t position;  // also the number of its slot in the table of default instances
    ObjectKind kind;
    std::span<const std::uint8_t> description;  // its place and total size
    std::uint8_t highestControlIndex;
    std::span<const EventEntry> handlers;  // one for each bound event
    const Guid* objectId;
    const Guid* formId;
    const Guid* secondObjectId;
    std::span<const ControlEntry> controls;  // listed order, not stored order
    Form** slot;

    const ControlEntry* control(std::uint16_t index) const;
};

// How the global object is made: four words.
struct CreationRecord {
    std::uint32_t kind;  // 2
    const Guid* classId;
    const Guid* interfaceId;
    std::uint32_t reserved;  // 0
};

struct ClassReference {
    std::string_view name;
    ClassByte classByte;
    const Guid* classId;
};

struct ExternalObject {
    const Guid* classId;
    const CreationRecord* creation;
    GlobalObject** slot;
};

struct TypeLibrary {
    std::string_view name;
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
    std::uint32_t locale;
    const Guid* id;
    std::string_view description;
    std::string_view helpDirectory;
};

enum class ThreadModel : std::uint8_t { SingleThreaded };

// Where the project's own code begins and where it ends, as the linker placed it.
struct CodeBounds {
    const std::byte* begin;
    const std::byte* end;
};

// The project's data area: the table of default instances, and the run time's
// working space for the project. Both start zeroed.
struct DataArea {
    void* defaultInstances;
    std::size_t defaultInstancesSize;
    void* workingSpace;
    std::size_t workingSpaceSize;
};

// Turns a run-time error that left a handler into the run's report; every
// handler's frame names it.
using ErrorHandler = void (*)(const RuntimeError& error);

struct ProjectDescriptor {
    std::string_view name;
    std::string_view description;
    std::string_view executableName;
    std::uint16_t typeLibraryMajor;
    std::uint16_t typeLibraryMinor;
    std::uint16_t runtimeBuild;
    std::uint16_t runtimeRevision;
    std::uint32_t languageId;
    std::string_view helpFile;
    std::uint32_t helpContext;
    ThreadModel threadModel;
    std::uint32_t threadCount;
    void (*startupProcedure)();  // none here
    const ObjectRecord* startupForm;
    std::span<const ObjectRecord> objects;  // by position
    std::span<const ClassReference> classes;
    const Guid* classLibraryId;
    std::uint32_t controlClassMask;
    ExternalObject globalObject;
    TypeLibrary typeLibrary;
    const Guid* objectListId;
    CodeBounds ownCode;  // the event handlers
    ErrorHandler errorHandler;
    DataArea dataArea;
};

}  // namespace rt
