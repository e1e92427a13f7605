// What the parts of the SDL layer share among themselves; the player never sees this.
#pragma once

#include <SDL.h>

#include "log.h"

// The 32-bit drawing canvas (SDL_PIXELFORMAT_XRGB8888) of the drawing size; null before
// PlatformInit and after PlatformEnd.
SDL_Surface* LayerCanvas();

// The blend in force: PlatformBlendNone, or PlatformBlendAlpha with a weight of 0..255.
int LayerBlendMode();
int LayerBlendWeight();

// True while an audio device (a real one or SDL's dummy driver) is open.
bool LayerAudioReady();

// Test hooks, all unset in the program, where they cost one test each.
// The input hook runs wherever the layer is about to take events: at the start of every
// PlatformProcessMessages, and at each turn of the question box's own loop (inQuestionBox
// true), so that a test can push SDL events as a user's input and answer the box.
using LayerInputHook = void (*)(bool inQuestionBox);
void LayerSetInputHook(LayerInputHook hook);
// While set, Sleep returns at once, so frames follow each other as fast as they are drawn.
void LayerSetSleepSkipped(bool skipped);
// Frames handed to the window since the program started.
int LayerPresentCount();
// The pictures and sounds held at the moment.
int LayerLivePictureCount();
int LayerLiveSoundCount();
// The sounds that sound at the moment.
int LayerPlayingSoundCount();
