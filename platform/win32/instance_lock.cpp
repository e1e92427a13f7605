// One running copy per session: a named mutex. The system drops it when its holder ends, even
// by a crash, so it is never stale.
#include "instance_lock.h"
#include "windows_api.h"

#include <cstdio>

namespace {

HANDLE mutex = nullptr;

}  // namespace

InstanceLock InstanceLockTake(char* problem, size_t size)
{
    problem[0] = '\0';
    if (mutex) {
        return InstanceLock::Taken;
    }
    HANDLE created = CreateMutexW(nullptr, FALSE, L"Local\\Marrowick.OneCopy");
    const DWORD error = GetLastError();
    if (!created) {
        std::snprintf(problem, size, "Single-copy lock: cannot make the mutex (error %lu); starting without it",
                      static_cast<unsigned long>(error));
        return InstanceLock::Unavailable;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(created);
        std::snprintf(problem, size, "Another copy of the player is already running");
        return InstanceLock::HeldByAnotherCopy;
    }
    mutex = created;
    return InstanceLock::Taken;
}

void InstanceLockRelease()
{
    if (mutex) {
        CloseHandle(mutex);
        mutex = nullptr;
    }
}
