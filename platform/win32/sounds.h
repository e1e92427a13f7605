// The audio device (XAudio2) and the sounds (sounds.cpp).
#pragma once

void AudioStart();
void AudioStop();
bool LayerAudioReady();
int LayerLiveSoundCount();  // the sounds held at the moment, for the tests
