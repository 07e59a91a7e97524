#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "runtime/backend/Backend.h"

namespace rt::builder::test {

// A back end that keeps a copy of every call it gets and can be told to fail one of them.
class RecordingBackend final : public Backend {
public:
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
    struct Window {
        std::string title;
        int clientWidth = 0;
        int clientHeight = 0;
        Placement placement = Placement::SystemDefault;
        std::string formName;
        int iconGroup = 0;
    };
    struct Label {
        WindowId window = kNoWindow;
        PixelRect rect;
        std::string text;
        Font font;
        int tabPlace = 0;
    };
    struct Button {
        WindowId window = kNoWindow;
        PixelRect rect;
        std::string text;
        Font font;
        int tabPlace = 0;
        std::uint16_t controlIndex = 0;
    };
    struct Image {
        WindowId window = kNoWindow;
        PixelRect rect;
        std::span<const std::uint8_t> bitmapFile;  // the caller's bytes, not a copy
    };

    int dpi = 96;
    std::vector<std::string> calls;  // "createWindow", "addLabel", ... in the order made
    std::vector<Window> windows;
    std::vector<Label> labels;
    std::vector<Button> buttons;
    std::vector<Image> images;
    std::vector<WindowId> destroyed;

    // The call of this name (counted from 1 among calls of that name) returns the status.
    void failCall(std::string name, int occurrence, Status status);

    void setListener(BackendListener*) override {}
    int logicalDpi() const override { return dpi; }
    Status createWindow(const WindowSpec& spec, WindowId& window) override;
    Status addLabel(WindowId window, const LabelSpec& spec) override;
    Status addButton(WindowId window, const ButtonSpec& spec) override;
    Status addImage(WindowId window, const ImageSpec& spec) override;
    Status showWindow(WindowId) override { return record("showWindow"); }
    void destroyWindow(WindowId window) override;
    int runMessageLoop() override { return 0; }
    void quit(int) override {}
    void showErrorReport(std::string_view, std::string_view) override {}

    static Font copyOf(const FontSpec& font);

private:
    Status record(const std::string& name);

    std::string failingCall_;
    int failingOccurrence_ = 0;
    Status failingStatus_ = status::kOk;
    std::map<std::string, int> counts_;
    WindowId lastWindow_ = 100;
};

}  // namespace rt::builder::test
