#include <gtest/gtest.h>

#include <csignal>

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
    QObject::connect(&dismisser, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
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

class SessionEnd : public testing::TestWithParam<int> {};

TEST_P(SessionEnd, SignalReachesTheListenerOnceOnTheLoop) {
    QtBackend backend;
    RecordingListener listener;
    backend.setListener(&listener);
    listener.onSessionEnding = [&] { backend.quit(5); };
    QTimer::singleShot(0, [] { std::raise(GetParam()); });
    EXPECT_EQ(backend.runMessageLoop(), 5);
    QTest::qWait(10);
    EXPECT_EQ(listener.sessionEndings, 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEnd, testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT"); });

TEST(SessionEnd, HandlersAreGoneWithTheBackend) {
    struct sigaction before {};
    sigaction(SIGTERM, nullptr, &before);
    { QtBackend backend; }
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
}  // namespace rt::qt::test
