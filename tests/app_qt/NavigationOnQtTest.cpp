/*
 * Plays the user on real Qt windows and checks what moving between the forms does to instances,
 * windows, focus and reference counts. A form's instance lasts for the whole run, while its window
 * is destroyed at each unload and built again from the description at the next show. The tests
 * therefore compare instances by their slots and windows by pointers that notice destruction.
 * Callbacks on the fixture's hook record what holds in the middle of an event, before and after
 * each operation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "tests/app_qt/QtRunFixture.h"

namespace app_qt {
namespace {

using NavigationOnQt = QtRunFixture;

TEST_F(NavigationOnQt, FirstPressFillsTargetThenGlobalAndALaterPressRebuildsTheSameInstance) {
    std::vector<std::string> made;
    hook.onAfter = [&](rt::Operation op, std::string_view name, rt::Status) {
        if (op == rt::Operation::Create) made.emplace_back(name);
    };
    ASSERT_TRUE(runtime->start());
    settle();
    rt::Form* const main = slotOf("FGlavni");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(!slotOf("frmSlike") && !slotOf("frm1") && !slotOf("frm2") && !slotOf("frm3") && !globalSlot());
    EXPECT_EQ(made, std::vector<std::string>{"FGlavni"});
    // A QPointer turns null when its widget is destroyed, so it can tell a destroyed window from
    // one that is merely hidden.
    QPointer<QWidget> firstMainWindow = visibleWindow("FGlavni");

    press(kOpensFrm1);
    EXPECT_EQ(made, (std::vector<std::string>{"FGlavni", "frm1", "Global"}));
    rt::Form* const frm1 = slotOf("frm1");
    ASSERT_NE(frm1, nullptr);
    // The main form is unloaded while its own button is still handling the click, so the check
    // that its window is gone waits until the events have settled.
    settle();
    EXPECT_TRUE(firstMainWindow.isNull()) << "the main form's window is destroyed by its own button's click";

    // The user moves the window and something changes one of its labels: none of it may survive an unload.
    QPointer<rt::qt::FormWindow> firstFrm1Window = visibleWindow("frm1");
    ASSERT_TRUE(firstFrm1Window);
    // Taken before the move, so that the rebuilt window can be compared with the designed place
    // and not with the one the user left.
    const QRect designedPlace = firstFrm1Window->geometry();
    firstFrm1Window->move(firstFrm1Window->pos() + QPoint(120, 80));
    QList<QLabel*> labels = firstFrm1Window->findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    const QString designedText = labels.front()->text();
    labels.front()->setText("changed at run time");

    closeAsUser("frm1");
    EXPECT_EQ(slotOf("FGlavni"), main) << "the main form that comes back is the instance the run began with";
    press(kOpensFrm1);
    settle();
    EXPECT_EQ(made, (std::vector<std::string>{"FGlavni", "frm1", "Global"})) << "a later press makes nothing";
    EXPECT_EQ(slotOf("frm1"), frm1);
    EXPECT_TRUE(firstFrm1Window.isNull()) << "the earlier window is gone";
    rt::qt::FormWindow* again = visibleWindow("frm1");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->geometry(), designedPlace) << "centred again";
    // All the texts are gathered, so the check does not depend on the order in which the new
    // window lists its labels.
    QStringList texts;
    for (const QLabel* label : again->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(designedText)) << "built anew from the description";
    EXPECT_FALSE(texts.contains("changed at run time"));

    closeAsUser("frm1");
    press(kOpensFrm3);
    EXPECT_EQ(made, (std::vector<std::string>{"FGlavni", "frm1", "Global", "frm3"}))
        << "the global object, already made, is found in its slot";
    closeAsUser("frm3");

    // Without run there is no returned status, so the end of the run is read from the runtime
    // itself.
    closeAsUser("FGlavni");
    EXPECT_EQ(runtime->exitStatus(), 0);
    EXPECT_TRUE(runtime->loadedForms().empty());
    EXPECT_EQ(slotOf("frmSlike"), nullptr) << "nothing ever fills frmSlike's slot";
    EXPECT_TRUE(visibleFormWindows().empty());
}

TEST_F(NavigationOnQt, EachButtonOpensTheFormItsCaptionNamesAndExactlyOneFormIsUpBetweenEvents) {
    // At every moment of a press or a close, seen from inside Show and Unload, at least one form is loaded and on the screen.
    std::size_t fewestLoaded = 99;
    // The minimums start above the number of forms and the maximum at 0, so the first look sets
    // all three.
    std::size_t fewestVisible = 99;
    std::size_t mostVisible = 0;
    auto look = [&] {
        // Once the run is ending, the last unload may leave no form loaded, and that must not
        // count as a gap.
        if (runtime->ending()) return;
        fewestLoaded = std::min(fewestLoaded, runtime->loadedForms().size());
        const std::size_t visible = visibleFormWindows().size();
        fewestVisible = std::min(fewestVisible, visible);
        mostVisible = std::max(mostVisible, visible);
    };
    ASSERT_TRUE(runtime->start());  // the start's own Show finds nothing loaded yet
    // Looking both before and after an operation catches the overlap. In a press one form is up
    // before the Show, two after it and before the Unload, and one again at the end.
    hook.onBefore = [&](rt::Operation op, std::string_view) {
        if (op != rt::Operation::Create) look();
        return rt::status::kOk;
    };
    hook.onAfter = [&](rt::Operation op, std::string_view, rt::Status) {
        if (op != rt::Operation::Create) look();
    };
    // The second round opens forms whose instances already exist, so it covers showing again as
    // well as showing for the first time.
    for (int round = 0; round < 2; ++round) {
        for (const MainButton& button : kMainButtons) {
            SCOPED_TRACE(button.caption);
            press(button);
            settle();
            std::vector<rt::qt::FormWindow*> up = visibleFormWindows();
            ASSERT_EQ(up.size(), 1u);
            EXPECT_EQ(up[0]->objectName(), button.opens);
            EXPECT_EQ(up[0]->windowTitle(), "Form1");
            EXPECT_EQ(runtime->loadedForms().size(), 1u);

            closeAsUser(button.opens);
            settle();
            up = visibleFormWindows();
            ASSERT_EQ(up.size(), 1u);
            EXPECT_EQ(up[0]->objectName(), "FGlavni");
            EXPECT_EQ(runtime->loadedForms().size(), 1u);
            EXPECT_FALSE(runtime->exitStatus()) << "closing a secondary form never ends the run";
        }
    }
    // Loaded forms and visible windows are counted apart, since a form could be loaded without its
    // window being on the screen.
    EXPECT_EQ(fewestLoaded, 1u);
    EXPECT_EQ(fewestVisible, 1u);
    EXPECT_EQ(mostVisible, 2u) << "the next form is up before the last one goes";
}

TEST_F(NavigationOnQt, HandlersHoldTheirReferencesWhileTheyRunAndGiveThemBack) {
    std::vector<std::string> seen;
    // An empty slot is written as "-", so a form that has not been made yet can be noted without
    // calling anything on null.
    auto count = [&](std::string_view form) {
        rt::Form* instance = slotOf(form);
        return instance ? std::to_string(instance->referenceCount()) : std::string("-");
    };
    auto note = [&](std::string moment, rt::Operation op, std::string_view name) {
        // Creations are left out, so the list holds nothing but the Show and Unload moments.
        if (op == rt::Operation::Create) return;
        seen.push_back(moment + " " + nameOf(op) + " " + std::string(name) + ": FGlavni " + count("FGlavni") +
                       ", frm2 " + count("frm2"));
    };
    ASSERT_TRUE(runtime->start());
    // Set after the start, so that the list begins with the press.
    hook.onBefore = [&](rt::Operation op, std::string_view name) {
        note("before", op, name);
        return rt::status::kOk;
    };
    hook.onAfter = [&](rt::Operation op, std::string_view name, rt::Status) { note("after", op, name); };
    press(kOpensFrm2);
    closeAsUser("frm2");
    // Both callbacks come off before the comparison, so nothing more is added to the list.
    hook.onBefore = nullptr;
    hook.onAfter = nullptr;
    // In the press the Show is over before the Unload begins. In the close the Show of FGlavni
    // runs inside the Unload of frm2, so the line for after that Unload comes last, when the
    // handler's reference has already been given back.
    const std::vector<std::string> expected = {
        // The click: the slot's reference on FGlavni and the handler's own; the temporary's for the unload.
        "before show frm2: FGlavni 2, frm2 1",
        "after show frm2: FGlavni 2, frm2 1",
        "before unload FGlavni: FGlavni 3, frm2 1",
        "after unload FGlavni: FGlavni 3, frm2 1",
        // The close: frm2's handler holds one on its own form while it shows FGlavni.
        "before unload frm2: FGlavni 1, frm2 1",
        "before show FGlavni: FGlavni 1, frm2 2",
        "after show FGlavni: FGlavni 1, frm2 2",
        "after unload frm2: FGlavni 1, frm2 1",
    };
    EXPECT_EQ(seen, expected);
    // Only the slots' own references are left once both handlers have returned.
    EXPECT_EQ(slotOf("FGlavni")->referenceCount(), 1u);
    EXPECT_EQ(slotOf("frm2")->referenceCount(), 1u);
    EXPECT_EQ(globalSlot()->referenceCount(), 1u);
}

TEST_F(NavigationOnQt, KeysReachTheFocusedButtonOfEachNewlyBuiltMainForm) {
    ASSERT_TRUE(runtime->start());
    rt::qt::FormWindow* main = visibleWindow("FGlavni");
    ASSERT_NE(main, nullptr);
    // The application has a focus widget only while one of its windows is active, so the focus is
    // read after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    ASSERT_EQ(QApplication::focusWidget(), buttonOf(*main, kOpensFrm1.caption));
    // The focus widget is asked for again at each key, because the Tab before it has moved the
    // focus. Two Tabs lead from frm1's button to frm2's, so one more stop lies between them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), buttonOf(*main, kOpensFrm2.caption));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_NE(visibleWindow("frm2"), nullptr) << "Space pressed the focused button";
    EXPECT_EQ(visibleWindow("FGlavni"), nullptr);

    closeAsUser("frm2");
    // The earlier window went with the unload, so the pointer has to be fetched again before it is
    // used.
    main = visibleWindow("FGlavni");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    ASSERT_EQ(QApplication::focusWidget(), buttonOf(*main, kOpensFrm1.caption))
        << "the main form built anew has the focus on its first button again";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_NE(visibleWindow("frm1"), nullptr) << "Return pressed the focused button";
    EXPECT_EQ(visibleWindow("FGlavni"), nullptr);
}

TEST_F(NavigationOnQt, OnlyClosingTheMainFormEndsTheLoopWithStatusZero) {
    // Set by a step between the last return to the main form and its closing. If closing frm2 or
    // frm3 had ended the loop, that step would not find the main form up and this would stay
    // false.
    bool loopStillRunning = false;
    // The optional tells an unload that was never seen, with no value, from one at which the slot
    // was empty, with a null value.
    std::optional<rt::Form*> frmSlikeAtTheEnd;
    hook.onAfter = [&](rt::Operation op, std::string_view name, rt::Status) {
        // The slot is read at this moment because the end of the run empties the table, and a null
        // found afterwards would prove nothing. Each press also unloads FGlavni, but the run is
        // not ending then, so those unloads are passed over.
        if (op == rt::Operation::Unload && name == "FGlavni" && runtime->ending()) frmSlikeAtTheEnd = slotOf("frmSlike");
    };
    const int status = runWithSteps({
        [&] { press(kOpensFrm2); },
        [&] { closeAsUser("frm2"); },
        [&] { press(kOpensFrm3); },
        [&] { closeAsUser("frm3"); },
        [&] { loopStillRunning = visibleWindow("FGlavni") != nullptr; },
        [&] { closeAsUser("FGlavni"); },
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loopStillRunning);
    ASSERT_TRUE(frmSlikeAtTheEnd.has_value()) << "the run ended with the main form's unload";
    EXPECT_EQ(*frmSlikeAtTheEnd, nullptr);
    settle();
    EXPECT_TRUE(formWindows().empty()) << "every window is gone at the end of the run";
}

}  // namespace
}  // namespace app_qt
