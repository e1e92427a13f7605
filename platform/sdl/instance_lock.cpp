// One running copy per user: an flock() on a lock file in the user's runtime folder. The
// kernel drops the lock when the holder dies, even by SIGKILL, so a lock is never stale.
#include "instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "log.h"

namespace {

int lockFile = -1;

void LockPath(char* path, size_t size)
{
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeFolder && runtimeFolder[0] == '/') {
        std::snprintf(path, size, "%s/marrowick.lock", runtimeFolder);
    } else {
        std::snprintf(path, size, "/tmp/marrowick-%u.lock", static_cast<unsigned>(getuid()));
    }
}

}  // namespace

InstanceLock InstanceLockTake(char* problem, size_t size)
{
    problem[0] = '\0';
    if (lockFile >= 0) {
        return InstanceLock::Taken;
    }
    char path[4096];
    LockPath(path, sizeof path);
    const int file = open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) {
        std::snprintf(problem, size, "Single-copy lock: cannot open %s (%s); starting without it", path,
                      std::strerror(errno));
        return InstanceLock::Unavailable;
    }
    // In a shared folder such as /tmp, a file that another user planted is no lock of ours.
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != getuid()) {
        std::snprintf(problem, size, "Single-copy lock: %s is not a file of this user; starting without it", path);
        close(file);
        return InstanceLock::Unavailable;
    }
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(file);
        if (error == EWOULDBLOCK) {
            std::snprintf(problem, size, "Another copy of the player is already running (%s is locked)", path);
            return InstanceLock::HeldByAnotherCopy;
        }
        std::snprintf(problem, size, "Single-copy lock: cannot lock %s (%s); starting without it", path,
                      std::strerror(error));
        return InstanceLock::Unavailable;
    }
    lockFile = file;
    return InstanceLock::Taken;
}

void InstanceLockRelease()
{
    if (lockFile >= 0) {
        close(lockFile);  // closing the last descriptor releases the flock
        lockFile = -1;
    }
}
