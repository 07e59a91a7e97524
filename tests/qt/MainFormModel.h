#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/format/FormDescription.h"

namespace rt::qt::test {

// A read description laid out as the program's main form: a 383 by 124 logo,
// two labels (the second in Arial 24 pt bold), three buttons stored out of tab
// order. Its views point into its own members, so it is neither copied nor moved.
class MainFormModel {
public:
    static constexpr std::string_view kWelcome = "Dobrodosli u nas genijalni program!";
    static constexpr std::string_view kExplanation =
        "Logo neke firme ucitan u svaku formu za vreme dizajna- nema problema sa Unloadom:";

    MainFormModel();
    MainFormModel(const MainFormModel&) = delete;
    MainFormModel& operator=(const MainFormModel&) = delete;

    const format::FormDescription& description() const { return description_; }
    format::FormDescription& description() { return description_; }

private:
    std::vector<std::uint8_t> bitmap_;
    format::FormDescription description_;
};

}  // namespace rt::qt::test
