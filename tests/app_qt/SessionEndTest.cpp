#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "tests/app_qt/QtRunFixture.h"

namespace app_qt {
namespace {

struct SessionEndCase {
    const char* name;
    int signal;
    std::vector<MainButton> pressedBefore;  // presses before the signal, each leaving its form up
    std::vector<std::string> operations;    // the Shows and Unloads that the session's end makes
};

void PrintTo(const SessionEndCase& c, std::ostream* out) { *out << c.name; }

class SessionEndOnQt : public QtRunFixture, public ::testing::WithParamInterface<SessionEndCase> {};

bool signalIsCaught(int signal) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN;
}

// A signal that ends the session, raised in this process, ends the session: every loaded form is
// unloaded once, the form an Unload handler brings back included, and the run ends cleanly.
TEST_P(SessionEndOnQt, UnloadsEachLoadedFormOnceAndEndsWithStatusZero) {
    const SessionEndCase& c = GetParam();
    ASSERT_TRUE(signalIsCaught(c.signal)) << "the signal would end the test process itself";
    std::vector<std::string> operations;
    bool watching = false;
    hook.onBefore = [&](rt::Operation op, std::string_view name) {
        if (!watching) return rt::status::kOk;
        operations.push_back(nameOf(op) + std::string(" ") + std::string(name));
        return rt::status::kOk;
    };

    std::vector<std::function<void()>> steps;
    for (const MainButton& button : c.pressedBefore) steps.emplace_back([&, button] { press(button); });
    steps.emplace_back([&] {
        watching = true;
        std::raise(c.signal);
    });
    EXPECT_EQ(runWithSteps(std::move(steps)), 0);

    EXPECT_EQ(operations, c.operations);
    EXPECT_TRUE(runtime->loadedForms().empty());
    EXPECT_TRUE(visibleFormWindows().empty());
    settle();
    EXPECT_TRUE(formWindows().empty()) << "no window is left";
}

INSTANTIATE_TEST_SUITE_P(
    OpenForms, SessionEndOnQt,
    ::testing::Values(
        // frm2's handler shows the main form again, and that main form is unloaded too.
        SessionEndCase{"WhileFrm2IsOpen", SIGTERM, {kOpensFrm2}, {"unload frm2", "show FGlavni", "unload FGlavni"}},
        SessionEndCase{"WhileOnlyTheMainFormIsOpen", SIGTERM, {}, {"unload FGlavni"}},
        // The terminal that started the program closes.
        SessionEndCase{"HangUpWhileFrm1IsOpen", SIGHUP, {kOpensFrm1}, {"unload frm1", "show FGlavni", "unload FGlavni"}},
        SessionEndCase{"HangUpWhileOnlyTheMainFormIsOpen", SIGHUP, {}, {"unload FGlavni"}},
        SessionEndCase{"QuitWhileFrm3IsOpen", SIGQUIT, {kOpensFrm3}, {"unload frm3", "show FGlavni", "unload FGlavni"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app_qt
