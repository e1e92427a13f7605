/*
 * Holds the start and end steps both backends share: lock and log first, then window and device
 * parts, and at the end release before the backend's shutdown.
 */
#include "layer_run.h"

#include "log.h"
#include "platform.h"
#include "window_request.h"

InstanceLock StartRunLog()
{
    char lockProblem[4200];
    const InstanceLock lock = InstanceLockTake(lockProblem, sizeof lockProblem);
    // Only finding another copy running keeps the old log; an unavailable lock still empties it.
    LogStartRun(lock != InstanceLock::HeldByAnotherCopy);
    LayerLog("Start: drawing size %dx%d, %s", RequestedWidth(), RequestedHeight(),
             RequestedWindowed() ? "windowed" : "full screen");
    if (lockProblem[0]) {
        LayerLog("%s", lockProblem);
    }
    return lock;
}

void StartWindowParts()
{
    TextStart();
    InputReset();
}

void StartDeviceParts()
{
    AudioStart();
    JoystickStart();
}

void EndRun(void (*shutDown)())
{
    PlatformReleaseAllSounds(0);
    PlatformReleaseAllPictures(0);
    shutDown();
    LayerLog("End of run");
    LogClose();
}
