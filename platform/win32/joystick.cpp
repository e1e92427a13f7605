// The first joystick, through the multimedia joystick API: its buttons 1 to 4 are polled once a
// frame for pad 1, and the player's joyGetPosEx is the system's own.
#include "joystick.h"
#include "windows_api.h"

#include <mmsystem.h>

#include "log.h"
#include "os_services.h"

namespace {

uint32_t frameButtons = 0;

}  // namespace

void JoystickStart()
{
    JOYINFOEX info{};
    info.dwSize = sizeof info;
    info.dwFlags = JOY_RETURNBUTTONS;
    const bool attached = joyGetPosEx(JOYSTICKID1, &info) == JOYERR_NOERROR;
    LayerLog("Joysticks: %u slots, the first %s", joyGetNumDevs(), attached ? "attached" : "not attached");
    frameButtons = 0;
}

void JoystickTakeFrame()
{
    JOYINFOEX info{};
    info.dwSize = sizeof info;
    info.dwFlags = JOY_RETURNBUTTONS;
    frameButtons = joyGetPosEx(JOYSTICKID1, &info) == JOYERR_NOERROR ? info.dwButtons & 0xFu : 0u;
}

uint32_t JoystickFrameButtons()
{
    return frameButtons;
}

uint32_t Win32JoystickPosition(uint32_t joystickId, void* record)
{
    return joyGetPosEx(joystickId, static_cast<JOYINFOEX*>(record));
}
