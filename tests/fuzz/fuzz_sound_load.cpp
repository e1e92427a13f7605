// libFuzzer target: any bytes through the layer's WAVE loader (its own chunk checks, then
// SDL_mixer's loader), with SDL's dummy audio driver behind it.
#include <SDL.h>
#include <SDL_mixer.h>

#include "sound_decode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void CloseAudio()
{
    Mix_CloseAudio();
    SDL_Quit();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0)
        std::abort();
    std::atexit(CloseAudio);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > UINT32_MAX)
        return 0;
    if (Mix_Chunk* chunk = LoadSoundBytes(data, static_cast<uint32_t>(size)))
        Mix_FreeChunk(chunk);
    return 0;
}
