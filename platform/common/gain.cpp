/*
 * Maps a 0..255 volume to an amplitude factor through decibels.
 */
#include "gain.h"

#include <cmath>

float GainOfVolume(int volume)
{
    if (volume <= 0)
        return 0;
    if (volume >= 255)
        return 1;
    // Volume 128 gives -299 hundredths of a decibel, so a factor near 0.708.
    const int hundredths = static_cast<int>(1000 * std::log10(volume / 255.0));
    return static_cast<float>(std::pow(10.0, hundredths / 2000.0));
}
