// Start-up, the frame loop with its exits and pacing, and the shut-down, against the fake.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "options_file_bytes.h"
#include "platform.h"
#include "player_state.h"
#include "temp_folder.h"

namespace {


void WriteSizeMode(int32_t mode)
{
    // Writes Option.Dat with the given size mode as its first value; the other eight values are
    // the same every time.
    WriteFile(FileBytes({mode, 0, 0, 0, 0, 0, 0, 0, 1000}));
}

// Empty when there is no file.
Bytes OptionFile()
{
    return ReadFile().value_or(Bytes{});
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFakeAndPlayer(); }
    // The options file is read and written by relative name, so it lands in this folder; each case
    // removes it first.
    TemporaryWorkingFolder folder_;
};

struct StartCase {
    int32_t storedMode;  // -1: no file
    const char* size;
    int fontSize;
    int titleId;
};

TEST_F(StartupTest, StartsRunsOneQuitAndShutsDownInOrder)
{
    // With no file, the player starts in mode 0: 640x480, font 16 and title picture 110. Modes 1
    // and 2 give 960x720, 24, 1110 and 1280x960, 31, 2110.
    const StartCase cases[] = {
        {-1, "640,480", 16, 110},
        {1, "960,720", 24, 1110},
        {2, "1280,960", 31, 2110},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.size);
        ResetFakeAndPlayer();
        std::filesystem::remove("Option.Dat");
        if (c.storedMode >= 0)
            WriteSizeMode(c.storedMode);
        Fake.processMessagesResults = {1};  // the window is closed before the first frame

        EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);

        // The screen is set to 640x480 first and then to the mode's size, before PlatformInit. The
        // loading text is drawn and flipped before the title picture and the sounds load.
        // Shut-down releases pictures and sounds before PlatformEnd.
        const Calls expected = {
            "PlatformSetCaption(Marrowick 体験版 Ver1.0)",
            "ChangeWindowMode(1)",
            "PlatformSetScreenSize(640,480,16,60)",
            std::string("PlatformSetScreenSize(") + c.size + ",16,60)",
            "PlatformInit()",
            "PlatformSetResizable(1,1)",
            "PlatformSetDrawTarget(-2)",
            "PlatformColor(0,0,0)",
            "PlatformColor(255,255,255)",
            "PlatformColor(255,0,0)",
            "PlatformColor(0,0,255)",
            "PlatformSetFont(ＭＳ ゴシック,-1)",
            "PlatformSetFontType(0)",
            "PlatformSetFontSize(" + std::to_string(c.fontSize) + ")",
            "PlatformDrawText(0,0,ＮＯＷ ＬＯＡＤＩＮＧ・・・・,FFFFFF,0)",
            "PlatformFlip()",
            "PlatformLoadPictureResource(" + std::to_string(c.titleId) + ",CG)",
            "PlatformClear(0)",
            "PlatformLoadSoundResource(3100,SE,1)",
            "PlatformLoadSoundResource(3101,SE,1)",
            "PlatformLoadSoundResource(3102,SE,1)",
            "PlatformLoadSoundResource(3103,SE,1)",
            "PlatformLoadSoundResource(3104,SE,1)",
            "PlatformReleaseSound(0,0)",
            "PlatformLoadSoundResource(3000,MUSIC,1)",
            "PlatformSetVolume(102,7)",
            "PlatformPlaySound(7,3,1)",
            "PlatformProcessMessages()",
            "PlatformReleaseAllPictures(0)",
            "PlatformReleaseAllSounds(0)",
            "PlatformEnd()",
        };
        EXPECT_EQ(Fake.calls, expected);
        // Even a run closed before its first frame writes the 36-byte options file.
        EXPECT_EQ(OptionFile().size(), 36u);
        // The title picture gets handle 1, ahead of the five effects, which is why the music
        // handle in the calls above is 7.
        EXPECT_EQ(TitlePicture, 1);
    }
}

TEST_F(StartupTest, FailedInitEndsWithMinusOneAndTouchesNothing)
{
    WriteSizeMode(2);
    const Bytes before = OptionFile();
    Fake.initResult = -1;

    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), -1);

    // A failed PlatformInit returns at once. There is no text, no release call, and the options
    // file keeps its bytes, so nothing was saved.
    EXPECT_EQ(Fake.calls.back(), "PlatformInit()");
    EXPECT_TRUE(CallsTo("PlatformDrawText").empty());
    EXPECT_TRUE(CallsTo("PlatformReleaseAllPictures").empty());
    EXPECT_EQ(OptionFile(), before);
}

TEST_F(StartupTest, EscapeOnTheFirstPassEndsBeforeAnyFrameAndSaves)
{
    // Escape is seen before the first frame reads the clock, so no frame runs, yet the options
    // file is still written.
    Fake.escapeHeld = true;
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
    EXPECT_TRUE(CallsTo("PlatformClock").empty());
    EXPECT_EQ(CallsTo("PlatformFlip").size(), 1u) << "only the loading text was shown";
    EXPECT_EQ(Fake.calls.back(), "PlatformEnd()");
    EXPECT_EQ(OptionFile().size(), 36u);
}

TEST_F(StartupTest, QuitRequestedFrameIsPresentedAndPacedBeforeTheLoopEnds)
{
    // The end button (440..530, 405..425) held in the first frame.
    Fake.mouseX = 480;
    Fake.mouseY = 415;
    Fake.mouseButtons = PlatformMouseLeft;
    // The frame takes 1010 - 1000 = 10 ms, so the pacing sleep is 80 - 10 = 70.
    Fake.clockReadings = {1000, 1010};

    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);

    const Calls processed = CallsTo("PlatformProcessMessages");
    EXPECT_EQ(processed.size(), 1u);
    // On reverse iterators, flip - 1 is the call after the last flip. The order is therefore flip,
    // clock read, Sleep(70), then shut-down.
    const auto flip = std::find(Fake.calls.rbegin(), Fake.calls.rend(), "PlatformFlip()");
    ASSERT_NE(flip, Fake.calls.rend());
    EXPECT_EQ(*(flip - 1), "PlatformClock(0)");
    EXPECT_EQ(*(flip - 2), "Sleep(70)");
    EXPECT_EQ(*(flip - 3), "PlatformReleaseAllPictures(0)");
    EXPECT_EQ(QuitRequested, 1);
}

TEST_F(StartupTest, ButtonsAndWheelAreClearedAfterEachFrame)
{
    // One full frame runs, then the second message pass ends the loop.
    Fake.processMessagesResults = {0, 1};
    Fake.padBits = PlatformPadButton1 | PlatformPadButton4;
    Fake.wheelCount = 1;

    WinMain(nullptr, nullptr, nullptr, 0);

    // Button 1 was latched during the frame, yet Buttons and WheelSteps read zero after it.
    EXPECT_EQ(PadLatches[0], 1) << "the frame sampled the pad";
    for (uint8_t button : Buttons)
        EXPECT_EQ(button, 0);
    EXPECT_EQ(WheelSteps, 0);
}

struct PacingCase {
    int32_t start;
    int32_t end;
    int expectedSleep;  // 0: no sleep
};

TEST_F(StartupTest, FramePacingSleepsTheRestOf80Milliseconds)
{
    // The sleep is 80 minus the elapsed time when that is positive. 179 - 100 = 79 gives 1 and 80
    // gives none. A reading of 0 after 0x7FFFFFFF counts as 1 ms, giving 79.
    const PacingCase cases[] = {
        {0, 5, 75},          {100, 179, 1}, {100, 180, 0},
        {100, 5000, 0},      {7, 7, 80},    {0x7FFFFFFF - 9, 20, 50},  // the clock wraps during the frame: 30 ms
        {0x7FFFFFFF, 0, 79}, {50, 40, 0},  // a reading "earlier" than the start is a frame of almost 2^31 ms
    };
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
        ResetFakeAndPlayer();
        Fake.processMessagesResults = {0, 1};
        Fake.clockReadings = {c.start, c.end};

        WinMain(nullptr, nullptr, nullptr, 0);

        const Calls sleeps = CallsTo("Sleep");
        // A 0 in the table means no Sleep call at all, not Sleep(0).
        if (c.expectedSleep == 0) {
            EXPECT_TRUE(sleeps.empty());
        } else {
            EXPECT_EQ(sleeps, Calls{"Sleep(" + std::to_string(c.expectedSleep) + ")"});
        }
    }
}

TEST_F(StartupTest, EachFrameSamplesThenRunsThenPresents)
{
    Fake.processMessagesResults = {0, 1};
    WinMain(nullptr, nullptr, nullptr, 0);

    const auto position = [](const std::string& call) {
        return std::find(Fake.calls.begin(), Fake.calls.end(), call) - Fake.calls.begin();
    };
    // base() of the reverse iterator is one past the last flip, so it still lies after every draw
    // of that frame.
    const auto lastFlip =
        std::find(Fake.calls.rbegin(), Fake.calls.rend(), "PlatformFlip()").base() - Fake.calls.begin();
    // The order checked is escape key, clock, pad, joystick, then mouse buttons. The wheel is read
    // before the pointer position, and the title picture is drawn before the last flip.
    EXPECT_LT(position("PlatformKeyDown(1)"), position("PlatformClock(0)"));
    EXPECT_LT(position("PlatformClock(0)"), position("PlatformPadState(4097)"));
    EXPECT_LT(position("PlatformPadState(4097)"), position("joyGetPosEx(0,52,131)"));
    EXPECT_LT(position("joyGetPosEx(0,52,131)"), position("PlatformMouseButtons()"));
    EXPECT_LT(position("PlatformWheelDelta(1)"), position("PlatformMousePosition()"));
    EXPECT_LT(position("PlatformDrawPicture(0,0,1,0)"), lastFlip);
}

}  // namespace
