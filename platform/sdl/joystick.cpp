// Joysticks and game controllers, opened as they arrive and closed as they leave. The first
// one still attached is joystick 1 and pad 1. A game controller reports its A, B, X and Y
// buttons as buttons 1 to 4; a plain joystick its first four buttons. As with the keyboard, a
// button pressed since the previous frame counts as held in this frame.
#include "joystick.h"

#include <bit>
#include <cstring>

#include "log.h"
#include "platform.h"

namespace {

constexpr int MaxDevices = 8;
constexpr int ButtonCount = 4;
constexpr uint32_t JoyErrorParams = 165;  // a missing or too small record

struct Device {
    SDL_JoystickID id;
    SDL_Joystick* joystick;
    SDL_GameController* controller;  // null for a plain joystick
    uint32_t pressed;                // bits of buttons pressed since the last frame
    uint32_t frame;                  // bits held in this frame
};

Device devices[MaxDevices];
int deviceCount = 0;
bool started = false;

Device* FindDevice(SDL_JoystickID id)
{
    for (int i = 0; i < deviceCount; ++i) {
        if (devices[i].id == id) {
            return &devices[i];
        }
    }
    return nullptr;
}

void OpenDevice(int index)
{
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    if (id < 0 || FindDevice(id)) {
        return;
    }
    if (deviceCount == MaxDevices) {
        LayerLog("Joystick %d ignored: %d are open already", index, MaxDevices);
        return;
    }
    Device device{};
    device.id = id;
    if (SDL_IsGameController(index)) {
        device.controller = SDL_GameControllerOpen(index);
        device.joystick = device.controller ? SDL_GameControllerGetJoystick(device.controller) : nullptr;
    } else {
        device.joystick = SDL_JoystickOpen(index);
    }
    if (!device.joystick) {
        LayerLog("Cannot open joystick %d: %s", index, SDL_GetError());
        return;
    }
    devices[deviceCount++] = device;
}

void CloseDevice(SDL_JoystickID id)
{
    Device* device = FindDevice(id);
    if (!device) {
        return;
    }
    if (device->controller) {
        SDL_GameControllerClose(device->controller);
    } else {
        SDL_JoystickClose(device->joystick);
    }
    const int index = static_cast<int>(device - devices);
    std::memmove(&devices[index], &devices[index + 1], sizeof(Device) * static_cast<size_t>(deviceCount - index - 1));
    --deviceCount;
}

uint32_t HeldButtons(const Device& device)
{
    uint32_t bits = 0;
    for (int button = 0; button < ButtonCount; ++button) {
        const bool held = device.controller ? SDL_GameControllerGetButton(device.controller,
                                                                          static_cast<SDL_GameControllerButton>(button))
                                            : SDL_JoystickGetButton(device.joystick, button);
        if (held) {
            bits |= 1u << button;
        }
    }
    return bits;
}

// An axis of -32768..32767 as the 0..65535 of a joystick position record.
uint32_t Position(const Device& device, int axis)
{
    const Sint16 value = device.controller
                             ? SDL_GameControllerGetAxis(device.controller, static_cast<SDL_GameControllerAxis>(axis))
                             : SDL_JoystickGetAxis(device.joystick, axis);
    return static_cast<uint32_t>(value + 32768);
}

void NotePress(SDL_JoystickID id, Uint8 button, bool fromController)
{
    Device* device = FindDevice(id);
    // A controller also sends the raw events of its joystick; only its mapped ones count.
    if (device && (device->controller != nullptr) == fromController && button < ButtonCount) {
        device->pressed |= 1u << button;
    }
}

}  // namespace

void JoystickStart()
{
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        LayerLog("Joysticks: none (cannot start the joystick subsystem: %s)", SDL_GetError());
        return;
    }
    started = true;
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index) {
        OpenDevice(index);
    }
    LayerLog("Joysticks: %d", deviceCount);
}

void JoystickStop()
{
    while (deviceCount > 0) {
        CloseDevice(devices[deviceCount - 1].id);
    }
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        started = false;
    }
}

void JoystickHandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_JOYDEVICEADDED: OpenDevice(event.jdevice.which); break;
    case SDL_JOYDEVICEREMOVED: CloseDevice(event.jdevice.which); break;
    case SDL_JOYBUTTONDOWN: NotePress(event.jbutton.which, event.jbutton.button, false); break;
    case SDL_CONTROLLERBUTTONDOWN: NotePress(event.cbutton.which, event.cbutton.button, true); break;
    default: break;
    }
}

void JoystickTakeFrame()
{
    for (int i = 0; i < deviceCount; ++i) {
        devices[i].frame = HeldButtons(devices[i]) | devices[i].pressed;
        devices[i].pressed = 0;
    }
}

void JoystickForgetPresses()
{
    for (int i = 0; i < deviceCount; ++i) {
        devices[i].pressed = 0;
    }
}

bool JoystickFrameButtons(int device, uint32_t* buttons)
{
    if (device < 0 || device >= deviceCount) {
        return false;
    }
    *buttons = devices[device].frame;
    return true;
}

uint32_t joyGetPosEx(uint32_t joystickId, JOYINFOEX* info)
{
    if (!info || info->dwSize < sizeof(JOYINFOEX)) {
        return JoyErrorParams;
    }
    if (joystickId >= static_cast<uint32_t>(deviceCount)) {
        return JoyErrorUnplugged;
    }
    const Device& device = devices[joystickId];
    info->dwXpos = Position(device, 0);
    info->dwYpos = Position(device, 1);
    info->dwZpos = info->dwRpos = info->dwUpos = info->dwVpos = 0;
    info->dwButtons = device.frame;
    info->dwButtonNumber = static_cast<uint32_t>(std::popcount(device.frame));
    info->dwPOV = 0xFFFF;  // centred
    return JoyErrorNone;
}
