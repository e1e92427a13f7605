// What the parts of the SDL layer share among themselves; the player never sees this.
#pragma once

#include <SDL.h>

// The 32-bit drawing canvas (SDL_PIXELFORMAT_XRGB8888) of the drawing size; null before
// PlatformInit and after PlatformEnd.
SDL_Surface* LayerCanvas();

// The blend in force: PlatformBlendNone, or PlatformBlendAlpha with a weight of 0..255.
int LayerBlendMode();
int LayerBlendWeight();

// True while an audio device (a real one or SDL's dummy driver) is open through SDL_mixer.
bool LayerAudioReady();

// Appends one line to "Log.txt" in the working directory (printf format, no newline needed).
void LayerLog(const char* format, ...) SDL_PRINTF_VARARG_FUNC(1);
