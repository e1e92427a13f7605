// The WAVE checks both backends' sound loaders rely on: what is refused, and why, and where
// the whole frames of an accepted file lie.
#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"
#include "wave_bytes.h"
#include "wave_layout.h"

namespace {

// One refused input: `what` is the label `PrintTo` writes for the case, and `problem` is the exact
// text the layout must report.
struct RefusedWave {
    const char* what;
    WaveBytes bytes;
    const char* problem;
};

void PrintTo(const RefusedWave& c, std::ostream* out)
{
    *out << c.what;
}

// Bad headers, compressed formats, out-of-range channel counts and chunks that overrun the bytes
// all report this same text, so those cases can be told apart only by their input.
constexpr const char* NotPlainPcm = "not a PCM WAVE file whose chunks fit its bytes";

class RefusedWaveTest : public ::testing::TestWithParam<RefusedWave> {};

TEST_P(RefusedWaveTest, IsNotValidAndSaysWhy)
{
    const RefusedWave& c = GetParam();
    const WaveLayout layout = ReadWaveLayout(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()));
    EXPECT_FALSE(layout.valid);
    // A refused layout must carry a reason, and stopping here avoids comparing a null reason.
    ASSERT_NE(layout.problem, nullptr);
    EXPECT_STREQ(layout.problem, c.problem);
}

// Each limit is tested just outside its edge: channels 0 and 9, and rates 999 and 384001, while
// the test below accepts 1 and 8 channels and rates 1000 and 384000.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWaveTest,
    ::testing::Values(RefusedWave{"data chunk longer than the file", Wave(1, 2, 44100, 100, 0xFFFFFFEE), NotPlainPcm},
                      RefusedWave{"compressed format", Wave(2, 2, 44100, 100), NotPlainPcm},
                      RefusedWave{"nine channels", Wave(1, 9, 44100, 10), NotPlainPcm},
                      RefusedWave{"no channel", Wave(1, 0, 44100, 10), NotPlainPcm},
                      RefusedWave{"rate below 1000 Hz", Wave(1, 2, 999, 100), "a sample rate out of range"},
                      RefusedWave{"rate above 384000 Hz", Wave(1, 2, 384001, 100), "a sample rate out of range"},
                      RefusedWave{"less than one frame", Wave(1, 2, 44100, 0, -1, 3), "no whole sample frame"},
                      RefusedWave{"no RIFF header", WaveBytes(64, 0), NotPlainPcm},
                      RefusedWave{"nothing", WaveBytes{}, NotPlainPcm}),
    PrintedName<RefusedWave>);

TEST(WaveLayout, AcceptsTheEdgesAndKeepsOnlyWholeFrames)
{
    const WaveBytes lowest = Wave(1, 8, 1000, 1);
    EXPECT_TRUE(ReadWaveLayout(lowest.data(), static_cast<uint32_t>(lowest.size())).valid);
    const WaveBytes highest = Wave(1, 1, 384000, 1);
    EXPECT_TRUE(ReadWaveLayout(highest.data(), static_cast<uint32_t>(highest.size())).valid);

    // With two channels and four-byte frames, 10 frames take 40 bytes; the 3 extra bytes do not
    // make a whole frame and are left out of `dataLength`.
    const WaveBytes ragged = Wave(1, 2, 44100, 10, -1, 3);  // three bytes of a part frame at the end
    const WaveLayout layout = ReadWaveLayout(ragged.data(), static_cast<uint32_t>(ragged.size()));
    // Stops on refusal so that the fields below are not checked on a layout that was refused, and
    // prints the reason it gives.
    ASSERT_TRUE(layout.valid) << layout.problem;
    EXPECT_EQ(layout.problem, nullptr);
    EXPECT_EQ(layout.frameBytes, 4u);
    EXPECT_EQ(layout.dataLength, 40u);
    // The samples start right after the 44-byte header: 12 bytes of RIFF header, 24 of "fmt "
    // chunk and 8 of "data" chunk header.
    EXPECT_EQ(layout.data, ragged.data() + 44);
    EXPECT_EQ(layout.channels, 2u);
    EXPECT_EQ(layout.frequency, 44100u);
}

}  // namespace
