// The operating-system services of platform.h (and its clock) as the Win32 layer provides them. platform.h
// declares them with the player's own types (its JOYINFOEX among them), which clash with
// <windows.h>; os_services.cpp defines the player's functions without <windows.h> and
// forwards here, to units that call the real functions.
#pragma once

#include <cstdint>

uint32_t Win32Milliseconds();  // the multimedia timer's count
void Win32Sleep(uint32_t milliseconds);
int Win32QuestionBox(const char* text, const char* caption, uint32_t flags);
// `record` is a JOYINFOEX, laid out as the real one.
uint32_t Win32JoystickPosition(uint32_t joystickId, void* record);
