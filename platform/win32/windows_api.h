// <windows.h> for the units of the Win32 layer. It declares WinMain with the system's types,
// which clashes with the player's declaration in platform.h; no unit of the layer calls it, so
// it is renamed out of the way here.
#pragma once

#define WinMain SystemWinMain
#include <windows.h>
#undef WinMain
