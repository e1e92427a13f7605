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
// are null, in pixels of its own; it starts black, with no blend, drawing at once (see
// canvas_frames.h for drawing recorded until the flip).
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

struct CanvasDrawing;

// What a backend draws from pixels of its own (a picture, a rendered text): how the recorder
// keeps them alive while a recorded frame holds them, and how they are drawn.
struct CanvasSourceKind {
    void (*keep)(void* source);
    void (*drop)(void* source);
    void (*draw)(const CanvasDrawing& drawing);
    bool opaque;  // drawn without transparency and blend, the source covers its whole area
};

enum class CanvasDrawingKind : uint8_t { Clear, Box, Outline, Pixel, Source };

// One drawing operation with the blend it was asked under, so that it can be drawn later.
struct CanvasDrawing {
    CanvasDrawingKind kind;
    int x1, y1, x2, y2;  // a box's corners; a source's top-left corner, width and height
    int color;
    int blendMode;
    int blendWeight;
    bool transparent;
    void* source;
    const CanvasSourceKind* sourceKind;

    bool operator==(const CanvasDrawing&) const = default;
};

// A drawing of `source` at x, y under the blend in force.
CanvasDrawing CanvasSourceDrawing(const CanvasSourceKind* kind, void* source, int x, int y, int width, int height,
                                  bool transparent);
// Draws on the canvas now.
void CanvasDraw(const CanvasDrawing& drawing);
// Whether the drawing sets every pixel of the canvas regardless of what was under it.
bool CanvasCoveredBy(const CanvasDrawing& drawing);
