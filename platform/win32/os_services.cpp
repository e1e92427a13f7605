// The player's clock, Sleep, MessageBoxA and joyGetPosEx (platform.h), forwarded to the real ones.
#include "os_services.h"

#include <cstddef>

#include "platform.h"

// The player's record must be the operating system's, field for field: 13 32-bit fields.
static_assert(sizeof(JOYINFOEX) == 52 && offsetof(JOYINFOEX, dwButtons) == 32);

int PlatformClock(int)
{
    return static_cast<int>(Win32Milliseconds() & 0x7FFFFFFFu);
}

void Sleep(uint32_t milliseconds)
{
    Win32Sleep(milliseconds);
}

int MessageBoxA(void*, const char* text, const char* caption, uint32_t flags)
{
    // The owner is always the player's window, whatever the player passes.
    return Win32QuestionBox(text, caption, flags);
}

uint32_t joyGetPosEx(uint32_t joystickId, JOYINFOEX* info)
{
    return Win32JoystickPosition(joystickId, info);
}
