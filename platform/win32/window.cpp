// The window and its life: start-up, the messages of each frame, presenting the canvas, and
// the end. Drawing happens on the shared software canvas, which lies in the pixels of a DIB
// section; presenting copies it to the client area with BitBlt when the sizes match, or
// stretches it with StretchDIBits, the aspect ratio kept and black bars beside it.
#include "window.h"

#include <objbase.h>
#include <windowsx.h>

#include <algorithm>

#include "canvas.h"
#include "clock.h"
#include "input.h"
#include "instance_lock.h"
#include "joystick.h"
#include "layer_run.h"
#include "letterbox.h"
#include "log.h"
#include "pictures.h"
#include "platform.h"
#include "sounds.h"
#include "text.h"
#include "utf16.h"
#include "window_request.h"

namespace {

constexpr wchar_t WindowClassName[] = L"Marrowick.Window";
constexpr int IconId = 101;

// Requests kept for PlatformInit.
std::wstring caption;
bool resizable = false;

HWND window = nullptr;
HDC canvasDC = nullptr;
HBITMAP canvasBitmap = nullptr;
HGDIOBJ previousBitmap = nullptr;
WindowActivity activity;
bool comStarted = false;

DWORD WindowStyle()
{
    if (!RequestedWindowed()) {
        return WS_POPUP;
    }
    return resizable ? WS_OVERLAPPEDWINDOW : WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX);
}

// Where the canvas lies in a client area of the given size.
RECT PictureRect(int clientWidth, int clientHeight)
{
    const LetterboxArea picture = LetterboxPlace(clientWidth, clientHeight, RequestedWidth(), RequestedHeight());
    return {picture.x, picture.y, picture.x + picture.width, picture.y + picture.height};
}

// The canvas's pixels as GDI sees them: 32 bits, top-down rows.
BITMAPINFO CanvasFormat(int width, int height)
{
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // top-down rows
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    return format;
}

void Present(HDC target)
{
    const CanvasPixels* canvas = CurrentCanvas();
    if (!canvas || !canvasDC) {
        return;
    }
    RECT client{};
    GetClientRect(window, &client);
    const RECT shown = PictureRect(client.right, client.bottom);
    const int shownWidth = shown.right - shown.left, shownHeight = shown.bottom - shown.top;
    // The bars beside the picture.
    const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    const RECT bars[] = {{0, 0, client.right, shown.top},
                         {0, shown.bottom, client.right, client.bottom},
                         {0, shown.top, shown.left, shown.bottom},
                         {shown.right, shown.top, client.right, shown.bottom}};
    for (const RECT& bar : bars) {
        if (bar.left < bar.right && bar.top < bar.bottom) {
            FillRect(target, &bar, black);
        }
    }
    if (shownWidth == canvas->width && shownHeight == canvas->height) {
        BitBlt(target, shown.left, shown.top, shownWidth, shownHeight, canvasDC, 0, 0, SRCCOPY);
        return;
    }
    // Stretch smoothly: the nearest pixel drops whole rows when the window is shrunk.
    const BITMAPINFO format = CanvasFormat(canvas->width, canvas->height);
    SetStretchBltMode(target, HALFTONE);
    SetBrushOrgEx(target, 0, 0, nullptr);
    StretchDIBits(target, shown.left, shown.top, shownWidth, shownHeight, 0, 0, canvas->width, canvas->height,
                  canvas->pixels, &format, DIB_RGB_COLORS, SRCCOPY);
}

void PresentNow()
{
    if (HDC target = window ? GetDC(window) : nullptr) {
        Present(target);
        ReleaseDC(window, target);
    }
}

LRESULT CALLBACK WindowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (InputHandleMessage(handle, message, wParam, lParam)) {
        // System keys (Alt+F4 among them) still do what they do.
        return message == WM_SYSKEYDOWN || message == WM_SYSKEYUP ? DefWindowProcW(handle, message, wParam, lParam) : 0;
    }
    switch (message) {
    case WM_CLOSE:  // closing ends the run at the next PlatformProcessMessages
        activity.quitRequested = true;
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC target = BeginPaint(handle, &paint);
        Present(target);
        EndPaint(handle, &paint);
        return 0;
    }
    case WM_ERASEBKGND:  // every pixel is painted by Present
        return 1;
    case WM_SIZE:
        activity.minimised = wParam == SIZE_MINIMIZED;
        InvalidateRect(handle, nullptr, FALSE);
        return 0;
    case WM_ACTIVATE:
        activity.focused = LOWORD(wParam) != WA_INACTIVE;
        if (!activity.focused) {
            InputLetGo();
        }
        return 0;
    default: return DefWindowProcW(handle, message, wParam, lParam);
    }
}

bool MakeCanvas()
{
    const BITMAPINFO format = CanvasFormat(RequestedWidth(), RequestedHeight());
    void* pixels = nullptr;
    canvasDC = CreateCompatibleDC(nullptr);
    canvasBitmap = canvasDC ? CreateDIBSection(canvasDC, &format, DIB_RGB_COLORS, &pixels, nullptr, 0) : nullptr;
    if (!canvasBitmap) {
        LayerLog("Cannot make the %dx%d canvas (error %lu)", RequestedWidth(), RequestedHeight(), GetLastError());
        return false;
    }
    previousBitmap = SelectObject(canvasDC, canvasBitmap);
    return CanvasStart(RequestedWidth(), RequestedHeight(), pixels, RequestedWidth() * 4);
}

bool OpenWindow()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IconId));
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IconId), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                      GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    windowClass.lpszClassName = WindowClassName;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        LayerLog("Cannot register the window class (error %lu)", GetLastError());
        return false;
    }
    // The outer size that gives a client area of exactly the drawing size.
    const DWORD style = WindowStyle();
    RECT outer{0, 0, RequestedWidth(), RequestedHeight()};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    const int outerWidth = outer.right - outer.left, outerHeight = outer.bottom - outer.top;
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int x =
        RequestedWindowed() ? std::max<int>(work.left, work.left + (work.right - work.left - outerWidth) / 2) : 0;
    const int y =
        RequestedWindowed() ? std::max<int>(work.top, work.top + (work.bottom - work.top - outerHeight) / 2) : 0;
    window = CreateWindowExW(0, WindowClassName, caption.c_str(), style, x, y,
                             RequestedWindowed() ? outerWidth : GetSystemMetrics(SM_CXSCREEN),
                             RequestedWindowed() ? outerHeight : GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                             instance, nullptr);
    if (!window) {
        LayerLog("Cannot open the window (error %lu)", GetLastError());
        return false;
    }
    if (!MakeCanvas()) {
        return false;
    }
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    RECT client{};
    GetClientRect(window, &client);
    LayerLog("Video: GDI, client area %ldx%ld", client.right, client.bottom);
    return true;
}

// Undoes whatever part of the start-up has been done.
void ShutDown()
{
    TextStop();
    AudioStop();
    PicturesStop();
    CanvasStop();
    if (canvasDC) {
        SelectObject(canvasDC, previousBitmap);
        DeleteDC(canvasDC);
        canvasDC = nullptr;
    }
    if (canvasBitmap) {
        DeleteObject(canvasBitmap);
        canvasBitmap = nullptr;
    }
    if (window) {
        DestroyWindow(window);
        window = nullptr;
    }
    ClockStop();
    if (comStarted) {
        CoUninitialize();
        comStarted = false;
    }
    InstanceLockRelease();
}

}  // namespace

HWND LayerWindow()
{
    return window;
}

HDC LayerCanvasDC()
{
    return canvasDC;
}

bool LayerQuitRequested()
{
    return activity.quitRequested;
}

POINT LayerClientToCanvas(int x, int y)
{
    RECT client{};
    if (!window || !GetClientRect(window, &client)) {
        return {x, y};
    }
    const LetterboxArea picture = LetterboxPlace(client.right, client.bottom, RequestedWidth(), RequestedHeight());
    int canvasX = -1, canvasY = -1;
    LetterboxToCanvas(picture, RequestedWidth(), RequestedHeight(), x, y, &canvasX, &canvasY);
    return {canvasX, canvasY};
}

int PlatformSetCaption(const char* text)
{
    caption = Utf16(text);
    if (window) {
        SetWindowTextW(window, caption.c_str());
    }
    return 0;
}

int PlatformSetResizable(int resizableWindow, int)
{
    // The picture always keeps its aspect ratio when the window is resized.
    resizable = resizableWindow != 0;
    if (window && RequestedWindowed()) {
        // The client area keeps its size when the frame changes.
        RECT client{};
        GetClientRect(window, &client);
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
        const DWORD style = WindowStyle();
        SetWindowLongPtrW(window, GWL_STYLE, static_cast<LONG_PTR>(style | WS_VISIBLE));
        AdjustWindowRectEx(&client, style, FALSE, 0);
        SetWindowPos(window, nullptr, client.left, client.top, client.right - client.left, client.bottom - client.top,
                     SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
    }
    return 0;
}

int PlatformInit()
{
    if (window) {
        return 0;
    }
    const InstanceLock lock = StartRunLog();
    if (lock == InstanceLock::HeldByAnotherCopy) {
        LogClose();
        return -1;
    }
    activity = {};
    // COM for the imaging component and the audio device; one thread, the player's.
    comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    ClockStart();
    if (!OpenWindow()) {
        ShutDown();
        LogClose();
        return -1;
    }
    StartDeviceParts();
    StartWindowParts();
    PresentNow();
    return 0;
}

int PlatformEnd()
{
    if (!window) {
        return 0;
    }
    EndRun(ShutDown);
    return 0;
}

int PlatformProcessMessages()
{
    if (!window) {
        return -1;
    }
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            activity.quitRequested = true;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Minimised or without input focus the program pauses here until it is active or closed.
    while (!activity.quitRequested && WindowInactive(activity)) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            activity.quitRequested = true;
            break;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    InputTakeFrame();
    JoystickTakeFrame();
    return activity.quitRequested ? -1 : 0;
}

int PlatformFlip()
{
    if (!window) {
        return -1;
    }
    PresentNow();
    return 0;
}
