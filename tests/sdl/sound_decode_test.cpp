// The layer's WAVE loader: its checks, and samples played where they lie or converted.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "audio_device.h"
#include "headless_layer.h"
#include "sound_decode.h"
#include "wave_bytes.h"

namespace {

using Bytes = WaveBytes;

// The device is open, so AudioDeviceSpec gives the format that loading converts to.
class SoundBytes : public HeadlessLayerWithDevices {};

TEST_F(SoundBytes, RefusesWhatIsNotAPlainPcmWaveThatFitsItsBytes)
{
    // Every case must fail, give a reason and leave samples.data null.
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"a data chunk longer than the file", Wave(1, 2, 44100, 100, 0xFFFFFFEE)},
        {"a data chunk one byte past the end", Wave(1, 2, 44100, 100, 401)},
        {"a compressed format", Wave(2, 2, 44100, 100)},
        {"no whole sample frame", Wave(1, 2, 44100, 0)},
        {"a rate no hardware plays", Wave(1, 2, 1, 100)},
        {"more channels than a sample frame carries", Wave(1, 258, 44100, 10)},
        {"no RIFF header", Bytes(64, 0)},
        {"nothing", Bytes{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PcmSamples samples;
        // On failure LoadSoundBytes points `problem` at a reason; starting from null lets the test
        // see that it was set.
        const char* problem = nullptr;
        EXPECT_FALSE(LoadSoundBytes(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()), AudioDeviceSpec(), &samples,
                                    &problem));
        EXPECT_NE(problem, nullptr);
        EXPECT_EQ(samples.data, nullptr);
    }
}

TEST_F(SoundBytes, DataInTheDeviceFormatPlaysWhereItLiesOtherDataIsConverted)
{
    const SDL_AudioSpec device = AudioDeviceSpec();
    // Playing in place needs the device to take native signed 16-bit samples, which this data
    // matches.
    ASSERT_EQ(device.format, AUDIO_S16SYS);
    const char* problem = nullptr;

    const Bytes native = Wave(1, device.channels, static_cast<uint32_t>(device.freq), 1000);
    PcmSamples inPlace;
    ASSERT_TRUE(LoadSoundBytes(native.data(), static_cast<uint32_t>(native.size()), device, &inPlace, &problem))
        << problem;
    // The data follows a 44-byte header, so a matching format yields a pointer into the caller's
    // bytes, and those bytes must outlive the samples.
    EXPECT_EQ(inPlace.data, native.data() + 44) << "no copy of the samples";
    // 1000 frames times channels times 2 bytes, e.g. 4000 bytes for two channels.
    EXPECT_EQ(inPlace.length, 1000u * device.channels * 2);
    FreeSoundSamples(&inPlace);

    // A quarter of the rate and one channel: four times the frames, each twice as wide.
    const Bytes other = Wave(1, 1, static_cast<uint32_t>(device.freq / 4), 1000);
    PcmSamples converted;
    ASSERT_TRUE(LoadSoundBytes(other.data(), static_cast<uint32_t>(other.size()), device, &converted, &problem))
        << problem;
    // The converted samples lie outside the input buffer, so they come from a separate buffer that
    // FreeSoundSamples releases.
    EXPECT_TRUE(converted.data < other.data() || converted.data >= other.data() + other.size());
    // Dividing the byte length by 2 bytes per channel gives frames; 1000 frames at a quarter of
    // the rate become about 4000, allowing 8 either way.
    EXPECT_NEAR(converted.length / (2.0 * device.channels), 4000, 8);
    FreeSoundSamples(&converted);
}

}  // namespace
