// backend_probe.exe place | label | icon GROUP | report CASE
//
// Runs one piece of the Win32 back end where the forms do not reach, and prints
// what a user would see of it as "name value" lines, for tests run under Wine:
//   place         a centred window of the main form's size, where Windows has it
//   label         a label whose text is far longer than its width
//   icon GROUP    a window whose form names the icon group GROUP
//   report CASE   the report of a run-time error (CASE: refused, broken), with the
//                 box measured while it is up; the box stays until it is dismissed
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/ErrorReport.h"
#include "runtime/core/Runtime.h"
#include "runtime/win32/Win32Backend.h"

namespace {

constexpr int kSettleMs = 500;
constexpr int kReportCheckMs = 300;
constexpr int kUsage = 2;
constexpr int kFailure = 1;
constexpr int kTextControl = 0xFFFF;  // the message box's text, by the id that Windows gives it

rt::win32::Win32Backend* theBackend = nullptr;

void CALLBACK quitLoop(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    theBackend->quit(0);
}

// Shows the window and runs the message loop until it has been drawn.
bool showAndSettle(rt::win32::Win32Backend& backend, rt::WindowId window) {
    if (rt::failed(backend.showWindow(window))) return false;
    theBackend = &backend;
    SetTimer(nullptr, 0, kSettleMs, &quitLoop);
    backend.runMessageLoop();
    return true;
}

HWND formWindow() { return FindWindowW(L"LorvaneForm", L"Probe"); }

rt::WindowSpec probeWindow(int iconGroup) {
    return {.title = "Probe", .clientWidth = 300, .clientHeight = 120, .placement = rt::Placement::CentreScreen,
            .formName = "frmProbe", .iconGroup = iconGroup};
}

void printRect(const char* name, const RECT& rect) {
    std::printf("%s %ld %ld %ld %ld\n", name, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void printWorkArea() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    printRect("work-area", work);
}

int probePlace() {
    rt::win32::Win32Backend backend(GetModuleHandleW(nullptr));
    rt::WindowSpec spec = probeWindow(0);
    spec.clientWidth = 613;
    spec.clientHeight = 629;
    rt::WindowId window = rt::kNoWindow;
    if (rt::failed(backend.createWindow(spec, window)) || !showAndSettle(backend, window)) return kFailure;
    RECT frame{};
    GetWindowRect(formWindow(), &frame);
    printRect("window", frame);
    printWorkArea();
    return 0;
}

// The rows of the label's client area that hold any pixel of another colour than its corner's.
int inkedRows(HWND label) {
    RECT client{};
    GetClientRect(label, &client);
    const HDC screen = GetDC(label);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    const COLORREF background = GetPixel(memory, client.right - 1, client.bottom - 1);
    int rows = 0;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            if (GetPixel(memory, x, y) != background) {
                ++rows;
                break;
            }
        }
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(label, screen);
    return rows;
}

int probeLabel() {
    rt::win32::Win32Backend backend(GetModuleHandleW(nullptr));
    rt::WindowId window = rt::kNoWindow;
    const rt::LabelSpec label{.rect = {10, 10, 120, 80},
                              .text = "one two three four five six seven eight nine ten eleven twelve",
                              .font = {.family = "Arial", .sizeTenThousandths = 80000, .weight = 400, .charset = 0}};
    if (rt::failed(backend.createWindow(probeWindow(0), window)) || rt::failed(backend.addLabel(window, label)) ||
        !showAndSettle(backend, window))
        return kFailure;
    const HWND control = FindWindowExW(formWindow(), nullptr, L"STATIC", nullptr);
    if (control == nullptr) return kFailure;
    const HDC context = GetDC(control);
    SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    ReleaseDC(control, context);
    std::printf("label-height %d\nline-height %ld\ninked-rows %d\n", label.rect.height, metrics.tmHeight,
                inkedRows(control));
    return 0;
}

int probeIcon(int group) {
    rt::win32::Win32Backend backend(GetModuleHandleW(nullptr));
    rt::WindowId window = rt::kNoWindow;
    if (rt::failed(backend.createWindow(probeWindow(group), window)) || !showAndSettle(backend, window))
        return kFailure;
    const HWND form = formWindow();
    std::printf("big-icon %d\nsmall-icon %d\n", SendMessageW(form, WM_GETICON, ICON_BIG, 0) != 0,
                SendMessageW(form, WM_GETICON, ICON_SMALL, 0) != 0);
    return 0;
}

// Errors as the run reports them: a refused Show, and a start whose description is broken.
std::optional<rt::RuntimeError> reportCase(std::string_view name) {
    if (name == "refused")
        return rt::RuntimeError(rt::status::kFail, "frm2", rt::Guid::parse("32d66df3-305c-41a5-9aa7-c57a328e2bed"),
                                rt::member::kShow, "the operation was refused");
    if (name == "broken")
        return rt::RuntimeError(rt::status::kInvalidFormat, "FGlavni", std::nullopt, rt::member::kShow,
                                "FGlavni: control record 1 (Command4) at offset 174: class byte 2 is not a control "
                                "class (1, 4 or 24)");
    return std::nullopt;
}

// While the report is up: where the box stands, and whether its text needs more
// room than the box gives it, whole or line by line.
void CALLBACK measureReport(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND box = FindWindowW(L"#32770", std::wstring(rt::Runtime::kReportTitle.begin(),
                                                         rt::Runtime::kReportTitle.end()).c_str());
    const HWND text = box ? GetDlgItem(box, kTextControl) : nullptr;
    if (text == nullptr) return;  // not up yet
    KillTimer(nullptr, timer);
    RECT frame{};
    GetWindowRect(box, &frame);
    printRect("box", frame);
    printWorkArea();
    RECT given{};
    GetClientRect(text, &given);
    wchar_t buffer[2048] = {};
    GetWindowTextW(text, buffer, static_cast<int>(std::size(buffer)));
    const HDC context = GetDC(text);
    SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
    RECT whole{0, 0, given.right, 0};
    DrawTextW(context, buffer, -1, &whole, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    int widestLine = 0;
    std::wstring_view rest(buffer);
    while (!rest.empty()) {
        const std::wstring_view line = rest.substr(0, rest.find(L'\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        RECT one{};
        DrawTextW(context, line.data(), static_cast<int>(line.size()), &one,
                  DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
        widestLine = std::max(widestLine, static_cast<int>(one.right));
    }
    ReleaseDC(text, context);
    std::printf("text-given %ld %ld\ntext-needs %ld %ld\nwidest-line %d\n", given.right, given.bottom, whole.right,
                whole.bottom, widestLine);
    std::fflush(stdout);
}

int probeReport(std::string_view name) {
    const std::optional<rt::RuntimeError> error = reportCase(name);
    if (!error) return kUsage;
    rt::win32::Win32Backend backend(GetModuleHandleW(nullptr));
    SetTimer(nullptr, 0, kReportCheckMs, &measureReport);
    backend.showErrorReport(rt::Runtime::kReportTitle, rt::ErrorReport(*error).boxText());
    std::printf("dismissed 1\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    int status = kUsage;
    if (args.size() == 1 && args[0] == "place")
        status = probePlace();
    else if (args.size() == 1 && args[0] == "label")
        status = probeLabel();
    else if (args.size() == 2 && args[0] == "icon")
        status = probeIcon(std::atoi(std::string(args[1]).c_str()));
    else if (args.size() == 2 && args[0] == "report")
        status = probeReport(args[1]);
    if (status == kUsage) std::fputs("usage: backend_probe.exe place | label | icon GROUP | report refused|broken\n", stderr);
    std::fflush(stdout);
    return status;
}
