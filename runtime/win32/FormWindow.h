#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <windows.h>

#include "runtime/backend/Backend.h"

namespace rt::win32 {

// The top-level window of one loaded form and its child controls. The window
// handles its own keyboard navigation: Tab and Shift+Tab follow the tab places,
// Enter and Space press the focused button, and no key is an access key. Not
// IsDialogMessage: without a dialog's default-button handling it sends Enter as
// the command of control 1 (IDOK), which here is a button's control index, and
// it tabs in creation order rather than by tab place.
class FormWindow {
public:
    // A hidden window with the given client size, or nullptr if Windows refuses it.
    static std::unique_ptr<FormWindow> create(const WindowSpec& spec, WindowId id, BackendListener& events,
                                              HINSTANCE instance);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    Status addLabel(const LabelSpec& spec, HFONT font);
    Status addButton(const ButtonSpec& spec, HFONT font);
    Status addImage(const ImageSpec& spec);

    // Places the window as its placement says, shows it and focuses the first control in tab order.
    void show();
    // Destroys the window and its controls; the object stays valid until deleted,
    // so that a message of its own that is being handled can finish.
    void destroy();

    // A key press that this window's navigation takes, which is then not
    // dispatched; false for every other message.
    bool handleKey(const MSG& message);

    HWND handle() const { return window_; }

private:
    FormWindow(WindowId id, Placement placement, BackendListener& events, HINSTANCE instance);

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND createChild(const wchar_t* windowClass, const std::wstring& text, DWORD style, const PixelRect& rect,
                     std::uint16_t childId);
    void setIcon(int iconGroup);
    void centreOnWorkArea();
    void moveFocus(int step);
    HWND focusedChild() const;
    HWND firstFocusable() const;

    WindowId id_;
    Placement placement_;
    BackendListener& events_;
    HINSTANCE instance_;
    HWND window_ = nullptr;
    std::vector<std::pair<int, HWND>> focusables_;  // tab place and control, in tab order once shown
    std::map<HWND, std::uint16_t> buttons_;          // the control index of each button
    std::vector<HBITMAP> bitmaps_;                   // drawn by image controls, deleted after them
    HWND lastFocus_ = nullptr;                       // given back when the window is activated again
};

}  // namespace rt::win32
