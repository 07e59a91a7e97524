/*
 * Keeps the forms' windows by id, supplies their fonts and pumps their messages. It is itself the
 * listener that its windows report to, privately, and forwards clicks and close requests only for
 * ids still in windows_. A window passes from windows_ to destroyed_ before its object is deleted.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <windows.h>

#include "runtime/backend/Backend.h"
#include "runtime/win32/FontCache.h"
#include "runtime/win32/FormWindow.h"

namespace rt::win32 {

// The back end on the plain Win32 API, for the one user-interface thread.
class Win32Backend final : public Backend, private BackendListener {
public:
    explicit Win32Backend(HINSTANCE instance);
    ~Win32Backend() override;
    Win32Backend(const Win32Backend&) = delete;
    Win32Backend& operator=(const Win32Backend&) = delete;

    void setListener(BackendListener* listener) override { listener_ = listener; }
    int logicalDpi() const override;

    Status createWindow(const WindowSpec& spec, WindowId& window) override;
    Status addLabel(WindowId window, const LabelSpec& spec) override;
    Status addButton(WindowId window, const ButtonSpec& spec) override;
    Status addImage(WindowId window, const ImageSpec& spec) override;

    Status showWindow(WindowId window) override;
    void destroyWindow(WindowId window) override;

    int runMessageLoop() override;
    void quit(int exitStatus) override;

    void showErrorReport(std::string_view title, std::string_view text) override;

private:
    void clicked(WindowId window, std::uint16_t controlIndex) override;
    void closeRequested(WindowId window) override;
    void sessionEnding() override;

    // Gives nullptr for an id that is unknown or already destroyed; the map keeps ownership.
    FormWindow* window(WindowId window) const;
    bool routeKey(const MSG& message) const;

    HINSTANCE instance_;
    // Not owned; while it is null, events are dropped.
    BackendListener* listener_ = nullptr;
    FontCache fonts_;  // outlives every window, whose controls draw with its fonts
    std::map<WindowId, std::unique_ptr<FormWindow>> windows_;
    std::vector<std::unique_ptr<FormWindow>> destroyed_;  // deleted once their own message is done
    // The last id given out; ids count up from kNoWindow, and destroying a window does not free
    // its id.
    WindowId lastWindow_ = kNoWindow;
    bool sessionEnded_ = false;
};

}  // namespace rt::win32
