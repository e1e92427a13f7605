// Reading the shared canvas in tests: one pixel, how many pixels have a colour, or every pixel,
// with what the frame has drawn so far composed on it.
#pragma once

#include <cstdint>
#include <vector>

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

// Every pixel, row by row, all 32 bits of each.
inline std::vector<uint32_t> CanvasCopy()
{
    CanvasComposePending();
    const CanvasPixels* canvas = CurrentCanvas();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < canvas->height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(canvas->pixels + y * canvas->pitch);
        pixels.insert(pixels.end(), row, row + canvas->width);
    }
    return pixels;
}
