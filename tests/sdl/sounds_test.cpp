// Sounds through the SDL layer and its mixing. The level and timing checks record the real
// mixed output with SDL's disk audio driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio_device.h"
#include "headless_layer.h"
#include "sounds.h"

namespace {

// The layer started, past its first frame, with the disk driver writing everything it plays to
// a file.
class RecordedSound : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartLayer());
        PresentFirstFrame();
        ASSERT_NO_FATAL_FAILURE(CheckDevice());
    }

    void StartLayer()
    {
        UsePrivateRuntimeFolder(folder_);
        recording_ = folder_.path() + "/audio.raw";
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
        PlatformSetCaption("Marrowick sound test");
        PlatformSetScreenSize(640, 480, 16, 60);
        ASSERT_EQ(PlatformInit(), 0) << ReadLog();
    }

    void CheckDevice()
    {
        ASSERT_TRUE(LayerAudioReady());
        ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
        const SDL_AudioSpec device = AudioDeviceSpec();
        ASSERT_EQ(device.format, AUDIO_S16SYS) << "the recording is read as 16-bit samples";
        rate_ = device.freq;
        channels_ = device.channels;
    }

    void TearDown() override
    {
        if (!ended_)
            PlatformEnd();
    }

    // Ends the layer, which closes the recording, and returns its first channel.
    std::vector<int> StopRecording()
    {
        PlatformReleaseAllSounds(0);
        PlatformEnd();
        ended_ = true;
        std::ifstream file(recording_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::vector<int> samples;
        for (size_t at = 0; at + 1 < bytes.size(); at += 2 * channels_)
            samples.push_back(
                static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8)));
        return samples;
    }

    // The stretches of sound between silences longer than a tenth of a second, as [begin, end).
    std::vector<std::pair<size_t, size_t>> SoundingRuns(const std::vector<int>& samples) const
    {
        std::vector<std::pair<size_t, size_t>> runs;
        const size_t gap = rate_ / 10;
        size_t quietSince = 0;
        bool inRun = false;
        for (size_t i = 0; i < samples.size(); ++i) {
            if (samples[i] != 0) {
                if (!inRun)
                    runs.push_back({i, i + 1});
                inRun = true;
                runs.back().second = i + 1;
                quietSince = i + 1;
            } else if (inRun && i - quietSince >= gap) {
                inRun = false;
            }
        }
        return runs;
    }

    static double Rms(const std::vector<int>& samples, size_t begin, size_t count)
    {
        double sum = 0;
        for (size_t i = begin; i < begin + count; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        return std::sqrt(sum / count);
    }

    TemporaryWorkingFolder folder_;
    std::string recording_;
    int rate_ = 0;
    int channels_ = 0;
    bool ended_ = false;
};

TEST_F(RecordedSound, ALoopKeepsSoundingUntilStopped)
{
    // "SE" 3101, the rain, is 0.623 s long; it loops for 1.5 s and then stops.
    const int rain = PlatformLoadSoundResource(3101, "SE", 1);
    ASSERT_GT(rain, 0) << ReadLog();
    PlatformPlaySound(rain, PlatformPlayLoop, 1);
    SDL_Delay(1500);
    PlatformStopSound(rain);
    SDL_Delay(500);
    std::vector<int> samples = StopRecording();

    auto runs = SoundingRuns(samples);
    ASSERT_EQ(runs.size(), 1u);
    const double seconds = static_cast<double>(runs[0].second - runs[0].first) / rate_;
    EXPECT_GT(seconds, 1.2) << "the loop went on past its own length";
    EXPECT_LT(seconds, 2.0) << "and stopped when told";
    EXPECT_GT(samples.size() - runs[0].second, static_cast<size_t>(rate_) / 4) << "silence after the stop";
}

TEST_F(RecordedSound, Volume102IsAbout4DecibelsBelowFull)
{
    const int rain = PlatformLoadSoundResource(3101, "SE", 1);
    ASSERT_GT(rain, 0) << ReadLog();
    for (int volume : {255, 102}) {
        PlatformSetVolume(volume, rain);
        PlatformPlaySound(rain, PlatformPlayLoop, 1);
        SDL_Delay(700);
        PlatformStopSound(rain);
        SDL_Delay(400);
    }
    std::vector<int> samples = StopRecording();

    auto runs = SoundingRuns(samples);
    ASSERT_EQ(runs.size(), 2u);
    // Both plays start from the beginning, so the same stretch of the sound is compared.
    const size_t span = rate_ / 2;
    ASSERT_GE(runs[0].second - runs[0].first, span);
    ASSERT_GE(runs[1].second - runs[1].first, span);
    const double decibels = 20 * std::log10(Rms(samples, runs[1].first, span) / Rms(samples, runs[0].first, span));
    EXPECT_NEAR(decibels, -3.97, 0.1);
}

TEST_F(RecordedSound, VolumeZeroIsSilentAndPlayingAgainRestartsInsteadOfDoubling)
{
    const int bell = PlatformLoadSoundResource(3104, "SE", 1);
    ASSERT_GT(bell, 0);
    PlatformSetVolume(0, bell);
    PlatformPlaySound(bell, PlatformPlayOnce, 1);
    SDL_Delay(300);
    PlatformStopSound(bell);

    PlatformSetVolume(255, bell);
    PlatformPlaySound(bell, PlatformPlayOnce, 1);
    PlatformPlaySound(bell, PlatformPlayOnce, 1);
    EXPECT_EQ(LayerPlayingSoundCount(), 1) << "one voice per sound";
    SDL_Delay(200);
    PlatformStopSound(bell);
    SDL_Delay(200);
    std::vector<int> samples = StopRecording();
    EXPECT_EQ(SoundingRuns(samples).size(), 1u) << "only the play at full volume is heard";
}

// The same before the first frame, while the device is not open yet.
class RecordedSoundBeforeTheDevice : public RecordedSound {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartLayer()); }
};

// The title music is loaded and played with the loading text on screen, before the device opens.
// "SE" 3102, the footsteps (0.61 s at 11025 Hz, one channel), needs converting.
TEST_F(RecordedSoundBeforeTheDevice, ASoundPlayedBeforeTheDeviceOpensSoundsFromItsOpeningAsConvertedThen)
{
    const int steps = PlatformLoadSoundResource(3102, "SE", 1);
    ASSERT_GT(steps, 0) << ReadLog();
    EXPECT_EQ(PlatformLoadSoundResource(3105, "SE", 1), -1) << "a missing sound is refused at once";
    EXPECT_EQ(PlatformSetVolume(255, steps), 0);
    EXPECT_EQ(PlatformPlaySound(steps, PlatformPlayOnce, 1), 0);
    EXPECT_FALSE(LayerAudioReady());
    PlatformFlip();  // the loading text
    EXPECT_FALSE(LayerAudioReady());
    PresentFirstFrame();
    ASSERT_NO_FATAL_FAILURE(CheckDevice());
    SDL_Delay(1200);
    // The same sound loaded now, once the device is open, sounds the same.
    const int stepsAgain = PlatformLoadSoundResource(3102, "SE", 1);
    ASSERT_GT(stepsAgain, 0);
    PlatformPlaySound(stepsAgain, PlatformPlayOnce, 1);
    SDL_Delay(1000);
    std::vector<int> samples = StopRecording();

    auto sounding = [&samples](size_t from) {
        return std::find_if(samples.begin() + static_cast<ptrdiff_t>(from), samples.end(), [](int s) { return s != 0; });
    };
    const size_t span = rate_ / 2;
    const auto first = sounding(0);
    // The footsteps begin with a tenth of a second of silence.
    ASSERT_LT(first - samples.begin(), rate_ / 4) << "it sounded from the device's opening";
    const auto second = sounding(rate_);
    ASSERT_GE(samples.end() - second, static_cast<ptrdiff_t>(span)) << "the second play was recorded";
    EXPECT_TRUE(std::equal(first, first + static_cast<ptrdiff_t>(span), second));
}

TEST(SoundLayer, EveryResourceLoadsAndDeadHandlesDoNothing)
{
    TemporaryWorkingFolder folder;
    UseHeadlessDrivers();
    UsePrivateRuntimeFolder(folder);
    PlatformSetScreenSize(640, 480, 16, 60);
    ASSERT_EQ(PlatformInit(), 0);

    std::vector<int> handles;
    for (int id : {3100, 3101, 3102, 3103, 3104})
        handles.push_back(PlatformLoadSoundResource(id, "SE", 1));
    for (int id : {3000, 3001})
        handles.push_back(PlatformLoadSoundResource(id, "MUSIC", 1));
    for (int handle : handles)
        EXPECT_GT(handle, 0);
    for (size_t i = 0; i < handles.size(); ++i)
        for (size_t j = i + 1; j < handles.size(); ++j)
            EXPECT_NE(handles[i], handles[j]);

    // Missing ids and types, as the player may ask for them.
    EXPECT_EQ(PlatformLoadSoundResource(3105, "SE", 1), -1);
    EXPECT_EQ(PlatformLoadSoundResource(3100, "MUSIC", 1), -1);
    EXPECT_EQ(PlatformLoadSoundResource(110, "CG", 1), -1) << "a picture is no sound";

    // Every sound plays at once, each in its own voice.
    for (int handle : handles)
        EXPECT_EQ(PlatformPlaySound(handle, PlatformPlayLoop, 1), 0);
    EXPECT_EQ(LayerPlayingSoundCount(), static_cast<int>(handles.size()));

    EXPECT_EQ(PlatformReleaseSound(handles[0], 0), 0);
    for (int dead : {0, -1, handles[0], 424242}) {
        EXPECT_EQ(PlatformReleaseSound(dead, 0), -1) << dead;
        EXPECT_EQ(PlatformPlaySound(dead, PlatformPlayOnce, 1), -1) << dead;
        EXPECT_EQ(PlatformStopSound(dead), -1) << dead;
        EXPECT_EQ(PlatformSetVolume(100, dead), -1) << dead;
    }
    EXPECT_EQ(LayerPlayingSoundCount(), static_cast<int>(handles.size()) - 1) << "the released sound stopped";
    const int again = PlatformLoadSoundResource(3100, "SE", 1);
    for (int handle : handles)
        EXPECT_NE(again, handle) << "handles are never reused";
    PlatformReleaseAllSounds(0);
    EXPECT_EQ(LayerPlayingSoundCount(), 0);
    PlatformEnd();
    const std::string log = ReadLog();
    EXPECT_NE(log.find("SE 3105"), std::string::npos) << log;
}

TEST(SoundLayer, WithoutAnAudioDeviceNothingLoadsAndItIsLoggedOnce)
{
    TemporaryWorkingFolder folder;
    ASSERT_FALSE(LayerAudioReady()) << "no device before PlatformInit";
    EXPECT_EQ(PlatformLoadSoundResource(3100, "SE", 1), -1);
    EXPECT_EQ(PlatformLoadSoundResource(3000, "MUSIC", 1), -1);
    EXPECT_EQ(PlatformPlaySound(1, PlatformPlayLoop, 1), -1);
    EXPECT_EQ(PlatformReleaseAllSounds(0), 0);
    const std::string log = ReadLog();
    const std::string line = "no audio device";
    const size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "logged once";
}

}  // namespace
