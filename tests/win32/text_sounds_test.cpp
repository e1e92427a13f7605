// Text drawn with GDI on the canvas, and sounds through XAudio2 (with and without a device).
#include "sounds.h"
#include "win32_layer.h"

namespace {

using TextTest = Win32Layer;

TEST_F(TextTest, TextIsDrawnInItsColourFromItsTopLeftCorner)
{
    ASSERT_EQ(PlatformSetFont("ＭＳ ゴシック", -1), 0);
    PlatformSetFontType(0);
    PlatformSetFontSize(16);
    // Clears to 0 so each nonzero pixel afterwards comes from the text.
    PlatformClear(0);
    ASSERT_EQ(PlatformDrawText(100, 200, "ＮＯＷ ＬＯＡＤＩＮＧ", 0xFFFFFF, 0), 0) << ReadLog();
    // The bounds start at the far sides so the first white pixel sets them.
    int white = 0, other = 0, left = 640, top = 480, bottom = 0;
    // 640 by 480 is the screen size Win32Layer's SetUp asks for.
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const uint32_t color = Pixel(x, y);
            if (color == 0xFFFFFFu) {
                ++white;
                left = std::min(left, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            } else if (color != 0) {
                ++other;
            }
        }
    }
    EXPECT_GT(white, 100);
    // Any colour but white and black would be a smoothed edge.
    EXPECT_EQ(other, 0) << "plain text is drawn without smoothing";
    // The text starts at (100, 200), so the leftmost white pixel lies within ten columns of x =
    // 100 and the lowest row above 220, the 16-pixel size plus 4.
    EXPECT_GE(left, 100);
    EXPECT_LT(left, 110);
    EXPECT_GE(top, 200);
    EXPECT_LT(bottom, 200 + 16 + 4);
    EXPECT_NE(ReadLog().find("Font: "), std::string::npos) << ReadLog();
    EXPECT_EQ(PlatformDrawFormattedText(0, 0, 0xFFFFFF, "%d", 10), 0);
    // The test expects a "%s" given an int to be refused with -1, while "%d" with the same int
    // draws.
    EXPECT_EQ(PlatformDrawFormattedText(0, 0, 0xFFFFFF, "%s", 10), -1);
}

using SoundsTest = Win32Layer;

TEST_F(SoundsTest, AnEffectLoadsPlaysLoopsStopsAndIsReleased)
{
    // Stops the test when the layer found no audio device.
    ASSERT_TRUE(LayerAudioReady()) << ReadLog();
    const int sound = PlatformLoadSoundResource(3100, "SE", 1);
    ASSERT_GT(sound, 0) << ReadLog();
    EXPECT_EQ(PlatformSetVolume(200, sound), 0);
    // Starts looping; the next play without restart leaves it sounding, and the one with restart
    // begins it again.
    EXPECT_EQ(PlatformPlaySound(sound, PlatformPlayLoop, 1), 0);
    EXPECT_EQ(PlatformPlaySound(sound, PlatformPlayOnce, 0), 0) << "a sounding one goes on";
    EXPECT_EQ(PlatformPlaySound(sound, PlatformPlayOnce, 1), 0) << "and restarts from the start";
    EXPECT_EQ(PlatformStopSound(sound), 0);
    EXPECT_EQ(PlatformReleaseSound(sound, 0), 0);
    // After release the handle is dead: playing or releasing it again gives -1.
    EXPECT_EQ(PlatformPlaySound(sound, PlatformPlayOnce, 1), -1);
    EXPECT_EQ(PlatformReleaseSound(sound, 0), -1);
    EXPECT_EQ(PlatformLoadSoundResource(3999, "SE", 1), -1);
    // Resource 110 of type CG is a picture, so loading it as a sound fails.
    EXPECT_EQ(PlatformLoadSoundResource(110, "CG", 1), -1) << "a picture is no sound";
    EXPECT_EQ(LayerLiveSoundCount(), 0);
}

// Run on its own with no audio device (see CMakeLists.txt).
TEST(DISABLED_SoundsWithoutDevice, ThePlayerRunsSilentlyAndTheLogSaysSo)
{
    // Not a Win32Layer test, so it makes its own folder for Log.txt and calls PlatformInit and
    // PlatformEnd itself.
    TemporaryWorkingFolder folder;
    ASSERT_EQ(PlatformInit(), 0);
    EXPECT_FALSE(LayerAudioReady());
    EXPECT_EQ(PlatformLoadSoundResource(3100, "SE", 1), -1);
    EXPECT_EQ(PlatformPlaySound(-1, PlatformPlayOnce, 1), -1);
    // Frames still run with audio off.
    EXPECT_EQ(Frame(), 0);
    PlatformEnd();
    EXPECT_NE(ReadLog().find("Audio: no device"), std::string::npos) << ReadLog();
    EXPECT_NE(ReadLog().find("End of run"), std::string::npos) << ReadLog();
}

}  // namespace
