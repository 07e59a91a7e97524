/*
 * Follows windows from creation through closing and destruction, and the message loop from start
 * to quit. A user's close is only reported to the listener, while destroyWindow hides the window
 * and retires its id at once and leaves the deletion of the widget to a deferred event. Tests that
 * look at the deletion must therefore deliver that event themselves with deleteDeferred. The loop
 * returns the status given to quit, whether quit comes before or during it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QCloseEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "tests/qt/BuiltMainForm.h"
#include "tests/qt/TestWindowParts.h"

namespace rt::qt::test {
namespace {

// Delivers pending deletions for all objects, which outside a running event loop would otherwise
// stay queued.
void deleteDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(WindowLifecycle, CloseReachesTheListenerAndTheWindowStays) {
    BuiltMainForm form;
    form.showAndActivate();
    // Three ways to close follow: through the widget, through its native window and by a bare
    // event. Each must be refused and reported once, hence the three entries expected below.
    EXPECT_FALSE(form.window().close());
    form.window().windowHandle()->close();
    QCloseEvent event;
    QCoreApplication::sendEvent(&form.window(), &event);
    EXPECT_FALSE(event.isAccepted());
    EXPECT_EQ(form.listener.closeRequests, std::vector<WindowId>(3, form.id));
    EXPECT_TRUE(form.window().isVisible());
}

TEST(WindowLifecycle, DestroyedWindowIsHiddenAndItsIdDeadAtOnce) {
    BuiltMainForm form;
    form.showAndActivate();
    // A QPointer turns null when its object is deleted, which lets the test tell a hidden window
    // from a deleted one.
    QPointer<QWidget> window = &form.window();
    form.backend.destroyWindow(form.id);
    // The widget must outlive the call, both for the deferred deletion under test and because the
    // next line uses it.
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(form.backend.window(form.id), nullptr);
    EXPECT_EQ(form.backend.showWindow(form.id), status::kInvalidArgument);
    EXPECT_EQ(form.backend.addLabel(form.id, {}), status::kInvalidArgument);
    deleteDeferred();
    EXPECT_FALSE(window);
    form.backend.destroyWindow(form.id);  // a second time does nothing
}

TEST(WindowLifecycle, DestroyedWindowReportsNothingMore) {
    BuiltMainForm form;
    form.showAndActivate();
    QPointer<QPushButton> button = &form.button("Uradi nesto (Form1)");
    QPointer<QWidget> window = &form.window();
    form.backend.destroyWindow(form.id);
    // The widgets still exist here, as the deferred deletion has not been delivered, so events can
    // still reach them; none may be passed on to the listener.
    button->click();
    window->close();
    EXPECT_TRUE(form.listener.clicks.empty());
    EXPECT_TRUE(form.listener.closeRequests.empty());
}

// One way of pressing a button. The function pointer takes lambdas without captures only.
struct Press {
    const char* name;
    void (*press)(QPushButton& button);
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Press& c, std::ostream* os) { *os << c.name; }

class DestroyInsideClick : public testing::TestWithParam<Press> {};

// A click handler that unloads its own form destroys the window whose event is being delivered.
TEST_P(DestroyInsideClick, IsSafe) {
    BuiltMainForm form;
    form.showAndActivate();
    // Runs while Qt is still inside the button's own event handling, so deleting the widget right
    // here would leave Qt working on a dead object.
    form.listener.onClick = [&](WindowId window, std::uint16_t) { form.backend.destroyWindow(window); };
    QPointer<QWidget> window = &form.window();
    GetParam().press(form.button("Uradi nesto (Form1)"));
    EXPECT_EQ(form.listener.clicks.size(), 1u);
    EXPECT_EQ(form.backend.window(form.id), nullptr);
    deleteDeferred();
    EXPECT_FALSE(window);
}

// The mouse case clicks the button itself. The key cases go to the native window, so the key has
// to reach a button by way of the keyboard focus, as it does for a user.
INSTANTIATE_TEST_SUITE_P(
    Presses, DestroyInsideClick,
    testing::Values(Press{"Mouse", [](QPushButton& b) { QTest::mouseClick(&b, Qt::LeftButton); }},
                    Press{"Space", [](QPushButton& b) { QTest::keyClick(b.window()->windowHandle(), Qt::Key_Space); }},
                    Press{"Return", [](QPushButton& b) { QTest::keyClick(b.window()->windowHandle(), Qt::Key_Return); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowLifecycle, QuitEndsTheLoopWithItsStatusAndClosesNothingAsTheUser) {
    BuiltMainForm form;
    form.showAndActivate();
    // A timer of zero fires once the loop is running, so quit is called from inside it.
    QTimer::singleShot(0, [&] { form.backend.quit(7); });
    EXPECT_EQ(form.backend.runMessageLoop(), 7);
    EXPECT_TRUE(form.listener.closeRequests.empty());
    EXPECT_NE(form.backend.window(form.id), nullptr);
}

// The status is remembered: a quit that was lost before the loop started would leave this test
// hanging.
TEST(WindowLifecycle, QuitBeforeTheLoopMakesTheLoopReturnAtOnce) {
    QtBackend backend;
    backend.quit(3);
    EXPECT_EQ(backend.runMessageLoop(), 3);
}

// Only quit ends the loop: not the closing of the last window, here an error report.
TEST(WindowLifecycle, ClosingTheLastWindowDoesNotEndTheLoop) {
    QtBackend backend;
    QTimer dismisser;
    // Looks for an open modal window every 10 milliseconds and closes it, since nobody is there to
    // dismiss the report.
    QObject::connect(&dismisser, &QTimer::timeout, [] {
        if (QWidget* report = QApplication::activeModalWidget()) report->close();
    });
    dismisser.start(10);
    QTimer::singleShot(0, [&] {
        backend.showErrorReport("Lorvane1", "text");
        // Set only after the report has returned. The 50 milliseconds give a loop that wrongly
        // ends with the last window time to do so, and it would then not return 4.
        QTimer::singleShot(50, [&] { backend.quit(4); });
    });
    EXPECT_EQ(backend.runMessageLoop(), 4);
}

// The first window is destroyed before the second is made, the moment at which a freed id could be
// handed out again.
TEST(WindowLifecycle, WindowIdsAreNotReused) {
    QtBackend backend;
    WindowId first = kNoWindow;
    WindowId second = kNoWindow;
    ASSERT_FALSE(failed(backend.createWindow(smallWindowSpec(), first)));
    backend.destroyWindow(first);
    ASSERT_FALSE(failed(backend.createWindow(smallWindowSpec(), second)));
    EXPECT_NE(first, kNoWindow);
    EXPECT_NE(second, first);
}

TEST(WindowLifecycle, UndecodablePictureFailsAndAddsNoControl) {
    QtBackend backend;
    WindowId id = kNoWindow;
    ASSERT_FALSE(failed(backend.createWindow(smallWindowSpec(), id)));
    const std::uint8_t notABitmap[] = {'B', 'M', 1, 2, 3};
    EXPECT_EQ(backend.addImage(id, {.rect = {0, 0, 10, 10}, .bitmapFile = notABitmap}), status::kInvalidFormat);
    // The window stays usable but holds no half-made image control.
    EXPECT_TRUE(backend.window(id)->findChildren<QWidget*>().isEmpty());
}

}  // namespace
}  // namespace rt::qt::test
