// Where the format and the samples of a WAVE file lie, for the backends' sound loaders.
#pragma once

#include <cstdint>

struct WaveLayout {
    bool valid = false;  // plain 8- or 16-bit PCM, every chunk within the bytes
    uint32_t formatTag = 0;
    uint32_t channels = 0;
    uint32_t frequency = 0;
    uint32_t bitsPerSample = 0;
    const unsigned char* data = nullptr;
    uint32_t dataLength = 0;
};

// Walks the RIFF chunks; every chunk must lie within the bytes, with a format chunk before
// the data chunk, so that a damaged length never makes a reader allocate what it claims.
WaveLayout ReadWaveLayout(const unsigned char* bytes, uint32_t size);
