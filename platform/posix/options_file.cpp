// The options file by POSIX rules: opened by this process alone through an exclusive flock,
// read from its start, and replaced through a temporary file beside it and a rename, so that a
// save cut short (a full disk, a kill) leaves the old content whole.
#include "options_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform.h"

namespace {

constexpr int PathCapacity = 4096;
constexpr int MostLinksFollowed = 40;  // as the kernel's own limit
constexpr char TemporarySuffix[] = ".XXXXXX";
constexpr size_t TemporaryTailLength = 6;  // the characters mkstemp fills in

char lastReadName[PathCapacity] = "";
OptionsFileLockFunction lockFunction = nullptr;

int Lock(int fd)
{
    return (lockFunction ? lockFunction : flock)(fd, LOCK_EX | LOCK_NB);
}

int ErrorOr(int fallback)
{
    return errno != 0 ? errno : fallback;
}

// A read-only file or folder must stop the write even for root, who passes every access()
// test: its write bits decide, as the read-only attribute does on Windows.
bool Writable(const char* path, const struct stat& status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && access(path, W_OK) == 0;
}

// Opens the file for reading and writing, for this process alone. Only a lock that would block
// means another process holds the file; a file system without locks (ENOLCK, EOPNOTSUPP on
// some network mounts) is used without one. Returns the descriptor, or -1 with errno set.
int OpenAlone(const char* path)
{
    const int fd = open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status;
    int error = 0;
    if (fstat(fd, &status) != 0) {
        error = errno;
    } else if (!S_ISREG(status.st_mode) || !Writable(path, status)) {
        error = EACCES;
    } else if (Lock(fd) != 0 && errno == EWOULDBLOCK) {
        error = EWOULDBLOCK;
    }
    if (error == 0)
        return fd;
    close(fd);
    errno = error;
    return -1;
}

// The file a save replaces: the name itself or, when that is a symbolic link, the file the
// chain of links ends at (which need not exist yet). False, with errno set, when it cannot be
// followed.
bool SaveTarget(const char* name, char target[PathCapacity])
{
    if (std::snprintf(target, PathCapacity, "%s", name) >= PathCapacity) {
        errno = ENAMETOOLONG;
        return false;
    }
    for (int hop = 0; hop < MostLinksFollowed; ++hop) {
        struct stat status;
        if (lstat(target, &status) != 0 || !S_ISLNK(status.st_mode))
            return true;
        char link[PathCapacity];
        const ssize_t length = readlink(target, link, sizeof link - 1);
        if (length < 0)
            return false;
        link[length] = '\0';
        // A relative link is relative to the folder the link lies in.
        const char* slash = std::strrchr(target, '/');
        const size_t kept = link[0] != '/' && slash ? static_cast<size_t>(slash - target + 1) : 0;
        if (kept + static_cast<size_t>(length) >= PathCapacity) {
            errno = ENAMETOOLONG;
            return false;
        }
        std::memcpy(target + kept, link, static_cast<size_t>(length) + 1);
    }
    errno = ELOOP;
    return false;
}

void FolderOf(const char* path, char folder[PathCapacity])
{
    const char* slash = std::strrchr(path, '/');
    if (!slash) {
        std::strcpy(folder, ".");
    } else if (slash == path) {
        std::strcpy(folder, "/");
    } else {
        std::snprintf(folder, PathCapacity, "%.*s", static_cast<int>(slash - path), path);
    }
}

// Makes the temporary file beside `target`, its name in `name`. -1 with errno set when the
// folder takes no new file.
int MakeTemporary(const char* target, char name[PathCapacity])
{
    char folder[PathCapacity];
    FolderOf(target, folder);
    struct stat status;
    if (stat(folder, &status) != 0)
        return -1;
    if (!Writable(folder, status)) {
        errno = EACCES;
        return -1;
    }
    if (std::snprintf(name, PathCapacity, "%s%s", target, TemporarySuffix) >= PathCapacity) {
        errno = ENAMETOOLONG;
        return -1;
    }
    return mkostemp(name, O_CLOEXEC);
}

// The new file takes the old one's owner (where this process may give it) and mode; without an
// old file, the mode a newly created file gets.
bool TakeOwnerAndMode(int fd, const struct stat* old)
{
    if (old) {
        if (fchown(fd, old->st_uid, old->st_gid) != 0) {
            // Not permitted for another user's file: the new file stays this process's own.
        }
        return fchmod(fd, old->st_mode & 07777) == 0;
    }
    const mode_t mask = umask(0);
    umask(mask);
    return fchmod(fd, 0666 & ~mask) == 0;
}

bool WriteAll(int fd, const unsigned char* bytes, int count)
{
    while (count > 0) {
        const ssize_t written = write(fd, bytes, static_cast<size_t>(count));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= static_cast<int>(written);
    }
    return true;
}

int RewriteInPlace(int fd, const unsigned char* bytes, int count)
{
    const bool saved =
        lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes, count) && ftruncate(fd, count) == 0 && fsync(fd) == 0;
    return saved ? 0 : -1;
}

// The rename is on disk only once the folder is: without this a crash may bring back the old
// file. A folder that cannot be synced (some file systems refuse) costs nothing already saved.
void SyncFolderOf(const char* path)
{
    char folder[PathCapacity];
    FolderOf(path, folder);
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

bool IsTemporaryOf(const char* entry, const char* base)
{
    const size_t baseLength = std::strlen(base);
    if (std::strncmp(entry, base, baseLength) != 0 || entry[baseLength] != '.' ||
        std::strlen(entry) != baseLength + 1 + TemporaryTailLength) {
        return false;
    }
    for (const char* c = entry + baseLength + 1; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c)))
            return false;
    }
    return true;
}

// Removes a regular file that no save holds locked.
bool RemoveIfStale(int folder, const char* name)
{
    const int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    const bool stale = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && (Lock(fd) == 0 || errno != EWOULDBLOCK);
    const bool removed = stale && unlinkat(folder, name, 0) == 0;
    close(fd);
    return removed;
}

}  // namespace

int PlatformReadOptionsFile(const char* name, unsigned char* bytes, int capacity)
{
    std::snprintf(lastReadName, sizeof lastReadName, "%s", name);
    const int fd = OpenAlone(name);
    if (fd < 0)
        return -1;
    int filled = 0;
    while (filled < capacity) {
        const ssize_t got = read(fd, bytes + filled, static_cast<size_t>(capacity - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += static_cast<int>(got);
    }
    close(fd);
    return filled;
}

int PlatformWriteOptionsFile(const char* name, const unsigned char* bytes, int count)
{
    errno = 0;
    char target[PathCapacity];
    if (!SaveTarget(name, target))
        return ErrorOr(-1);

    // Hold the old file (when there is one) for the whole save, so no other process reads or
    // writes it meanwhile.
    const int held = OpenAlone(target);
    if (held < 0 && errno != ENOENT)
        return ErrorOr(EACCES);
    struct stat old;
    const bool hasOld = held >= 0 && fstat(held, &old) == 0;

    char temporaryName[PathCapacity];
    const int temporary = MakeTemporary(target, temporaryName);
    if (temporary < 0) {
        const int error = ErrorOr(EACCES);
        // A folder that takes no new file still lets a writable file be rewritten where it is.
        const int result = held >= 0 ? RewriteInPlace(held, bytes, count) : error;
        if (held >= 0)
            close(held);
        return result;
    }
    // Locked until renamed, so that a copy starting meanwhile does not take it for a stale one.
    Lock(temporary);
    const bool saved = TakeOwnerAndMode(temporary, hasOld ? &old : nullptr) && WriteAll(temporary, bytes, count) &&
                       fsync(temporary) == 0 && std::rename(temporaryName, target) == 0;
    if (saved) {
        SyncFolderOf(target);
    } else {
        unlink(temporaryName);
    }
    close(temporary);
    if (held >= 0)
        close(held);
    return saved ? 0 : -1;
}

int OptionsFileRemoveStaleTemporaries()
{
    char target[PathCapacity];
    if (!lastReadName[0] || !SaveTarget(lastReadName, target))
        return 0;
    char folder[PathCapacity];
    FolderOf(target, folder);
    const char* slash = std::strrchr(target, '/');
    const char* base = slash ? slash + 1 : target;
    DIR* entries = opendir(folder);
    if (!entries)
        return 0;
    int removed = 0;
    while (const dirent* entry = readdir(entries)) {
        if (IsTemporaryOf(entry->d_name, base) && RemoveIfStale(dirfd(entries), entry->d_name))
            ++removed;
    }
    closedir(entries);
    return removed;
}

void OptionsFileSetLockFunction(OptionsFileLockFunction lock)
{
    lockFunction = lock;
}
