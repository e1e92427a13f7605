// Formatted text: one integer put into a printf format, then drawn as plain text by the backend.
#include <cstdio>
#include <string_view>

#include "log.h"
#include "platform.h"

namespace {

// True when the format has exactly one conversion and it takes an int: flags, a width and a
// precision are fine, "%%" is a percent sign; anything else could read past the one value.
bool TakesOneInt(const char* format)
{
    int conversions = 0;
    for (const char* c = format; *c; ++c) {
        if (*c != '%') {
            continue;
        }
        ++c;
        if (*c == '%') {
            continue;
        }
        while (*c && std::string_view("-+ #0").find(*c) != std::string_view::npos) {
            ++c;
        }
        while (*c >= '0' && *c <= '9') {
            ++c;
        }
        if (*c == '.') {
            ++c;
            while (*c >= '0' && *c <= '9') {
                ++c;
            }
        }
        if (!*c || std::string_view("dicouxX").find(*c) == std::string_view::npos) {
            return false;
        }
        ++conversions;
    }
    return conversions == 1;
}

}  // namespace

int PlatformDrawFormattedText(int x, int y, int color, const char* format, int value)
{
    if (!format || !TakesOneInt(format)) {
        LayerLog("Formatted text refused: the format must take exactly one integer");
        return -1;
    }
    char text[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text, sizeof text, format, value);
#pragma GCC diagnostic pop
    return PlatformDrawText(x, y, text, color, 0);
}
