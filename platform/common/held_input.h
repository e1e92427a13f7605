// Keyboard and mouse as one frame sees them, and the answers both backends give from that.
#pragma once

#include <cstdint>

// Keys are the backend's key positions (scan codes), below HeldKeyCount.
constexpr int HeldKeyCount = 512;
struct HeldInput {
    bool keys[HeldKeyCount];
    int mouseButtons;
};

// A key that drives a bit of pad 1: 1 down, 2 left, 4 right, 8 up, buttons 1 to 4 on 16 to 128.
struct PadKey {
    int key;
    int bit;
};
constexpr int PadKeyCount = 8;

// PlatformKeyDown's answer: only Escape has a code of its own; every other code is a key that
// is never down.
int HeldKeyDown(const HeldInput& frame, int key, int escapeKey);
// PlatformPadState's answer: the pad keys held in the frame when `device` names the keyboard
// (0x1000), and the first joystick's buttons 1 to 4 (bits 1 to 8) for device 1.
int HeldPadState(const HeldInput& frame, int device, const PadKey (&padKeys)[PadKeyCount], uint32_t joystickButtons);
// PlatformWheelDelta's answer: the wheel steps counted so far, the count emptied on `reset`.
int TakeWheelSteps(int* steps, bool reset);
