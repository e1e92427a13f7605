// WAVE bytes to PCM samples in the audio device's format; used by the sound loader, its tests
// and its fuzz target.
#pragma once

#include <SDL.h>

#include <cstdint>

struct PcmSamples {
    const Uint8* data = nullptr;  // whole frames in the device's format
    uint32_t length = 0;          // bytes
    Uint8* converted = nullptr;   // what `data` points into when the bytes needed converting
};

// Fills `samples`; false, with `problem` set, when the bytes are not a plain PCM WAVE file
// whose chunks all lie within the bytes, or cannot be converted. Data already in the device's
// format is played where it lies, without a copy: the bytes must then outlive the samples, as
// the embedded resources do.
bool LoadSoundBytes(const unsigned char* bytes, uint32_t size, const SDL_AudioSpec& device, PcmSamples* samples,
                    const char** problem);
void FreeSoundSamples(PcmSamples* samples);
