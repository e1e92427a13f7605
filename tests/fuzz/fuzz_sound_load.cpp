// libFuzzer target: any bytes through SDL_mixer's WAVE loader, as the sound loader hands it
// the embedded resources, with SDL's dummy audio driver behind it.
#include <SDL.h>
#include <SDL_mixer.h>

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
    // As the sound loader does it: the reader is closed by us, not by the mixer.
    SDL_RWops* bytes = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!bytes)
        return 0;
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(bytes, 0))
        Mix_FreeChunk(chunk);
    SDL_RWclose(bytes);
    return 0;
}
