/*
 * Runs the forms' windows on one thread's message loop and stands between them and the run time.
 * Calls find their window by id in windows_ and hand the work to its FormWindow, with a font from
 * the cache where there is text to draw. Events come back the other way and go on to the listener.
 * A destroyed window moves to destroyed_, where its object waits until the loop has finished the
 * current message.
 */
#include "runtime/win32/Win32Backend.h"

#include "runtime/win32/WideText.h"

namespace rt::win32 {

namespace {

constexpr int kFallbackDpi = 96;
constexpr int kLoopFailed = 1;  // GetMessage itself failed

}  // namespace

Win32Backend::Win32Backend(HINSTANCE instance) : instance_(instance) {}

Win32Backend::~Win32Backend() {
    windows_.clear();
    destroyed_.clear();
}

int Win32Backend::logicalDpi() const {
    const HDC screen = GetDC(nullptr);
    if (screen == nullptr) return kFallbackDpi;
    // Dots per logical inch, measured down the screen; the borrowed device context must be given
    // back on the way out.
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kFallbackDpi;
}

Status Win32Backend::createWindow(const WindowSpec& spec, WindowId& window) {
    // The id is used up only once the window exists, so a refused creation leaves both lastWindow_
    // and the caller's variable unchanged.
    const WindowId id = lastWindow_ + 1;
    std::unique_ptr<FormWindow> form = FormWindow::create(spec, id, *this, instance_);
    if (!form) return status::kOutOfMemory;
    lastWindow_ = id;
    windows_.emplace(id, std::move(form));
    window = id;
    return status::kOk;
}

Status Win32Backend::addLabel(WindowId window, const LabelSpec& spec) {
    // Needs this->, because the parameter hides the method of the same name.
    FormWindow* form = this->window(window);
    if (!form) return status::kInvalidArgument;
    const HFONT font = fonts_.font(spec.font, logicalDpi());
    if (font == nullptr) return status::kOutOfMemory;
    return form->addLabel(spec, font);
}

Status Win32Backend::addButton(WindowId window, const ButtonSpec& spec) {
    FormWindow* form = this->window(window);
    if (!form) return status::kInvalidArgument;
    const HFONT font = fonts_.font(spec.font, logicalDpi());
    if (font == nullptr) return status::kOutOfMemory;
    return form->addButton(spec, font);
}

Status Win32Backend::addImage(WindowId window, const ImageSpec& spec) {
    FormWindow* form = this->window(window);
    if (!form) return status::kInvalidArgument;
    return form->addImage(spec);
}

Status Win32Backend::showWindow(WindowId window) {
    FormWindow* form = this->window(window);
    if (!form) return status::kInvalidArgument;
    form->show();
    return status::kOk;
}

// The window may be handling one of its own messages right now: it goes from
// the screen at once, its object once the message loop has it back.
void Win32Backend::destroyWindow(WindowId window) {
    const auto found = windows_.find(window);
    if (found == windows_.end()) return;
    std::unique_ptr<FormWindow> form = std::move(found->second);
    // Out of the map before destroy(), so that a click or close request raised while the window
    // goes down is no longer passed on.
    windows_.erase(found);
    form->destroy();
    destroyed_.push_back(std::move(form));
}

int Win32Backend::runMessageLoop() {
    MSG message{};
    for (;;) {
        // The answer is 0 for WM_QUIT, whose wParam is the status given to quit(), and -1 for a
        // failure, so it can't be tested as a plain true or false.
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) break;
        if (got == -1) return kLoopFailed;
        // A key taken for navigation is neither translated nor dispatched, so no character message
        // follows from it.
        if (!routeKey(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        destroyed_.clear();
    }
    destroyed_.clear();
    return static_cast<int>(message.wParam);
}

// Posted, so a quit before the loop runs ends the loop as soon as it starts.
void Win32Backend::quit(int exitStatus) { PostQuitMessage(exitStatus); }

// Task-modal: the forms take no input while the report is up.
void Win32Backend::showErrorReport(std::string_view title, std::string_view text) {
    MessageBoxW(nullptr, widenUtf8(text).c_str(), widenUtf8(title).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void Win32Backend::clicked(WindowId window, std::uint16_t controlIndex) {
    // An id that is not in the map, because its window is still being created or is already
    // destroyed, has its event dropped.
    if (listener_ && windows_.contains(window)) listener_->clicked(window, controlIndex);
}

void Win32Backend::closeRequested(WindowId window) {
    if (listener_ && windows_.contains(window)) listener_->closeRequested(window);
}

// Every top-level window hears of the session's end; the run time hears once.
void Win32Backend::sessionEnding() {
    if (sessionEnded_) return;
    sessionEnded_ = true;
    if (listener_) listener_->sessionEnding();
}

FormWindow* Win32Backend::window(WindowId window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? nullptr : found->second.get();
}

bool Win32Backend::routeKey(const MSG& message) const {
    if (message.message != WM_KEYDOWN) return false;
    // The message names the window that has the focus, often a control; the form is the root above
    // it.
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    for (const auto& [id, form] : windows_)
        if (form->handle() == root) return form->handleKey(message);
    return false;
}

}  // namespace rt::win32
