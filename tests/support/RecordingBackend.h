#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/backend/Backend.h"

namespace testing_support {

// A back end that draws nothing: it keeps what it was asked to build, lets a
// test play the user's part, and can be told to fail a chosen call.
class RecordingBackend final : public rt::Backend {
public:
    struct Control {
        std::string kind;  // "label", "button", "image"
        rt::PixelRect rect;
        std::string text;
        int tabPlace = 0;
        std::uint16_t controlIndex = 0;
    };
    struct Window {
        std::string title;
        std::string formName;
        int clientWidth = 0;
        int clientHeight = 0;
        rt::Placement placement = rt::Placement::SystemDefault;
        int iconGroup = 0;
        std::vector<Control> controls;
        int shows = 0;
    };

    void setListener(rt::BackendListener* listener) override { listener_ = listener; }
    int logicalDpi() const override { return 96; }
    rt::Status createWindow(const rt::WindowSpec& spec, rt::WindowId& window) override;
    rt::Status addLabel(rt::WindowId window, const rt::LabelSpec& spec) override;
    rt::Status addButton(rt::WindowId window, const rt::ButtonSpec& spec) override;
    rt::Status addImage(rt::WindowId window, const rt::ImageSpec& spec) override;
    rt::Status showWindow(rt::WindowId window) override;
    void destroyWindow(rt::WindowId window) override;
    int runMessageLoop() override;
    void quit(int exitStatus) override;
    void showErrorReport(std::string_view title, std::string_view text) override;

    // The user's part.
    void click(rt::WindowId window, std::uint16_t controlIndex) { listener_->clicked(window, controlIndex); }
    void close(rt::WindowId window) { listener_->closeRequested(window); }
    void endSession() { listener_->sessionEnding(); }
    // What the message loop plays, in order, until quit.
    std::deque<std::function<void()>> script;

    // The open windows by id, and the id of the open window of a form (kNoWindow if none).
    const std::map<rt::WindowId, Window>& windows() const { return windows_; }
    rt::WindowId windowOf(std::string_view formName) const;

    std::optional<int> quitStatus;
    std::vector<std::pair<std::string, std::string>> reports;  // title, text
    std::function<void()> onReport;  // runs while the report is up, to look at the state then
    int destroyed = 0;
    // The next call of this name ("createWindow", "addLabel", ..., "showWindow") fails.
    std::string failNext;

private:
    rt::Status maybeFail(std::string_view call);

    rt::BackendListener* listener_ = nullptr;
    std::map<rt::WindowId, Window> windows_;
    rt::WindowId nextId_ = 1;
};

}  // namespace testing_support
