// The window and its life: start-up, the event handling of each frame, presenting the canvas,
// and the end. Drawing happens on the software canvas, which lies in the pixels of one
// streaming texture of SDL's software renderer (copied there at each flip only if a renderer
// lends other memory), which stretches it to the window with the aspect ratio kept (black
// bars) and maps mouse positions back to canvas pixels. OpenGL is never used: on machines
// without a GPU it would run on a CPU rasteriser at many times the cost.
#include "window.h"

#include <spng.h>

#include <string>
#include <vector>

#include "audio_device.h"
#include "canvas_frames.h"
#include "canvas_surface.h"
#include "catalogue.h"
#include "clock.h"
#include "display.h"
#include "input.h"
#include "instance_lock.h"
#include "joystick.h"
#include "layer_run.h"
#include "letterbox.h"
#include "log.h"
#include "options_file.h"
#include "platform.h"
#include "termination.h"
#include "text.h"
#include "window_request.h"

namespace {

// Requests kept for PlatformInit.
std::string caption;
bool resizable = false;

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
WindowActivity activity;
bool presentFailureLogged = false;
bool framesBegun = false;  // PlatformProcessMessages has run: what is flipped now is a frame
bool firstFrameLogged = false;
int presentCount = 0;
LayerInputHook inputHook = nullptr;

void ApplyResizable()
{
    if (window) {
        SDL_SetWindowResizable(window, resizable ? SDL_TRUE : SDL_FALSE);
    }
}

void HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: activity.quitRequested = true; break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: LayerPresentAgain(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: activity.minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: activity.minimised = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: activity.focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: activity.focused = false; break;
    default: break;
    }
}

// Undoes whatever part of the start-up has been done.
void ShutDown()
{
    TextStop();
    CanvasDestroy();
    // The display's part ends first, while it was answering a moment ago: closing the audio
    // device waits for its thread, and a display lost during that wait, which nothing would
    // notice, would leave SDL waiting forever for the window's unmapping, or Xlib ending the
    // process as SDL closes its connections.
    if (window) {
        DisplayHideWindow(window);
    }
    if (DisplayLost()) {
        // Nothing may touch a lost display: what SDL holds of it is left to the exit.
        texture = nullptr;
        renderer = nullptr;
        window = nullptr;
    }
    if (texture) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (renderer) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (window) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    if (!DisplayLost()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    AudioStop();
    JoystickStop();
    if (!DisplayLost()) {
        SDL_Quit();
    }
    TerminationWatchStop();
    InstanceLockRelease();
}

// The window icon: the largest image of the catalogue's icon file (ICON 101), a PNG inside the
// icon file's directory. A missing or damaged icon leaves SDL's default.
void SetWindowIcon()
{
    const EmbeddedResource* icon = FindEmbeddedResource("ICON", 101);
    auto u32 = [](const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; };
    const int count = icon && icon->size >= 6 ? icon->data[4] | icon->data[5] << 8 : 0;
    uint32_t offset = 0, size = 0, largest = 0;
    for (int i = 0; i < count && 6 + 16u * (i + 1) <= icon->size; ++i) {
        const unsigned char* entry = icon->data + 6 + 16 * i;
        const uint32_t side = entry[0] ? entry[0] : 256;
        if (side > largest && u32(entry + 12) <= icon->size && u32(entry + 8) <= icon->size - u32(entry + 12)) {
            largest = side;
            size = u32(entry + 8);
            offset = u32(entry + 12);
        }
    }
    spng_ctx* png = size ? spng_ctx_new(0) : nullptr;
    spng_ihdr header{};
    size_t length = 0;
    std::vector<unsigned char> pixels;
    SDL_Surface* surface = nullptr;
    if (png && spng_set_png_buffer(png, icon->data + offset, size) == 0 && spng_set_image_limits(png, 256, 256) == 0 &&
        spng_get_ihdr(png, &header) == 0 && spng_decoded_image_size(png, SPNG_FMT_RGBA8, &length) == 0) {
        pixels.resize(length);
        if (spng_decode_image(png, pixels.data(), length, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) == 0)
            surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), static_cast<int>(header.width),
                                                         static_cast<int>(header.height), 32,
                                                         static_cast<int>(header.width * 4), SDL_PIXELFORMAT_RGBA32);
    }
    spng_ctx_free(png);
    if (!surface) {
        LayerLog("No window icon: the icon is missing or damaged");
        return;
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

bool OpenWindow()
{
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (!RequestedWindowed()) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RequestedWidth(),
                              RequestedHeight(), flags);
    if (!window) {
        LayerLog("Cannot open the window: %s", SDL_GetError());
        return false;
    }
    DisplayWatchForLoss(window);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        LayerLog("Cannot make the software renderer: %s", SDL_GetError());
        return false;
    }
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, RequestedWidth(),
                                RequestedHeight());
    if (!texture) {
        LayerLog("Cannot make the window texture: %s", SDL_GetError());
        return false;
    }
    // Stretch smoothly: the nearest pixel drops whole rows when the window is shrunk, cutting strokes out of text.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    LayerLog("Video: driver %s, software renderer", SDL_GetCurrentVideoDriver());
    // The software renderer lends the texture's own pixels, for as long as the texture lives.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        SDL_UnlockTexture(texture);
    } else {
        pixels = nullptr;
    }
    return CanvasCreate(RequestedWidth(), RequestedHeight(), pixels, pitch);
}

}  // namespace

SDL_Window* LayerWindow()
{
    return window;
}

bool LayerQuitRequested()
{
    return activity.quitRequested || DisplayLost() || TerminationRequested();
}

void LayerSetInputHook(LayerInputHook hook)
{
    inputHook = hook;
}

void LayerRunInputHook(bool inQuestionBox)
{
    if (inputHook) {
        inputHook(inQuestionBox);
    }
}

void LayerPresentCanvas()
{
    SDL_Surface* canvas = LayerCanvas();
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || !canvas || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        return;
    }
    if (pixels != canvas->pixels) {
        SDL_ConvertPixels(canvas->w, canvas->h, canvas->format->format, canvas->pixels, canvas->pitch,
                          SDL_PIXELFORMAT_XRGB8888, pixels, pitch);
    }
    SDL_UnlockTexture(texture);
    LayerPresentAgain();
}

void LayerPresentAgain()
{
    if (!renderer || DisplayLost()) {
        return;
    }
    // The bars beside the stretched picture; a window of the canvas's shape has none, and
    // clearing it would only write every pixel twice.
    SDL_Surface* canvas = LayerCanvas();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const LetterboxArea picture = LetterboxPlace(width, height, canvas ? canvas->w : 0, canvas ? canvas->h : 0);
    if (!canvas || picture.width != width || picture.height != height) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    const SDL_Rect area{picture.x, picture.y, picture.width, picture.height};
    if (SDL_RenderCopy(renderer, texture, nullptr, &area) != 0 && !presentFailureLogged) {
        LayerLog("Cannot show the picture: %s (logged once)", SDL_GetError());
        presentFailureLogged = true;
    }
    SDL_RenderPresent(renderer);
    ++presentCount;
}

int LayerPresentCount()
{
    return presentCount;
}

void LayerHandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: activity.quitRequested = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    default:
        JoystickHandleEvent(event);
        InputHandleEvent(event);
        break;
    }
}

int PlatformSetCaption(const char* text)
{
    caption = text ? text : "";
    if (window) {
        SDL_SetWindowTitle(window, caption.c_str());
    }
    return 0;
}

int PlatformSetResizable(int resizableWindow, int)
{
    // The picture always keeps its aspect ratio when the window is resized.
    resizable = resizableWindow != 0;
    ApplyResizable();
    return 0;
}

int PlatformInit()
{
    if (window) {
        return 0;
    }
    DisplayPrepareEnvironment();
    TextLoadFontconfig();
    // The lock is taken only once the display has answered, so a display that hangs the start
    // cannot lock out later starts; and before any window exists.
    char displayProblem[1024];
    const bool displayOpen = DisplayOpen(displayProblem, sizeof displayProblem);
    const InstanceLock lock = StartRunLog();
    if (!displayOpen) {
        LayerLog("%s", displayProblem);
    }
    if (!displayOpen || lock == InstanceLock::HeldByAnotherCopy) {
        ShutDown();
        LogClose();
        return -1;
    }
    TerminationWatchStart();
    // Only one copy runs now, so a temporary options file left by a killed save is stale.
    if (lock == InstanceLock::Taken) {
        if (const int removed = OptionsFileRemoveStaleTemporaries()) {
            LayerLog("Removed %d temporary options file(s) left by an interrupted save", removed);
        }
    }
    activity = {};
    framesBegun = false;
    firstFrameLogged = false;
    if (!OpenWindow()) {
        ShutDown();
        LogClose();
        return -1;
    }
    StartWindowParts();
    AudioAwaitDevice();
    return 0;
}

int PlatformEnd()
{
    if (!window) {
        return 0;
    }
    EndRun(ShutDown);
    return 0;
}

int PlatformProcessMessages()
{
    if (!window) {
        return -1;
    }
    framesBegun = true;
    LayerRunInputHook(false);
    // Every event queued by now; SDL_PollEvent would stop early at SDL's poll-cycle marker.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        LayerHandleEvent(event);
    }
    // Minimised or without input focus the program pauses here until it is active or closed.
    // The wait is cut into short ones so that a lost display, which sends no event, is seen.
    while (!LayerQuitRequested() && WindowInactive(activity)) {
        if (SDL_WaitEventTimeout(&event, 100)) {
            LayerHandleEvent(event);
        }
    }
    InputTakeFrame();
    JoystickTakeFrame();
    return LayerQuitRequested() ? -1 : 0;
}

int PlatformFlip()
{
    if (!window) {
        return -1;
    }
    // A frame that draws what is on screen already is not presented again, so an idle screen
    // costs next to nothing; an exposed or resized window is presented again all the same.
    if (CanvasComposeFrame()) {
        LayerPresentCanvas();
    }
    // The start-up time as a user sees it: the first frame of the frame loop (the loading text
    // is flipped before it) is on the display. What it need not wait for, some milliseconds of
    // work, follows: the window icon, the audio device and the joysticks.
    if (framesBegun && !firstFrameLogged) {
        LayerLog("First frame presented %d ms after start", MillisecondsSinceProgramStart());
        firstFrameLogged = true;
        SetWindowIcon();
        StartDeviceParts();
    }
    return 0;
}
