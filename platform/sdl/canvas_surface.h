// The shared drawing canvas (common/canvas.h) seen as an SDL surface (canvas_surface.cpp).
#pragma once

#include <SDL.h>

// Starts the canvas in the given pixels (kept by their owner until CanvasDestroy) or, when
// they are null, in pixels of its own.
bool CanvasCreate(int width, int height, void* pixels, int pitch);
void CanvasDestroy();
// Whether the canvas differs from what was last presented; remembers it as presented.
bool CanvasTakeChanges();

// The 32-bit drawing canvas (SDL_PIXELFORMAT_XRGB8888) of the drawing size; null before
// PlatformInit and after PlatformEnd.
SDL_Surface* LayerCanvas();
