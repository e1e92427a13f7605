// The layer's WAVE checks before the mixer sees the bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "headless_layer.h"
#include "sound_decode.h"

namespace {

using Bytes = std::vector<unsigned char>;

void Put32(Bytes& bytes, uint32_t value)
{
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<unsigned char>(value >> (8 * b)));
}

void Put16(Bytes& bytes, uint32_t value)
{
    bytes.push_back(static_cast<unsigned char>(value));
    bytes.push_back(static_cast<unsigned char>(value >> 8));
}

// A WAVE file of `frames` silent frames; `claimedData` overrides the data chunk's length.
Bytes Wave(uint32_t formatTag, uint32_t channels, uint32_t rate, uint32_t frames, int64_t claimedData = -1)
{
    const uint32_t dataBytes = frames * channels * 2;
    Bytes bytes = {'R', 'I', 'F', 'F'};
    Put32(bytes, 36 + dataBytes);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(bytes, 16);
    Put16(bytes, formatTag);
    Put16(bytes, channels);
    Put32(bytes, rate);
    Put32(bytes, rate * channels * 2);
    Put16(bytes, channels * 2);
    Put16(bytes, 16);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    Put32(bytes, claimedData < 0 ? dataBytes : static_cast<uint32_t>(claimedData));
    bytes.resize(bytes.size() + dataBytes, 0);
    return bytes;
}

class SoundBytes : public HeadlessLayer {};

TEST_F(SoundBytes, RefusesWhatIsNotAPlainPcmWaveThatFitsItsBytes)
{
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"a data chunk longer than the file", Wave(1, 2, 44100, 100, 0xFFFFFFEE)},
        {"a data chunk one byte past the end", Wave(1, 2, 44100, 100, 401)},
        {"a compressed format", Wave(2, 2, 44100, 100)},
        {"no RIFF header", Bytes(64, 0)},
        {"nothing", Bytes{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoadSoundBytes(c.bytes.data(), static_cast<uint32_t>(c.bytes.size())), nullptr);
    }
}

TEST_F(SoundBytes, DataInTheDeviceFormatPlaysWhereItLiesOtherDataIsConverted)
{
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);

    const Bytes native = Wave(1, static_cast<uint32_t>(channels), static_cast<uint32_t>(rate), 1000);
    Mix_Chunk* inPlace = LoadSoundBytes(native.data(), static_cast<uint32_t>(native.size()));
    ASSERT_NE(inPlace, nullptr);
    EXPECT_EQ(inPlace->abuf, native.data() + 44) << "no copy of the samples";
    EXPECT_EQ(inPlace->alen, 1000u * static_cast<uint32_t>(channels) * 2);
    Mix_FreeChunk(inPlace);

    const Bytes other = Wave(1, 1, 11025, 1000);
    Mix_Chunk* converted = LoadSoundBytes(other.data(), static_cast<uint32_t>(other.size()));
    ASSERT_NE(converted, nullptr);
    EXPECT_TRUE(converted->abuf < other.data() || converted->abuf >= other.data() + other.size());
    Mix_FreeChunk(converted);
}

}  // namespace
