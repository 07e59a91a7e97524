#pragma once

#include "runtime/backend/Backend.h"

namespace rt::qt::test {

// A small centred window with every field given.
inline WindowSpec smallWindowSpec() {
    return {.title = "Form1",
            .clientWidth = 200,
            .clientHeight = 100,
            .placement = Placement::CentreScreen,
            .formName = "frmTest",
            .iconGroup = 0};
}

inline constexpr FontSpec kPlainFont{.family = "Arial", .sizeTenThousandths = 80000, .weight = 400, .charset = 0};

}  // namespace rt::qt::test
