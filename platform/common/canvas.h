// The software canvas both backends draw on: 32-bit pixels holding 0x00RRGGBB (the top byte is
// ignored), `pitch` bytes from one row to the next. Boxes, pixels and pictures are drawn on it,
// opaque or blended, always clipped to it; the backend presents it.
#pragma once

#include <cstdint>

struct CanvasPixels {
    uint8_t* pixels;
    int width;
    int height;
    int pitch;
};

// Starts the canvas in the given pixels (kept by their owner until CanvasStop) or, when they
// are null, in pixels of its own; it starts black, with no blend.
bool CanvasStart(int width, int height, void* pixels, int pitch);
void CanvasStop();
// Null before CanvasStart and after CanvasStop.
const CanvasPixels* CurrentCanvas();

// The blend in force: PlatformBlendNone, or PlatformBlendAlpha with a weight of 0..255.
int CanvasBlendMode();
int CanvasBlendWeight();

// Draws `width` x `height` pixels of 0x00RRGGBB rows `pitch` bytes apart with their top-left
// corner at x, y, under the blend in force; transparent drawing leaves out the black pixels.
void CanvasDrawPixels(int x, int y, const uint32_t* source, int width, int height, int pitch, bool transparent);
