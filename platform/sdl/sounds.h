// The sounds (sounds.cpp): the audio thread's callback, which mixes the sounds that play, and
// for the tests how many are held and how many sound at the moment.
#pragma once

#include <SDL.h>

void SoundsMix(void* unused, Uint8* stream, int length);
int LayerLiveSoundCount();
int LayerPlayingSoundCount();
