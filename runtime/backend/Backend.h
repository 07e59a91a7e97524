#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/base/Status.h"

// The seam between the run time and a window system. It speaks pixels and plain
// values; no toolkit type crosses it, so the core never includes a toolkit header.
namespace rt {

// A top-level window as the back end knows it; 0 is no window.
using WindowId = std::uint32_t;
inline constexpr WindowId kNoWindow = 0;

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

struct FontSpec {
    std::string_view family = {};     // one byte a character, plain ASCII
    std::int32_t sizeTenThousandths = 0;  // of a point: 240000 is 24 pt
    std::int32_t weight = 400;            // 400 regular, 700 bold
    std::int32_t charset = 0;             // Windows character set number
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    constexpr bool operator==(const FontSpec&) const = default;
};

enum class Placement {
    CentreScreen,   // centred on the screen's work area at every show
    SystemDefault,  // where the window system puts a new window
};

struct WindowSpec {
    std::string_view title = {};
    int clientWidth = 0;   // pixels: the inside of the window, without its frame
    int clientHeight = 0;
    Placement placement = Placement::SystemDefault;
    std::string_view formName = {};  // not shown; lets tools tell windows apart (the X11 window role)
    int iconGroup = 0;          // 0 none; otherwise the application icon group to show
};

struct LabelSpec {
    PixelRect rect;  // relative to the client area
    std::string_view text = {};
    FontSpec font;
    int tabPlace = 0;
};

struct ButtonSpec {
    PixelRect rect;
    std::string_view text = {};
    FontSpec font;
    int tabPlace = 0;
    std::uint16_t controlIndex = 0;  // handed back with every click
};

struct ImageSpec {
    PixelRect rect;
    // A whole Windows bitmap file, drawn at its own size. Its bytes stay unchanged
    // in place while the back end lives, as a stored description's do (read-only,
    // for the whole run): a back end may know a picture again by where they are.
    std::span<const std::uint8_t> bitmapFile;
};

// What a back end reports to the run time. Calls come on the one user-interface thread.
class BackendListener {
public:
    virtual void clicked(WindowId window, std::uint16_t controlIndex) = 0;
    // The user or the window manager asks to close the window; it stays until destroyWindow.
    virtual void closeRequested(WindowId window) = 0;
    // The session ends (a termination signal, a log-off): every form is to be unloaded.
    virtual void sessionEnding() = 0;

protected:
    ~BackendListener() = default;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual void setListener(BackendListener* listener) = 0;
    virtual int logicalDpi() const = 0;

    // Builds a hidden window; controls are added before showWindow.
    virtual Status createWindow(const WindowSpec& spec, WindowId& window) = 0;
    virtual Status addLabel(WindowId window, const LabelSpec& spec) = 0;
    virtual Status addButton(WindowId window, const ButtonSpec& spec) = 0;
    virtual Status addImage(WindowId window, const ImageSpec& spec) = 0;

    // Shows the window where its placement says and gives the focus to the
    // focusable control with the lowest tab place.
    virtual Status showWindow(WindowId window) = 0;
    // Destroys the window and its controls. Safe while one of its events is being delivered.
    virtual void destroyWindow(WindowId window) = 0;

    // Runs until quit; returns the status passed to quit.
    virtual int runMessageLoop() = 0;
    virtual void quit(int exitStatus) = 0;

    // Tells the user of a run-time error and waits until the report is dismissed.
    virtual void showErrorReport(std::string_view title, std::string_view text) = 0;
};

}  // namespace rt
