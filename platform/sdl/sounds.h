// The sounds (sounds.cpp): the audio thread's callback, which mixes the sounds that play, and
// for the tests how many are held and how many sound at the moment.
#pragma once

#include <SDL.h>

void SoundsMix(void* unused, Uint8* stream, int length);
// The device has just opened, paused: the sounds loaded while it was awaited are converted
// to its format (one that cannot be is released, and logged).
void SoundsDeviceOpened();
int LayerLiveSoundCount();
int LayerPlayingSoundCount();
