// The shared drawing canvas (common/canvas.h) seen as an SDL surface in the same pixels, so
// pictures, text and the question box blit onto it with SDL.
#include "canvas_surface.h"

#include "canvas.h"
#include "log.h"

namespace {

SDL_Surface* surface = nullptr;

}  // namespace

SDL_Surface* LayerCanvas()
{
    return surface;
}

int LayerBlendMode()
{
    return CanvasBlendMode();
}

int LayerBlendWeight()
{
    return CanvasBlendWeight();
}

bool CanvasCreate(int width, int height, void* pixels, int pitch)
{
    if (!CanvasStart(width, height, pixels, pitch)) {
        LayerLog("Cannot make the %dx%d canvas", width, height);
        return false;
    }
    const CanvasPixels* canvas = CurrentCanvas();
    surface = SDL_CreateRGBSurfaceWithFormatFrom(canvas->pixels, width, height, 32, canvas->pitch,
                                                 SDL_PIXELFORMAT_XRGB8888);
    if (!surface) {
        LayerLog("Cannot make the %dx%d canvas: %s", width, height, SDL_GetError());
        CanvasStop();
        return false;
    }
    return true;
}

void CanvasDestroy()
{
    SDL_FreeSurface(surface);
    surface = nullptr;
    CanvasStop();
}
