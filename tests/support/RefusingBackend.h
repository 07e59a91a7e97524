#pragma once

#include <string>

#include "runtime/backend/Backend.h"

namespace testing_support {

// Stands between the run time and a real back end, passing every call on, and
// makes the next call of a chosen name refuse as a window system does when it
// cannot make what it is asked for. Everything else is the real back end's.
class RefusingBackend final : public rt::Backend {
public:
    explicit RefusingBackend(rt::Backend& real) : real_(real) {}

    // The next call of this name ("createWindow", "addLabel", "addButton", "addImage",
    // "showWindow"), once `passing` more of them have gone through, returns `refusal`
    // without reaching the real back end; empty for none.
    std::string refuseNext;
    int passing = 0;
    rt::Status refusal = rt::status::kOutOfMemory;

    void setListener(rt::BackendListener* listener) override { real_.setListener(listener); }
    int logicalDpi() const override { return real_.logicalDpi(); }
    rt::Status createWindow(const rt::WindowSpec& spec, rt::WindowId& window) override;
    rt::Status addLabel(rt::WindowId window, const rt::LabelSpec& spec) override;
    rt::Status addButton(rt::WindowId window, const rt::ButtonSpec& spec) override;
    rt::Status addImage(rt::WindowId window, const rt::ImageSpec& spec) override;
    rt::Status showWindow(rt::WindowId window) override;
    void destroyWindow(rt::WindowId window) override { real_.destroyWindow(window); }
    int runMessageLoop() override { return real_.runMessageLoop(); }
    void quit(int exitStatus) override { real_.quit(exitStatus); }
    void showErrorReport(std::string_view title, std::string_view text) override {
        real_.showErrorReport(title, text);
    }

private:
    bool refuses(std::string_view call);

    rt::Backend& real_;
};

}  // namespace testing_support
