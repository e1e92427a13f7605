// The audio device behind SDL_mixer. A machine without a sound card is normal: when no real
// device opens, SDL's "dummy" driver takes its place, so every sound operation still works,
// silently. Only when even that fails is there no audio at all.
#include "audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "log.h"

namespace {

constexpr int Frequency = 44100;
constexpr int Channels = 2;
constexpr int ChunkSize = 4096;

bool audioReady = false;

bool OpenDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, Channels, ChunkSize) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

bool LayerAudioReady()
{
    return audioReady;
}

void AudioStart()
{
    if (OpenDevice()) {
        audioReady = true;
        LayerLog("Audio: driver %s, %d Hz, %d channels, 16-bit", SDL_GetCurrentAudioDriver(), Frequency,
                 Channels);
        return;
    }
    LayerLog("Audio: no device (%s)", SDL_GetError());
    // The override outranks SDL_AUDIODRIVER from the environment; SDL_Quit clears it.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (OpenDevice()) {
        audioReady = true;
        LayerLog("Audio: using SDL's dummy driver instead: sounds play silently");
        return;
    }
    LayerLog("Audio: the dummy driver failed too (%s): no sound", SDL_GetError());
}

void AudioStop()
{
    if (audioReady) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioReady = false;
    }
}
