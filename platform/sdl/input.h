// Keyboard, mouse and wheel (input.cpp), sampled once per frame.
#pragma once

#include <SDL.h>

void InputReset();
void InputHandleEvent(const SDL_Event& event);
void InputTakeFrame();
// A window position as a canvas pixel; false, with (-1, -1), outside the canvas (in a black
// bar or beyond the window), where no button lies.
bool InputCanvasPosition(int windowX, int windowY, int* canvasX, int* canvasY);
// While a modal box runs, the keys and buttons pressed in it answer the box: they reach the
// player neither as presses nor as held until they are let go, and wheel turns are dropped.
void InputBeginModal();
void InputEndModal();
