/*
 * Runs the project on a real Qt back end, behind a wrapper that can refuse calls, and drives it as
 * a user would. Set-up builds the back end, the wrapper, the runtime and the report dismisser in
 * that order, and tear-down takes them apart and checks that no object, slot or window is left. A
 * test's steps run from a timer inside the run's own message loop, and they find their windows by
 * object name among Qt's top-level widgets.
 */
#include "tests/app_qt/QtRunFixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace app_qt {

namespace {

constexpr int kStepIntervalMs = 10;
constexpr int kReportPollMs = 5;
// Far beyond what any run here takes, under the sanitizers too; only a hung run meets it.
constexpr int kRunTimeoutMs = 60'000;
constexpr int kHungRunStatus = 99;

}  // namespace

ReportDismisser::ReportDismisser(std::function<void(QMessageBox&)> inspect) : inspect_(std::move(inspect)) {
    // A modal box runs its own event loop, and this timer keeps firing inside it. That is how the
    // box gets its answer while the call that opened it is still blocked.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        // Counted before the inspection, so a callback that reads reportsSeen() already finds this
        // report included.
        ++reports_;
        if (inspect_) inspect_(*box);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            ADD_FAILURE() << "the report has no OK button";
            // Without this the box would stay modal and the next poll would meet it again.
            box->reject();
        }
    });
    timer_.start(kReportPollMs);
}

void QtRunFixture::SetUp() {
    ASSERT_EQ(rt::Object::liveCount(), 0u) << "an earlier test leaked objects";
    ASSERT_TRUE(formWindows().empty()) << "an earlier test left windows";
    backend = std::make_unique<rt::qt::QtBackend>();
    refusing = std::make_unique<testing_support::RefusingBackend>(*backend);
    runtime = std::make_unique<rt::Runtime>(project(), *refusing);
    runtime->setHook(&hook);
    reports_ = std::make_unique<ReportDismisser>([this](QMessageBox& box) {
        if (onReport)
            onReport(box);
        else
            ADD_FAILURE() << "an unexpected error report: " << box.text().toStdString();
    });
}

void QtRunFixture::TearDown() {
    onReport = nullptr;  // it may reach into the finished test's locals
    // A failed assertion in SetUp skips the test body but not TearDown, so the runtime may be null
    // here.
    if (runtime) runtime->setHook(nullptr);
    // Goes before the wrapper and the back end it was built on. The dismisser is still alive, so a
    // report raised while the runtime ends is answered, and fails the test.
    runtime.reset();
    reports_.reset();
    EXPECT_EQ(rt::Object::liveCount(), 0u) << "the end of the run gives back every instance";
    for (const rt::ObjectRecord& record : project().objects)
        EXPECT_EQ(*record.slot, nullptr) << record.name << "'s slot is emptied at the end of the run";
    EXPECT_EQ(globalSlot(), nullptr);
    refusing.reset();
    backend.reset();
    settle();
    EXPECT_TRUE(formWindows().empty()) << "a form window outlived its back end";
}

std::vector<rt::qt::FormWindow*> QtRunFixture::formWindows() {
    std::vector<rt::qt::FormWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<rt::qt::FormWindow*>(widget)) windows.push_back(window);
    return windows;
}

std::vector<rt::qt::FormWindow*> QtRunFixture::visibleFormWindows() {
    std::vector<rt::qt::FormWindow*> windows = formWindows();
    // A window that is closed but not yet deleted is still a top-level widget; this leaves it out.
    std::erase_if(windows, [](const rt::qt::FormWindow* window) { return !window->isVisible(); });
    return windows;
}

rt::qt::FormWindow* QtRunFixture::visibleWindow(std::string_view form) {
    const QString name = QString::fromLatin1(form.data(), static_cast<qsizetype>(form.size()));
    for (rt::qt::FormWindow* window : visibleFormWindows())
        if (window->objectName() == name) return window;
    return nullptr;
}

QPushButton* QtRunFixture::buttonOf(const rt::qt::FormWindow& window, const char* caption) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == QLatin1String(caption)) return button;
    return nullptr;
}

void QtRunFixture::settle() {
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions pending, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

rt::Form* QtRunFixture::slotOf(std::string_view form) const {
    // A known form with no instance gives null without a failure; only an unknown name adds one.
    for (const rt::ObjectRecord& record : project().objects)
        if (record.name == form) return *record.slot;
    ADD_FAILURE() << "no form " << form << " in the project";
    return nullptr;
}

void QtRunFixture::press(const MainButton& button) {
    rt::qt::FormWindow* main = visibleWindow("FGlavni");
    ASSERT_NE(main, nullptr) << "the main form is not on the screen";
    QPushButton* target = buttonOf(*main, button.caption);
    ASSERT_NE(target, nullptr) << "no button " << button.caption;
    QTest::mouseClick(target, Qt::LeftButton);
}

void QtRunFixture::closeAsUser(std::string_view form) {
    rt::qt::FormWindow* window = visibleWindow(form);
    ASSERT_NE(window, nullptr) << form << " is not on the screen";
    window->close();
}

int QtRunFixture::runWithSteps(std::vector<std::function<void()>> steps) {
    std::size_t next = 0;
    QTimer stepper;
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != nullptr || next >= steps.size()) return;
        // The index moves on before the call, so a tick nested inside this step takes the next
        // step and never repeats this one.
        steps[next++]();  // a step may open the report and come back here inside its loop
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        ADD_FAILURE() << "the run did not end";
        QCoreApplication::exit(kHungRunStatus);
    });
    stepper.start(kStepIntervalMs);
    // Both timers fire only once the run's loop turns. They and the steps live in this frame, so
    // they outlast the run.
    guard.start(kRunTimeoutMs);
    return runtime->run();
}

}  // namespace app_qt
