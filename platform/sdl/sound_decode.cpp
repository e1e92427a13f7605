/*
 * Turns WAVE bytes into PCM in the device's format: it reads the chunk layout, hands back the data
 * where it lies when format, channels and rate already match, and otherwise copies it into a
 * buffer sized by SDL's conversion factor and converts it there; FreeSoundSamples frees only that
 * buffer.
 */
#include "sound_decode.h"

#include "wave_layout.h"

bool LoadSoundBytes(const unsigned char* bytes, uint32_t size, const SDL_AudioSpec& device, PcmSamples* samples,
                    const char** problem)
{
    *samples = PcmSamples{};
    const WaveLayout layout = ReadWaveLayout(bytes, size);
    if (!layout.valid) {
        *problem = layout.problem;
        return false;
    }
    // Only 16-bit data is taken as signed little-endian; any other width the layout accepts is
    // taken as unsigned 8-bit.
    const SDL_AudioFormat format = layout.bitsPerSample == 16 ? AUDIO_S16LSB : AUDIO_U8;
    const uint32_t length = layout.dataLength;
    if (format == device.format && layout.channels == device.channels &&
        layout.frequency == static_cast<uint32_t>(device.freq)) {
        samples->data = layout.data;
        samples->length = length;
        return true;
    }
    SDL_AudioCVT conversion;
    // The length times len_mult is checked in 64 bits, since SDL's conversion takes an int length.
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
    // Trimmed to whole device frames: 1023 converted bytes of 16-bit stereo, with 4-byte frames,
    // become 1020.
    samples->length = static_cast<uint32_t>(conversion.len_cvt - conversion.len_cvt % deviceFrame);
    return true;
}

void FreeSoundSamples(PcmSamples* samples)
{
    SDL_free(samples->converted);
    *samples = PcmSamples{};
}
