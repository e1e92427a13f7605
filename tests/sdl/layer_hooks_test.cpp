// What the layer offers tests and measurements: the input hook (which feeds a frame and can
// answer the question box), the sleep switch, the counts of live pictures and sounds, and the
// log line of the first frame the loop presents.
#include <chrono>
#include <regex>
#include <thread>
#include <vector>

#include "clock.h"
#include "headless_layer.h"
#include "pictures.h"
#include "sounds.h"
#include "window.h"

namespace {

using LayerHooksTest = HeadlessLayerWithFont;

std::vector<bool> hookCalls;  // inQuestionBox of each call

void RecordAndFeed(bool inQuestionBox)
{
    hookCalls.push_back(inQuestionBox);
    if (inQuestionBox) {
        PushKey(SDL_SCANCODE_RETURN, true);
    } else if (hookCalls.size() == 1) {
        PushMouseButton(SDL_BUTTON_LEFT, true, 30, 40);
    }
}

TEST_F(LayerHooksTest, TheInputHookFeedsItsOwnFrameAndAnswersTheQuestionBox)
{
    hookCalls.clear();
    LayerSetInputHook(RecordAndFeed);
    EXPECT_EQ(PlatformProcessMessages(), 0);
    int x = 0, y = 0;
    PlatformMousePosition(&x, &y);
    EXPECT_EQ(PlatformMouseButtons() & PlatformMouseLeft, PlatformMouseLeft)
        << "pushed in the hook, taken in its frame";
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);

    EXPECT_EQ(MessageBoxA(nullptr, "?", "", MessageBoxYesNo), MessageBoxAnswerYes);
    ASSERT_GE(hookCalls.size(), 2u);
    EXPECT_FALSE(hookCalls[0]);
    EXPECT_TRUE(hookCalls[1]) << "called again inside the question box";

    LayerSetInputHook(nullptr);
    const size_t calls = hookCalls.size();
    EXPECT_EQ(PlatformProcessMessages(), 0);
    EXPECT_EQ(hookCalls.size(), calls) << "an unset hook is not called";
}

TEST_F(LayerHooksTest, LivePicturesAndSoundsAreCounted)
{
    const int first = PlatformLoadPictureResource(110, "CG");
    const int second = PlatformLoadPictureResource(111, "CG");
    EXPECT_EQ(PlatformLoadPictureResource(9, "CG"), -1);
    EXPECT_EQ(LayerLivePictureCount(), 2);
    PlatformReleasePicture(first, 0);
    EXPECT_EQ(LayerLivePictureCount(), 1);
    PlatformReleasePicture(second, 0);
    EXPECT_EQ(LayerLivePictureCount(), 0);

    PlatformLoadSoundResource(3100, "SE", 1);
    const int effect = PlatformLoadSoundResource(3101, "SE", 1);
    EXPECT_EQ(LayerLiveSoundCount(), 2);
    PlatformReleaseSound(effect, 0);
    EXPECT_EQ(LayerLiveSoundCount(), 1);
    PlatformReleaseAllSounds(0);
    EXPECT_EQ(LayerLiveSoundCount(), 0);
}

TEST_F(LayerHooksTest, SkippedSleepsReturnAtOnce)
{
    LayerSetSleepSkipped(true);
    const auto start = std::chrono::steady_clock::now();
    Sleep(2000);
    LayerSetSleepSkipped(false);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
}

TEST_F(LayerHooksTest, TheFirstFrameOfTheLoopIsLoggedOnceWithTheTimeSinceStart)
{
    const std::regex line("First frame presented (-?[0-9]+) ms after start");
    MarkProgramStart();
    PlatformFlip();  // the loading text: before the loop
    EXPECT_FALSE(std::regex_search(ReadLog(), line));

    PlatformProcessMessages();
    PlatformFlip();
    PlatformProcessMessages();
    PlatformFlip();
    const std::string log = ReadLog();
    std::smatch found;
    ASSERT_TRUE(std::regex_search(log, found, line)) << log;
    EXPECT_GE(std::stoi(found[1].str()), 0) << "the start of main() was not marked";
    EXPECT_EQ(log.find("First frame presented"), log.rfind("First frame presented")) << "logged once";
    EXPECT_GE(MillisecondsSinceProgramStart(), std::stoi(found[1].str()));
}

// The process has lived well over a second before main() is marked: that time, which the
// loader and whoever started the process spent, is not the program's start-up.
TEST(FirstFrame, IsCountedFromMainNotFromTheProcessCreation)
{
    constexpr int LivedBeforeMain = 1500;
    std::this_thread::sleep_for(std::chrono::milliseconds(LivedBeforeMain));
    MarkProgramStart();
    UseHeadlessDrivers();
    TemporaryWorkingFolder folder;
    UsePrivateRuntimeFolder(folder);
    ASSERT_EQ(PlatformInit(), 0) << ReadLog();
    PlatformProcessMessages();
    PlatformFlip();
    PlatformEnd();
    std::smatch found;
    const std::string log = ReadLog();
    ASSERT_TRUE(std::regex_search(log, found, std::regex("First frame presented (-?[0-9]+) ms"))) << log;
    EXPECT_GE(std::stoi(found[1].str()), 0);
    EXPECT_LT(std::stoi(found[1].str()), LivedBeforeMain);
}

}  // namespace
