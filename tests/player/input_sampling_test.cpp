// The samplers against the recording fake: the latch rule over frames and sources, the
// wheel count, and the joystick query.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "fake_platform.h"
#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {

// Short names for the platform's pad and mouse bits, used in the case tables below.
constexpr int Pad1 = PlatformPadButton1;
constexpr int Pad2 = PlatformPadButton2;
constexpr int Pad3 = PlatformPadButton3;
constexpr int Pad4 = PlatformPadButton4;
constexpr int MouseLeft = PlatformMouseLeft;
constexpr int MouseRight = PlatformMouseRight;
// Whether the joystick answers its query in the frame.
constexpr bool Answers = true;
constexpr bool Silent = false;

// What every source holds in one frame, and the report expected from it.
struct HeldInFrame {
    int pad;
    bool joystickAnswers;
    uint32_t joystick;  // dwButtons: 1, 2, 4, 8 are buttons 1 to 4
    int mouse;
    // Buttons[0] to Buttons[3] as the frame leaves them, 1 where that button is reported.
    std::array<int, 4> report;
};

// A run of frames sampled in order, each with its expected report.
struct LatchCase {
    const char* name;
    std::vector<HeldInFrame> frames;
};

void PrintTo(const LatchCase& c, std::ostream* out)
{
    *out << c.name;
}

class InputSamplingTest : public ::testing::TestWithParam<LatchCase> {
protected:
    void SetUp() override { ResetFakeAndPlayer(); }

    // Samples one frame as the frame loop does, then clears the report as it does after the frame.
    std::array<int, 4> SampleFrame(const HeldInFrame& held)
    {
        Fake.padBits = held.pad;
        Fake.joystickPresent = held.joystickAnswers;
        Fake.joystickButtons = held.joystick;
        Fake.mouseButtons = held.mouse;
        SamplePadAndJoystick();
        SampleMouse();
        std::array<int, 4> report{};
        std::copy(std::begin(Buttons), std::end(Buttons), report.begin());
        // The samplers only ever set a byte, as SamplersOnlySetBytes shows, so without this
        // clearing a report would carry into the next frame.
        for (uint8_t& button : Buttons)
            button = 0;
        WheelSteps = 0;
        return report;
    }
};

// Buttons 1 and 2 report only in the frame a source first holds them; 3 and 4 report in every
// frame held. Each source keeps its own latch: a second source pressing, or one source pressing
// again while another holds, reports again, and a silent joystick keeps its latch until it answers
// with the button up.
TEST_P(InputSamplingTest, ReportsFollowTheLatchRule)
{
    const std::vector<HeldInFrame>& frames = GetParam().frames;
    // The frames run in order on one fixture, so the latches carry from frame to frame within a
    // case; SetUp resets them before each case.
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        EXPECT_EQ(SampleFrame(frames[frame]), frames[frame].report) << "frame " << frame;
    }
}

// clang-format off
const LatchCase LatchCases[] = {
    {"PadButton1OncePerPress", {
        {Pad1, Silent, 0, 0, {1, 0, 0, 0}},
        {Pad1, Silent, 0, 0, {0, 0, 0, 0}},
        {Pad1, Silent, 0, 0, {0, 0, 0, 0}},
        {0,    Silent, 0, 0, {0, 0, 0, 0}},
        {Pad1, Silent, 0, 0, {1, 0, 0, 0}}}},
    {"PadButton2OncePerPress", {
        {Pad2, Silent, 0, 0, {0, 1, 0, 0}},
        {Pad2, Silent, 0, 0, {0, 0, 0, 0}},
        {0,    Silent, 0, 0, {0, 0, 0, 0}},
        {Pad2, Silent, 0, 0, {0, 1, 0, 0}}}},
    {"PadButtons3And4EveryFrameHeld", {
        {Pad3,        Silent, 0, 0, {0, 0, 1, 0}},
        {Pad3 | Pad4, Silent, 0, 0, {0, 0, 1, 1}},
        {Pad3 | Pad4, Silent, 0, 0, {0, 0, 1, 1}},
        {0,           Silent, 0, 0, {0, 0, 0, 0}}}},
    {"JoystickButtons1And2OncePerPress", {
        {0, Answers, 1 | 2, 0, {1, 1, 0, 0}},
        {0, Answers, 1 | 2, 0, {0, 0, 0, 0}},
        {0, Answers, 2,     0, {0, 0, 0, 0}},
        {0, Answers, 1 | 2, 0, {1, 0, 0, 0}}}},
    {"JoystickButtons3And4EveryFrameHeld", {
        {0, Answers, 4 | 8, 0, {0, 0, 1, 1}},
        {0, Answers, 4 | 8, 0, {0, 0, 1, 1}},
        {0, Answers, 8,     0, {0, 0, 0, 1}}}},
    {"MouseButtonsOncePerPress", {
        {0, Silent, 0, MouseLeft | MouseRight, {1, 1, 0, 0}},
        {0, Silent, 0, MouseLeft | MouseRight, {0, 0, 0, 0}},
        {0, Silent, 0, MouseLeft,              {0, 0, 0, 0}},
        {0, Silent, 0, MouseLeft | MouseRight, {0, 1, 0, 0}},
        {0, Silent, 0, 0,                      {0, 0, 0, 0}},
        {0, Silent, 0, MouseLeft,              {1, 0, 0, 0}}}},
    {"TwoSourcesInOneFrameGiveOneReport", {
        {Pad1, Answers, 1, 0, {1, 0, 0, 0}},
        {Pad1, Answers, 1, 0, {0, 0, 0, 0}},
        {0,    Answers, 0, 0, {0, 0, 0, 0}}}},
    {"SecondSourceReportsAgain", {
        {Pad1, Silent,  0, 0,         {1, 0, 0, 0}},
        {Pad1, Answers, 1, 0,         {1, 0, 0, 0}},
        {Pad1, Answers, 1, MouseLeft, {1, 0, 0, 0}},
        {Pad1, Answers, 1, MouseLeft, {0, 0, 0, 0}}}},
    {"RepressWhileAnotherSourceHolds", {
        {Pad2, Answers, 2, 0, {0, 1, 0, 0}},
        {0,    Answers, 2, 0, {0, 0, 0, 0}},
        {Pad2, Answers, 2, 0, {0, 1, 0, 0}}}},
    {"SilentJoystickKeepsItsLatch", {
        {0, Answers, 1, 0, {1, 0, 0, 0}},
        {0, Silent,  0, 0, {0, 0, 0, 0}},
        {0, Answers, 1, 0, {0, 0, 0, 0}},
        {0, Silent,  0, 0, {0, 0, 0, 0}},
        {0, Answers, 0, 0, {0, 0, 0, 0}},
        {0, Answers, 1, 0, {1, 0, 0, 0}}}},
    {"NoJoystickLeavesPadAndMouseWorking", {
        {Pad1 | Pad3, Silent, 0, MouseRight, {1, 1, 1, 0}},
        {Pad1 | Pad3, Silent, 0, MouseRight, {0, 0, 1, 0}}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sources, InputSamplingTest, ::testing::ValuesIn(LatchCases), PrintedName<LatchCase>);

class WheelSamplingTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { ResetFakeAndPlayer(); }
};

// The platform sums the notifications of a frame; the sampler passes the sum on unchanged.
TEST_P(WheelSamplingTest, SumOfTheFrameIsPassedOn)
{
    // Set first so the check shows the sum replaces the old value rather than adding to it; a
    // count of 0 must leave 0, not 5.
    WheelSteps = 5;
    Fake.wheelCount = GetParam();
    SampleMouse();
    EXPECT_EQ(WheelSteps, GetParam());
    EXPECT_EQ(CallsTo("PlatformWheelDelta"), std::vector<std::string>{"PlatformWheelDelta(1)"});
    EXPECT_EQ(Fake.wheelCount, 0) << "the count is read with reset";
}

INSTANTIATE_TEST_SUITE_P(Counts, WheelSamplingTest, ::testing::Values(1, -1, 2, -2, 0), NumberAfter("steps"));

class SamplerCallsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFakeAndPlayer(); }
};

// Any change to the number or order of these queries fails: the pad, then the joystick, the mouse
// buttons twice, then the wheel.
TEST_F(SamplerCallsTest, OneFrameQueriesEachSourceInOrder)
{
    Fake.joystickPresent = true;
    SamplePadAndJoystick();
    SampleMouse();
    const std::vector<std::string> expected = {
        "PlatformPadState(4097)",
        "joyGetPosEx(0,52,131)",  // dwSize 52; dwFlags 0x83: X, Y and buttons
        "PlatformMouseButtons()", "PlatformMouseButtons()", "PlatformWheelDelta(1)",
    };
    EXPECT_EQ(Fake.calls, expected);
}

TEST_F(SamplerCallsTest, SamplersOnlySetBytes)
{
    // All set to 1 with nothing held on the reset fake: the samplers must leave every byte at 1,
    // which is why SampleFrame clears the report itself.
    for (uint8_t& button : Buttons)
        button = 1;
    SamplePadAndJoystick();
    SampleMouse();
    for (int button = 0; button < ButtonCount; ++button)
        EXPECT_EQ(Buttons[button], 1) << "button " << button + 1;
}

}  // namespace
