// Turning the held state of the pad, joystick 1 and the mouse into this frame's button
// report: buttons 1 and 2 once per press (one latch per source), 3 and 4 every frame held.
#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {

constexpr int PadBits[ButtonCount] = {PlatformPadButton1, PlatformPadButton2, PlatformPadButton3, PlatformPadButton4};
// Joystick buttons 1 to 4 are the low four bits of dwButtons, in the order of the frame buttons.
constexpr uint32_t JoystickBits[ButtonCount] = {1, 2, 4, 8};
// The byte size of the JOYINFOEX record, which joyGetPosEx reads from dwSize.
constexpr uint32_t JoyInfoSize = 52;

// Mode 0 sets the button on every frame the source is held; any other mode sets it only on the
// frame a press begins, and the latch then stays 1 until that source is released. This only ever
// sets Buttons, never clears it.
void ApplyLatchRule(int button, bool held, int8_t mode, uint8_t& latch)
{
    if (mode == 0) {
        if (held)
            Buttons[button] = 1;
        return;
    }
    if (!held) {
        latch = 0;
    } else if (latch == 0) {
        latch = 1;
        Buttons[button] = 1;
    }
}

}  // namespace

void SamplePadAndJoystick()
{
    const int pad = PlatformPadState(PlatformKeyboardAndPad1);
    for (int button = 0; button < ButtonCount; ++button) {
        ApplyLatchRule(button, (pad & PadBits[button]) != 0, ButtonModes[button], PadLatches[button]);
    }

    JOYINFOEX joystick = {};
    joystick.dwSize = JoyInfoSize;
    joystick.dwFlags = JoyReturnX | JoyReturnY | JoyReturnButtons;
    // With no joystick 0, the pad's result stands alone for this frame.
    if (joyGetPosEx(0, &joystick) != JoyErrorNone)
        return;
    for (int button = 0; button < ButtonCount; ++button) {
        ApplyLatchRule(button, (joystick.dwButtons & JoystickBits[button]) != 0, ButtonModes[button],
                       JoystickLatches[button]);
    }
}

void SampleMouse()
{
    const int mouseBits[MouseButtonCount] = {PlatformMouseLeft, PlatformMouseRight};
    for (int button = 0; button < MouseButtonCount; ++button) {
        const bool held = (PlatformMouseButtons() & mouseBits[button]) != 0;
        // Mouse buttons always use the once-per-press rule: left presses button 1, right presses
        // button 2, each with its own latch.
        ApplyLatchRule(button, held, 1, MouseLatches[button]);
    }
    WheelSteps = PlatformWheelDelta(1);
}
