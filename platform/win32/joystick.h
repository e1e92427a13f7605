// The first joystick through the multimedia joystick API (joystick.cpp).
#pragma once

#include <cstdint>

void JoystickStart();
void JoystickTakeFrame();
uint32_t JoystickFrameButtons();  // buttons 1 to 4 as bits 1, 2, 4, 8; 0 when there is none
