// Reading the shared canvas in tests: one pixel, or how many pixels have a colour, with what
// the frame has drawn so far composed on it.
#pragma once

#include <cstdint>

#include "canvas.h"
#include "canvas_frames.h"

inline uint32_t Pixel(int x, int y)
{
    CanvasComposePending();
    const CanvasPixels* canvas = CurrentCanvas();
    return reinterpret_cast<const uint32_t*>(canvas->pixels + y * canvas->pitch)[x] & 0xFFFFFFu;
}

inline int CountPixels(uint32_t color)
{
    const CanvasPixels* canvas = CurrentCanvas();
    int count = 0;
    for (int y = 0; y < canvas->height; ++y) {
        for (int x = 0; x < canvas->width; ++x) {
            count += Pixel(x, y) == color;
        }
    }
    return count;
}
