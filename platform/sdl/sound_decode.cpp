#include "sound_decode.h"

#include <SDL.h>

namespace {

uint32_t LittleEndian(const unsigned char* bytes, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

struct WaveLayout {
    bool valid = false;
    uint32_t formatTag = 0;
    uint32_t channels = 0;
    uint32_t frequency = 0;
    uint32_t bitsPerSample = 0;
    const unsigned char* data = nullptr;
    uint32_t dataLength = 0;
};

// Walks the RIFF chunks; every chunk must lie within the bytes, with a format chunk before
// the data chunk.
WaveLayout ReadLayout(const unsigned char* bytes, uint32_t size)
{
    WaveLayout layout;
    if (size < 12 || SDL_memcmp(bytes, "RIFF", 4) != 0 || SDL_memcmp(bytes + 8, "WAVE", 4) != 0)
        return layout;
    bool haveFormat = false;
    for (uint32_t at = 12; size - at >= 8;) {
        const uint32_t length = LittleEndian(bytes + at + 4, 4);
        const unsigned char* body = bytes + at + 8;
        if (length > size - at - 8)
            return layout;
        if (SDL_memcmp(bytes + at, "fmt ", 4) == 0 && length >= 16) {
            layout.formatTag = LittleEndian(body, 2);
            layout.channels = LittleEndian(body + 2, 2);
            layout.frequency = LittleEndian(body + 4, 4);
            layout.bitsPerSample = LittleEndian(body + 14, 2);
            haveFormat = true;
        } else if (SDL_memcmp(bytes + at, "data", 4) == 0) {
            layout.data = body;
            layout.dataLength = length;
        }
        const uint32_t padded = length + (length & 1);  // chunks are padded to an even length
        if (padded > size - at - 8)
            break;
        at += 8 + padded;
    }
    layout.valid = haveFormat && layout.data != nullptr && layout.formatTag == 1 &&
                   (layout.bitsPerSample == 8 || layout.bitsPerSample == 16) && layout.channels > 0;
    return layout;
}

}  // namespace

Mix_Chunk* LoadSoundBytes(const unsigned char* bytes, uint32_t size)
{
    const WaveLayout layout = ReadLayout(bytes, size);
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
