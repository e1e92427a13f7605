// The millisecond clock and the sleep of the frame pacing.
#include <time.h>

#include <SDL.h>

#include "platform.h"

int PlatformClock(int)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t milliseconds = static_cast<uint64_t>(now.tv_sec) * 1000u +
                                  static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<int>(milliseconds & 0x7FFFFFFFu);
}

void Sleep(uint32_t milliseconds)
{
    SDL_Delay(milliseconds);
}
