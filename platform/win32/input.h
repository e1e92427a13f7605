// Keyboard, mouse and wheel (input.cpp), sampled once per frame.
#pragma once

#include "windows_api.h"

void InputReset();
bool InputHandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);  // true when it was input
void InputLetGo();                                                                 // focus lost: nothing stays held
void InputTakeFrame();
