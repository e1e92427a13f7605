// The options file "Option.Dat": the nine fields of the options record, 36 bytes,
// little-endian, read over the defaults at start-up and written back at exit.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {

const char OptionsFileName[] = "Option.Dat";
const char OptionsTempPattern[] = "Option.Dat.XXXXXX";
constexpr int OptionsFileSize = 36;
constexpr int FieldCount = 9;

void EncodeOptions(const OptionsRecord& record, unsigned char bytes[OptionsFileSize])
{
    const int32_t fields[FieldCount] = {record.sizeMode,   record.look,       record.state,
                                        record.textOff,    record.letteringOff, record.musicOff,
                                        record.effectsOff, record.autoTurn,   record.autoInterval};
    for (int f = 0; f < FieldCount; ++f) {
        const uint32_t value = static_cast<uint32_t>(fields[f]);
        for (int b = 0; b < 4; ++b) bytes[4 * f + b] = static_cast<unsigned char>(value >> (8 * b));
    }
}

void DecodeOptions(const unsigned char bytes[OptionsFileSize], OptionsRecord& record)
{
    int32_t* const fields[FieldCount] = {&record.sizeMode,   &record.look,       &record.state,
                                         &record.textOff,    &record.letteringOff, &record.musicOff,
                                         &record.effectsOff, &record.autoTurn,   &record.autoInterval};
    for (int f = 0; f < FieldCount; ++f) {
        uint32_t value = 0;
        for (int b = 0; b < 4; ++b) value |= static_cast<uint32_t>(bytes[4 * f + b]) << (8 * b);
        *fields[f] = static_cast<int32_t>(value);
    }
}

// A read-only file or folder must stop the write even for root, who passes every access()
// test: its write bits decide, as the read-only attribute does on the original platform.
bool Writable(const char* path, const struct stat& status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && access(path, W_OK) == 0;
}

// Opens "Option.Dat" for reading and writing, for this process alone: the file must exist and
// be writable, and an exclusive lock held by another process counts as a failed open.
// Returns the descriptor, or -1 with errno set.
int OpenOptionsFileAlone()
{
    const int fd = open(OptionsFileName, O_RDWR | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat status;
    int error = 0;
    if (fstat(fd, &status) != 0) {
        error = errno;
    } else if (!S_ISREG(status.st_mode) || !Writable(OptionsFileName, status)) {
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

void LoadOptions()
{
    Options = {0, 0, 0, 0, 0, 0, 0, 0, DefaultAutoInterval};
    unsigned char bytes[OptionsFileSize];
    EncodeOptions(Options, bytes);

    const int fd = OpenOptionsFileAlone();
    if (fd >= 0) {
        // A short file replaces only the bytes it holds, from offset 0 on.
        int filled = 0;
        while (filled < OptionsFileSize) {
            const ssize_t got = read(fd, bytes + filled, static_cast<size_t>(OptionsFileSize - filled));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            filled += static_cast<int>(got);
        }
        close(fd);
        DecodeOptions(bytes, Options);
    }

    int width = 640;
    int height = 480;
    if (Options.sizeMode == 1) {
        width = 960;
        height = 720;
    } else if (Options.sizeMode == 2) {
        width = 1280;
        height = 960;
    } else {
        Options.sizeMode = 0;
    }
    PlatformSetScreenSize(width, height, 16, 60);

    // Only the low-order byte of a switch counts; the interval is taken as it stands.
    MusicOff = static_cast<int8_t>(Options.musicOff & 0xFF);
    EffectsOff = static_cast<int8_t>(Options.effectsOff & 0xFF);
    AutoTurn = static_cast<int8_t>(Options.autoTurn & 0xFF);
    AutoInterval = Options.autoInterval;
}

int32_t SaveOptions()
{
    Options.look = LookSwitch;
    Options.state = StateSwitch;
    Options.textOff = TextOff;
    Options.letteringOff = LetteringOff;
    Options.musicOff = MusicOff;
    Options.effectsOff = EffectsOff;
    Options.autoTurn = AutoTurn;
    Options.autoInterval = AutoInterval;

    struct stat folder;
    if (stat(".", &folder) != 0) return errno;
    if (!Writable(".", folder)) return EACCES;

    // Hold the old file (when there is one) for the whole save, so no other process reads or
    // writes it meanwhile.
    const int held = OpenOptionsFileAlone();
    if (held < 0 && errno != ENOENT) return errno != 0 ? errno : EACCES;

    // The new content goes to a temporary file in the same folder first and replaces the old
    // file only once it is safely on disk: a full disk leaves the previous options whole.
    unsigned char bytes[OptionsFileSize];
    EncodeOptions(Options, bytes);
    char tempName[sizeof OptionsTempPattern];
    std::memcpy(tempName, OptionsTempPattern, sizeof OptionsTempPattern);
    const int temp = mkstemp(tempName);
    if (temp < 0) {
        const int error = errno;
        if (held >= 0) close(held);
        return error != 0 ? error : EACCES;
    }
    const mode_t mask = umask(0);
    umask(mask);
    bool saved = fchmod(temp, 0666 & ~mask) == 0 && WriteAll(temp, bytes, OptionsFileSize) && fsync(temp) == 0;
    saved = (close(temp) == 0) && saved;
    saved = saved && std::rename(tempName, OptionsFileName) == 0;
    if (!saved) unlink(tempName);
    if (held >= 0) close(held);
    return saved ? 0 : -1;
}
