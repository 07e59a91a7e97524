/*
 * Checks the two ranges that the project descriptor declares: the code bounds must enclose the
 * handlers bound in the object records and leave out the run-time functions listed here, and the
 * data area must be the program's two zeroed objects. Handlers and functions are turned into
 * integer addresses and compared with the bounds by inOwnCode.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <variant>

#include "app/DefaultInstances.h"
#include "app/Project.h"
#include "runtime/base/Status.h"
#include "runtime/core/EventTable.h"
#include "runtime/core/Operations.h"
#include "runtime/format/DescriptionReader.h"

// The descriptor's marks of the own code and its data area. Which symbols the
// linker put between the marks is checked on the built programs by check_own_code.py.
namespace {

// An entry that holds neither kind of handler gives 0, which then counts as an address outside the
// code.
std::uintptr_t addressOf(const rt::EventEntry& entry) {
    if (const auto* handler = std::get_if<rt::FormEventHandler>(&entry))
        return reinterpret_cast<std::uintptr_t>(*handler);
    if (const auto* handler = std::get_if<rt::CancelEventHandler>(&entry))
        return reinterpret_cast<std::uintptr_t>(*handler);
    return 0;
}

bool inOwnCode(std::uintptr_t address) {
    const rt::CodeBounds& own = app::kProject.ownCode;
    // The range is half open: the begin mark belongs to it and the end mark does not.
    return address >= reinterpret_cast<std::uintptr_t>(own.begin) &&
           address < reinterpret_cast<std::uintptr_t>(own.end);
}

template <class Function>
bool inOwnCode(Function* function) {
    return inOwnCode(reinterpret_cast<std::uintptr_t>(function));
}

TEST(OwnCode, HoldsEveryBoundHandler) {
    // With an empty or reversed range nothing would be inside, and the test that expects functions
    // outside would pass without proving anything.
    ASSERT_LT(app::kProject.ownCode.begin, app::kProject.ownCode.end);
    std::size_t bound = 0;
    for (const rt::ObjectRecord& record : app::kProject.objects) {
        for (const rt::EventEntry& handler : record.handlers) EXPECT_TRUE(inOwnCode(addressOf(handler))) << record.name;
        for (const rt::ControlEntry& control : record.controls)
            for (const rt::EventEntry& entry : control.events->events) {
                // A control's table also has entries for events without a handler. They are
                // skipped here, whereas the form's own handlers above are checked without
                // exception.
                if (std::holds_alternative<std::monostate>(entry)) continue;
                ++bound;
                EXPECT_TRUE(inOwnCode(addressOf(entry))) << record.name << "." << control.name;
            }
    }
    // Pins the number of bound control events, so that the loops cannot pass by finding nothing to
    // check.
    EXPECT_EQ(bound, 6u);
}

TEST(OwnCode, HoldsNoneOfTheRunTimeThatTheHandlersCall) {
    // vbaNew2 is overloaded, and the cast picks the overload whose address is meant.
    EXPECT_FALSE(inOwnCode(static_cast<void (*)(const rt::ObjectRecord&, rt::Form**)>(&rt::vbaNew2)));
    EXPECT_FALSE(inOwnCode(static_cast<void (*)(const rt::CreationRecord&, rt::GlobalObject**)>(&rt::vbaNew2)));
    EXPECT_FALSE(inOwnCode(&rt::vbaFreeObj));
    EXPECT_FALSE(inOwnCode(&rt::vbaExceptHandler));
    EXPECT_FALSE(inOwnCode(&rt::vbaHresultCheckObj));
    EXPECT_FALSE(inOwnCode(&rt::EVENT_SINK_AddRef));
    EXPECT_FALSE(inOwnCode(&rt::format::readDescription));
    EXPECT_FALSE(inOwnCode(&rt::formatStatus));
}

TEST(DataArea, IsTheTableOfDefaultInstancesAndTheWorkingSpaceBothZeroed) {
    const rt::DataArea& area = app::kProject.dataArea;
    EXPECT_EQ(area.defaultInstances, &app::defaultInstances);
    EXPECT_EQ(area.defaultInstancesSize, sizeof(app::DefaultInstances));
    EXPECT_EQ(area.workingSpace, &app::workingSpace);
    EXPECT_EQ(area.workingSpaceSize, sizeof(app::WorkingSpace));
    // No run is under way here: the table is empty, and nothing ever writes the working space.
    for (const void* place : {area.defaultInstances, area.workingSpace}) {
        const std::size_t size = place == area.workingSpace ? area.workingSpaceSize : area.defaultInstancesSize;
        std::array<std::byte, 256> zeros{};
        // The comparison reads size bytes from the zeros too, so the size must fit the buffer
        // first.
        ASSERT_LE(size, zeros.size());
        EXPECT_EQ(std::memcmp(place, zeros.data(), size), 0);
    }
}

}  // namespace
