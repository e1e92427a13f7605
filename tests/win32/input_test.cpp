// Input: held state taken once a frame, taps shorter than a frame, wheel notches, and mouse
// positions mapped back from a stretched window.
#include <climits>

#include "win32_layer.h"
#include "window.h"

namespace {

constexpr LPARAM EscapeDown = 0x00010001;  // scan code 1, repeat count 1
constexpr LPARAM EscapeUp = static_cast<LPARAM>(0xC0010001u);

LPARAM At(int x, int y)
{
    return MAKELPARAM(x, y);
}

void Send(UINT message, WPARAM wParam, LPARAM lParam)
{
    PostMessageW(LayerWindow(), message, wParam, lParam);
}

// Moves the real pointer to a point of the client area and runs frames until the position the
// layer reports has settled; returns it.
POINT PointerAt(int clientX, int clientY)
{
    POINT onScreen{clientX, clientY};
    ClientToScreen(LayerWindow(), &onScreen);
    SetCursorPos(onScreen.x, onScreen.y);
    POINT last{INT_MIN, INT_MIN};
    for (int frame = 0, steady = 0; frame < 100 && steady < 3; ++frame) {
        Frame();
        POINT now{};
        PlatformMousePosition(reinterpret_cast<int*>(&now.x), reinterpret_cast<int*>(&now.y));
        steady = now.x == last.x && now.y == last.y ? steady + 1 : 0;
        last = now;
        ::Sleep(DWORD{10});
    }
    return last;
}

using InputTest = Win32Layer;

TEST_F(InputTest, AKeyTapShorterThanAFrameCountsForThatFrameOnly)
{
    Send(WM_KEYDOWN, VK_ESCAPE, EscapeDown);
    Send(WM_KEYUP, VK_ESCAPE, EscapeUp);
    Frame();
    EXPECT_EQ(PlatformKeyDown(PlatformKeyEscape), 1);
    Frame();
    EXPECT_EQ(PlatformKeyDown(PlatformKeyEscape), 0);
}

TEST_F(InputTest, HeldKeysGiveThePadBits)
{
    const struct {
        int scanCode;
        bool extended;
        int bit;
    } keys[] = {{0x2C, false, PlatformPadButton1},
                {0x2D, false, PlatformPadButton2},
                {0x2E, false, PlatformPadButton3},
                {0x1E, false, PlatformPadButton4},
                {0x50, true, 1},
                {0x4B, true, 2},
                {0x4D, true, 4},
                {0x48, true, 8}};
    for (const auto& key : keys) {
        const LPARAM down = 1 | (key.scanCode << 16) | (key.extended ? 1 << 24 : 0);
        Send(WM_KEYDOWN, 0, down);
        Frame();
        EXPECT_EQ(PlatformPadState(PlatformKeyboardAndPad1), key.bit) << "scan code " << key.scanCode;
        Frame();
        EXPECT_EQ(PlatformPadState(PlatformKeyboardAndPad1), key.bit) << "still held";
        Send(WM_KEYUP, 0, down | static_cast<LPARAM>(0xC0000000u));
        Frame();
        EXPECT_EQ(PlatformPadState(PlatformKeyboardAndPad1), 0);
    }
    EXPECT_EQ(PlatformPadState(0x1000) & 0xF, 0);
}

TEST_F(InputTest, AClickShorterThanAFrameCountsOnceAtItsPosition)
{
    PointerAt(100, 50);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(100, 50));
    Send(WM_LBUTTONUP, 0, At(100, 50));
    Frame();
    EXPECT_EQ(PlatformMouseButtons(), PlatformMouseLeft);
    int x = 0, y = 0;
    PlatformMousePosition(&x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    Frame();
    EXPECT_EQ(PlatformMouseButtons(), 0);
}

TEST_F(InputTest, WheelCountsWholeNotchesOfOneHundredTwenty)
{
    // One frame a row: the wheel turns of the frame and the steps it reports.
    const struct {
        const char* what;
        int delta;
        int steps;
    } frames[] = {
        {"one notch away", 120, 1},
        {"one notch toward the user", -120, -1},
        {"two notches in one message", 240, 2},
        {"half a notch is no step yet", 60, 0},
        {"the other half makes the step", 60, 1},
        {"half a notch back", -60, 0},
        {"and the rest of it", -60, -1},
    };
    for (const auto& frame : frames) {
        Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(frame.delta))), At(10, 10));
        Frame();
        EXPECT_EQ(PlatformWheelDelta(1), frame.steps) << frame.what;
    }
}

TEST_F(InputTest, PositionsBesideTheStretchedPictureLieOutsideIt)
{
    // A client area twice as wide as the picture's shape at the same height: bars of 320 pixels.
    PlatformSetResizable(1, 1);
    RECT outer{0, 0, 1280, 480};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(LayerWindow(), GWL_STYLE)), FALSE, 0);
    SetWindowPos(LayerWindow(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, SWP_NOZORDER);
    RECT client{};
    GetClientRect(LayerWindow(), &client);
    ASSERT_EQ(client.right, 1280);
    ASSERT_EQ(client.bottom, 480);
    // Outside the picture is (-1, -1), as on Linux: no canvas pixel, so no button there.
    const struct {
        const char* what;
        int clientX, clientY;
        int x, y;
    } cases[] = {
        {"left bar", 10, 100, -1, -1},
        {"just left of the picture", 319, 100, -1, -1},
        {"the picture's first column", 320, 100, 0, 100},
        {"the picture's last column", 959, 100, 639, 100},
        {"just right of the picture", 960, 100, -1, -1},
        {"right bar", 1200, 100, -1, -1},
    };
    for (const auto& c : cases) {
        const POINT at = PointerAt(c.clientX, c.clientY);
        EXPECT_EQ(at.x, c.x) << c.what;
        EXPECT_EQ(at.y, c.y) << c.what;
    }
}

TEST_F(InputTest, ThePlayersJoystickRecordReachesTheSystemsFunction)
{
    // Wine's test machine has no joystick: the system answers with its own error, and pad 1
    // has no joystick buttons. A record that is too small is refused before it is written.
    JOYINFOEX record{};
    record.dwSize = sizeof record;
    record.dwFlags = JoyReturnX | JoyReturnY | JoyReturnButtons;
    const uint32_t result = joyGetPosEx(0, &record);
    if (result == JoyErrorNone) {
        GTEST_SKIP() << "a joystick is attached";
    }
    EXPECT_TRUE(result == JoyErrorUnplugged || result == 165u) << result;  // unplugged, or no such device
    EXPECT_EQ(PlatformPadState(1), 0);
    JOYINFOEX tooSmall{};
    tooSmall.dwSize = 8;
    EXPECT_NE(joyGetPosEx(0, &tooSmall), JoyErrorNone);
}

}  // namespace
