#include "window_request.h"

#include "platform.h"

namespace {

bool windowed = true;
int requestedWidth = 640;
int requestedHeight = 480;

}  // namespace

bool RequestedWindowed()
{
    return windowed;
}

int RequestedWidth()
{
    return requestedWidth;
}

int RequestedHeight()
{
    return requestedHeight;
}

int ChangeWindowMode(int windowedMode)
{
    windowed = windowedMode != 0;
    return 0;
}

int PlatformSetScreenSize(int width, int height, int, int)
{
    // Colour depth and refresh rate matter only to a full-screen mode of their own; the
    // canvas is always 32-bit and full screen uses the desktop's mode.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        return -1;
    }
    requestedWidth = width;
    requestedHeight = height;
    return 0;
}

bool WindowInactive(const WindowActivity& activity)
{
    return activity.minimised || !activity.focused;
}
