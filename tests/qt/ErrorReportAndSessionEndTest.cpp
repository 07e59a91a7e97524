/*
 * Tests the error report box and the way the back end turns signals into a session end. The box
 * blocks its caller, so a timer inspects and closes it from within. The signal tests raise a real
 * signal in this process while the message loop runs, and count what the listener hears. Signal
 * handling is shared by the whole process, so they also compare it before, during and after a back
 * end's life.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "runtime/qt/QtBackend.h"
#include "tests/qt/RecordingListener.h"

namespace rt::qt::test {
namespace {

struct SeenReport {
    bool seen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    Qt::WindowModality modality = Qt::NonModal;
    QMessageBox::StandardButtons buttons;
};

TEST(ErrorReport, IsAModalCriticalMessageThatWaitsForOk) {
    QtBackend backend;
    SeenReport seen;
    QTimer dismisser;
    // showErrorReport returns only once the box is closed, so this runs in the box's own event
    // loop.
    QObject::connect(&dismisser, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A tick may come before the box is up; the next one tries again.
        if (!box) return;
        // Everything is copied before the click, since the box may not outlast it.
        seen = {true, box->icon(), box->windowTitle(), box->text(), box->windowModality(), box->standardButtons()};
        box->button(QMessageBox::Ok)->click();
    });
    dismisser.start(10);
    backend.showErrorReport("Lorvane1", "Run-time error '321':\nInvalid file format <b>x</b>");
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.title, "Lorvane1");
    EXPECT_EQ(seen.text, "Run-time error '321':\nInvalid file format <b>x</b>");
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
}

std::string signalName(int signal) {
    switch (signal) {
        case SIGTERM: return "SIGTERM";
        case SIGINT: return "SIGINT";
        case SIGHUP: return "SIGHUP";
        case SIGQUIT: return "SIGQUIT";
    }
    return std::to_string(signal);
}

// With a null new action, sigaction only reports the present handling. The word struct is needed
// because a function has the same name.
struct sigaction handlingOf(int signal) {
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now;
}

class SessionEnd : public testing::TestWithParam<int> {};

TEST_P(SessionEnd, SignalReachesTheListenerOnceOnTheLoop) {
    QtBackend backend;
    RecordingListener listener;
    backend.setListener(&listener);
    // The exit code 5 can only come from here, so the loop returning it shows that the listener
    // was told.
    listener.onSessionEnding = [&] { backend.quit(5); };
    // A zero timer fires once the loop is running, not before.
    QTimer::singleShot(0, [] { std::raise(GetParam()); });
    EXPECT_EQ(backend.runMessageLoop(), 5);
    // Gives a second notification time to arrive before counting.
    QTest::qWait(10);
    EXPECT_EQ(listener.sessionEndings, 1);
}

// After the first signal the earlier handling is back, so a second one ends the run at once.
TEST_P(SessionEnd, FirstSignalGivesBackTheEarlierHandling) {
    // Read before the back end exists, as the handling to be restored.
    const struct sigaction before = handlingOf(GetParam());
    QtBackend backend;
    RecordingListener listener;
    backend.setListener(&listener);
    listener.onSessionEnding = [&] { backend.quit(0); };
    EXPECT_NE(handlingOf(GetParam()).sa_handler, before.sa_handler);
    QTimer::singleShot(0, [] { std::raise(GetParam()); });
    backend.runMessageLoop();
    EXPECT_EQ(handlingOf(GetParam()).sa_handler, before.sa_handler);
}

TEST_P(SessionEnd, HandlersAreGoneWithTheBackend) {
    const struct sigaction before = handlingOf(GetParam());
    { QtBackend backend; }
    EXPECT_EQ(handlingOf(GetParam()).sa_handler, before.sa_handler);
}

// The parameter's name becomes part of the test name, so a failure tells which signal it was.
INSTANTIATE_TEST_SUITE_P(Signals, SessionEnd, testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT),
                         [](const auto& info) { return signalName(info.param); });

// nohup starts a program with SIGHUP ignored so that it outlives its terminal.
TEST(SessionEnd, AnIgnoredHangUpStaysIgnored) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    // The signal must be ignored before the back end is made, as it would be when a program is
    // started that way.
    sigaction(SIGHUP, &ignore, &before);
    {
        QtBackend backend;
        RecordingListener listener;
        backend.setListener(&listener);
        EXPECT_EQ(handlingOf(SIGHUP).sa_handler, SIG_IGN);
        std::raise(SIGHUP);
        // The loop runs for a while so that a wrongly forwarded signal would be counted.
        QTest::qWait(20);
        EXPECT_EQ(listener.sessionEndings, 0);
    }
    EXPECT_EQ(handlingOf(SIGHUP).sa_handler, SIG_IGN);
    // Puts back the handling for later tests. The checks above are all EXPECTs, so a failed one
    // does not skip this.
    sigaction(SIGHUP, &before, nullptr);
}

}  // namespace
}  // namespace rt::qt::test
