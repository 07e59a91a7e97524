/*
 * Tests the operations that handlers are built from: fetching an object through its slot, holding
 * it in a temporary, checking a status and cleaning up a handler's frame. Most checks follow the
 * reference count, where the slot accounts for one reference and each temporary or frame for one
 * more. The slots are globals shared by all tests here, so each test depends on the fixture's
 * TearDown to empty them. Failures are provoked either by a hook that refuses creations or by
 * passing a failed status to the check.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "RecordingBackend.h"
#include "runtime/core/HandlerFrame.h"
#include "runtime/core/OperationHook.h"
#include "runtime/core/Operations.h"
#include "runtime/core/Runtime.h"

namespace {

// A project of one form whose description is never read: the operations here
// make and hold objects, they do not load them.
rt::Form* formSlot = nullptr;
// Filled by the first fetch of the global object. A null slot is what makes a fetch create.
rt::GlobalObject* globalSlot = nullptr;
// One identity fills all three identity fields of kRecord, and the handler frame test expects it
// in its error text.
constexpr rt::Guid kId = rt::Guid::parse("01234567-89ab-cdef-0123-456789abcdef");
constexpr auto kUnbound = rt::noEvents<rt::ClassByte::Form>();
constexpr rt::EventTable kFormEvents{.events = kUnbound};
constexpr std::array kControls = {rt::ControlEntry{"Form", rt::ClassByte::Form, rt::kFormItselfIndex, &kFormEvents}};
const rt::ObjectRecord kRecord{"Probe", 0, rt::ObjectKind::Form, {}, 0, {}, &kId, &kId, &kId, kControls, &formSlot};
const rt::CreationRecord kGlobal{2, &rt::GlobalObject::kClassId, &rt::GlobalObject::kInterfaceId, 0};
rt::ProjectDescriptor makeProject() {
    rt::ProjectDescriptor project{};
    // The span and the pointers refer to objects with static storage, so they stay valid after
    // this function returns.
    project.objects = std::span(&kRecord, 1);
    project.startupForm = &kRecord;
    project.globalObject = {&rt::GlobalObject::kClassId, &kGlobal, &globalSlot};
    return project;
}
const rt::ProjectDescriptor kProject = makeProject();

struct RefuseCreation : rt::OperationHook {
    int refusals = 0;
    // Each refused Create uses up one refusal. With refusals at 1 the first creation fails and the
    // next one goes through; other operations are let through without touching the count.
    rt::Status before(rt::Operation op, std::string_view) override {
        if (op == rt::Operation::Create && refusals > 0) {
            --refusals;
            return rt::status::kCannotCreate;
        }
        return rt::status::kOk;
    }
};

class Operations : public ::testing::Test {
protected:
    void TearDown() override {
        // The runtime has to let go of what the slots hold before the count is taken. An object
        // left alive here would also upset the live counts the next test expects.
        runtime.finish();
        EXPECT_EQ(rt::Object::liveCount(), 0u);
    }
    // Declared before the runtime, which is given a reference to it, so that it is constructed
    // first and destroyed last.
    testing_support::RecordingBackend backend;
    rt::Runtime runtime{kProject, backend};
};

TEST_F(Operations, FetchFillsAnEmptySlotOnceAndReadsItAnewEachTime) {
    rt::Form& first = rt::fetch(formSlot, kRecord);
    EXPECT_EQ(&first, formSlot);
    EXPECT_EQ(first.referenceCount(), 1u) << "the slot holds one reference";
    rt::Form& second = rt::fetch(formSlot, kRecord);
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(first.referenceCount(), 1u) << "a fetch keeps nothing";
    EXPECT_EQ(rt::Object::liveCount(), 1u);
}

TEST_F(Operations, AFailedCreationRaisesAndLeavesTheSlotEmptyForTheNextFetch) {
    RefuseCreation hook;
    hook.refusals = 1;
    runtime.setHook(&hook);
    try {
        rt::fetch(globalSlot, kGlobal);
        FAIL() << "a failed creation raises a run-time error";
    } catch (const rt::RuntimeError& error) {
        EXPECT_EQ(error.status(), rt::status::kCannotCreate);
        EXPECT_EQ(error.objectName(), "Global");
    }
    EXPECT_EQ(globalSlot, nullptr);
    EXPECT_EQ(rt::Object::liveCount(), 0u);
    rt::GlobalObject& made = rt::fetch(globalSlot, kGlobal);
    EXPECT_EQ(&made, globalSlot) << "the next fetch makes the creation again";
    // The hook is a local variable, and TearDown still uses the runtime after this function has
    // ended, so the pointer must be taken back here.
    runtime.setHook(nullptr);
}

TEST_F(Operations, TheTemporaryHoldsOneReferenceUntilItIsFreed) {
    rt::Form& form = rt::fetch(formSlot, kRecord);
    rt::Object* temporary = nullptr;
    // The temporary is set to the object and a reference is added, which takes the count from the
    // slot's 1 to 2.
    EXPECT_EQ(&rt::vbaObjSetAddref(&temporary, form), &form) << "returns what it is passed";
    EXPECT_EQ(form.referenceCount(), 2u);
    rt::vbaFreeObj(&temporary);
    EXPECT_EQ(temporary, nullptr);
    EXPECT_EQ(form.referenceCount(), 1u);
    rt::vbaFreeObj(&temporary);  // an empty temporary gives back nothing
    EXPECT_EQ(form.referenceCount(), 1u);
}

// A failure's reason travels with its status: one that nobody raised is not
// reported by the next failure.
TEST_F(Operations, AnIgnoredFailureLeavesNoReasonForTheNextOne) {
    rt::Form& form = rt::fetch(formSlot, kRecord);
    // An empty Variant is not accepted as the first argument. The failure is kept in a local and
    // never raised, so its reason should go no further than that variable.
    const rt::Result<> ignored = form.Show(rt::Variant{}, rt::kMissing);
    ASSERT_TRUE(rt::failed(ignored));
    EXPECT_EQ(ignored.status(), rt::status::kInvalidArgument);
    EXPECT_NE(ignored.detail().find("modeless"), std::string::npos) << ignored.detail();

    RefuseCreation hook;
    hook.refusals = 1;
    runtime.setHook(&hook);
    try {
        rt::fetch(globalSlot, kGlobal);
        FAIL() << "a refused creation raises a run-time error";
    } catch (const rt::RuntimeError& error) {
        // A reason held in shared state would show the earlier text about "modeless" here.
        EXPECT_EQ(error.detail(), "the operation was refused");
    }
    runtime.setHook(nullptr);
}

// A handler's frame gives back the temporary, then its own reference, each once,
// whether the handler ends normally or by a run-time error.
TEST_F(Operations, AHandlerFrameGivesBackWhatItHoldsOnBothRoads) {
    rt::Form& form = rt::fetch(formSlot, kRecord);
    {
        rt::HandlerFrame frame(form);
        rt::vbaObjSetAddref(frame.temporary(), form);
        // One reference each for the slot, the frame and the temporary.
        EXPECT_EQ(form.referenceCount(), 3u);
        rt::vbaFreeObj(frame.temporary());
    }
    EXPECT_EQ(form.referenceCount(), 1u) << "normal road: the clean-up is passed over";
    try {
        rt::HandlerFrame frame(form);
        rt::vbaObjSetAddref(frame.temporary(), form);
        // Raises with the temporary still filled. Leaving the scope destroys the frame before the
        // catch block is entered, so both references are already back and the count has gone from
        // 3 to 1.
        rt::vbaHresultCheckObj(rt::Failure{rt::status::kFail, {}}, form, kId, rt::member::kShow);
    } catch (const rt::RuntimeError& error) {
        EXPECT_EQ(form.referenceCount(), 1u) << "error road: clean-up and exit ran before the error arrives";
        EXPECT_EQ(std::string(error.what()),
                  "Show of Probe failed with status 0x80004005 (interface 01234567-89ab-cdef-0123-456789abcdef)");
    }
}

TEST(StatusText, IsEightUpperCaseHexadecimalDigits) {
    EXPECT_EQ(rt::formatStatus(rt::status::kInvalidFormat), "0x800A0141");
    EXPECT_EQ(rt::formatStatus(0), "0x00000000");
    // Failure is told by the top bit of the status, as with any HRESULT, so a positive value such
    // as 1 counts as success.
    EXPECT_FALSE(rt::failed(1));
    EXPECT_TRUE(rt::failed(rt::status::kFail));
}

TEST(GuidLayout, StoresTheFirstThreeGroupsLittleEndian) {
    constexpr rt::Guid form = rt::Guid::parse("33ad4f3a-6699-11cf-b70c-00aa0060d393");
    // The group 33ad4f3a is stored as 3a 4f ad 33, 6699 as 99 66 and 11cf as cf 11. The last two
    // groups keep the order they are written in.
    constexpr std::array<std::uint8_t, 16> stored = {0x3a, 0x4f, 0xad, 0x33, 0x99, 0x66, 0xcf, 0x11,
                                                     0xb7, 0x0c, 0x00, 0xaa, 0x00, 0x60, 0xd3, 0x93};
    EXPECT_EQ(form.bytes(), stored);
    EXPECT_EQ(rt::Guid::fromBytes(stored), form);
    EXPECT_EQ(form.toString(), "33ad4f3a-6699-11cf-b70c-00aa0060d393");
}

}  // namespace
