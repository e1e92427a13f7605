// The shared drawing canvas (common/canvas.h) seen as an SDL surface (canvas_surface.cpp).
#pragma once

#include <SDL.h>

#include "canvas.h"

// Starts the canvas in the given pixels (kept by their owner until CanvasDestroy) or, when
// they are null, in pixels of its own, with its frames recorded and composed at the flip.
bool CanvasCreate(int width, int height, void* pixels, int pitch);
void CanvasDestroy();

// The 32-bit drawing canvas (SDL_PIXELFORMAT_XRGB8888) of the drawing size; null before
// PlatformInit and after PlatformEnd.
SDL_Surface* LayerCanvas();

// Records (or draws) `surface` at x, y under the blend in force, drawn by `kind`; the surface
// stays alive while a recorded frame holds it.
void CanvasSubmitSurface(const CanvasSourceKind* kind, SDL_Surface* surface, int x, int y, bool transparent);
// A recorded frame's hold on a surface, for a CanvasSourceKind.
void CanvasKeepSurface(void* surface);
void CanvasDropSurface(void* surface);
