// Keyboard, mouse and wheel. Events update the live state as they are handled; once per frame
// PlatformProcessMessages takes the frame's held state, which every query of that frame
// answers from. A key or button pressed since the previous frame counts as held in this frame
// even when it was already let go, so a tap shorter than a frame is never lost.
//
// The keyboard feeds pad 1 by key position (scan code): Z, X, C, A are buttons 1 to 4 (bits 16,
// 32, 64, 128) and the arrows the directions: 1 down, 2 left, 4 right, 8 up.
#include "input.h"

#include "canvas_surface.h"
#include "held_input.h"
#include "joystick.h"
#include "letterbox.h"
#include "platform.h"
#include "window.h"

namespace {

static_assert(SDL_NUM_SCANCODES <= HeldKeyCount);
HeldInput live;
HeldInput pressed;  // pressed since the last frame was taken
HeldInput modal;    // pressed while a modal box ran, not held for the player until let go
HeldInput frame;
int liveX = 0, liveY = 0;  // window pixels
int frameX = 0, frameY = 0;
int wheelCount = 0;
int wheelCountBeforeModal = 0;
bool modalRunning = false;

constexpr PadKey PadKeys[PadKeyCount] = {
    {SDL_SCANCODE_DOWN, 1},
    {SDL_SCANCODE_LEFT, 2},
    {SDL_SCANCODE_RIGHT, 4},
    {SDL_SCANCODE_UP, 8},
    {SDL_SCANCODE_Z, PlatformPadButton1},
    {SDL_SCANCODE_X, PlatformPadButton2},
    {SDL_SCANCODE_C, PlatformPadButton3},
    {SDL_SCANCODE_A, PlatformPadButton4},
};

int MouseBit(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return PlatformMouseLeft;
    case SDL_BUTTON_RIGHT: return PlatformMouseRight;
    case SDL_BUTTON_MIDDLE: return PlatformMouseMiddle;
    default: return 0;
    }
}

// A press counts for the player, or, while a modal box runs, belongs to the box.
HeldInput& PressesOwner()
{
    return modalRunning ? modal : pressed;
}

}  // namespace

void InputReset()
{
    live = {};
    pressed = {};
    modal = {};
    frame = {};
    liveX = liveY = frameX = frameY = 0;
    wheelCount = 0;
    modalRunning = false;
}

void InputHandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        if (!event.key.repeat && event.key.keysym.scancode < SDL_NUM_SCANCODES) {
            live.keys[event.key.keysym.scancode] = true;
            PressesOwner().keys[event.key.keysym.scancode] = true;
        }
        break;
    case SDL_KEYUP:
        if (event.key.keysym.scancode < SDL_NUM_SCANCODES) {
            live.keys[event.key.keysym.scancode] = false;
            modal.keys[event.key.keysym.scancode] = false;
        }
        break;
    case SDL_MOUSEBUTTONDOWN: {
        const int bit = MouseBit(event.button.button);
        live.mouseButtons |= bit;
        PressesOwner().mouseButtons |= bit;
        liveX = event.button.x;
        liveY = event.button.y;
        break;
    }
    case SDL_MOUSEBUTTONUP:
        live.mouseButtons &= ~MouseBit(event.button.button);
        modal.mouseButtons &= ~MouseBit(event.button.button);
        liveX = event.button.x;
        liveY = event.button.y;
        break;
    case SDL_MOUSEMOTION:
        liveX = event.motion.x;
        liveY = event.motion.y;
        break;
    case SDL_MOUSEWHEEL: {
        // One step per notification, whatever its size; "flipped" reports the turn mirrored.
        const int turn = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        wheelCount += (turn > 0) - (turn < 0);
        break;
    }
    default: break;
    }
}

void InputTakeFrame()
{
    for (int key = 0; key < SDL_NUM_SCANCODES; ++key) {
        frame.keys[key] = (live.keys[key] && !modal.keys[key]) || pressed.keys[key];
    }
    frame.mouseButtons = (live.mouseButtons & ~modal.mouseButtons) | pressed.mouseButtons;
    pressed = {};
    frameX = liveX;
    frameY = liveY;
}

void InputBeginModal()
{
    modalRunning = true;
    wheelCountBeforeModal = wheelCount;
}

void InputEndModal()
{
    modalRunning = false;
    wheelCount = wheelCountBeforeModal;
}

int PlatformKeyDown(int key)
{
    return HeldKeyDown(frame, key, SDL_SCANCODE_ESCAPE);
}

int PlatformPadState(int device)
{
    uint32_t buttons = 0;  // stays 0 without a joystick
    JoystickFrameButtons(0, &buttons);
    return HeldPadState(frame, device, PadKeys, buttons);
}

int PlatformMouseButtons()
{
    return frame.mouseButtons;
}

bool InputCanvasPosition(int windowX, int windowY, int* canvasX, int* canvasY)
{
    *canvasX = *canvasY = -1;
    const SDL_Surface* canvas = LayerCanvas();
    SDL_Window* window = LayerWindow();
    if (!canvas || !window) {
        return false;
    }
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const LetterboxArea picture = LetterboxPlace(width, height, canvas->w, canvas->h);
    return LetterboxToCanvas(picture, canvas->w, canvas->h, windowX, windowY, canvasX, canvasY);
}

int PlatformMousePosition(int* x, int* y)
{
    int canvasX = -1, canvasY = -1;
    InputCanvasPosition(frameX, frameY, &canvasX, &canvasY);
    if (x) {
        *x = canvasX;
    }
    if (y) {
        *y = canvasY;
    }
    return 0;
}

int PlatformWheelDelta(int reset)
{
    return TakeWheelSteps(&wheelCount, reset != 0);
}
