// The options file by POSIX rules: "held open by another process" is another process's
// exclusive flock(), and a save replaces the file through a temporary file and a rename.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform.h"

namespace {

// A read-only file or folder must stop the write even for root, who passes every access()
// test: its write bits decide, as the read-only attribute does on the original platform.
bool Writable(const char* path, const struct stat& status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && access(path, W_OK) == 0;
}

// Opens the file for reading and writing, for this process alone: it must exist and be
// writable, and an exclusive lock held by another process counts as a failed open.
// Returns the descriptor, or -1 with errno set.
int OpenOptionsFileAlone(const char* name)
{
    const int fd = open(name, O_RDWR | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat status;
    int error = 0;
    if (fstat(fd, &status) != 0) {
        error = errno;
    } else if (!S_ISREG(status.st_mode) || !Writable(name, status)) {
        error = EACCES;
    } else if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
    }
    if (error == 0) return fd;
    close(fd);
    errno = error;
    return -1;
}

bool WriteAll(int fd, const unsigned char* bytes, int count)
{
    while (count > 0) {
        const ssize_t written = write(fd, bytes, static_cast<size_t>(count));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        count -= static_cast<int>(written);
    }
    return true;
}

}  // namespace

int PlatformReadOptionsFile(const char* name, unsigned char* bytes, int capacity)
{
    const int fd = OpenOptionsFileAlone(name);
    if (fd < 0) return -1;
    int filled = 0;
    while (filled < capacity) {
        const ssize_t got = read(fd, bytes + filled, static_cast<size_t>(capacity - filled));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<int>(got);
    }
    close(fd);
    return filled;
}

int PlatformWriteOptionsFile(const char* name, const unsigned char* bytes, int count)
{
    // The folder must take the temporary file and the rename.
    std::string folderName(name);
    const size_t slash = folderName.rfind('/');
    folderName = slash == std::string::npos ? "." : folderName.substr(0, slash + 1);
    struct stat folder;
    if (stat(folderName.c_str(), &folder) != 0) return errno;
    if (!Writable(folderName.c_str(), folder)) return EACCES;

    // Hold the old file (when there is one) for the whole save, so no other process reads or
    // writes it meanwhile.
    const int held = OpenOptionsFileAlone(name);
    if (held < 0 && errno != ENOENT) return errno != 0 ? errno : EACCES;

    // The new content goes to a temporary file in the same folder first and replaces the old
    // file only once it is safely on disk: a full disk leaves the previous options whole.
    std::string tempName = std::string(name) + ".XXXXXX";
    const int temp = mkstemp(tempName.data());
    if (temp < 0) {
        const int error = errno;
        if (held >= 0) close(held);
        return error != 0 ? error : EACCES;
    }
    const mode_t mask = umask(0);
    umask(mask);
    bool saved = fchmod(temp, 0666 & ~mask) == 0 && WriteAll(temp, bytes, count) && fsync(temp) == 0;
    saved = (close(temp) == 0) && saved;
    saved = saved && std::rename(tempName.c_str(), name) == 0;
    if (!saved) unlink(tempName.c_str());
    if (held >= 0) close(held);
    return saved ? 0 : -1;
}
