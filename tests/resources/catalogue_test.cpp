// The catalogue as the program holds it: which ids exist under which type, and the sounds'
// formats, lengths and chunk order, read from the bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "catalogue.h"
#include "resource_bytes.h"

namespace {

int CountEntries(const std::string& type, int id)
{
    int count = 0;
    for (int i = 0; i < EmbeddedResourceCount; ++i)
        count += EmbeddedResources[i].type == type && EmbeddedResources[i].id == id;
    return count;
}

// The 24 variants the player can ask for; 4, 9, 14, 19 and 24 are never produced.
std::vector<int> Variants()
{
    std::vector<int> variants;
    for (int sizeMode = 0; sizeMode < 3; ++sizeMode)
        for (int letteringOff = 0; letteringOff < 2; ++letteringOff)
            for (int look = 0; look < 2; ++look)
                for (int state = 0; state < 2; ++state)
                    variants.push_back((sizeMode * 2 + letteringOff) * 5 + look * 2 + state);
    return variants;
}

TEST(Catalogue, HoldsEveryPictureOfEveryVariantExactlyOnce)
{
    ASSERT_EQ(Variants().size(), 24u);
    // Picture ids are variant * 100 + 110 + picture. For example, variant 28, picture 67 gives
    // 2977, the highest CG id in the lookup table below.
    for (int variant : Variants())
        for (int picture = 0; picture <= 67; ++picture)
            EXPECT_EQ(CountEntries("CG", variant * 100 + 110 + picture), 1)
                << "variant " << variant << " picture " << picture;
}

TEST(Catalogue, HoldsNothingButThePicturesTheTracksAndTheEffects)
{
    std::map<std::string, int> perType;
    for (int i = 0; i < EmbeddedResourceCount; ++i)
        ++perType[EmbeddedResources[i].type];
    // 1632 = 24 variants × 68 pictures; the two MUSIC and five SE ids are those of the sound table
    // at the end of the file.
    EXPECT_EQ(perType, (std::map<std::string, int>{{"CG", 1632}, {"MUSIC", 2}, {"SE", 5}, {"ICON", 1}}));

    // Each unused variant is checked at its first, a middle and its last picture number.
    for (int variant : {4, 9, 14, 19, 24})
        for (int picture : {0, 33, 67})
            EXPECT_EQ(FindEmbeddedResource("CG", variant * 100 + 110 + picture), nullptr) << variant;
    for (int variant : Variants())
        EXPECT_EQ(FindEmbeddedResource("CG", variant * 100 + 109), nullptr) << "black page of variant " << variant;
}

TEST(Catalogue, FindsByTypeNameAndSixteenBitId)
{
    struct Case {
        const char* type;
        int id;
        int expectedId;  // -1: not found
    };
    // 65536 + 110 finding 110 shows the id is taken to 16 bits. Lower-case "cg", a null or empty
    // type, a valid id under the wrong type, and -1 all find nothing.
    const Case cases[] = {
        {"CG", 110, 110},    {"CG", 2977, 2977}, {"CG", 65536 + 110, 110}, {"MUSIC", 3001, 3001},
        {"SE", 3104, 3104},  {"SE", 3105, -1},   {"SE", 110, -1},          {"cg", 110, -1},
        {"MUSIC", 3100, -1}, {"CG", -1, -1},     {nullptr, 110, -1},       {"", 110, -1},
    };
    for (const Case& c : cases) {
        const EmbeddedResource* found = FindEmbeddedResource(c.type, c.id);
        SCOPED_TRACE(std::string(c.type ? c.type : "(null)") + " " + std::to_string(c.id));
        if (c.expectedId < 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->id, c.expectedId);
            // STREQ compares the type's text, since found->type is a C string.
            EXPECT_STREQ(found->type, c.type);
            EXPECT_GT(found->size, 0u);
        }
    }
}

struct WaveCase {
    const char* type;
    int id;
    int channels;
    int rate;
    // The size of the data chunk in bytes.
    uint32_t dataBytes;
    // Tags in file order after the RIFF/WAVE header.
    std::vector<std::string> chunkOrder;
    // Selects the seam check for a looping sound, else the fade-out check.
    bool loops;
};

void PrintTo(const WaveCase& c, std::ostream* out)
{
    *out << c.type << " " << c.id;
}

class SoundResource : public ::testing::TestWithParam<WaveCase> {
protected:
    const EmbeddedResource* Resource() const { return FindEmbeddedResource(GetParam().type, GetParam().id); }

    // The 16-bit samples of one channel.
    std::vector<int> Channel(const Chunk& data, int channel) const
    {
        std::vector<int> samples;
        const int channels = GetParam().channels;
        // Samples are interleaved 16-bit frames: channel c starts at byte c*2 and steps channels*2
        // bytes. For stereo, channel 1 reads bytes 2–3, then 6–7. The at + 1 bound keeps both
        // bytes of a sample inside the chunk, and int16_t restores the sign.
        for (uint32_t at = channel * 2; at + 1 < data.size; at += channels * 2)
            samples.push_back(static_cast<int16_t>(LittleEndian16(data.data + at)));
        return samples;
    }
};

TEST_P(SoundResource, HasTheFormatLengthAndChunkOrderOfTheTable)
{
    const WaveCase& expected = GetParam();
    const EmbeddedResource* resource = Resource();
    ASSERT_NE(resource, nullptr);
    // The RIFF length at byte 4 counts everything after the first eight bytes.
    EXPECT_EQ(LittleEndian32(resource->data + 4), resource->size - 8) << "RIFF length";
    std::vector<Chunk> chunks = WaveChunks(*resource);
    // An assertion, so a wrong order stops the test before the per-chunk checks.
    ASSERT_EQ(Tags(chunks), expected.chunkOrder);
    for (const Chunk& chunk : chunks) {
        if (chunk.tag == "fmt ") {
            ASSERT_EQ(chunk.size, 16u);
            EXPECT_EQ(LittleEndian16(chunk.data), 1) << "PCM";
            EXPECT_EQ(LittleEndian16(chunk.data + 2), expected.channels);
            EXPECT_EQ(LittleEndian32(chunk.data + 4), static_cast<uint32_t>(expected.rate));
            // The byte rate is rate × channels × 2. For 44100 Hz stereo that gives 176400.
            EXPECT_EQ(LittleEndian32(chunk.data + 8), static_cast<uint32_t>(expected.rate * expected.channels * 2));
            EXPECT_EQ(LittleEndian16(chunk.data + 12), expected.channels * 2) << "block align";
            EXPECT_EQ(LittleEndian16(chunk.data + 14), 16) << "bits per sample";
        } else if (chunk.tag == "data") {
            EXPECT_EQ(chunk.size, expected.dataBytes);
        } else {
            // Any other chunk (LIST here) must hold at least a four-byte list type, and that type
            // must be INFO.
            ASSERT_GE(chunk.size, 4u);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(chunk.data), 4), "INFO");
        }
    }
}

TEST_P(SoundResource, IsAudibleAndJoinsWithoutAClick)
{
    const EmbeddedResource* resource = Resource();
    ASSERT_NE(resource, nullptr);
    std::vector<Chunk> chunks = WaveChunks(*resource);
    auto data = std::find_if(chunks.begin(), chunks.end(), [](const Chunk& c) { return c.tag == "data"; });
    ASSERT_NE(data, chunks.end());
    for (int channel = 0; channel < GetParam().channels; ++channel) {
        std::vector<int> samples = Channel(*data, channel);
        // More than 1000 samples, so the 1% tail and the 99th-percentile step rest on at least ten
        // values.
        ASSERT_GT(samples.size(), 1000u);
        int peak = 0;
        for (int s : samples)
            peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 8000) << "channel " << channel << " is too quiet";
        // 32767 is full scale, so a peak that reaches it counts as clipped.
        EXPECT_LT(peak, 32767) << "channel " << channel << " clips";

        // The jump heard when playback wraps from the last sample back to the first.
        const int seam = std::abs(samples.back() - samples.front());
        if (GetParam().loops) {
            // The jump from the last sample back to the first is no larger than the steps the
            // sound itself takes almost everywhere.
            std::vector<int> steps;
            for (size_t i = 1; i < samples.size(); ++i)
                steps.push_back(std::abs(samples[i] - samples[i - 1]));
            // nth_element orders only the element at size*99/100, the 99th-percentile step: with
            // 1000 steps, index 990. The floor of 16 lets a quiet sound meet its seam.
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
            EXPECT_LE(seam, std::max(steps[steps.size() * 99 / 100], 16)) << "channel " << channel;
        } else {
            // Played once: it fades out instead of stopping mid-wave.
            int tail = 0;
            // The last 1% of samples. For SE 3104, 344556 bytes of stereo give 86139 samples per
            // channel, so the last 861 are checked. Their peak must stay under peak/50; a peak of
            // 20000 allows under 400.
            for (size_t i = samples.size() - samples.size() / 100; i < samples.size(); ++i)
                tail = std::max(tail, std::abs(samples[i]));
            EXPECT_LT(tail, peak / 50) << "channel " << channel;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SoundResource,
                         ::testing::Values(WaveCase{"MUSIC", 3000, 2, 44100, 7737504, {"fmt ", "data"}, true},
                                           WaveCase{"MUSIC", 3001, 2, 44100, 2320804, {"fmt ", "data"}, true},
                                           WaveCase{"SE", 3100, 2, 44100, 169216, {"fmt ", "data", "LIST"}, true},
                                           WaveCase{"SE", 3101, 2, 44100, 109856, {"fmt ", "LIST", "data"}, true},
                                           WaveCase{"SE", 3102, 1, 11025, 13488, {"fmt ", "data"}, true},
                                           WaveCase{"SE", 3103, 1, 11025, 9198, {"fmt ", "data"}, true},
                                           WaveCase{"SE", 3104, 2, 44100, 344556, {"fmt ", "data"}, false}),
                         [](const ::testing::TestParamInfo<WaveCase>& info) {
                             // Test names read like "SE3104".
                             return std::string(info.param.type) + std::to_string(info.param.id);
                         });

}  // namespace
