/*
 * Plays the user on the real project over a back end that draws nothing, and checks what each
 * press and close does to loaded forms, to the slots of the default instances and to reference
 * counts. Tests either call start and send the events themselves, or put the events in the back
 * end's script and let run play them. Where the state in the middle of an event matters, a hook
 * set on the runtime looks on from before and after each operation. Such hooks are locals of the
 * test body while the runtime belongs to the fixture, so a test takes its hook off again before it
 * returns.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "runtime/core/OperationHook.h"

namespace {

using Navigation = RunFixture;

TEST_F(Navigation, StartShowsOnlyTheMainFormCentredAndFillsOnlyItsSlot) {
    // Unlike run, start comes back to the test once the main form is up, so the state can be read
    // before any event.
    ASSERT_TRUE(runtime->start());
    ASSERT_NE(slotOf("FGlavni"), nullptr);
    EXPECT_EQ(slotOf("FGlavni")->referenceCount(), 1u);
    // slotOf adds a failure for a name that is not in the project, so a misspelt form cannot pass
    // here as an empty slot.
    EXPECT_TRUE(!slotOf("frmSlike") && !slotOf("frm1") && !slotOf("frm2") && !slotOf("frm3") &&
                !app::defaultInstances.global);
    ASSERT_EQ(backend.windows().size(), 1u);
    const auto& window = backend.windows().begin()->second;
    EXPECT_EQ(window.formName, "FGlavni");
    EXPECT_EQ(window.title, "Form1");
    EXPECT_EQ(window.placement, rt::Placement::CentreScreen);
    EXPECT_EQ(window.clientWidth, 613);
    EXPECT_EQ(window.clientHeight, 629);
    EXPECT_EQ(window.shows, 1);
    EXPECT_EQ(window.controls.size(), 6u);
}

class EachButton : public RunFixture, public ::testing::WithParamInterface<std::pair<std::uint16_t, const char*>> {};

TEST_P(EachButton, OpensItsFormThenUnloadsTheMainForm) {
    const auto [button, opens] = GetParam();
    ASSERT_TRUE(runtime->start());
    // Taken before the press so that the later checks can tell the same instance from a new one.
    // The slot keeps its reference through the unload, so the pointer stays good for isLoaded.
    rt::Form* main = slotOf("FGlavni");
    press(button);
    EXPECT_EQ(windowOf("FGlavni"), rt::kNoWindow);
    ASSERT_NE(windowOf(opens), rt::kNoWindow);
    EXPECT_EQ(backend.windows().at(windowOf(opens)).title, "Form1");
    EXPECT_EQ(backend.windows().at(windowOf(opens)).placement, rt::Placement::CentreScreen);
    EXPECT_EQ(loadedCount(), 1u);
    EXPECT_FALSE(main->isLoaded());
    EXPECT_EQ(slotOf("FGlavni"), main) << "unloading leaves the instance in its slot";
    EXPECT_NE(app::defaultInstances.global, nullptr);

    close(opens);
    EXPECT_EQ(windowOf(opens), rt::kNoWindow);
    EXPECT_NE(windowOf("FGlavni"), rt::kNoWindow);
    EXPECT_EQ(slotOf("FGlavni"), main) << "the same instance comes back, loaded anew";
    EXPECT_TRUE(main->isLoaded());
    EXPECT_EQ(loadedCount(), 1u);
    EXPECT_FALSE(backend.quitStatus) << "closing a secondary form never ends the run";
}

INSTANTIATE_TEST_SUITE_P(Buttons, EachButton,
                         ::testing::Values(std::pair<std::uint16_t, const char*>{RunFixture::kCommand1, "frm1"},
                                           std::pair<std::uint16_t, const char*>{RunFixture::kCommand4, "frm2"},
                                           std::pair<std::uint16_t, const char*>{RunFixture::kCommand3, "frm3"}));

TEST_F(Navigation, FirstPressFillsTargetThenGlobalAndLaterPressesMakeNothing) {
    struct CreationOrder : rt::OperationHook {
        std::vector<std::string> made;
        rt::Status before(rt::Operation, std::string_view) override { return rt::status::kOk; }
        // Runs once the operation is over, so the names are listed in the order in which the
        // creations finished.
        void after(rt::Operation op, std::string_view name, rt::Status) override {
            if (op == rt::Operation::Create) made.emplace_back(name);
        }
    } hook;
    runtime->setHook(&hook);
    ASSERT_TRUE(runtime->start());
    press(kCommand1);
    rt::Form* first = slotOf("frm1");
    close("frm1");
    press(kCommand3);
    close("frm3");
    // FGlavni, frm1, Global and frm3 have all been made by now, so one more press of Command1 must
    // leave this count as it is.
    const std::size_t live = rt::Object::liveCount();
    press(kCommand1);
    EXPECT_EQ(slotOf("frm1"), first);
    close("frm1");
    EXPECT_EQ(rt::Object::liveCount(), live);
    // Four creations for the start and three presses: the start makes FGlavni, the first press
    // frm1 and Global, the second only frm3 because Global is already in its slot, and the third
    // none.
    EXPECT_EQ(hook.made, (std::vector<std::string>{"FGlavni", "frm1", "Global", "frm3"}));
    EXPECT_EQ(slotOf("frmSlike"), nullptr);
    runtime->setHook(nullptr);
}

TEST_F(Navigation, ClosingTheMainFormEndsTheRunWithStatusZero) {
    // The steps run from inside run, which returns after the last one has closed the main form.
    // The two checks between them show that neither the press nor the close of frm2 has set a quit
    // status.
    backend.script = {[&] { press(kCommand4); },
                      [&] { EXPECT_FALSE(backend.quitStatus); },
                      [&] { close("frm2"); },
                      [&] { EXPECT_FALSE(backend.quitStatus); },
                      [&] { close("FGlavni"); }};
    EXPECT_EQ(runtime->run(), 0);
    EXPECT_TRUE(backend.windows().empty());
    EXPECT_TRUE(backend.reports.empty());
    EXPECT_EQ(rt::Object::liveCount(), 0u) << "the end of the run releases the table's instances";
}

// Watches every Show and Unload: at no moment of a press or a close is no form loaded.
struct LoadedWatch : rt::OperationHook {
    rt::Runtime* runtime = nullptr;
    // Starts above the number of forms in the project, so the first look replaces it.
    std::size_t fewestLoaded = 99;
    rt::Status before(rt::Operation op, std::string_view) override {
        if (op != rt::Operation::Create) fewestLoaded = std::min(fewestLoaded, runtime->loadedForms().size());
        return rt::status::kOk;
    }
    void after(rt::Operation op, std::string_view, rt::Status) override {
        // When the run is ending, the unload of the last form rightly leaves none loaded, so that
        // moment must not lower the minimum.
        if (op != rt::Operation::Create && !runtime->ending())
            fewestLoaded = std::min(fewestLoaded, runtime->loadedForms().size());
    }
};

TEST_F(Navigation, RoundTripsKeepOneFormLoadedBetweenEventsAndMakeNoInstances) {
    LoadedWatch watch;
    watch.runtime = runtime.get();
    ASSERT_TRUE(runtime->start());
    // Set only after the start, whose own Show begins with no form loaded and would bring the
    // minimum down to 0.
    runtime->setHook(&watch);
    const std::pair<std::uint16_t, const char*> buttons[] = {{kCommand1, "frm1"}, {kCommand4, "frm2"}, {kCommand3, "frm3"}};
    // One visit to each secondary form makes every instance the trips will use, so the count taken
    // after this loop should never move again.
    for (const auto& [button, form] : buttons) {
        press(button);
        close(form);
    }
    const std::size_t live = rt::Object::liveCount();
    for (int trip = 0; trip < 10000; ++trip) {
        // The remainder cycles through the three buttons: trip 0 opens frm1, trip 1 frm2, trip 2
        // frm3 and trip 3 frm1 again. An object left behind on each trip would add up to thousands
        // in the final count.
        const auto& [button, form] = buttons[trip % 3];
        press(button);
        ASSERT_EQ(loadedCount(), 1u);
        close(form);
        ASSERT_EQ(loadedCount(), 1u);
    }
    EXPECT_EQ(rt::Object::liveCount(), live);
    EXPECT_EQ(slotOf("FGlavni")->referenceCount(), 1u);
    // The counts in the loop only see the state between events. This one covers the inside of
    // them, and holds because the next form is shown before the last one is unloaded.
    EXPECT_GE(watch.fewestLoaded, 1u);
    runtime->setHook(nullptr);
}

// Reads the references on the forms at the moments that matter.
struct ReferenceWatch : rt::OperationHook {
    std::vector<std::string> seen;
    // Reads the counts before the operation, while the handler that asked for it is still running
    // and holding its references.
    rt::Status before(rt::Operation op, std::string_view name) override {
        if (op == rt::Operation::Unload && name == "FGlavni")
            seen.push_back("unload FGlavni: " + std::to_string(RunFixture::slotOf("FGlavni")->referenceCount()));
        // The start also shows FGlavni, but frm2's slot is still empty then. The test of the slot
        // keeps that Show out of the list and keeps referenceCount from being called on null.
        if (op == rt::Operation::Show && name == "FGlavni" && RunFixture::slotOf("frm2"))
            seen.push_back("show FGlavni: frm2 " + std::to_string(RunFixture::slotOf("frm2")->referenceCount()));
        return rt::status::kOk;
    }
};

TEST_F(Navigation, HandlersHoldTheirReferencesOnlyWhileTheyRun) {
    ReferenceWatch watch;
    runtime->setHook(&watch);
    ASSERT_TRUE(runtime->start());
    press(kCommand4);
    EXPECT_EQ(slotOf("FGlavni")->referenceCount(), 1u);
    EXPECT_EQ(slotOf("frm2")->referenceCount(), 1u);
    EXPECT_EQ(app::defaultInstances.global->referenceCount(), 1u);
    close("frm2");
    EXPECT_EQ(slotOf("frm2")->referenceCount(), 1u);
    // The slot's, the handler's own and the temporary's; then the slot's and the handler's.
    EXPECT_EQ(watch.seen, (std::vector<std::string>{"unload FGlavni: 3", "show FGlavni: frm2 2"}));
    runtime->setHook(nullptr);
}

TEST_F(Navigation, SessionEndUnloadsEachFormOnceAndEndsCleanly) {
    struct UnloadOrder : rt::OperationHook {
        std::vector<std::string> order;
        rt::Status before(rt::Operation op, std::string_view name) override {
            // Creations are filtered out first, so whatever is not a Show is written down as an
            // unload.
            if (op != rt::Operation::Create) order.push_back((op == rt::Operation::Show ? "show " : "unload ") + std::string(name));
            return rt::status::kOk;
        }
    } hook;
    // The hook goes on in the second step, after the press, so the list begins with the end of the
    // session.
    backend.script = {[&] { press(kCommand4); }, [&] { runtime->setHook(&hook); }, [&] { backend.endSession(); }};
    EXPECT_EQ(runtime->run(), 0);
    // Unloading frm2 makes its handler show FGlavni, so a form that was not loaded when the
    // session ended has to be unloaded as well. Each of the two goes once, and frm2 does not come
    // back.
    EXPECT_EQ(hook.order, (std::vector<std::string>{"unload frm2", "show FGlavni", "unload FGlavni"}));
    EXPECT_TRUE(backend.windows().empty());
    EXPECT_TRUE(backend.reports.empty());
    runtime->setHook(nullptr);
}

}  // namespace
