// The audio device behind SDL_mixer (audio_device.cpp).
#pragma once

void AudioStart();
void AudioStop();
// True while an audio device (a real one or SDL's dummy driver) is open.
bool LayerAudioReady();
