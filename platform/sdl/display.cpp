// The display: opened through SDL at start-up and refused when it is no real display, then
// watched for its loss, which ends the run as a quit request would.
#include "display.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "log.h"

namespace {

// Drivers SDL falls back to when no display answers. They show nothing, so a player on them
// would run unseen for ever: only an explicit SDL_VIDEODRIVER may choose them.
constexpr const char* InvisibleDrivers[] = {"offscreen", "dummy", "evdev"};

bool displayLost = false;

// The connections SDL opened while its video started: the window's, and a second one it keeps
// for waking a wait from another thread and closes at its end.
Display* openedDisplays[4];
int openedCount = 0;
bool recordingOpened = false;

// SDL_VIDEODRIVER (hint or environment) is a comma-separated list of driver names.
bool AskedFor(const char* driver)
{
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const size_t length = std::strlen(driver);
    for (const char* name = asked; name && *name;) {
        const char* comma = std::strchr(name, ',');
        const size_t nameLength = comma ? static_cast<size_t>(comma - name) : std::strlen(name);
        if (nameLength == length && SDL_strncasecmp(name, driver, length) == 0)
            return true;
        name = comma ? comma + 1 : nullptr;
    }
    return false;
}

// Xlib calls this, the connection's exit handler, once the connection has failed, in place of
// ending the process. From libX11 1.7 on it may return: the display is then marked dead and
// every later request on it returns at once, so SDL's calls unwind normally. A longjmp out of
// Xlib instead would leave its locks and SDL's state half-changed. Only the loss is recorded:
// the layer reports it as a quit at the next PlatformProcessMessages (it queues no event, since
// waking a waiting SDL goes through a second connection to the same dead server), the player's
// own shut-down runs and saves its options, and PlatformEnd leaves the dead display alone.
void LoseDisplay(Display*, void*)
{
    if (displayLost)
        return;
    displayLost = true;
    LayerLog("The display was lost: ending the run as if asked to quit");
}

// Xlib's handler of a failed connection, called before the connection's exit handler. Xlib's
// own prints and ends the process; this one returns, so that the exit handler runs. (Xlib
// reads the exit handler before calling this one, so only connections given one beforehand
// are saved.)
int LeaveToExitHandler(Display*)
{
    return 0;
}

// The window's X11 connection and window in `info`; false on another video driver.
bool X11Window(SDL_Window* window, SDL_SysWMinfo* info)
{
    SDL_VERSION(&info->version);
    return SDL_GetWindowWMInfo(window, info) && info->subsystem == SDL_SYSWM_X11;
}

}  // namespace

// Every connection SDL opens passes through here (SDL links libX11 itself, so its calls resolve
// to this one), so that the ones its video start opens are known: SDL gives out only the
// window's, and closing the other on a server lost just then would end the process through
// Xlib's default exit handler, before the player saves its options.
extern "C" Display* XOpenDisplay(const char* name)
{
    using Open = Display* (*)(const char*);
    static const auto open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "XOpenDisplay"));
    Display* display = open ? open(name) : nullptr;
    if (display && recordingOpened && openedCount < static_cast<int>(std::size(openedDisplays))) {
        openedDisplays[openedCount++] = display;
    }
    return display;
}

void DisplayPrepareEnvironment()
{
    // The player reads keys, never typed text, so X's input method needs no compose table:
    // parsing the system's, as SDL's start opens the input method, takes some 10 ms.
    setenv("XCOMPOSEFILE", "/dev/null", 1);
}

bool DisplayOpen(char* problem, size_t size)
{
    problem[0] = '\0';
    displayLost = false;
    // The window surface must be a plain framebuffer, not one emulated through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A termination signal must end a start that waits for a display: SDL's handlers would only
    // note it for a frame loop not yet running (the layer watches for it once the display is open).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    openedCount = 0;
    recordingOpened = true;
    const int started = SDL_Init(SDL_INIT_VIDEO);
    recordingOpened = false;
    if (started != 0) {
        std::snprintf(problem, size, "Cannot open a display: %s", SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    for (const char* invisible : InvisibleDrivers) {
        if (driver && SDL_strcasecmp(driver, invisible) == 0 && !AskedFor(invisible)) {
            const char* named = std::getenv("DISPLAY");
            std::snprintf(problem, size,
                          "Cannot open a display: there is no display (DISPLAY %s%s%s); SDL's %s driver would show "
                          "nothing",
                          named ? "is \"" : "is unset", named ? named : "", named ? "\"" : "", driver);
            SDL_Quit();
            return false;
        }
    }
    return true;
}

void DisplayWatchForLoss(SDL_Window* window)
{
    SDL_SysWMinfo info;
    if (X11Window(window, &info)) {
        XSetIOErrorHandler(LeaveToExitHandler);
        XSetIOErrorExitHandler(info.info.x11.display, LoseDisplay, nullptr);
        for (int i = 0; i < openedCount; ++i) {
            XSetIOErrorExitHandler(openedDisplays[i], LoseDisplay, nullptr);
        }
    }
}

void DisplayHideWindow(SDL_Window* window)
{
    SDL_SysWMinfo info;
    if (displayLost || !(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) || !X11Window(window, &info)) {
        return;
    }
    Display* display = info.info.x11.display;
    XWithdrawWindow(display, info.info.x11.window, DefaultScreen(display));
    XFlush(display);
    // SDL marks the window hidden when it reads the unmapping; a server that has not answered in
    // half a second is left to SDL's own wait.
    const Uint64 deadline = SDL_GetTicks64() + 500;
    while (!displayLost && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) && SDL_GetTicks64() < deadline) {
        SDL_PumpEvents();
        SDL_Delay(1);
    }
}

bool DisplayLost()
{
    return displayLost;
}
