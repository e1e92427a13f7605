#include "sound_decode.h"

namespace {

constexpr uint32_t MinFrequency = 1000;
constexpr uint32_t MaxFrequency = 384000;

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
                   (layout.bitsPerSample == 8 || layout.bitsPerSample == 16) && layout.channels > 0 &&
                   layout.channels <= 8;
    return layout;
}

}  // namespace

bool LoadSoundBytes(const unsigned char* bytes, uint32_t size, const SDL_AudioSpec& device, PcmSamples* samples,
                    const char** problem)
{
    *samples = PcmSamples{};
    const WaveLayout layout = ReadLayout(bytes, size);
    if (!layout.valid) {
        *problem = "not a PCM WAVE file whose chunks fit its bytes";
        return false;
    }
    // Outside the rates audio hardware plays, a conversion would only multiply a damaged file.
    if (layout.frequency < MinFrequency || layout.frequency > MaxFrequency) {
        *problem = "a sample rate out of range";
        return false;
    }
    const SDL_AudioFormat format = layout.bitsPerSample == 16 ? AUDIO_S16LSB : AUDIO_U8;
    const uint32_t frame = layout.bitsPerSample / 8 * layout.channels;
    const uint32_t length = layout.dataLength - layout.dataLength % frame;
    if (length == 0) {
        *problem = "no whole sample frame";
        return false;
    }
    if (format == device.format && layout.channels == device.channels &&
        layout.frequency == static_cast<uint32_t>(device.freq)) {
        samples->data = layout.data;
        samples->length = length;
        return true;
    }
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format, static_cast<Uint8>(layout.channels), static_cast<int>(layout.frequency),
                          device.format, device.channels, device.freq) < 0 ||
        uint64_t{length} * conversion.len_mult > INT32_MAX) {
        *problem = "cannot convert it to the device's format";
        return false;
    }
    samples->converted = static_cast<Uint8*>(SDL_malloc(size_t{length} * conversion.len_mult));
    if (!samples->converted) {
        *problem = "out of memory";
        return false;
    }
    SDL_memcpy(samples->converted, layout.data, length);
    conversion.buf = samples->converted;
    conversion.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&conversion) != 0 || conversion.len_cvt <= 0) {
        FreeSoundSamples(samples);
        *problem = "cannot convert it to the device's format";
        return false;
    }
    const int deviceFrame = SDL_AUDIO_BITSIZE(device.format) / 8 * device.channels;
    samples->data = samples->converted;
    samples->length = static_cast<uint32_t>(conversion.len_cvt - conversion.len_cvt % deviceFrame);
    return true;
}

void FreeSoundSamples(PcmSamples* samples)
{
    SDL_free(samples->converted);
    *samples = PcmSamples{};
}
