/*
 * Shows windows with centred and with system default placement and checks where they stand and how
 * large they are. Centring is judged by the outer frame, so the window must have been shown before
 * its position is read.
 */
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "runtime/qt/FormWindow.h"
#include "runtime/qt/QtBackend.h"
#include "tests/qt/BuiltMainForm.h"

namespace rt::qt::test {
namespace {

// Measures against the screen area left free by panels. One pixel of difference is allowed because
// QRect's centre is rounded to whole pixels: a width of 100 starting at 0 has its centre at 49.
void expectFrameCentred(const QWidget& window) {
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    const QPoint frameCentre = window.frameGeometry().center();
    EXPECT_LE((frameCentre - screenCentre).manhattanLength(), 1)
        << "frame centre " << frameCentre.x() << "," << frameCentre.y() << " screen centre " << screenCentre.x()
        << "," << screenCentre.y();
}

TEST(WindowPlacement, CentredWindowsFrameIsCentredOnTheScreen) {
    BuiltMainForm form;
    form.showAndActivate();
    expectFrameCentred(form.window());
    EXPECT_EQ(form.window().size(), QSize(613, 629)) << "centring leaves the client size alone";
}

TEST(WindowPlacement, CentredAgainAtEveryShowing) {
    BuiltMainForm form;
    form.showAndActivate();
    // Moves the window away first, as otherwise it would still be centred from the first showing
    // and the test could not fail.
    form.window().move(3, 5);
    form.window().hide();
    ASSERT_FALSE(failed(form.backend.showWindow(form.id)));
    expectFrameCentred(form.window());
}

TEST(WindowPlacement, SystemDefaultPlacementLeavesThePlaceToTheWindowSystem) {
    QtBackend backend;
    WindowId id = kNoWindow;
    ASSERT_FALSE(failed(backend.createWindow(
        {.title = "Form1", .clientWidth = 599, .clientHeight = 378, .placement = Placement::SystemDefault,
         .formName = "frmSlike", .iconGroup = 0},
        id)));
    ASSERT_FALSE(failed(backend.showWindow(id)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(backend.window(id)));
    // Qt sets this attribute when a program positions a window itself; while it is unset, the
    // window system chooses the place.
    EXPECT_FALSE(backend.window(id)->testAttribute(Qt::WA_Moved));
    EXPECT_EQ(backend.window(id)->size(), QSize(599, 378));
    EXPECT_EQ(backend.window(id)->windowRole(), "frmSlike");
}

TEST(WindowPlacement, WindowIsSizableByTheUser) {
    BuiltMainForm form;
    form.showAndActivate();
    // A window of fixed size would hold on to its 613 by 629 here.
    form.window().resize(700, 650);
    EXPECT_EQ(form.window().size(), QSize(700, 650));
}

}  // namespace
}  // namespace rt::qt::test
