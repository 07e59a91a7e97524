// The GDI and USER objects of the real project on the Win32 back end stay the
// same over 1,000 navigation round trips: press "Uradi nesto (Form1)", then
// close frm1. Each step is one message that the back end's own message loop
// dispatches, after which the window it opened is drawn at once. The counts are
// taken with the main form shown, after a few round trips (when the fonts are
// made) and after 1,000 more.
//
// USER objects: the windows of this thread, the controls included, as Windows
// lists them. GDI objects: what the back end has made and not deleted, as it
// counts through its GDI seam, since Wine's GetGuiResources answers 0; where it
// answers more (on Windows), its counts are held to the same rule.
//
// Prints what it saw and exits 0 when the counts held, 1 when they did not.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "app/Project.h"
#include "runtime/core/Runtime.h"
#include "runtime/win32/GdiObjects.h"
#include "runtime/win32/Win32Backend.h"

namespace {

constexpr int kWarmUpTrips = 10;
constexpr int kTrips = 1000;
constexpr UINT kStep = WM_APP;
constexpr wchar_t kFormClass[] = L"LorvaneForm";
constexpr wchar_t kOpensFrm1[] = L"Uradi nesto (Form1)";
// FGlavni shown: its window and its six controls; the default font, Label2's
// font and the logo's bitmap.
constexpr long kMainFormWindows = 7;
constexpr long kMainFormGdiObjects = 3;

struct Counts {
    long windows = 0;      // every window of the thread, the system's own (such as the input method's) too
    long formWindows = 0;  // the forms' windows and their controls
    long gdiObjects = 0;
    DWORD reportedGdi = 0;  // GetGuiResources
    DWORD reportedUser = 0;
    bool operator==(const Counts&) const = default;
};

BOOL CALLBACK countChild(HWND, LPARAM count) {
    ++*reinterpret_cast<long*>(count);
    return TRUE;
}

bool isForm(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return std::wstring(name) == kFormClass;
}

BOOL CALLBACK countWindow(HWND window, LPARAM context) {
    auto& counts = *reinterpret_cast<Counts*>(context);
    long windows = 1;
    EnumChildWindows(window, countChild, reinterpret_cast<LPARAM>(&windows));
    counts.windows += windows;
    if (isForm(window)) counts.formWindows += windows;
    return TRUE;
}

Counts countNow() {
    Counts counts;
    EnumThreadWindows(GetCurrentThreadId(), countWindow, reinterpret_cast<LPARAM>(&counts));
    counts.gdiObjects = rt::win32::gdi::objectsAlive();
    counts.reportedGdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    counts.reportedUser = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    return counts;
}

void print(const char* when, const Counts& counts) {
    static const auto start = std::chrono::steady_clock::now();
    std::printf("[%.3f s] ", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    std::printf("%s: %ld windows, %ld of them the forms'; %ld GDI objects of the back end; GetGuiResources: %lu GDI, "
                "%lu USER\n",
                when, counts.windows, counts.formWindows, counts.gdiObjects, static_cast<unsigned long>(counts.reportedGdi),
                static_cast<unsigned long>(counts.reportedUser));
}

struct FormSearch {
    HWND found = nullptr;
    int visible = 0;
};

BOOL CALLBACK noteVisibleForm(HWND window, LPARAM context) {
    if (isForm(window) && IsWindowVisible(window)) {
        auto* search = reinterpret_cast<FormSearch*>(context);
        search->found = window;
        ++search->visible;
    }
    return TRUE;
}

// The one visible form window, or nullptr.
HWND shownForm() {
    FormSearch search;
    EnumThreadWindows(GetCurrentThreadId(), noteVisibleForm, reinterpret_cast<LPARAM>(&search));
    return search.visible == 1 ? search.found : nullptr;
}

// Takes the round trips, one step for each message it gets.
class Driver {
public:
    bool passed() const { return failure_.empty() && done_; }
    const std::string& failure() const { return failure_; }

    void step() {
        const HWND form = shownForm();
        if (form == nullptr) return fail("not exactly one form is shown");
        const HWND opensFrm1 = FindWindowExW(form, nullptr, L"BUTTON", kOpensFrm1);
        if (opensFrm1 != nullptr) {
            if (trips_ == kWarmUpTrips) before_ = check("after the first round trips");
            if (trips_ == kWarmUpTrips + kTrips) return finish();
            SendMessageW(opensFrm1, BM_CLICK, 0, 0);
        } else {
            SendMessageW(form, WM_CLOSE, 0, 0);
            ++trips_;
        }
        if (const HWND opened = shownForm()) RedrawWindow(opened, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        PostMessageW(self_, kStep, 0, 0);
    }

    void start(HWND self) {
        self_ = self;
        PostMessageW(self_, kStep, 0, 0);
    }

private:
    Counts check(const char* when) {
        const Counts counts = countNow();
        print(when, counts);
        if (counts.formWindows != kMainFormWindows) fail(std::string(when) + ": the forms' windows are not the main form's");
        if (counts.gdiObjects != kMainFormGdiObjects) fail(std::string(when) + ": not the main form's GDI objects");
        return counts;
    }

    void finish() {
        const Counts after = check("after 1,000 more");
        if (!(after == before_)) fail("the counts changed over 1,000 round trips");
        done_ = true;
        SendMessageW(shownForm(), WM_CLOSE, 0, 0);  // the run ends as the user ends it
    }

    void fail(const std::string& why) {
        if (failure_.empty()) failure_ = why;
        if (const HWND form = shownForm()) SendMessageW(form, WM_CLOSE, 0, 0);
        done_ = true;
    }

    HWND self_ = nullptr;
    int trips_ = 0;
    bool done_ = false;
    Counts before_;
    std::string failure_;
};

Driver driver;

LRESULT CALLBACK driverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kStep) {
        driver.step();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND makeDriverWindow(HINSTANCE instance) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = driverProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"GuiObjectsDriver";
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

}  // namespace

int main() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    int status = 0;
    {
        rt::win32::Win32Backend backend(instance);
        rt::Runtime runtime(app::kProject, backend);
        driver.start(makeDriverWindow(instance));
        status = runtime.run();
    }
    const long left = rt::win32::gdi::objectsAlive();
    std::printf("after the run: %ld GDI objects of the back end\n", left);
    if (!driver.passed()) {
        std::printf("FAILED: %s\n", driver.failure().empty() ? "the round trips did not end" : driver.failure().c_str());
        return 1;
    }
    if (status != 0 || left != 0) {
        std::printf("FAILED: the run ended with status %d and %ld GDI objects left\n", status, left);
        return 1;
    }
    std::printf("passed\n");
    return 0;
}
