// The window, its canvas and its messages (window.cpp).
#pragma once

#include "windows_api.h"

HWND LayerWindow();   // null before PlatformInit and after PlatformEnd
HDC LayerCanvasDC();  // a memory DC holding the canvas's DIB section; null likewise
bool LayerQuitRequested();
// A client-area position in canvas pixels; a position beside the stretched picture (in a black
// bar or beyond the client area) is (-1, -1), never a pixel on its edge.
POINT LayerClientToCanvas(int x, int y);
