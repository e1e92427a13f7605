// The options file by Windows' own rules. Reading opens it for reading and writing with no
// sharing, so a file that is read-only or held open by another process is the system's own
// refusal. Saving holds the old file the same way while it writes the new content to a
// temporary file in the same folder and flushes it to disk, then lets go of the old file and
// moves the new one over it in one step: a failure part-way leaves the old content whole.
// (The move cannot replace a file this process still holds open, under Wine at least.)
#include "windows_api.h"

#include "platform.h"
#include "utf16.h"

namespace {

// The folder part of a file name, for the temporary file beside it ("." when it has none).
std::wstring FolderOf(const std::wstring& name)
{
    const size_t slash = name.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : name.substr(0, slash + 1);
}

// Opens the file for reading and writing with no sharing. The read-only attribute is checked
// as well, since the system lets an administrator (and Wine's root) open such a file anyway.
HANDLE OpenAlone(const std::wstring& name)
{
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    return CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

int Reason(DWORD error)
{
    return error != 0 ? static_cast<int>(error) : -1;
}

bool WriteAll(HANDLE file, const unsigned char* bytes, int count)
{
    while (count > 0) {
        DWORD written = 0;
        if (!WriteFile(file, bytes, static_cast<DWORD>(count), &written, nullptr) || written == 0) {
            return false;
        }
        bytes += written;
        count -= static_cast<int>(written);
    }
    return true;
}

}  // namespace

int PlatformReadOptionsFile(const char* name, unsigned char* bytes, int capacity)
{
    HANDLE file = OpenAlone(Utf16(name));
    if (file == INVALID_HANDLE_VALUE) {
        return -1;
    }
    int filled = 0;
    while (filled < capacity) {
        DWORD got = 0;
        if (!ReadFile(file, bytes + filled, static_cast<DWORD>(capacity - filled), &got, nullptr) || got == 0) {
            break;
        }
        filled += static_cast<int>(got);
    }
    CloseHandle(file);
    return filled;
}

int PlatformWriteOptionsFile(const char* name, const unsigned char* bytes, int count)
{
    const std::wstring target = Utf16(name);
    // Held while the new content is written, so no other process reads or writes it meanwhile.
    HANDLE held = OpenAlone(target);
    if (held == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_NOT_FOUND) {
        return Reason(GetLastError());
    }
    wchar_t temporary[MAX_PATH + 16] = {};
    DWORD error = 0;
    if (!GetTempFileNameW(FolderOf(target).c_str(), L"opt", 0, temporary)) {
        error = GetLastError();
    } else {
        HANDLE file =
            CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        bool written = file != INVALID_HANDLE_VALUE && WriteAll(file, bytes, count) && FlushFileBuffers(file);
        error = written ? 0 : GetLastError();
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
        }
        if (held != INVALID_HANDLE_VALUE) {
            CloseHandle(held);
            held = INVALID_HANDLE_VALUE;
        }
        if (written && !MoveFileExW(temporary, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            written = false;
            error = GetLastError();
        }
        if (!written) {
            DeleteFileW(temporary);
            error = error != 0 ? error : ERROR_WRITE_FAULT;
        }
    }
    if (held != INVALID_HANDLE_VALUE) {
        CloseHandle(held);
    }
    return error == 0 ? 0 : Reason(error);
}
