#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "RecordingBackend.h"
#include "app/DefaultInstances.h"
#include "app/Project.h"
#include "runtime/core/Form.h"
#include "runtime/core/GlobalObject.h"
#include "runtime/core/Object.h"
#include "runtime/core/OperationHook.h"
#include "runtime/core/Runtime.h"

// Makes one chosen operation on one chosen object fail, once it is armed.
struct RefuseOnce : rt::OperationHook {
    rt::Operation operation = rt::Operation::Show;
    std::string object;
    bool armed = false;
    rt::Status before(rt::Operation op, std::string_view name) override {
        if (!armed || op != operation || name != object) return rt::status::kOk;
        armed = false;
        return rt::status::kFail;
    }
};

// The real project on a back end that draws nothing; the test plays the user.
class RunFixture : public ::testing::Test {
public:
    // Button indexes on the main form, as its description stores them.
    static constexpr std::uint16_t kCommand4 = 1;  // opens frm2
    static constexpr std::uint16_t kCommand3 = 2;  // opens frm3
    static constexpr std::uint16_t kCommand1 = 3;  // opens frm1

    // The button of the main form that opens a secondary form.
    static std::uint16_t buttonOpening(std::string_view form) {
        if (form == "frm1") return kCommand1;
        if (form == "frm2") return kCommand4;
        if (form == "frm3") return kCommand3;
        ADD_FAILURE() << "no button opens " << form;
        return 0;
    }
    // What the table of default instances holds for a form, by its name.
    static rt::Form* slotOf(std::string_view form) {
        for (const rt::ObjectRecord& record : app::kProject.objects)
            if (record.name == form) return *record.slot;
        ADD_FAILURE() << "no form " << form << " in the project";
        return nullptr;
    }

protected:
    void SetUp() override {
        ASSERT_EQ(rt::Object::liveCount(), 0u) << "an earlier test leaked objects";
        runtime = std::make_unique<rt::Runtime>(app::kProject, backend);
    }

    void TearDown() override {
        runtime.reset();
        EXPECT_EQ(rt::Object::liveCount(), 0u);
        for (const rt::Form* slot : app::defaultInstances.forms)
            EXPECT_EQ(slot, nullptr) << "the end of the run empties the table";
        EXPECT_EQ(app::defaultInstances.global, nullptr);
    }

    rt::WindowId windowOf(std::string_view form) const { return backend.windowOf(form); }
    void press(std::uint16_t button) { backend.click(windowOf("FGlavni"), button); }
    void close(std::string_view form) { backend.close(windowOf(form)); }
    std::size_t loadedCount() const { return runtime->loadedForms().size(); }

    testing_support::RecordingBackend backend;
    std::unique_ptr<rt::Runtime> runtime;
};
