#include <gtest/gtest.h>

#include <QApplication>

#include "tests/app_qt/QtRunFixture.h"

namespace app_qt {
namespace {

using RoundTripSoak = QtRunFixture;

constexpr int kRoundTrips = 10'000;

// Each trip builds two forms from their descriptions and destroys two windows,
// one of them inside its own button's click; nothing may pile up.
TEST_F(RoundTripSoak, TenThousandPressAndCloseTripsLeaveNoObjectOrWidgetBehind) {
    ASSERT_TRUE(runtime->start());
    for (const MainButton& button : kMainButtons) {  // every instance there will be is made now
        press(button);
        closeAsUser(button.opens);
    }
    settle();
    const std::size_t liveObjects = rt::Object::liveCount();
    const qsizetype topLevels = QApplication::topLevelWidgets().size();
    const qsizetype widgets = QApplication::allWidgets().size();
    rt::Form* const main = slotOf("FGlavni");

    for (int trip = 0; trip < kRoundTrips; ++trip) {
        const MainButton& button = kMainButtons[trip % 3];
        press(button);
        ASSERT_NE(visibleWindow(button.opens), nullptr) << "trip " << trip;
        closeAsUser(button.opens);
        ASSERT_EQ(runtime->loadedForms().size(), 1u) << "trip " << trip;
        settle();
    }

    EXPECT_EQ(rt::Object::liveCount(), liveObjects);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevels);
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    EXPECT_EQ(slotOf("FGlavni"), main);
    EXPECT_EQ(main->referenceCount(), 1u);
    EXPECT_FALSE(runtime->exitStatus());
}

}  // namespace
}  // namespace app_qt
