// The audio device the sounds are mixed into (audio_device.cpp): signed 16-bit samples in the
// machine's byte order, 44100 Hz, stereo, whatever the hardware takes.
#pragma once

#include <SDL.h>

void AudioStart();
void AudioStop();
// True while an audio device (a real one or SDL's dummy driver) is open.
bool LayerAudioReady();
// From the window's opening until AudioStart: sounds load and play as if the device were
// open, and sound once it is.
void AudioAwaitDevice();
bool AudioDevicePending();
SDL_AudioDeviceID AudioDevice();  // 0 while none is open
SDL_AudioSpec AudioDeviceSpec();
