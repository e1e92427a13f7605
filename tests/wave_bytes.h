// WAVE files built in memory for the sound loaders' tests.
#pragma once

#include <cstdint>
#include <vector>

using WaveBytes = std::vector<unsigned char>;

inline void PutLittleEndian(WaveBytes& bytes, uint32_t value, int count)
{
    for (int b = 0; b < count; ++b)
        bytes.push_back(static_cast<unsigned char>(value >> (8 * b)));
}

// A 16-bit WAVE file of `frames` silent frames; `claimedData` overrides the data chunk's length
// and `extraDataBytes` adds bytes after the whole frames.
inline WaveBytes Wave(uint32_t formatTag, uint32_t channels, uint32_t rate, uint32_t frames, int64_t claimedData = -1,
                      uint32_t extraDataBytes = 0)
{
    const uint32_t dataBytes = frames * channels * 2 + extraDataBytes;
    WaveBytes bytes = {'R', 'I', 'F', 'F'};
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, formatTag, 2);
    PutLittleEndian(bytes, channels, 2);
    PutLittleEndian(bytes, rate, 4);
    PutLittleEndian(bytes, rate * channels * 2, 4);
    PutLittleEndian(bytes, channels * 2, 2);
    PutLittleEndian(bytes, 16, 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    PutLittleEndian(bytes, claimedData < 0 ? dataBytes : static_cast<uint32_t>(claimedData), 4);
    bytes.resize(bytes.size() + dataBytes, 0);
    return bytes;
}
