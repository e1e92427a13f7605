// Keyboard, mouse, wheel and joystick as the player sees them: held state taken once per
// frame, with a press that began and ended between two frames held for exactly one frame.
#include <vector>

#include "headless_layer.h"
#include "window.h"

namespace {

using InputTest = HeadlessLayer;

// The default windowId of 0 names no window; the mapping tests pass the layer window's id.
void PushMotion(int x, int y, Uint32 windowId = 0)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = windowId;
    event.motion.x = x;
    event.motion.y = y;
    PushEvent(event);
}

TEST_F(InputTest, WheelCountsOneStepPerNotificationAwayFromTheUserPositive)
{
    // Each case queues all its turns before a single PlatformProcessMessages, so its count covers
    // one frame.
    const struct {
        const char* what;
        std::vector<int> turns;
        bool flipped;
        int count;
    } cases[] = {
        {"two away", {1, 1}, false, 2},         {"two toward", {-1, -1}, false, -2},
        {"one each way", {1, -1}, false, 0},    {"a notification of three notches", {3}, false, 1},
        {"horizontal only", {0}, false, 0},     {"two away, flipped", {1, 1}, true, -2},
        {"one toward, flipped", {-2}, true, 1},
    };
    // Each wheel event adds or subtracts one step by the sign of y, whatever its size: {3} gives 1
    // and {0} gives 0. A flipped event reverses the sign, so {-2} flipped gives +1 and {1, 1}
    // flipped gives -2.
    for (const auto& c : cases) {
        for (int turn : c.turns) {
            PushWheel(turn, c.flipped);
        }
        ASSERT_EQ(PlatformProcessMessages(), 0);
        // Argument 1 reads the count and resets it, so the second read gives 0 and the next case
        // starts from zero.
        EXPECT_EQ(PlatformWheelDelta(1), c.count) << c.what;
        EXPECT_EQ(PlatformWheelDelta(1), 0) << c.what << ": read and reset";
    }
}

TEST_F(InputTest, WheelCountWithoutResetIsKept)
{
    PushWheel(1, false);
    PlatformProcessMessages();
    // Argument 0 reads without resetting, so the 1 stays until the read with 1 clears it.
    EXPECT_EQ(PlatformWheelDelta(0), 1);
    EXPECT_EQ(PlatformWheelDelta(1), 1);
    EXPECT_EQ(PlatformWheelDelta(1), 0);
}

TEST_F(InputTest, KeysGiveTheirPadBits)
{
    const struct {
        SDL_Scancode key;
        int bit;
    } cases[] = {
        {SDL_SCANCODE_Z, PlatformPadButton1},
        {SDL_SCANCODE_X, PlatformPadButton2},
        {SDL_SCANCODE_C, PlatformPadButton3},
        {SDL_SCANCODE_A, PlatformPadButton4},
        {SDL_SCANCODE_DOWN, 1},
        {SDL_SCANCODE_LEFT, 2},
        {SDL_SCANCODE_RIGHT, 4},
        {SDL_SCANCODE_UP, 8},
        {SDL_SCANCODE_Q, 0},
    };
    // Each key is pressed, then released, in two frames. Z, X, C and A give pad buttons 1 to 4;
    // the arrows give bits 1 (down), 2 (left), 4 (right) and 8 (up); Q gives nothing.
    for (const auto& c : cases) {
        PushKey(c.key, true);
        PlatformProcessMessages();
        EXPECT_EQ(PlatformPadState(PlatformKeyboardAndPad1), c.bit) << SDL_GetScancodeName(c.key);
        PushKey(c.key, false);
        PlatformProcessMessages();
        // The release must clear the bit, so the next case sees only its own key.
        EXPECT_EQ(PlatformPadState(PlatformKeyboardAndPad1), 0) << SDL_GetScancodeName(c.key);
    }
}

TEST_F(InputTest, KeysPressedTogetherAddUp)
{
    PushKey(SDL_SCANCODE_Z, true);
    PushKey(SDL_SCANCODE_A, true);
    PlatformProcessMessages();
    // The bits of keys held at the same time are ORed together.
    EXPECT_EQ(PlatformPadState(PlatformKeyboardAndPad1), PlatformPadButton1 | PlatformPadButton4);
}

TEST_F(InputTest, ATapBetweenTwoFramesIsHeldForExactlyOneFrame)
{
    PushKey(SDL_SCANCODE_Z, true);
    PushKey(SDL_SCANCODE_Z, false);
    PushMouseButton(SDL_BUTTON_LEFT, true, 5, 5);
    PushMouseButton(SDL_BUTTON_LEFT, false, 5, 5);
    PushKey(SDL_SCANCODE_ESCAPE, true);
    PushKey(SDL_SCANCODE_ESCAPE, false);
    // Down and up both arrive before this single call, yet the press counts as held in this frame.
    PlatformProcessMessages();
    EXPECT_EQ(PlatformPadState(PlatformKeyboardAndPad1), PlatformPadButton1);
    EXPECT_EQ(PlatformMouseButtons(), PlatformMouseLeft);
    EXPECT_EQ(PlatformKeyDown(PlatformKeyEscape), 1);

    // The next frame takes in the release, so the tap is gone from the pad, mouse and key state
    // alike.
    PlatformProcessMessages();
    EXPECT_EQ(PlatformPadState(PlatformKeyboardAndPad1), 0);
    EXPECT_EQ(PlatformMouseButtons(), 0);
    EXPECT_EQ(PlatformKeyDown(PlatformKeyEscape), 0);
}

TEST_F(InputTest, AButtonHeldAcrossFramesIsHeldInEachUntilReleased)
{
    PushMouseButton(SDL_BUTTON_RIGHT, true, 5, 5);
    PushKey(SDL_SCANCODE_X, true);
    // No new events arrive across the three frames; the held state persists until a release comes.
    for (int frame = 0; frame < 3; ++frame) {
        PlatformProcessMessages();
        EXPECT_EQ(PlatformMouseButtons(), PlatformMouseRight) << "frame " << frame;
        EXPECT_EQ(PlatformPadState(PlatformKeyboardAndPad1), PlatformPadButton2) << "frame " << frame;
    }
    PushMouseButton(SDL_BUTTON_RIGHT, false, 5, 5);
    PushKey(SDL_SCANCODE_X, false);
    PlatformProcessMessages();
    EXPECT_EQ(PlatformMouseButtons(), 0);
    EXPECT_EQ(PlatformPadState(PlatformKeyboardAndPad1), 0);
}

TEST_F(InputTest, QueriesOfAFrameAnswerFromTheStateTakenAtItsStart)
{
    // A first frame empties the queue, so the events pushed next are not read yet.
    PlatformProcessMessages();
    PushKey(SDL_SCANCODE_ESCAPE, true);
    PushMouseButton(SDL_BUTTON_MIDDLE, true, 5, 5);
    // Queued but unprocessed, the presses are invisible: queries answer from the state taken by
    // the last PlatformProcessMessages.
    EXPECT_EQ(PlatformKeyDown(PlatformKeyEscape), 0);
    EXPECT_EQ(PlatformMouseButtons(), 0);
    PlatformProcessMessages();
    EXPECT_EQ(PlatformKeyDown(PlatformKeyEscape), 1);
    EXPECT_EQ(PlatformMouseButtons(), PlatformMouseMiddle);
    EXPECT_EQ(PlatformKeyDown(2), 0) << "codes other than Escape name no key";
}

// Outside the canvas is no canvas pixel: (-1, -1), which no button contains.
TEST_F(InputTest, MousePositionOutsideTheCanvasIsNoPixelOfIt)
{
    const struct {
        int x, y, expectedX, expectedY;
    } cases[] = {{320, 240, 320, 240}, {0, 0, 0, 0},      {639, 479, 639, 479}, {700, -5, -1, -1},
                 {-1, 480, -1, -1},    {640, 10, -1, -1}, {10, 480, -1, -1}};
    // Each motion is taken in its own frame; x and y start at -99 so that an unwritten result
    // fails. Canvas pixels run 0..639 by 0..479, so (640, 10) and (10, 480), one past an edge,
    // give (-1, -1) for both coordinates.
    for (const auto& c : cases) {
        PushMotion(c.x, c.y, SDL_GetWindowID(LayerWindow()));
        PlatformProcessMessages();
        int x = -99, y = -99;
        PlatformMousePosition(&x, &y);
        EXPECT_EQ(x, c.expectedX) << "window " << c.x << "," << c.y;
        EXPECT_EQ(y, c.expectedY) << "window " << c.x << "," << c.y;
    }
}

// A stretched window: 1280x720 shows the 640x480 canvas at 1.5 times, 160 pixels in from the
// left, between black bars that are no part of it. Its last column of bar (159) and the first
// beyond the picture (1120, which would be canvas x 640, inside the menu button's inclusive
// right edge) are no canvas pixel either.
TEST_F(InputTest, MousePositionInAResizedWindowIsMappedBackToCanvasPixels)
{
    // A frame is processed after the resize so the layer takes in the new size before any motion
    // arrives.
    PlatformSetResizable(1, 1);
    SDL_SetWindowSize(LayerWindow(), 1280, 720);
    PlatformProcessMessages();

    const struct {
        int windowX, windowY, expectedX, expectedY;
    } cases[] = {{640, 360, 320, 240}, {160, 0, 0, 0},    {1119, 719, 639, 479}, {161, 1, 0, 0},     {162, 2, 1, 1},
                 {100, 360, -1, -1},   {159, 10, -1, -1}, {1120, 10, -1, -1},    {1279, 719, -1, -1}};
    // Scale 720 / 480 = 1.5, shown width 640 * 1.5 = 960, left margin (1280 - 960) / 2 = 160.
    // Window (640, 360) maps to (480 / 1.5, 360 / 1.5) = (320, 240). Window 162 gives 1.33, so 1,
    // and 1119 gives 639.3, so 639: the mapping rounds down.
    for (const auto& c : cases) {
        PushMotion(c.windowX, c.windowY, SDL_GetWindowID(LayerWindow()));
        PlatformProcessMessages();
        int x = -99, y = -99;
        PlatformMousePosition(&x, &y);
        EXPECT_EQ(x, c.expectedX) << "window " << c.windowX << "," << c.windowY;
        EXPECT_EQ(y, c.expectedY) << "window " << c.windowX << "," << c.windowY;
    }
}

TEST_F(InputTest, NoJoystickMeansUnpluggedAndNoPadBits)
{
    // The layer opens joysticks only after its first frame, so that frame comes before the query.
    PresentFirstFrame();
    JOYINFOEX record{};
    record.dwSize = sizeof record;
    record.dwFlags = JoyReturnX | JoyReturnY | JoyReturnButtons;
    // With no device attached, joystick 0 reports unplugged and the pad bits stay clear.
    EXPECT_EQ(joyGetPosEx(0, &record), JoyErrorUnplugged);
    EXPECT_EQ(PlatformPadState(PlatformKeyboardAndPad1), 0);
    // The log records how many joysticks were found when they were opened.
    EXPECT_NE(ReadLog().find("Joysticks: 0"), std::string::npos);
}

// Attaches one virtual joystick per test, of the type given by the parameter: a plain joystick or
// a game controller.
class JoystickTest : public HeadlessLayerWithDevices, public ::testing::WithParamInterface<SDL_JoystickType> {
protected:
    void SetUp() override
    {
        // A headless window never has the keyboard focus, without which SDL drops joystick input.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        HeadlessLayerWithDevices::SetUp();
        // Two axes, eight buttons and no hats.
        const int index = SDL_JoystickAttachVirtual(GetParam(), 2, 8, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        // The test keeps its own open handle, which it needs to set the virtual buttons.
        handle_ = SDL_JoystickOpen(index);
        ASSERT_NE(handle_, nullptr) << SDL_GetError();
        PlatformProcessMessages();  // the layer opens it on its arrival
    }
    void TearDown() override
    {
        SDL_JoystickClose(handle_);
        // The handle is closed before the base TearDown ends the layer.
        HeadlessLayer::TearDown();
    }
    void SetButton(int button, bool held)
    {
        SDL_JoystickSetVirtualButton(handle_, button, held ? SDL_PRESSED : SDL_RELEASED);
        // Pumping takes the new virtual state in at once, so two SetButton calls in a row queue
        // both a press and a release before the next frame.
        SDL_PumpEvents();
    }
    // Returns joystick 0's button mask through joyGetPosEx, which must succeed while the device is
    // attached.
    uint32_t Buttons()
    {
        JOYINFOEX record{};
        record.dwSize = sizeof record;
        record.dwFlags = JoyReturnX | JoyReturnY | JoyReturnButtons;
        EXPECT_EQ(joyGetPosEx(0, &record), JoyErrorNone);
        return record.dwButtons;
    }

    SDL_Joystick* handle_ = nullptr;
};

TEST_P(JoystickTest, ButtonsOneToFourAreJoystickBitsAndPadBits)
{
    // Button n (0..3) must show as joystick bit 1 << n and as pad bit PlatformPadButton1 << n; for
    // example, button 2 gives 4 and PlatformPadButton3.
    for (int button = 0; button < 4; ++button) {
        SetButton(button, true);
        PlatformProcessMessages();
        EXPECT_EQ(Buttons(), 1u << button);
        EXPECT_EQ(PlatformPadState(PlatformKeyboardAndPad1), PlatformPadButton1 << button);
        // Released before the next button, so each check sees a single bit.
        SetButton(button, false);
    }
    SetButton(4, true);  // button 5 is not read
    PlatformProcessMessages();
    EXPECT_EQ(Buttons(), 0u);
}

TEST_P(JoystickTest, ATapBetweenTwoFramesIsHeldForExactlyOneFrame)
{
    SetButton(0, true);
    // Press and release both arrive before one frame, and the press is held for that frame only.
    SetButton(0, false);
    PlatformProcessMessages();
    EXPECT_EQ(Buttons(), 1u);
    EXPECT_EQ(PlatformPadState(PlatformKeyboardAndPad1), PlatformPadButton1);
    PlatformProcessMessages();
    EXPECT_EQ(Buttons(), 0u);
}

TEST_P(JoystickTest, AnUnpluggedJoystickIsGone)
{
    const SDL_JoystickID id = SDL_JoystickInstanceID(handle_);
    SDL_JoystickClose(handle_);
    handle_ = nullptr;
    int index = 0;
    // The device index can differ from the one used at attach time, so it is found by instance id
    // before detaching.
    while (SDL_JoystickGetDeviceInstanceID(index) != id) {
        ++index;
    }
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    // This frame takes in the removal, after which joystick 0 reports unplugged.
    PlatformProcessMessages();
    JOYINFOEX record{};
    record.dwSize = sizeof record;
    EXPECT_EQ(joyGetPosEx(0, &record), JoyErrorUnplugged);
}

TEST_P(JoystickTest, ARecordTooSmallIsRefused)
{
    JOYINFOEX record{};
    // Four bytes short of a full record: it must be refused, and so must a null record.
    record.dwSize = sizeof record - 4;
    EXPECT_NE(joyGetPosEx(0, &record), JoyErrorNone);
    EXPECT_NE(joyGetPosEx(0, nullptr), JoyErrorNone);
}

INSTANTIATE_TEST_SUITE_P(PlainAndController, JoystickTest,
                         ::testing::Values(SDL_JOYSTICK_TYPE_UNKNOWN, SDL_JOYSTICK_TYPE_GAMECONTROLLER),
                         [](const ::testing::TestParamInfo<SDL_JoystickType>& info) {
                             // Gives the two instantiations readable names in the test output.
                             return info.param == SDL_JOYSTICK_TYPE_GAMECONTROLLER ? "Controller" : "PlainJoystick";
                         });

}  // namespace
