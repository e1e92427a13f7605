// Keyboard, mouse and wheel. Messages update the live state as they arrive; once per frame
// PlatformProcessMessages takes the frame's held state, which every query of that frame
// answers from. A key or button pressed since the previous frame counts as held in this frame
// even when it was already let go, so a tap shorter than a frame is never lost.
//
// Keys are taken by position (scan code, with the extended-key bit): Z, X, C, A are pad 1's
// buttons 1 to 4 (bits 16, 32, 64, 128) and the arrows its directions: 1 down, 2 left, 4 right,
// 8 up. Mouse positions are in canvas pixels; beside the picture they are (-1, -1).
#include "input.h"

#include <windowsx.h>

#include "held_input.h"
#include "joystick.h"
#include "platform.h"
#include "window.h"

namespace {

constexpr int KeyCount = 512;  // 8-bit scan codes, twice: plain and extended
static_assert(KeyCount <= HeldKeyCount);
constexpr int EscapeKey = 0x01;

HeldInput live;
HeldInput pressed;  // pressed since the last frame was taken
HeldInput frame;
int liveX = 0, liveY = 0;
int frameX = 0, frameY = 0;
int wheelCount = 0;
int wheelRemainder = 0;  // a part of a notch, from a finer wheel

constexpr PadKey PadKeys[PadKeyCount] = {
    {0x150, 1},
    {0x14B, 2},
    {0x14D, 4},
    {0x148, 8},  // the extended arrows: down, left, right, up
    {0x2C, PlatformPadButton1},
    {0x2D, PlatformPadButton2},
    {0x2E, PlatformPadButton3},
    {0x1E, PlatformPadButton4},
};

int KeyOf(LPARAM lParam)
{
    return static_cast<int>(((lParam >> 16) & 0xFF) | (((lParam >> 24) & 1) << 8));
}

int MouseBit(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return PlatformMouseLeft;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return PlatformMouseRight;
    default: return PlatformMouseMiddle;
    }
}

void MoveTo(LPARAM lParam)
{
    const POINT at = LayerClientToCanvas(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    liveX = at.x;
    liveY = at.y;
}

}  // namespace

void InputReset()
{
    live = {};
    pressed = {};
    frame = {};
    liveX = liveY = frameX = frameY = 0;
    wheelCount = wheelRemainder = 0;
}

bool InputHandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        live.keys[KeyOf(lParam)] = true;
        pressed.keys[KeyOf(lParam)] = true;
        return true;
    case WM_KEYUP:
    case WM_SYSKEYUP: live.keys[KeyOf(lParam)] = false; return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        live.mouseButtons |= MouseBit(message);
        pressed.mouseButtons |= MouseBit(message);
        MoveTo(lParam);
        SetCapture(window);  // the release is seen even outside the window
        return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        live.mouseButtons &= ~MouseBit(message);
        MoveTo(lParam);
        if (live.mouseButtons == 0) {
            ReleaseCapture();
        }
        return true;
    case WM_MOUSEMOVE: MoveTo(lParam); return true;
    case WM_MOUSEWHEEL:
        // 120 a notch; one step per notch, away from the user positive.
        wheelRemainder += GET_WHEEL_DELTA_WPARAM(wParam);
        while (wheelRemainder >= WHEEL_DELTA) {
            ++wheelCount;
            wheelRemainder -= WHEEL_DELTA;
        }
        while (wheelRemainder <= -WHEEL_DELTA) {
            --wheelCount;
            wheelRemainder += WHEEL_DELTA;
        }
        return true;
    default: return false;
    }
}

void InputLetGo()
{
    live = {};
    wheelRemainder = 0;
}

void InputTakeFrame()
{
    for (int key = 0; key < KeyCount; ++key) {
        frame.keys[key] = live.keys[key] || pressed.keys[key];
    }
    frame.mouseButtons = live.mouseButtons | pressed.mouseButtons;
    pressed = {};
    frameX = liveX;
    frameY = liveY;
}

int PlatformKeyDown(int key)
{
    return HeldKeyDown(frame, key, EscapeKey);
}

int PlatformPadState(int device)
{
    return HeldPadState(frame, device, PadKeys, JoystickFrameButtons());
}

int PlatformMouseButtons()
{
    return frame.mouseButtons;
}

int PlatformMousePosition(int* x, int* y)
{
    if (x) {
        *x = frameX;
    }
    if (y) {
        *y = frameY;
    }
    return 0;
}

int PlatformWheelDelta(int reset)
{
    return TakeWheelSteps(&wheelCount, reset != 0);
}
