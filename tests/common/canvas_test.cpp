// The shared canvas: boxes, outlines and pixels, their edges, the blend arithmetic and
// clipping, and pictures drawn onto it. Both backends' test programs run these.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "canvas.h"
#include "canvas_pixels.h"
#include "platform.h"

namespace {

constexpr uint32_t White = 0xFFFFFF;

// A 640x480 canvas in pixels of its own.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CanvasStart(640, 480, nullptr, 0)); }
    void TearDown() override { CanvasStop(); }
};

TEST_F(CanvasTest, FilledBoxCoversFromTheFirstCornerUpToButNotIncludingTheSecond)
{
    PlatformClear(0);
    ASSERT_EQ(PlatformDrawBox(10, 20, 15, 23, White, 1), 0);

    EXPECT_EQ(Pixel(10, 20), White);  // first corner
    EXPECT_EQ(Pixel(14, 22), White);  // last pixel: x2 - 1, y2 - 1
    EXPECT_EQ(Pixel(15, 22), 0u);     // column x2
    EXPECT_EQ(Pixel(14, 23), 0u);     // row y2
    EXPECT_EQ(Pixel(9, 20), 0u);
    EXPECT_EQ(Pixel(10, 19), 0u);
    EXPECT_EQ(CountPixels(White), 5 * 3);
}

TEST_F(CanvasTest, OutlineIsTheOnePixelBorderOfTheSameRectangle)
{
    PlatformClear(0);
    ASSERT_EQ(PlatformDrawBox(10, 20, 15, 24, White, 0), 0);

    EXPECT_EQ(Pixel(10, 20), White);
    EXPECT_EQ(Pixel(14, 20), White);
    EXPECT_EQ(Pixel(10, 23), White);
    EXPECT_EQ(Pixel(14, 23), White);
    EXPECT_EQ(Pixel(11, 21), 0u);  // inside stays
    EXPECT_EQ(Pixel(13, 22), 0u);
    EXPECT_EQ(Pixel(15, 20), 0u);
    EXPECT_EQ(CountPixels(White), 2 * 5 + 2 * 2);
}

// Blending: result = dst + (src - dst) * w / 255, rounded to the nearest integer, so every
// channel lies within half a step of the exact value.
TEST_F(CanvasTest, BlendAtWeight128MixesEachChannelWithinHalfAStep)
{
    const struct {
        uint32_t target, source;
    } cases[] = {
        {0x000000, 0xFFFFFF}, {0xFFFFFF, 0x000000}, {0x204060, 0xC0A080}, {0x10F020, 0x80FF01}, {0x7F7F7F, 0x808080},
    };
    for (const auto& c : cases) {
        PlatformSetBlend(PlatformBlendNone, 0);
        PlatformDrawBox(0, 0, 1, 1, static_cast<int>(c.target), 1);
        PlatformSetBlend(PlatformBlendAlpha, 128);
        PlatformDrawBox(0, 0, 1, 1, static_cast<int>(c.source), 1);
        for (int shift : {16, 8, 0}) {
            const double target = (c.target >> shift) & 0xFF;
            const double source = (c.source >> shift) & 0xFF;
            const double exact = target + (source - target) * 128.0 / 255.0;
            EXPECT_NEAR((Pixel(0, 0) >> shift) & 0xFF, exact, 0.5)
                << std::hex << "source " << c.source << " over " << c.target << ", shift " << std::dec << shift;
        }
    }
}

// A wide blended box over a row holding every channel value: each pixel, four at a time or
// one by one at the row's end, is (source * w + target * (255 - w) + 127) / 255 per channel.
TEST_F(CanvasTest, WideBlendedBoxMixesEveryChannelValueExactly)
{
    constexpr int Width = 259;  // not a multiple of four
    for (const uint32_t source : {0x000000u, 0xFFFFFFu, 0x3C9A05u}) {
        for (const int weight : {1, 77, 128, 254}) {
            PlatformSetBlend(PlatformBlendNone, 0);
            for (int x = 0; x < Width; ++x) {
                PlatformDrawPixel(x, 0, (x & 0xFF) << 16 | (255 - (x & 0xFF)) << 8 | ((x * 7) & 0xFF));
            }
            PlatformSetBlend(PlatformBlendAlpha, weight);
            PlatformDrawBox(0, 0, Width, 1, static_cast<int>(source), 1);
            for (int x = 0; x < Width; ++x) {
                const uint32_t target =
                    static_cast<uint32_t>((x & 0xFF) << 16 | (255 - (x & 0xFF)) << 8 | ((x * 7) & 0xFF));
                uint32_t expected = 0;
                for (int shift : {16, 8, 0}) {
                    const uint32_t mixed =
                        (((source >> shift) & 0xFF) * weight + ((target >> shift) & 0xFF) * (255 - weight) + 127) / 255;
                    expected |= mixed << shift;
                }
                ASSERT_EQ(Pixel(x, 0), expected) << std::hex << "source " << source << " over " << target << std::dec
                                                 << ", weight " << weight << ", x " << x;
            }
        }
    }
}

TEST_F(CanvasTest, BlendedOutlineAndPixelsAreBlendedOnceEach)
{
    PlatformClear(0);
    PlatformSetBlend(PlatformBlendAlpha, 128);
    PlatformDrawBox(10, 10, 20, 20, White, 0);
    PlatformDrawPixel(30, 30, White);
    PlatformSetBlend(PlatformBlendNone, 0);

    const uint32_t half = 0x808080;  // 255 * 128 / 255
    EXPECT_EQ(Pixel(10, 10), half);  // a corner belongs to two edges but is drawn once
    EXPECT_EQ(Pixel(19, 19), half);
    EXPECT_EQ(Pixel(15, 10), half);
    EXPECT_EQ(Pixel(30, 30), half);
    EXPECT_EQ(CountPixels(half), 4 * 9 + 1);
}

TEST_F(CanvasTest, DrawingIsClippedAtAndPastEveryEdge)
{
    const struct {
        const char* what;
        int x1, y1, x2, y2, filled;
        int pixelsOnCanvas;
    } cases[] = {
        {"over the top-left corner", -10, -10, 5, 5, 1, 5 * 5},
        {"over the bottom-right corner", 635, 475, 700, 500, 1, 5 * 5},
        {"a row wider than the canvas", -100, 100, 1000, 101, 1, 640},
        {"the whole integer range", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1, 640 * 480},
        {"starting at the right edge", 640, 0, 700, 10, 1, 0},
        {"starting at the bottom edge", 0, 480, 10, 490, 1, 0},
        {"ending at the left edge", -5, 0, 0, 10, 1, 0},
        {"ending at the top edge", 0, -5, 10, 0, 1, 0},
        {"corners swapped", 20, 20, 10, 30, 1, 0},
        {"outline of the canvas", 0, 0, 640, 480, 0, 2 * 640 + 2 * 478},
        {"outline just around the canvas", -1, -1, 641, 481, 0, 0},
        {"outline of the whole integer range", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
    };
    for (const auto& c : cases) {
        PlatformClear(0);
        EXPECT_EQ(PlatformDrawBox(c.x1, c.y1, c.x2, c.y2, White, c.filled), 0) << c.what;
        EXPECT_EQ(CountPixels(White), c.pixelsOnCanvas) << c.what;
    }
}

TEST_F(CanvasTest, PixelsOutsideTheCanvasAreDropped)
{
    PlatformClear(0);
    const int outside[][2] = {{-1, 0}, {640, 0}, {0, -1}, {0, 480}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}};
    for (const auto& point : outside) {
        EXPECT_EQ(PlatformDrawPixel(point[0], point[1], White), 0);
    }
    EXPECT_EQ(CountPixels(White), 0);
    PlatformDrawPixel(639, 479, White);
    EXPECT_EQ(Pixel(639, 479), White);
}

TEST_F(CanvasTest, ColoursAreRedGreenBlueBytesClampedToTheirRange)
{
    EXPECT_EQ(PlatformColor(0x12, 0x34, 0x56), 0x123456);
    EXPECT_EQ(PlatformColor(300, -4, 255), 0xFF00FF);
    PlatformDrawBox(0, 0, 1, 1, PlatformColor(0x12, 0x34, 0x56), 1);
    EXPECT_EQ(Pixel(0, 0), 0x123456u);
}

TEST_F(CanvasTest, ClearFillsBlackWhateverTheBlend)
{
    PlatformDrawBox(0, 0, 640, 480, White, 1);
    PlatformSetBlend(PlatformBlendAlpha, 10);
    PlatformClear(0);
    EXPECT_EQ(CountPixels(0), 640 * 480);
}

TEST_F(CanvasTest, OnlyTheBackBufferIsATargetAndOnlyTwoBlendModesExist)
{
    EXPECT_EQ(PlatformSetDrawTarget(PlatformBackBuffer), 0);
    EXPECT_NE(PlatformSetDrawTarget(0), 0);
    PlatformSetBlend(PlatformBlendAlpha, 128);
    EXPECT_NE(PlatformSetBlend(7, 0), 0);
    EXPECT_EQ(CanvasBlendMode(), PlatformBlendAlpha);  // an unknown mode leaves the blend alone
    EXPECT_EQ(CanvasBlendWeight(), 128);
}

// A 3x2 picture: black in the middle of the top row, so transparency shows.
constexpr uint32_t Picture[2][3] = {{0x102030, 0x000000, 0xFF0000}, {0x00FF00, 0x0000FF, 0xFFFFFF}};

TEST_F(CanvasTest, PicturesAreCopiedOpaqueOrWithTheirBlackLeftOut)
{
    PlatformDrawBox(0, 0, 640, 480, 0x555555, 1);
    CanvasDrawPixels(10, 20, &Picture[0][0], 3, 2, sizeof Picture[0], false);
    EXPECT_EQ(Pixel(10, 20), 0x102030u);
    EXPECT_EQ(Pixel(11, 20), 0x000000u);
    EXPECT_EQ(Pixel(12, 21), 0xFFFFFFu);
    EXPECT_EQ(Pixel(13, 20), 0x555555u);  // past the right edge of the picture
    EXPECT_EQ(Pixel(10, 22), 0x555555u);  // below it

    CanvasDrawPixels(100, 20, &Picture[0][0], 3, 2, sizeof Picture[0], true);
    EXPECT_EQ(Pixel(101, 20), 0x555555u);  // black left out
    EXPECT_EQ(Pixel(102, 20), 0xFF0000u);
}

TEST_F(CanvasTest, PicturesTakeTheBlendInForceAsBoxesDo)
{
    PlatformSetBlend(PlatformBlendAlpha, 128);
    CanvasDrawPixels(0, 0, &Picture[0][0], 3, 2, sizeof Picture[0], false);
    PlatformDrawBox(10, 0, 11, 1, 0xFFFFFF, 1);
    EXPECT_EQ(Pixel(2, 1), Pixel(10, 0));  // white at 128 over black, either way: 0x808080
    EXPECT_EQ(Pixel(2, 1), 0x808080u);
    EXPECT_EQ(Pixel(2, 0), 0x800000u);
    PlatformSetBlend(PlatformBlendAlpha, 0);
    CanvasDrawPixels(0, 0, &Picture[0][0], 3, 2, sizeof Picture[0], false);
    EXPECT_EQ(Pixel(2, 0), 0x800000u);  // weight 0 leaves the canvas alone
}

TEST_F(CanvasTest, PicturesAreClippedAtEveryEdge)
{
    const struct {
        const char* what;
        int x, y;
        int whiteOnCanvas;  // the picture's one white pixel lies at its (2, 1)
    } cases[] = {
        {"inside", 5, 5, 1},
        {"half over the left edge", -2, 0, 1},
        {"past the left edge", -3, 0, 0},
        {"over the bottom-right corner", 638, 479, 0},
        {"just inside the bottom-right corner", 637, 478, 1},
        {"far away", INT_MAX, INT_MIN, 0},
        {"far away the other way", INT_MIN, INT_MAX, 0},
    };
    for (const auto& c : cases) {
        PlatformClear(0);
        CanvasDrawPixels(c.x, c.y, &Picture[0][0], 3, 2, sizeof Picture[0], false);
        EXPECT_EQ(CountPixels(White), c.whiteOnCanvas) << c.what;
    }
}

TEST(CanvasNotStarted, DrawingDoesNothing)
{
    EXPECT_EQ(CurrentCanvas(), nullptr);
    EXPECT_EQ(PlatformDrawBox(0, 0, 10, 10, 0xFFFFFF, 1), -1);
    EXPECT_EQ(PlatformDrawPixel(0, 0, 0xFFFFFF), -1);
    EXPECT_EQ(PlatformClear(0), -1);
    CanvasDrawPixels(0, 0, &White, 1, 1, 4, false);  // nothing to draw on, and no crash
    EXPECT_FALSE(CanvasStart(0, 480, nullptr, 0));
    EXPECT_EQ(CurrentCanvas(), nullptr);
}

}  // namespace
