// A 1 ms timer resolution while the window lives (clock.cpp).
#pragma once

void ClockStart();
void ClockStop();
