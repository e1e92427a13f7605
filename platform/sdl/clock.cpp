// The millisecond clock, the sleep of the frame pacing, and the time since main() began.
#include "clock.h"

#include <time.h>
#include <unistd.h>

#include <cstdint>

#include <SDL.h>

#include "platform.h"

namespace {

bool sleepSkipped = false;
int64_t programStart = -1;  // milliseconds of CLOCK_MONOTONIC when main() began

uint64_t Milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

}  // namespace

int PlatformClock(int)
{
    return static_cast<int>(Milliseconds(CLOCK_MONOTONIC) & 0x7FFFFFFFu);
}

void Sleep(uint32_t milliseconds)
{
    if (!sleepSkipped) {
        SDL_Delay(milliseconds);
    }
}

void LayerSetSleepSkipped(bool skipped)
{
    sleepSkipped = skipped;
}

void MarkProgramStart()
{
    programStart = static_cast<int64_t>(Milliseconds(CLOCK_MONOTONIC));
}

int MillisecondsSinceProgramStart()
{
    return programStart < 0 ? -1 : static_cast<int>(static_cast<int64_t>(Milliseconds(CLOCK_MONOTONIC)) - programStart);
}
