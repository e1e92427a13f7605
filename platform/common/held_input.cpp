/*
 * Answers key, pad and wheel queries from what one frame holds, for both backends; none of these
 * functions keeps state of its own.
 */
#include "held_input.h"

#include "platform.h"

int HeldKeyDown(const HeldInput& frame, int key, int escapeKey)
{
    return key == PlatformKeyEscape && frame.keys[escapeKey] ? 1 : 0;
}

int HeldPadState(const HeldInput& frame, int device, const PadKey (&padKeys)[PadKeyCount], uint32_t joystickButtons)
{
    int bits = 0;
    if (device & 0x1000) {
        for (const PadKey& padKey : padKeys) {
            if (frame.keys[padKey.key]) {
                bits |= padKey.bit;
            }
        }
    }
    // PlatformKeyboardAndPad1 (0x1001) passes both tests, so keyboard pad keys and joystick
    // buttons combine in one answer.
    if ((device & 0xFFF) == 1) {
        bits |= static_cast<int>(joystickButtons) << 4;  // buttons 1..4 (bits 1..8) onto bits 16..128
    }
    return bits;
}

int TakeWheelSteps(int* steps, bool reset)
{
    const int count = *steps;
    // Without reset the steps keep adding up across calls.
    if (reset) {
        *steps = 0;
    }
    return count;
}
