// The window and its events (window.cpp).
#pragma once

#include <SDL.h>

SDL_Window* LayerWindow();  // null before PlatformInit and after PlatformEnd
void LayerPresentCanvas();  // canvas -> texture -> window, as it is
void LayerPresentAgain();   // the last presented canvas again (after an expose or a resize)
void LayerHandleEvent(const SDL_Event& event);
bool LayerQuitRequested();  // the window was closed or the process told to quit
// Frames handed to the window since the program started, for the tests.
int LayerPresentCount();

// A test hook, unset in the program. It runs wherever the layer is about to take events: at
// the start of every PlatformProcessMessages, and at each turn of the question box's own loop
// (inQuestionBox true), so that a test can push SDL events as a user's input and answer the box.
using LayerInputHook = void (*)(bool inQuestionBox);
void LayerSetInputHook(LayerInputHook hook);
void LayerRunInputHook(bool inQuestionBox);  // the hook, if one is set
