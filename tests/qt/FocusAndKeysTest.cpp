/*
 * Drives the built main form with real key and mouse events and checks focus order and reported
 * clicks. Most tests build a new form and wait for its window to become active, because Qt has no
 * focus widget without an active window. Clicks arrive at the recording listener as pairs of
 * window and control index, which is a different number from the tab place. The last test makes
 * its own small window to try a caption with an ampersand.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "tests/qt/BuiltMainForm.h"
#include "tests/qt/TestWindowParts.h"

namespace rt::qt::test {
namespace {

constexpr const char* kFirst = "Uradi nesto (Form1)";   // tab place 2, index 3
constexpr const char* kSecond = "Uradi nesto (Form2)";  // tab place 4, index 1
constexpr const char* kThird = "Uradi nesto(Form3)";    // tab place 3, index 2

// An access key presses its button by an animated click, which lands this much later.
constexpr int kAccessKeyClickDelayMs = 250;

// Sends the key to the window rather than to a button, so that Qt itself picks the receiver by
// focus and shortcuts. The window must have been shown, since its handle is null until it is
// created.
void press(BuiltMainForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form.window().windowHandle(), key, modifiers);
}

TEST(FocusAndKeys, FocusStartsOnTheButtonWithTheLowestTabPlace) {
    BuiltMainForm form;
    form.showAndActivate();
    EXPECT_EQ(QApplication::focusWidget(), &form.button(kFirst));
}

TEST(FocusAndKeys, TabVisitsButtonsInTabPlaceOrderAndWraps) {
    BuiltMainForm form;
    form.showAndActivate();
    // From the first button the tab places run 3, 4 and then back to 2.
    for (const char* expected : {kThird, kSecond, kFirst}) {
        press(form, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &form.button(expected)) << "after Tab, expected " << expected;
    }
}

TEST(FocusAndKeys, ShiftTabGoesTheOtherWay) {
    BuiltMainForm form;
    form.showAndActivate();
    // Backwards from place 2 the order wraps to 4, then goes to 3 and 2.
    for (const char* expected : {kSecond, kThird, kFirst}) {
        press(form, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), &form.button(expected)) << "after Shift+Tab, expected " << expected;
    }
}

TEST(FocusAndKeys, LabelsAndTheImageTakeNoFocus) {
    BuiltMainForm form;
    // The image is a QLabel too, so this covers it. The policy is set by the build, so the window
    // need not be shown.
    for (QLabel* label : form.window().findChildren<QLabel*>()) EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

struct PressKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PressKey& c, std::ostream* os) { *os << c.name; }

class KeysPressTheFocusedButton : public testing::TestWithParam<PressKey> {};

TEST_P(KeysPressTheFocusedButton, OnceWithItsIndex) {
    BuiltMainForm form;
    form.showAndActivate();
    // Focus starts on index 3, so a reported index 2 shows that the key went to the focused button
    // and not to the one that had focus at the start.
    press(form, Qt::Key_Tab);  // onto the third button, index 2
    press(form, GetParam().key, GetParam().modifiers);
    // One key click is a press and a release and must give one click. The check also guards the
    // element access below.
    ASSERT_EQ(form.listener.clicks.size(), 1u);
    EXPECT_EQ(form.listener.clicks[0].first, form.id);
    EXPECT_EQ(form.listener.clicks[0].second, 2);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysPressTheFocusedButton,
                         testing::Values(PressKey{"Space", Qt::Key_Space, Qt::NoModifier},
                                         PressKey{"Return", Qt::Key_Return, Qt::NoModifier},
                                         PressKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FocusAndKeys, MouseClickReportsTheButtonsIndex) {
    BuiltMainForm form;
    form.showAndActivate();
    QTest::mouseClick(&form.button(kFirst), Qt::LeftButton);
    QTest::mouseClick(&form.button(kSecond), Qt::LeftButton);
    QTest::mouseClick(&form.button(kThird), Qt::LeftButton);
    // The indices are 3, 1, 2 in click order; tab places would have given 2, 4, 3.
    const std::vector<std::pair<WindowId, std::uint16_t>> expected{{form.id, 3}, {form.id, 1}, {form.id, 2}};
    EXPECT_EQ(form.listener.clicks, expected);
}

TEST(FocusAndKeys, AltWithAnyLetterPressesNothingAndMovesNothing) {
    BuiltMainForm form;
    form.showAndActivate();
    // Qt's letter keys have consecutive values, so this covers A to Z.
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) press(form, static_cast<Qt::Key>(key), Qt::AltModifier);
    // One wait after the last key is enough, as earlier clicks would have landed by then.
    QTest::qWait(kAccessKeyClickDelayMs);
    EXPECT_TRUE(form.listener.clicks.empty());
    EXPECT_EQ(QApplication::focusWidget(), &form.button(kFirst));
}

// An ampersand in a caption is shown, not taken as an access key.
TEST(FocusAndKeys, AmpersandInACaptionMakesNoAccessKey) {
    QtBackend backend;
    RecordingListener listener;
    backend.setListener(&listener);
    WindowId id = kNoWindow;
    ASSERT_FALSE(failed(backend.createWindow(smallWindowSpec(), id)));
    // This button has the lower tab place and takes the focus, so a move to the other button would
    // be seen. The index 7 of the second differs from its tab place 1.
    const ButtonSpec first{.rect = {10, 10, 80, 25}, .text = "First", .font = kPlainFont, .tabPlace = 0, .controlIndex = 1};
    const ButtonSpec withAmpersand{
        .rect = {10, 50, 80, 25}, .text = "Save &As", .font = kPlainFont, .tabPlace = 1, .controlIndex = 7};
    ASSERT_FALSE(failed(backend.addButton(id, first)));
    ASSERT_FALSE(failed(backend.addButton(id, withAmpersand)));
    ASSERT_FALSE(failed(backend.showWindow(id)));
    ASSERT_TRUE(QTest::qWaitForWindowActive(backend.window(id)));
    QWidget* focused = QApplication::focusWidget();
    // Qt would normally take "&A" as the shortcut Alt+A, so this is the key that would press the
    // button.
    QTest::keyClick(backend.window(id)->windowHandle(), Qt::Key_A, Qt::AltModifier);
    QTest::qWait(kAccessKeyClickDelayMs);
    EXPECT_TRUE(listener.clicks.empty());
    EXPECT_EQ(QApplication::focusWidget(), focused);
    // Also checks the cause directly: neither button has a shortcut at all.
    for (QPushButton* button : backend.window(id)->findChildren<QPushButton*>())
        EXPECT_TRUE(button->shortcut().isEmpty()) << button->text().toStdString();
}

}  // namespace
}  // namespace rt::qt::test
