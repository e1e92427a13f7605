// The display (display.cpp).
#pragma once

#include <SDL.h>

#include <cstddef>

// Starts SDL's video on a display that answered, or leaves what went wrong in `problem` for
// the log; an offscreen or dummy driver counts only when SDL_VIDEODRIVER names it. Once the
// window exists its loss is watched for: it queues a quit, and from then on the display is not
// touched again.
bool DisplayOpen(char* problem, size_t size);
// What the display's opening reads from the environment, set before any other thread runs:
// changing the environment races with a thread reading it.
void DisplayPrepareEnvironment();
void DisplayWatchForLoss(SDL_Window* window);
// Unmaps the window before it is destroyed, waiting a bounded time: SDL's own hiding waits for
// the unmapping without end, and a display lost during that wait would hold the run for ever.
void DisplayHideWindow(SDL_Window* window);
bool DisplayLost();
