// The shared drawing canvas (common/canvas.h) seen as an SDL surface in the same pixels, so
// pictures, text and the question box blit onto it with SDL.
#include "canvas_surface.h"

#include "canvas.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "log.h"

namespace {

SDL_Surface* surface = nullptr;
std::vector<uint32_t> presented;  // the canvas as last presented, row by row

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
    return true;
}

void CanvasDestroy()
{
    SDL_FreeSurface(surface);
    surface = nullptr;
    presented = {};
    CanvasStop();
}

bool CanvasTakeChanges()
{
    if (!surface) {
        return false;
    }
    const size_t width = static_cast<size_t>(surface->w);
    bool changed = presented.size() != width * surface->h;
    if (changed) {
        presented.assign(width * surface->h, 0);
    }
    for (int y = 0; y < surface->h; ++y) {
        const void* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        uint32_t* copy = &presented[y * width];
        if (std::memcmp(row, copy, width * 4) != 0) {
            std::memcpy(copy, row, width * 4);
            changed = true;
        }
    }
    return changed;
}
