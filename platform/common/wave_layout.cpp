/*
 * Locates the format and samples of a RIFF WAVE buffer without copying them: the chunk walk
 * records fields and a pointer into the caller's bytes, then checks decide validity, each refusal
 * leaving a reason in problem. The data pointer is good only while those bytes live.
 */
#include "wave_layout.h"

#include <cstring>

namespace {

constexpr uint32_t MinFrequency = 1000;
constexpr uint32_t MaxFrequency = 384000;
constexpr uint32_t MaxChannels = 8;

uint32_t LittleEndian(const unsigned char* bytes, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

}  // namespace

WaveLayout ReadWaveLayout(const unsigned char* bytes, uint32_t size)
{
    WaveLayout layout;
    layout.problem = "not a PCM WAVE file whose chunks fit its bytes";
    if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return layout;
    bool haveFormat = false;
    // size - at cannot underflow: at grows only by chunk sizes already checked to fit.
    for (uint32_t at = 12; size - at >= 8;) {
        const uint32_t length = LittleEndian(bytes + at + 4, 4);
        const unsigned char* body = bytes + at + 8;
        if (length > size - at - 8)
            return layout;
        // A later fmt or data chunk overwrites what an earlier one set.
        if (std::memcmp(bytes + at, "fmt ", 4) == 0 && length >= 16) {
            layout.formatTag = LittleEndian(body, 2);
            layout.channels = LittleEndian(body + 2, 2);
            layout.frequency = LittleEndian(body + 4, 4);
            layout.bitsPerSample = LittleEndian(body + 14, 2);
            haveFormat = true;
        } else if (std::memcmp(bytes + at, "data", 4) == 0) {
            layout.data = body;
            layout.dataLength = length;
        }
        const uint32_t padded = length + (length & 1);  // chunks are padded to an even length
        // An odd last chunk missing its pad byte ends the walk but keeps what was read.
        if (padded > size - at - 8)
            break;
        at += 8 + padded;
    }
    // Tag 1 is integer PCM; any other tag gets the general problem.
    if (!haveFormat || layout.data == nullptr || layout.formatTag != 1 ||
        (layout.bitsPerSample != 8 && layout.bitsPerSample != 16) || layout.channels == 0 ||
        layout.channels > MaxChannels) {
        return layout;
    }
    if (layout.frequency < MinFrequency || layout.frequency > MaxFrequency) {
        layout.problem = "a sample rate out of range";
        return layout;
    }
    // 16 bits and 2 channels make 4-byte frames, so a 10-byte data chunk keeps 8.
    layout.frameBytes = layout.bitsPerSample / 8 * layout.channels;
    layout.dataLength -= layout.dataLength % layout.frameBytes;
    if (layout.dataLength == 0) {
        layout.problem = "no whole sample frame";
        return layout;
    }
    layout.valid = true;
    layout.problem = nullptr;
    return layout;
}
