// The shared drawing canvas (common/canvas.h) seen as an SDL surface in the same pixels, so
// pictures, text and the question box blit onto it with SDL, and SDL surfaces as sources of
// recorded drawing.
#include "canvas_surface.h"

#include "canvas_frames.h"
#include "log.h"

namespace {

SDL_Surface* surface = nullptr;

}  // namespace

SDL_Surface* LayerCanvas()
{
    return surface;
}

bool CanvasCreate(int width, int height, void* pixels, int pitch)
{
    if (!CanvasStart(width, height, pixels, pitch)) {
        LayerLog("Cannot make the %dx%d canvas", width, height);
        return false;
    }
    const CanvasPixels* canvas = CurrentCanvas();
    surface =
        SDL_CreateRGBSurfaceWithFormatFrom(canvas->pixels, width, height, 32, canvas->pitch, SDL_PIXELFORMAT_XRGB8888);
    if (!surface) {
        LayerLog("Cannot make the %dx%d canvas: %s", width, height, SDL_GetError());
        CanvasStop();
        return false;
    }
    CanvasRecordFrames(true);
    return true;
}

void CanvasDestroy()
{
    SDL_FreeSurface(surface);
    surface = nullptr;
    CanvasStop();
}

void CanvasSubmitSurface(const CanvasSourceKind* kind, SDL_Surface* source, int x, int y, bool transparent)
{
    CanvasSubmit(CanvasSourceDrawing(kind, source, x, y, source->w, source->h, transparent));
}

void CanvasKeepSurface(void* source)
{
    ++static_cast<SDL_Surface*>(source)->refcount;  // SDL_FreeSurface gives it back
}

void CanvasDropSurface(void* source)
{
    SDL_FreeSurface(static_cast<SDL_Surface*>(source));
}
