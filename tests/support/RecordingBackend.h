#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/backend/Backend.h"

namespace testing_support {

// A back end that draws nothing: it keeps what it was asked to build and the
// order it was asked in, lets a test play the user's part, and can be told to
// fail a chosen call.
class RecordingBackend final : public rt::Backend {
public:
    // A FontSpec with its own copy of the family name.
    struct Font {
        std::string family;
        std::int32_t sizeTenThousandths = 0;
        std::int32_t weight = 0;
        std::int32_t charset = 0;
        bool italic = false;
        bool underline = false;
        bool strikethrough = false;
        bool operator==(const Font&) const = default;
    };
    struct Control {
        std::string kind;  // "label", "button", "image"
        rt::PixelRect rect;
        std::string text;
        Font font;  // labels and buttons
        int tabPlace = 0;
        std::uint16_t controlIndex = 0;            // buttons
        std::span<const std::uint8_t> bitmapFile;  // images: the caller's bytes, not a copy
    };
    struct Window {
        std::string title;
        std::string formName;
        int clientWidth = 0;
        int clientHeight = 0;
        rt::Placement placement = rt::Placement::SystemDefault;
        int iconGroup = 0;
        std::vector<Control> controls;  // in the order added
        int shows = 0;
    };

    static Font copyOf(const rt::FontSpec& font);

    void setListener(rt::BackendListener* listener) override { listener_ = listener; }
    int logicalDpi() const override { return dpi; }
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

    int dpi = 96;
    // The window calls ("createWindow", "addLabel", "addButton", "addImage",
    // "showWindow", "destroyWindow") in the order made, failed ones included.
    std::vector<std::string> calls;
    std::vector<rt::WindowId> destroyed;  // every destroyWindow, in order
    std::optional<int> quitStatus;
    std::vector<std::pair<std::string, std::string>> reports;  // title, text
    std::function<void()> onReport;  // runs while the report is up, to look at the state then
    // The next window call of this name fails with failStatus.
    std::string failNext;
    rt::Status failStatus = rt::status::kOutOfMemory;

private:
    rt::Status record(std::string_view call);

    rt::BackendListener* listener_ = nullptr;
    std::map<rt::WindowId, Window> windows_;
    // Well away from 0 and 1, so that a count or an index handed over as an id shows.
    rt::WindowId nextId_ = 101;
};

}  // namespace testing_support
