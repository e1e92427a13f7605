// The millisecond clock and the sleep of the frame pacing. The timer resolution is raised to
// 1 ms while the window lives, so an 80 ms frame lasts 80 ms rather than a multiple of 15.6.
#include "clock.h"
#include "windows_api.h"

#include <timeapi.h>

#include "log.h"
#include "os_services.h"

namespace {

bool periodRaised = false;

}  // namespace

void ClockStart()
{
    periodRaised = timeBeginPeriod(1) == TIMERR_NOERROR;
    if (!periodRaised) {
        LayerLog("Clock: cannot raise the timer resolution to 1 ms; frames may last longer");
    }
}

void ClockStop()
{
    if (periodRaised) {
        timeEndPeriod(1);
        periodRaised = false;
    }
}

uint32_t Win32Milliseconds()
{
    return timeGetTime();
}

void Win32Sleep(uint32_t milliseconds)
{
    ::Sleep(milliseconds);
}
