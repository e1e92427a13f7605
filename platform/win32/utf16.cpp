/*
 * Converts UTF-8 to UTF-16 for the wide API: one call sizes the buffer and a second fills it;
 * null, empty or unconvertible input gives an empty string.
 */
#include "utf16.h"
#include "windows_api.h"

std::wstring Utf16(const char* utf8)
{
    if (!utf8 || !utf8[0]) {
        return {};
    }
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    if (length <= 1) {
        return {};
    }
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text.data(), length);
    text.resize(static_cast<size_t>(length - 1));  // without the terminator
    return text;
}
