// libFuzzer target: any bytes through the picture decoder. It must return a surface or null,
// never crash, read out of bounds or leak.
#include <cstddef>
#include <cstdint>

#include "picture_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SDL_Surface* surface = DecodePicture(data, size);
    if (surface) {
        // Touch the last row, so a short write shows up as uninitialised or out of bounds.
        const auto* last = static_cast<const uint8_t*>(surface->pixels) + (surface->h - 1) * surface->pitch;
        volatile uint8_t sink = last[surface->w * 4 - 1];
        (void)sink;
        SDL_FreeSurface(surface);
    }
    return 0;
}
