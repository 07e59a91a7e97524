/*
 * Runs one top-level window and its child controls on the plain Win32 API. create ties the object
 * to its window through the window's user data, and windowProc uses that to pass messages to
 * handleMessage, which reports closing, clicks and the session's end to the listener. Controls are
 * added between create and show, because show sorts them into tab order and picks the first focus.
 * Keys take another path: handleKey looks at a queued message and moves the focus or clicks a
 * button. lastFocus_ links show and WM_ACTIVATE, so that the focus returns to the control that had
 * it.
 */
#include "runtime/win32/FormWindow.h"

#include <algorithm>

#include "runtime/backend/CentredPlace.h"
#include "runtime/win32/DibBitmap.h"
#include "runtime/win32/GdiObjects.h"
#include "runtime/win32/WideText.h"

namespace rt::win32 {

namespace {

constexpr wchar_t kFormClass[] = L"LorvaneForm";
// WS_CLIPCHILDREN keeps the form's background from being painted over its controls.
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = 0;
constexpr LPARAM kRepeatedKeyBit = 1 << 30;  // in WM_KEYDOWN: the key was already down

bool registerFormClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // The class stays registered after the first form, and registering it a second time would
    // fail.
    if (GetClassInfoExW(instance, kFormClass, &windowClass)) return true;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // Windows wants a system colour given as a brush to be raised by one, so that colour 0 is not
    // taken for no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);  // the system's dialog colour
    windowClass.lpszClassName = kFormClass;
    return RegisterClassExW(&windowClass) != 0;
}

// GetKeyState sets the high bit of a signed 16-bit value while the key is down, which makes it
// negative.
bool keyIsDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

}  // namespace

FormWindow::FormWindow(WindowId id, Placement placement, BackendListener& events, HINSTANCE instance)
    : id_(id), placement_(placement), events_(events), instance_(instance) {}

// The object is made before its window, since CreateWindowExW already sends messages and hands
// them the pointer in its last argument. On failure the unique_ptr frees the object, whose window_
// is still null, so its destructor has no window to destroy.
std::unique_ptr<FormWindow> FormWindow::create(const WindowSpec& spec, WindowId id, BackendListener& events,
                                               HINSTANCE instance) {
    if (!registerFormClass(instance, &FormWindow::windowProc)) return nullptr;
    std::unique_ptr<FormWindow> form(new FormWindow(id, spec.placement, events, instance));
    // The stored size is the client area's; the window grows by its frame.
    RECT frame{0, 0, spec.clientWidth, spec.clientHeight};
    // The call moves the left and top edges below zero, so the outer size is a difference. With a
    // border of 8 on both sides, 0 to 300 becomes -8 to 308, which is 316 wide.
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, kFormExStyle);
    const HWND window = CreateWindowExW(kFormExStyle, kFormClass, widenBytes(spec.title).c_str(), kFormStyle,
                                        CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                        frame.bottom - frame.top, nullptr, nullptr, instance, form.get());
    if (window == nullptr) return nullptr;
    // Messages sent during creation are handled before this line, while window_ is still null.
    form->window_ = window;
    if (spec.iconGroup != 0) form->setIcon(spec.iconGroup);
    return form;
}

FormWindow::~FormWindow() {
    // The window goes first, because its image controls use the bitmaps until they are destroyed
    // with it.
    destroy();
    for (HBITMAP bitmap : bitmaps_) gdi::deleteObject(bitmap);
}

void FormWindow::destroy() {
    if (window_ == nullptr) return;
    // Nothing that the destruction sends reaches this object any more.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    // window_ is cleared before the call, so a second destroy() returns at once. The child windows
    // go with their parent, which leaves the handles in the lists below dead.
    DestroyWindow(std::exchange(window_, nullptr));
    focusables_.clear();
    buttons_.clear();
    lastFocus_ = nullptr;
}

HWND FormWindow::createChild(const wchar_t* windowClass, const std::wstring& text, DWORD style,
                             const PixelRect& rect, std::uint16_t childId) {
    // For a child window the menu argument carries the control's id instead of a menu.
    return CreateWindowExW(0, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, rect.x, rect.y, rect.width,
                           rect.height, window_, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(childId)), instance_,
                           nullptr);
}

// One line, cut at the label's edge rather than wrapped, as on every back end.
Status FormWindow::addLabel(const LabelSpec& spec, HFONT font) {
    const HWND label = createChild(L"STATIC", widenBytes(spec.text), SS_LEFTNOWORDWRAP | SS_NOPREFIX, spec.rect, 0);
    if (label == nullptr) return status::kOutOfMemory;
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return status::kOk;
}

Status FormWindow::addButton(const ButtonSpec& spec, HFONT font) {
    const HWND button = createChild(L"BUTTON", withoutAccessKeys(spec.text), WS_TABSTOP | BS_PUSHBUTTON, spec.rect,
                                    spec.controlIndex);
    if (button == nullptr) return status::kOutOfMemory;
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The two lists serve different lookups: buttons_ finds the control index for a click, and
    // focusables_ holds the order for Tab.
    buttons_.emplace(button, spec.controlIndex);
    focusables_.emplace_back(spec.tabPlace, button);
    return status::kOk;
}

// A static control shows the bitmap at the bitmap's own size.
Status FormWindow::addImage(const ImageSpec& spec) {
    if (spec.bitmapFile.empty()) return status::kOk;  // an image with no picture draws nothing
    const HBITMAP bitmap = createDibBitmap(spec.bitmapFile);
    if (bitmap == nullptr) return status::kInvalidFormat;
    // Stored before the control is made, so that the destructor deletes the bitmap even if the
    // control fails.
    bitmaps_.push_back(bitmap);
    const HWND image = createChild(L"STATIC", L"", SS_BITMAP, spec.rect, 0);
    if (image == nullptr) return status::kOutOfMemory;
    SendMessageW(image, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    return status::kOk;
}

void FormWindow::setIcon(int iconGroup) {
    const auto icon = [&](int sizeMetric) {
        // With LR_SHARED the system owns the icon, so it must not be destroyed here.
        return LoadImageW(instance_, MAKEINTRESOURCEW(iconGroup), IMAGE_ICON, GetSystemMetrics(sizeMetric),
                          GetSystemMetrics(sizeMetric), LR_SHARED);
    };
    if (HANDLE big = icon(SM_CXICON)) SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    if (HANDLE small = icon(SM_CXSMICON))
        SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

void FormWindow::show() {
    // The sort is stable, so controls with equal tab places keep the order in which they were
    // added.
    std::stable_sort(focusables_.begin(), focusables_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (placement_ == Placement::CentreScreen) centreOnWorkArea();
    // Set before ShowWindow, which can activate the window and so send a WM_ACTIVATE that reads
    // it.
    lastFocus_ = firstFocusable();
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    if (lastFocus_ != nullptr) SetFocus(lastFocus_);
}

// The whole window, frame included, is centred on the work area of the screen,
// or kept with its title bar inside it where it does not fit.
void FormWindow::centreOnWorkArea() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT frame{};
    GetWindowRect(window_, &frame);
    const PixelRect place = centredPlace({work.left, work.top, work.right - work.left, work.bottom - work.top},
                                         frame.right - frame.left, frame.bottom - frame.top);
    // SWP_NOSIZE makes the two zeros for width and height count for nothing.
    SetWindowPos(window_, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Windows sends a key to the control with the focus, not to the form, so windowProc would miss it.
// This takes the message itself, for the form or a child of it, and returns true when the key has
// been used up.
bool FormWindow::handleKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || window_ == nullptr) return false;
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
    const bool shift = keyIsDown(VK_SHIFT);
    const bool control = keyIsDown(VK_CONTROL);
    if (message.wParam == VK_TAB && !control) {
        moveFocus(shift ? -1 : 1);
        return true;
    }
    if (message.wParam == VK_RETURN && !shift && !control) {
        const HWND focus = focusedChild();
        // Return means a click only while a button has the focus; otherwise the message is left to
        // the caller.
        if (!buttons_.contains(focus)) return false;
        // A held key repeats its press; one press is one click.
        if ((message.lParam & kRepeatedKeyBit) == 0) SendMessageW(focus, BM_CLICK, 0, 0);
        // Repeats are used up as well, though they click nothing. The click may have destroyed the
        // window, so no member is touched after it.
        return true;
    }
    return false;
}

void FormWindow::moveFocus(int step) {
    if (focusables_.empty()) return;
    const auto count = static_cast<int>(focusables_.size());
    const HWND focus = focusedChild();
    const auto current = std::find_if(focusables_.begin(), focusables_.end(),
                                      [&](const auto& entry) { return entry.second == focus; });
    // When none of the controls has the focus, Tab starts at the first and Shift+Tab at the last.
    int next = step > 0 ? 0 : count - 1;
    if (current != focusables_.end())
        next = (static_cast<int>(current - focusables_.begin()) + step + count) % count;
    // Moving by keyboard shows where the focus is.
    SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    // Adding count before the remainder keeps a step back from going negative: of three controls,
    // 0 goes back to (0 - 1 + 3) % 3 = 2, and 2 goes on to (2 + 1 + 3) % 3 = 0.
    SetFocus(focusables_[static_cast<std::size_t>(next)].second);
}

HWND FormWindow::focusedChild() const {
    // The focus may be on the form itself or on another window of the thread; IsChild is false for
    // both, and the result is then null.
    const HWND focus = GetFocus();
    return focus != nullptr && IsChild(window_, focus) ? focus : nullptr;
}

HWND FormWindow::firstFocusable() const { return focusables_.empty() ? nullptr : focusables_.front().second; }

LRESULT CALLBACK FormWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // This message carries the pointer given to CreateWindowExW. Messages that come before it, or
    // after destroy() has cleared the pointer, get the default handling.
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    if (auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        // An empty result asks for the default handling; a value, even 0, ends the message here.
        if (const std::optional<LRESULT> result = form->handleMessage(message, wParam, lParam)) return *result;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The window may be destroyed inside the events it reports; nothing below
// touches the window after reporting one.
std::optional<LRESULT> FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:  // the run time decides, and destroys the window itself
            events_.closeRequested(id_);
            // Passing WM_CLOSE on would let the default handling destroy the window.
            return 0;
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) {
                // The sender is looked up by its handle, so a command from anything but a known
                // button is reported to nobody.
                const auto button = buttons_.find(reinterpret_cast<HWND>(lParam));
                if (button != buttons_.end()) events_.clicked(id_, button->second);
                return 0;
            }
            return std::nullopt;
        case WM_CTLCOLORSTATIC: {  // labels in the system's dialog colours, as the form
            const auto context = reinterpret_cast<HDC>(wParam);
            SetTextColor(context, GetSysColor(COLOR_BTNTEXT));
            SetBkColor(context, GetSysColor(COLOR_BTNFACE));
            // The brush fills the label behind its text. It belongs to the system and is not
            // deleted.
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                // If no child has the focus at this moment, the one remembered earlier is kept.
                if (const HWND focus = focusedChild()) lastFocus_ = focus;
                return std::nullopt;
            }
            if (HIWORD(wParam) == 0 && lastFocus_ != nullptr) {  // not minimised: the focus comes back
                SetFocus(lastFocus_);
                // The default handling would put the focus on the form itself, so it is skipped.
                return 0;
            }
            return std::nullopt;
        case WM_QUERYENDSESSION:
            // This only agrees to the end of the session; another program may still refuse it.
            return TRUE;
        case WM_ENDSESSION:
            // wParam is zero when the session goes on after all, and then nothing is reported.
            if (wParam) events_.sessionEnding();
            return 0;
        default:
            return std::nullopt;
    }
}

}  // namespace rt::win32
