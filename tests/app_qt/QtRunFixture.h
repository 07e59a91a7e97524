#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <QTimer>

#include "app/DefaultInstances.h"
#include "app/Project.h"
#include "runtime/core/Form.h"
#include "runtime/core/GlobalObject.h"
#include "runtime/core/Object.h"
#include "runtime/core/OperationHook.h"
#include "runtime/core/Runtime.h"
#include "runtime/qt/FormWindow.h"
#include "runtime/qt/QtBackend.h"
#include "tests/support/RefusingBackend.h"

class QMessageBox;
class QPushButton;

namespace app_qt {

// The main form's buttons by the text the user reads on them, and the form each opens.
struct MainButton {
    const char* caption;
    const char* opens;
};
inline constexpr MainButton kOpensFrm1{"Uradi nesto (Form1)", "frm1"};  // Command1
inline constexpr MainButton kOpensFrm2{"Uradi nesto (Form2)", "frm2"};  // Command4
inline constexpr MainButton kOpensFrm3{"Uradi nesto(Form3)", "frm3"};   // Command3
inline constexpr MainButton kMainButtons[] = {kOpensFrm1, kOpensFrm2, kOpensFrm3};

// The button that opens a secondary form.
inline const MainButton& buttonOpening(std::string_view form) {
    for (const MainButton& button : kMainButtons)
        if (button.opens == form) return button;
    ADD_FAILURE() << "no button opens " << form;
    return kMainButtons[0];
}

inline const char* nameOf(rt::Operation operation) {
    switch (operation) {
        case rt::Operation::Create: return "create";
        case rt::Operation::Show: return "show";
        case rt::Operation::Unload: return "unload";
    }
    return "?";
}

// Watches every Create, Show and Unload of the run; onBefore may refuse one.
class WatchHook final : public rt::OperationHook {
public:
    std::function<rt::Status(rt::Operation, std::string_view)> onBefore;
    std::function<void(rt::Operation, std::string_view, rt::Status)> onAfter;

    rt::Status before(rt::Operation operation, std::string_view object) override {
        return onBefore ? onBefore(operation, object) : rt::status::kOk;
    }
    void after(rt::Operation operation, std::string_view object, rt::Status result) override {
        if (onAfter) onAfter(operation, object, result);
    }
};

// Answers each modal error report as a user would: lets the test look at that
// moment, then presses OK.
class ReportDismisser {
public:
    explicit ReportDismisser(std::function<void(QMessageBox&)> inspect);
    int reports() const { return reports_; }

private:
    QTimer timer_;
    std::function<void(QMessageBox&)> inspect_;
    int reports_ = 0;
};

// The real project on a real Qt back end. The test plays the user: mouse clicks
// on the main form's buttons, keys to the focused widget, closes of top-level windows.
class QtRunFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The project the run starts from; a test may hand it a changed copy.
    virtual const rt::ProjectDescriptor& project() const { return app::kProject; }

    // Every form window that still exists, shown or hidden while its deletion is pending.
    static std::vector<rt::qt::FormWindow*> formWindows();
    static std::vector<rt::qt::FormWindow*> visibleFormWindows();
    // The visible window of a form, or nullptr.
    static rt::qt::FormWindow* visibleWindow(std::string_view form);
    static QPushButton* buttonOf(const rt::qt::FormWindow& window, const char* caption);
    // Runs what is due on the loop, deferred deletions included.
    static void settle();

    // What the table of default instances holds for a form, by its name, and for the global object.
    rt::Form* slotOf(std::string_view form) const;
    rt::GlobalObject* globalSlot() const { return *project().globalObject.slot; }

    // A mouse click on a button of the visible main form.
    void press(const MainButton& button);
    // The user closes the visible window of a form.
    void closeAsUser(std::string_view form);

    // Runs the whole run with its message loop; each step runs on the loop in
    // turn, none while a modal report is up. Returns the run's exit status.
    int runWithSteps(std::vector<std::function<void()>> steps);

    // Looks at each error report before it is dismissed; a report that comes
    // while this is empty fails the test (and is dismissed, so nothing hangs).
    std::function<void(QMessageBox&)> onReport;
    int reportsSeen() const { return reports_ ? reports_->reports() : 0; }

    std::unique_ptr<rt::qt::QtBackend> backend;
    // What the run talks to: the real back end, which a test may make refuse one call.
    std::unique_ptr<testing_support::RefusingBackend> refusing;
    WatchHook hook;
    std::unique_ptr<rt::Runtime> runtime;

private:
    std::unique_ptr<ReportDismisser> reports_;
};

}  // namespace app_qt
