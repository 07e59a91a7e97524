/*
 * Calls Show on frm1 directly with chosen arguments. When either argument counts as given, Show
 * must return a failing status and load nothing, and vbaHresultCheckObj must turn that status into
 * a RuntimeError that says why. The last test is the counterpart, in which both arguments are left
 * out and the form is loaded.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "RunFixture.h"
#include "app/Identities.h"
#include "runtime/core/Operations.h"
#include "runtime/core/RuntimeError.h"
#include "runtime/core/Variant.h"
#include "tests/support/FixedValues.h"

namespace {

// Show takes its two optional arguments only when they are left out.
struct Arguments {
    const char* name;
    rt::Variant modal;
    rt::Variant owner;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name, not as raw
// bytes.
void PrintTo(const Arguments& arguments, std::ostream* out) { *out << arguments.name; }

constexpr std::uint16_t kVtI4 = 3;
constexpr std::uint16_t kVtEmpty = 0;
constexpr auto kParamNotFound = static_cast<std::int32_t>(fixed::kParamNotFound);
// An argument counts as left out only when type and value both match this pair.
constexpr rt::Variant kLeftOut{fixed::kVtError, kParamNotFound};

class ShowArguments : public RunFixture, public ::testing::WithParamInterface<Arguments> {};

TEST_P(ShowArguments, OtherThanLeftOutAreRefusedWithTheirStatusAndRaiseTheRunTimeError) {
    ASSERT_TRUE(runtime->start());
    // frm1's slot is still empty after the start, so fetch has to fill it. Making the instance
    // does not load it, which the isLoaded check below relies on.
    rt::Form& frm1 = rt::fetch(*app::kFrm1Record.slot, app::kFrm1Record);
    const std::size_t windows = backend.windows().size();

    const rt::Result<> shown = frm1.Show(GetParam().modal, GetParam().owner);
    EXPECT_EQ(static_cast<std::uint32_t>(shown.status()), 0x80070057u);
    EXPECT_FALSE(frm1.isLoaded()) << "nothing is loaded for a show that is not offered";
    EXPECT_EQ(backend.windows().size(), windows);

    try {
        rt::vbaHresultCheckObj(shown, frm1, app::ids::kFrm1Interface, rt::member::kShow);
        // Reached only if the call above returns without throwing.
        FAIL() << "a failing status raises the run-time error";
    } catch (const rt::RuntimeError& error) {
        EXPECT_EQ(error.status(), shown.status());
        EXPECT_NE(std::string(error.what()).find("Show of frm1 failed with status 0x80070057"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("only the modeless show with no owner is offered"),
                  std::string::npos)
            << error.what();
    }
}

// Each case spoils one argument and leaves the other out. The last two spoil only half of the
// pair: the error type with value 0, and the right value under the empty type.
INSTANTIATE_TEST_SUITE_P(
    NotLeftOut, ShowArguments,
    ::testing::Values(Arguments{"ModalGiven", {kVtI4, 1}, kLeftOut},
                      Arguments{"OwnerGiven", kLeftOut, {kVtI4, 0}},
                      Arguments{"AnErrorOtherThanParamNotFound", {fixed::kVtError, 0}, kLeftOut},
                      Arguments{"ParamNotFoundOfAnotherType", kLeftOut, {kVtEmpty, kParamNotFound}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunFixture, ShowWithBothArgumentsLeftOutLoadsAndShows) {
    ASSERT_TRUE(runtime->start());
    rt::Form& frm1 = rt::fetch(*app::kFrm1Record.slot, app::kFrm1Record);
    EXPECT_FALSE(rt::failed(frm1.Show(kLeftOut, kLeftOut)));
    EXPECT_TRUE(frm1.isLoaded());
}

}  // namespace
