// The millisecond clock, the sleep of the frame pacing, and the time since the process began.
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <SDL.h>

#include "layer.h"
#include "layer_parts.h"
#include "platform.h"

namespace {

bool sleepSkipped = false;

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

int MillisecondsSinceProcessStart()
{
    // Field 22 of /proc/self/stat is the start in clock ticks since boot, which CLOCK_BOOTTIME
    // also counts from. The fields are counted after the command name's closing parenthesis,
    // since the name itself may hold spaces.
    FILE* file = std::fopen("/proc/self/stat", "r");
    if (!file) {
        return -1;
    }
    char line[1024] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    const char* field = read ? std::strrchr(line, ')') : nullptr;
    for (int number = 2; field && number < 22; ++number) {
        field = std::strchr(field + 1, ' ');
    }
    unsigned long long startTicks = 0;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!field || ticksPerSecond <= 0 || std::sscanf(field, " %llu", &startTicks) != 1) {
        return -1;
    }
    const uint64_t start = startTicks * 1000u / static_cast<uint64_t>(ticksPerSecond);
    const uint64_t now = Milliseconds(CLOCK_BOOTTIME);
    return now >= start ? static_cast<int>(now - start) : -1;
}
