// The main form's window written by hand on the plain Win32 API, as a whole
// program: the floor of Lorvane1.exe's start-up. It shows the same window as the
// Win32 back end builds from the main form's description (the same window
// class, styles, controls, texts, fonts, picture and icon, at the same places,
// centred, with the focus on the first button) but reads no description: the
// logo is a bitmap resource, loaded as a Win32 program loads its picture.
#include <windows.h>

#include <utility>

namespace {

constexpr wchar_t kClass[] = L"HandWrittenForm";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr int kClientWidth = 613;
constexpr int kClientHeight = 629;
constexpr int kIconGroup = 1;
constexpr int kLogoBitmap = 101;

HINSTANCE instance;
HBITMAP logo;
HFONT controlFont;
HFONT welcomeFont;

// Points at 96 dots an inch, or whatever the screen has, as a character height.
HFONT arial(int points, int weight, BYTE charset) {
    const HDC screen = GetDC(nullptr);
    const int height = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, charset, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial");
}

HWND child(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, int x, int y, int width,
           int height, int id, HFONT font) {
    const HWND control = CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                                         parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), instance,
                                         nullptr);
    if (font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CTLCOLORSTATIC: {
            const auto context = reinterpret_cast<HDC>(wParam);
            SetTextColor(context, GetSysColor(COLOR_BTNTEXT));
            SetBkColor(context, GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

void setIcons(HWND window) {
    for (const auto& [which, metric] : {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
        const int size = GetSystemMetrics(metric);
        if (HANDLE icon = LoadImageW(instance, MAKEINTRESOURCEW(kIconGroup), IMAGE_ICON, size, size, LR_SHARED))
            SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    }
}

// The controls in the order that the main form's description stores them.
HWND addControls(HWND window) {
    child(window, L"BUTTON", L"Uradi nesto (Form2)", WS_TABSTOP | BS_PUSHBUTTON, 160, 336, 297, 33, 1, controlFont);
    child(window, L"BUTTON", L"Uradi nesto(Form3)", WS_TABSTOP | BS_PUSHBUTTON, 160, 400, 297, 33, 2, controlFont);
    const HWND first =
        child(window, L"BUTTON", L"Uradi nesto (Form1)", WS_TABSTOP | BS_PUSHBUTTON, 160, 272, 297, 33, 3, controlFont);
    child(window, L"STATIC", L"Dobrodosli u nas genijalni program!", SS_LEFT | SS_NOPREFIX, 8, 168, 593, 49, 0,
          welcomeFont);
    child(window, L"STATIC", L"Logo neke firme ucitan u svaku formu za vreme dizajna- nema problema sa Unloadom:",
          SS_LEFT | SS_NOPREFIX, 16, 128, 577, 25, 0, controlFont);
    const HWND image = child(window, L"STATIC", L"", SS_BITMAP, 8, 0, 383, 124, 0, nullptr);
    SendMessageW(image, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(logo));
    return first;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE self, HINSTANCE, PWSTR, int) {
    instance = self;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClass;
    if (!RegisterClassExW(&windowClass)) return 1;

    logo = static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(kLogoBitmap), IMAGE_BITMAP, 0, 0,
                                           LR_CREATEDIBSECTION));
    controlFont = arial(8, FW_NORMAL, ANSI_CHARSET);
    welcomeFont = arial(24, FW_BOLD, EASTEUROPE_CHARSET);

    RECT frame{0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const HWND window = CreateWindowExW(0, kClass, L"Form1", kStyle, work.left + (work.right - work.left - width) / 2,
                                        work.top + (work.bottom - work.top - height) / 2, width, height, nullptr,
                                        nullptr, instance, nullptr);
    if (!window) return 1;
    setIcons(window);
    const HWND first = addControls(window);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(first);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(welcomeFont);
    DeleteObject(controlFont);
    DeleteObject(logo);
    return static_cast<int>(message.wParam);
}
