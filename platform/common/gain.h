// A sound's volume (0..255) as the amplitude factor both backends apply.
#pragma once

// 1000 x log10(v / 255) hundredths of a decibel, truncated toward zero; 0 is silence and 255
// or more full strength.
float GainOfVolume(int volume);
