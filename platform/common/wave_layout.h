// Where the format and the samples of a WAVE file lie, for the backends' sound loaders.
#pragma once

#include <cstdint>

struct WaveLayout {
    bool valid = false;             // plain 8- or 16-bit PCM a device can play, every chunk within the bytes
    const char* problem = nullptr;  // why not, when not valid
    uint32_t formatTag = 0;
    uint32_t channels = 0;
    uint32_t frequency = 0;
    uint32_t bitsPerSample = 0;
    uint32_t frameBytes = 0;  // one sample of every channel
    const unsigned char* data = nullptr;
    uint32_t dataLength = 0;  // whole frames only: a trailing part frame is left out
};

// Walks the RIFF chunks; every chunk must lie within the bytes, with a format chunk before
// the data chunk, so that a damaged length never makes a reader allocate what it claims. A
// sample rate outside what audio hardware plays, more than 8 channels or no whole frame is
// refused too: converting such data would only multiply a damaged file.
WaveLayout ReadWaveLayout(const unsigned char* bytes, uint32_t size);
