#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include <QMessageBox>

#include "tests/app_qt/QtRunFixture.h"
#include "tests/app_qt/ReportOnScreen.h"

namespace app_qt {
namespace {

// What stood on the screen and in the table while the report was up.
struct AtReport {
    bool mainLoaded = false;
    bool mainOnScreen = false;
    bool targetInSlot = false;
    bool targetLoaded = false;
    bool targetOnScreen = false;
    bool globalInSlot = false;
    std::uint32_t mainReferences = 0;
    std::uint32_t targetReferences = 0;
    bool operator==(const AtReport&) const = default;
};

void PrintTo(const AtReport& s, std::ostream* out) {
    *out << "{main loaded " << s.mainLoaded << ", on screen " << s.mainOnScreen << "; target in slot "
         << s.targetInSlot << ", loaded " << s.targetLoaded << ", on screen " << s.targetOnScreen << "; global "
         << s.globalInSlot << "; references main " << s.mainReferences << ", target " << s.targetReferences << "}";
}

struct FailureCase {
    const char* name;
    rt::Operation operation;
    const char* object;
    MainButton button;
    bool onTheWayBack;  // fail while closing the secondary form rather than while pressing the button
    AtReport expected;
    const char* reportSays;
};

// Names the case in test listings rather than dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class FailureReport : public QtRunFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureReport, IsAModalBoxShownWithTheStateAtTheFaultAndTheRunEndsCleanly) {
    const FailureCase& c = GetParam();
    bool armed = false;
    hook.onBefore = [&](rt::Operation op, std::string_view name) {
        if (!armed || op != c.operation || name != c.object) return rt::status::kOk;
        armed = false;
        return rt::status::kFail;
    };

    std::optional<AtReport> seen;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    onReport = [&](QMessageBox& box) {
        const char* target = c.button.opens;
        rt::Form* main = slotOf("FGlavni");
        rt::Form* secondary = slotOf(target);
        AtReport now;
        now.mainLoaded = main && main->isLoaded();
        now.mainOnScreen = visibleWindow("FGlavni") != nullptr;
        now.targetInSlot = secondary != nullptr;
        now.targetLoaded = secondary && secondary->isLoaded();
        now.targetOnScreen = visibleWindow(target) != nullptr;
        now.globalInSlot = globalSlot() != nullptr;
        now.mainReferences = main ? main->referenceCount() : 0;
        now.targetReferences = secondary ? secondary->referenceCount() : 0;
        seen = now;
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        modality = box.windowModality();
        expectReportWhollyVisible(box, c.name);
    };

    std::vector<std::function<void()>> steps;
    if (c.onTheWayBack)
        steps = {[&] { press(c.button); }, [&] { armed = true; }, [&] { closeAsUser(c.button.opens); }};
    else
        steps = {[&] { armed = true; }, [&] { press(c.button); }};
    EXPECT_EQ(runWithSteps(std::move(steps)), rt::Runtime::kExitAfterError);

    EXPECT_EQ(reportsSeen(), 1);
    ASSERT_TRUE(seen.has_value()) << "no report came up";
    EXPECT_EQ(*seen, c.expected);
    EXPECT_EQ(title, "Lorvane1");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_TRUE(text.contains(QLatin1String(c.reportSays))) << text.toStdString();
    EXPECT_TRUE(visibleFormWindows().empty());
    settle();
    EXPECT_TRUE(formWindows().empty()) << "every window is gone at the end of the run";
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, FailureReport,
    ::testing::Values(
        // The target cannot be made: nothing was shown, its slot stays empty.
        FailureCase{"TargetCreation", rt::Operation::Create, "frm1", kOpensFrm1, false,
                    {true, true, false, false, false, false, 1, 0},
                    "New of frm1 failed.\nReason: the operation was refused\nStatus: 0x80004005"},
        // The target cannot be shown: the main form stays up; the instance made in this press stays in its slot;
        // the temporary was still empty, so the main form is back to the slot's one reference.
        FailureCase{"TargetShow", rt::Operation::Show, "frm2", kOpensFrm2, false,
                    {true, true, true, false, false, false, 1, 1},
                    "Show of frm2 failed.\nReason: the operation was refused\n"
                    "Status: 0x80004005\nInterface: 32d66df3-305c-41a5-9aa7-c57a328e2bed"},
        // The global object cannot be made: the target is up beside the main form.
        FailureCase{"GlobalCreation", rt::Operation::Create, "Global", kOpensFrm3, false,
                    {true, true, true, true, true, false, 1, 1},
                    "New of Global failed.\nReason: the operation was refused\nStatus: 0x80004005"},
        // The main form cannot be unloaded: both are up; the temporary's reference was given back.
        FailureCase{"MainUnload", rt::Operation::Unload, "FGlavni", kOpensFrm1, false,
                    {true, true, true, true, true, true, 1, 1},
                    "Unload of Global failed.\nReason: the operation was refused\nStatus: 0x80004005"},
        // The main form cannot be shown from frm2's Unload handler: frm2 still stands, its reference given back.
        FailureCase{"MainShowOnTheWayBack", rt::Operation::Show, "FGlavni", kOpensFrm2, true,
                    {false, false, true, true, true, true, 1, 1},
                    "Show of FGlavni failed.\nReason: the operation was refused\n"
                    "Status: 0x80004005\nInterface: bd524433-fc80-400c-a3e1-6dc79e335bc7"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app_qt
