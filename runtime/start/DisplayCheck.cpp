/*
 * Tries the X display with a short connection of its own. Environment variables first tell whether
 * X is to be used at all; if so, the state of the connection is turned into a message.
 */
#include "runtime/start/DisplayCheck.h"

#include <cstdlib>
#include <string_view>

#include <xcb/xcb.h>

namespace rt {

namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Qt chooses its window system from these before it opens anything: a named
// platform, else Wayland in a Wayland session, else X11.
bool qtWillOpenAnXDisplay() {
    const std::string_view platform = environment("QT_QPA_PLATFORM");
    // Options may follow the platform's name after a colon, so "xcb:name=value" still counts as
    // xcb; without a colon the whole text is compared.
    if (!platform.empty()) return platform.substr(0, platform.find(':')) == "xcb";
    return environment("WAYLAND_DISPLAY").empty() && environment("XDG_SESSION_TYPE") != "wayland";
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::optional<std::string> displayProblem() {
    if (!qtWillOpenAnXDisplay()) return std::nullopt;
    // Asked of getenv directly, since environment() makes an unset variable and an empty one look
    // alike.
    if (std::getenv("DISPLAY") == nullptr) return "DISPLAY is not set";
    const std::string_view name = environment("DISPLAY");
    int screen = 0;
    // xcb_connect returns an object even when it fails, never null, so the disconnect below is
    // needed in both cases. The error is read first because disconnecting frees the object.
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    switch (error) {
        case 0:
            return std::nullopt;
        case XCB_CONN_CLOSED_PARSE_ERR:
            return quoted(name) + " is not a display name";
        case XCB_CONN_CLOSED_INVALID_SCREEN:
            return "the X server at " + quoted(name) + " has no screen " + std::to_string(screen);
        case XCB_CONN_ERROR:
            return "no X server answers at " + quoted(name);
        default:
            return "the X server at " + quoted(name) + " refused the connection";
    }
}

}  // namespace rt
