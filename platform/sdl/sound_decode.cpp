#include "sound_decode.h"

#include <SDL.h>

#include "wave_layout.h"

Mix_Chunk* LoadSoundBytes(const unsigned char* bytes, uint32_t size)
{
    const WaveLayout layout = ReadWaveLayout(bytes, size);
    if (!layout.valid) {
        Mix_SetError("not a PCM WAVE file whose chunks fit its bytes");
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_S16LSB &&
        layout.bitsPerSample == 16 && layout.channels == static_cast<uint32_t>(channels) &&
        layout.frequency == static_cast<uint32_t>(frequency)) {
        const uint32_t frame = 2 * layout.channels;
        if (layout.dataLength >= frame)
            return Mix_QuickLoad_RAW(const_cast<Uint8*>(layout.data), layout.dataLength - layout.dataLength % frame);
    }
    // The reader is closed here rather than by the mixer, which leaks it for data it does not
    // recognise.
    SDL_RWops* reader = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(reader, 0);
    SDL_RWclose(reader);
    return chunk;
}
