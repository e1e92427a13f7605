// libFuzzer target: any bytes through the layer's WAVE loader (its chunk checks and the
// conversion to the audio device's format); no device is needed for either.
#include "sound_decode.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > UINT32_MAX)
        return 0;
    SDL_AudioSpec device{};
    device.freq = 44100;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    PcmSamples samples;
    const char* problem = nullptr;
    if (LoadSoundBytes(data, static_cast<uint32_t>(size), device, &samples, &problem))
        FreeSoundSamples(&samples);
    return 0;
}
