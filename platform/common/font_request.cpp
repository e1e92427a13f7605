#include "font_request.h"

#include "platform.h"

int PlatformSetFontType(int type)
{
    return type == 0 ? 0 : -1;  // only plain text is drawn
}

int PlatformSetFontSize(int size)
{
    if (size <= 0) {
        return -1;
    }
    TextSetSize(size);
    return 0;
}
