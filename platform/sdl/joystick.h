// The joysticks and game controllers (joystick.cpp), in order of arrival.
#pragma once

#include <SDL.h>

#include <cstdint>

void JoystickStart();
void JoystickStop();
void JoystickHandleEvent(const SDL_Event& event);
void JoystickTakeFrame();
void JoystickForgetPresses();
// Buttons 1 to 4 of the device as bits 1, 2, 4, 8 in this frame; false when there is none.
bool JoystickFrameButtons(int device, uint32_t* buttons);
