// The screen frame: its order of drawing, the automatic-turning timer and the menu cool-down.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "player.h"
#include "player_state.h"

namespace {

// Fixed colours make the drawn boxes and texts print known hexadecimal values.
class ScreenFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFakeAndPlayer();
        ColorBlack = 0x000000;
        ColorWhite = 0xFFFFFF;
        ColorRed = 0xFF0000;
        ColorBlue = 0x0000FF;
    }
};

struct TimerCase {
    // The case fields are the screen, AutoTurn, AutoInterval, AutoElapsed and AutoLastTime before
    // the frame, and the fake clock.
    const char* name;
    int32_t screen;
    int8_t autoTurn;
    int32_t interval;
    int32_t elapsedBefore;
    int32_t lastTime;
    int32_t clock;
    // Whether the frame sets TurnButton, with AutoElapsed and AutoLastTime expected afterwards.
    bool ticks;
    int32_t elapsedAfter;
    int32_t lastTimeAfter;
};

TEST_F(ScreenFrameTest, AutomaticTurningTimer)
{
    // A tick happens when the sum reaches the interval: 920 + (1080 − 1000) = 1000. Across the
    // wrap, 29 ticks up to 0x7FFFFFFF, one to 0 and 50 more give 80. With a last time of 0 the
    // whole clock, 123456, is added.
    const TimerCase cases[] = {
        {"a sum equal to the interval ticks", ScenarioScreen, 1, 1000, 920, 1000, 1080, true, 0, 1080},
        {"below the interval it sums", ScenarioScreen, 1, 1000, 900, 1000, 1080, false, 980, 1080},
        {"the excess is dropped", ScenarioScreen, 1, 1000, 990, 1000, 1080, true, 0, 1080},
        {"the title screen sums without ticking", TitleScreen, 1, 1000, 990, 1000, 1080, false, 1070, 1080},
        {"off: frozen", ScenarioScreen, 0, 1000, 990, 1000, 5000, false, 990, 1000},
        {"across the clock's wrap", ScenarioScreen, 1, 1000, 0, 0x7FFFFFFF - 29, 50, false, 80, 50},
        {"first frame of a run started with it on", TitleScreen, 1, 1000, 0, 0, 123456, false, 123456, 123456},
        {"interval 0 ticks every frame", ScenarioScreen, 1, 0, 0, 500, 500, true, 0, 500},
        {"interval -150 ticks every frame", ScenarioScreen, 1, -150, 0, 500, 500, true, 0, 500},
        {"the sum saturates instead of overflowing", TitleScreen, 1, 1000, INT32_MAX - 10, 0, 80, false, INT32_MAX, 80},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run in one test, so SetUp is called again to reset state and the call log
        // between them.
        SetUp();
        Screen = c.screen;
        ScenarioState = ScenarioIdle;  // the scenario takes no turn, so button 1 stays readable
        TextBoxHidden = 1;
        AutoTurn = c.autoTurn;
        AutoInterval = c.interval;
        AutoElapsed = c.elapsedBefore;
        AutoLastTime = c.lastTime;
        Fake.clock = c.clock;

        RunScreenFrame();

        EXPECT_EQ(Buttons[TurnButton], c.ticks ? 1 : 0);
        EXPECT_EQ(AutoElapsed, c.elapsedAfter);
        EXPECT_EQ(AutoLastTime, c.lastTimeAfter);
        // The clock is read once per frame with automatic turning on, and not at all with it off.
        EXPECT_EQ(CallsTo("PlatformClock").size(), c.autoTurn != 0 ? 1u : 0u);
    }
}

// With 80 ms frames, 960 at frame 12 is below the interval and 1040 at frame 13 ticks. The excess
// is dropped, so the next tick falls 13 frames later, at frame 26.
TEST_F(ScreenFrameTest, EightyMillisecondFramesTurnEveryThirteenthFrame)
{
    Screen = ScenarioScreen;
    TextBoxHidden = 1;
    AutoTurn = 1;
    std::vector<int> tickFrames;
    for (int frame = 1; frame <= 26; ++frame) {
        Fake.clock = 80 * frame;
        // RunScreenFrame does not clear buttons, so the tick is cleared here before each frame.
        Buttons[TurnButton] = 0;
        RunScreenFrame();
        if (Buttons[TurnButton] == 1)
            tickFrames.push_back(frame);
    }
    EXPECT_EQ(tickFrames, (std::vector<int>{13, 26}));
}

TEST_F(ScreenFrameTest, MenuCooldownCountsToThirtyAndStays)
{
    Screen = TitleScreen;
    for (int frame = 1; frame <= 40; ++frame) {
        RunScreenFrame();
        // The cool-down goes up by one each frame and holds at 30.
        EXPECT_EQ(MenuCooldown, frame < 30 ? frame : 30);
    }
}

// The first call of each drawing step, in the order the frame makes them.
std::vector<std::string> DrawingSteps()
{
    std::vector<std::string> steps;
    for (const std::string& call : Fake.calls) {
        const std::string name = call.substr(0, call.find('('));
        // Text drawn with PlatformDrawText is left out, so these steps never include the menu
        // label.
        if (name == "PlatformDrawPicture" || name == "PlatformDrawFormattedText" || name == "PlatformDrawBox") {
            steps.push_back(call);
        }
    }
    return steps;
}

TEST_F(ScreenFrameTest, TitleFrameDrawsPictureSpeedLinePagesThenHighlights)
{
    TitlePicture = 4;
    Fake.mouseX = 450;  // over option 0 and nothing else
    Fake.mouseY = 240;
    RunScreenFrame();

    const std::vector<std::string> steps = DrawingSteps();
    // Picture and speed line, 20 option boxes, 6 episode boxes, then one highlight.
    ASSERT_EQ(steps.size(), 2u + 20u + 6u + 1u);
    EXPECT_EQ(steps[0], "PlatformDrawPicture(0,0,4,0)");
    EXPECT_EQ(steps[1], "PlatformDrawFormattedText(470,450,000000,自動再生速度　%d,10)");
    EXPECT_EQ(steps[2], "PlatformDrawBox(440,230,530,250,FF0000,1)") << "option 0 is on: look 0";
    EXPECT_EQ(steps[22], "PlatformDrawBox(20,305,100,325,0000FF,1)") << "the episode page after the options";
    EXPECT_EQ(steps.back(), "PlatformDrawBox(440,230,530,250,FF0000,1)") << "the highlight comes last";
}

TEST_F(ScreenFrameTest, ScenarioFrameWithHiddenBoxDrawsNoMenuButton)
{
    Screen = ScenarioScreen;
    ScenarioState = ScenarioIdle;
    TextBoxHidden = 1;
    RunScreenFrame();
    // An idle scenario frame with the box hidden draws none of these steps.
    EXPECT_TRUE(DrawingSteps().empty());

    TextBoxHidden = 0;
    RunScreenFrame();
    // With the box shown only the menu box is drawn; its label is a PlatformDrawText call and is
    // not counted.
    EXPECT_EQ(DrawingSteps(), (std::vector<std::string>{"PlatformDrawBox(540,0,640,20,0000FF,1)"}));
}

}  // namespace
