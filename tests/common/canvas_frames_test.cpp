// Frames recorded and composed at the flip: the composed canvas equals drawing at once, a frame
// like the last is not composed again, what lies under a covering drawing is never drawn, and
// sources stay alive while a list holds them. Sources here are solid blocks of one colour.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <vector>

#include "canvas.h"
#include "canvas_frames.h"
#include "canvas_pixels.h"
#include "case_names.h"
#include "platform.h"

namespace {

constexpr int Width = 8;
constexpr int Height = 6;

// A block of one colour, counting how often it is drawn and how many lists hold it.
struct Block {
    int color;
    int width, height;
    // The Blocks below are globals shared by every test, so a test that checks draws resets it
    // first.
    int draws = 0;
    // Raised by KeepBlock and lowered by DropBlock, which the canvas calls as lists take and
    // release the source.
    int holders = 0;
};

void KeepBlock(void* source)
{
    ++static_cast<Block*>(source)->holders;
}

void DropBlock(void* source)
{
    --static_cast<Block*>(source)->holders;
}

void DrawBlock(const CanvasDrawing& drawing)
{
    auto* block = static_cast<Block*>(drawing.source);
    ++block->draws;
    // A copy of the drawing, turned into a Box of the block's size and colour at its corner;
    // fields not set here carry over.
    CanvasDrawing box = drawing;
    box.kind = CanvasDrawingKind::Box;
    box.x2 = drawing.x1 + block->width;
    box.y2 = drawing.y1 + block->height;
    box.color = block->color;
    CanvasDraw(box);
}

const CanvasSourceKind BlockKind{KeepBlock, DropBlock, DrawBlock, true};

void DrawBlockAt(Block* block, int x, int y, bool transparent = false)
{
    CanvasSubmit(CanvasSourceDrawing(&BlockKind, block, x, y, block->width, block->height, transparent));
}

// A canvas that is not black, so that blending and clipping show in every pixel.
void DrawPattern()
{
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Colours vary with x and y: (0,0) is PlatformColor(0, 0, 200) and (7,5) is (210, 200,
            // 60).
            PlatformDrawPixel(x, y, PlatformColor(x * 30, y * 40, 200 - x * y * 4));
        }
    }
}

class CanvasFramesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pattern is drawn before recording starts, so it goes straight to the canvas and
        // every test begins over it.
        ASSERT_TRUE(CanvasStart(Width, Height, nullptr, 0));
        DrawPattern();
        CanvasRecordFrames(true);
    }
    void TearDown() override { CanvasStop(); }
};

// One frame's drawing; each frame ends with the blend it leaves, as the player's do.
struct FrameCase {
    const char* name;
    void (*draw)();
};

void PrintTo(const FrameCase& frame, std::ostream* out)
{
    *out << frame.name;
}

// cover spans the whole canvas, so when drawn opaque it hides everything beneath it; small is 3×2.
Block cover{0x336699, Width, Height};
Block small{0xFF8000, 3, 2};

const FrameCase FrameCases[] = {
    {"blended boxes and outlines over the canvas",
     [] {
         PlatformSetBlend(PlatformBlendAlpha, 100);
         PlatformDrawBox(1, 1, 6, 5, 0xFFFFFF, 1);
         PlatformDrawBox(0, 0, 8, 6, 0x0000FF, 0);
         PlatformSetBlend(PlatformBlendAlpha, 0);
         PlatformDrawBox(0, 0, 8, 6, 0xFFFFFF, 1);
         PlatformSetBlend(PlatformBlendNone, 0);
     }},
    {"clear, then pixels and a blended pixel",
     [] {
         PlatformClear(0);
         PlatformDrawPixel(2, 3, 0x00FF00);
         PlatformSetBlend(PlatformBlendAlpha, 200);
         PlatformDrawPixel(2, 3, 0xFF0000);
         PlatformSetBlend(PlatformBlendNone, 0);
     }},
    {"clipped at every edge",
     [] {
         PlatformDrawBox(-5, -5, 2, 2, 0xFFFFFF, 1);
         PlatformDrawBox(6, 4, INT_MAX, INT_MAX, 0x00FFFF, 1);
         PlatformDrawBox(INT_MIN, 2, INT_MAX, 3, 0x808080, 0);
         PlatformDrawPixel(-1, 0, 0xFF0000);
         PlatformDrawPixel(Width, Height, 0xFF0000);
         DrawBlockAt(&small, 6, -1);
         // Far beyond the canvas; DrawBlock's x1 + 3 and y1 + 2 still stay within int range.
         DrawBlockAt(&small, INT_MAX - 5, INT_MIN);
     }},
    {"a box over the whole canvas under a blended one",
     [] {
         PlatformSetBlend(PlatformBlendAlpha, 50);
         PlatformDrawBox(0, 0, 3, 3, 0xFF0000, 1);
         PlatformSetBlend(PlatformBlendNone, 0);
         PlatformDrawBox(-1, -1, Width + 1, Height + 1, 0x102030, 1);
         PlatformSetBlend(PlatformBlendAlpha, 128);
         PlatformDrawBox(2, 2, 7, 5, 0xFFFFFF, 1);
         PlatformSetBlend(PlatformBlendNone, 0);
     }},
    {"a blended box over the whole canvas covers nothing",
     [] {
         PlatformDrawPixel(4, 4, 0xFFFFFF);
         PlatformSetBlend(PlatformBlendAlpha, 254);
         PlatformDrawBox(0, 0, Width, Height, 0x000000, 1);
         PlatformSetBlend(PlatformBlendNone, 0);
     }},
    {"a source over the whole canvas, then a small one blended",
     [] {
         PlatformDrawPixel(1, 1, 0xFFFFFF);
         DrawBlockAt(&cover, 0, 0);
         PlatformSetBlend(PlatformBlendAlpha, 77);
         DrawBlockAt(&small, 1, 2);
         PlatformSetBlend(PlatformBlendNone, 0);
     }},
    {"a transparent or shifted source covers nothing",
     [] {
         DrawBlockAt(&small, 0, 0);
         DrawBlockAt(&cover, 0, 0, true);
         DrawBlockAt(&cover, 1, 0);
     }},
    {"more drawings than a frame holds",
     [] {
         PlatformSetBlend(PlatformBlendAlpha, 30);
         // Capacity plus 40 pixels, so the list fills and the rest must still reach the canvas.
         // Colours step by 0x030507 at most 31 times, to 0x5D9BD9, so no channel carries into the
         // next.
         for (int i = 0; i < CanvasFrameCapacity + 40; ++i) {
             PlatformDrawPixel(i % Width, i / Width % Height, 0x030507 * (i % 32));
         }
         PlatformSetBlend(PlatformBlendNone, 0);
     }},
};

class ComposedFrameTest : public CanvasFramesTest, public ::testing::WithParamInterface<FrameCase> {};

// Each frame twice after a first one, so that the second and third are composed over the
// frame before, as on screen.
TEST_P(ComposedFrameTest, TheComposedCanvasIsTheCanvasDrawnAtOnce)
{
    // Reference: the three frames drawn straight onto the canvas with no recording.
    CanvasRecordFrames(false);
    for (int frame = 0; frame < 3; ++frame) {
        GetParam().draw();
    }
    const std::vector<uint32_t> atOnce = CanvasCopy();
    // Restores the starting canvas, still unrecorded, before the same frames are recorded and
    // composed.
    DrawPattern();
    CanvasRecordFrames(true);
    CanvasComposeFrame();
    for (int frame = 0; frame < 3; ++frame) {
        GetParam().draw();
        CanvasComposeFrame();
    }
    EXPECT_EQ(CanvasCopy(), atOnce);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComposedFrameTest, ::testing::ValuesIn(FrameCases), PrintedName<FrameCase>);

void TitleLikeFrame(int hoverColor)
{
    PlatformClear(0);
    // cover hides the clear and all beneath it; only the blended box on top changes between
    // frames.
    DrawBlockAt(&cover, 0, 0);
    PlatformSetBlend(PlatformBlendAlpha, 128);
    PlatformDrawBox(1, 1, 4, 3, hoverColor, 1);
    PlatformSetBlend(PlatformBlendNone, 0);
}

TEST_F(CanvasFramesTest, AFrameLikeTheLastIsNeitherComposedNorPresented)
{
    // cover is shared with other tests, so its count starts from zero here.
    cover.draws = 0;
    TitleLikeFrame(0xFFFFFF);
    EXPECT_TRUE(CanvasComposeFrame());
    const std::vector<uint32_t> shown = CanvasCopy();
    EXPECT_EQ(cover.draws, 1);
    EXPECT_EQ(Pixel(0, 0), 0x336699u) << "the clear under the covering source is not drawn";

    TitleLikeFrame(0xFFFFFF);
    // The same as the frame before, so nothing is composed and cover is not drawn again.
    EXPECT_FALSE(CanvasComposeFrame());
    EXPECT_EQ(cover.draws, 1);
    EXPECT_EQ(CanvasCopy(), shown);

    TitleLikeFrame(0xFFFF00);  // only the highlight differs
    EXPECT_TRUE(CanvasComposeFrame());
    // One differing drawing recomposes the whole frame, so cover is drawn again.
    EXPECT_EQ(cover.draws, 2);
    EXPECT_NE(CanvasCopy(), shown);
}

// White blended at weight 128 over the colour, rounded as the canvas does.
uint32_t HalfWhite(uint32_t color)
{
    uint32_t mixed = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        // Per channel, (255 × 128 + c × 127 + 127) / 255; for black that is 32767 / 255 = 128
        // (0x80).
        mixed |= (255u * 128u + ((color >> shift) & 0xFFu) * 127u + 127u) / 255u << shift;
    }
    return mixed;
}

TEST_F(CanvasFramesTest, AFrameWhoseResultDependsOnTheCanvasIsComposedEvenWhenLikeTheLast)
{
    const uint32_t before = Pixel(3, 3);
    for (int frame = 0; frame < 2; ++frame) {
        PlatformSetBlend(PlatformBlendAlpha, 128);
        // The drawings are the same in both frames, but the box blends over what is already there,
        // so it must be applied once per frame.
        PlatformDrawBox(0, 0, Width, Height, 0xFFFFFF, 1);
        EXPECT_TRUE(CanvasComposeFrame()) << "frame " << frame;
    }
    EXPECT_EQ(Pixel(3, 3), HalfWhite(HalfWhite(before))) << "blended once a frame";
}

TEST_F(CanvasFramesTest, AFrameThatDrawsNothingIsPresentedOnlyWhenAsked)
{
    // Nothing has been drawn since SetUp, so the frame is not presented. The request lasts for one
    // frame only, as the third call shows.
    EXPECT_FALSE(CanvasComposeFrame());
    CanvasPresentNextFrame();
    EXPECT_TRUE(CanvasComposeFrame());
    EXPECT_FALSE(CanvasComposeFrame());
}

TEST_F(CanvasFramesTest, AFrameLikeTheLastAfterAFullOneIsComposedAgain)
{
    const auto fullFrame = [] {
        PlatformClear(0);
        for (int i = 0; i < CanvasFrameCapacity; ++i) {
            PlatformDrawPixel(i % Width, 0, 0x010101 * (i % 200));
        }
        PlatformDrawPixel(0, 5, 0xFFFFFF);  // past the list, straight to the canvas
    };
    fullFrame();
    EXPECT_TRUE(CanvasComposeFrame());
    EXPECT_EQ(Pixel(0, 5), 0xFFFFFFu);
    // Drawn between the two frames; (0,5) ends white only if the repeated frame is composed again.
    PlatformDrawPixel(0, 5, 0x00FF00);
    fullFrame();
    EXPECT_TRUE(CanvasComposeFrame()) << "the list does not tell all the canvas holds";
    EXPECT_EQ(Pixel(0, 5), 0xFFFFFFu);
}

TEST_F(CanvasFramesTest, SourcesAreHeldUntilTheListThatHoldsThemIsDropped)
{
    Block picture{0x00FF00, 2, 2};
    DrawBlockAt(&picture, 0, 0);
    DrawBlockAt(&picture, 4, 0);
    EXPECT_EQ(picture.holders, 2);
    EXPECT_TRUE(CanvasComposeFrame());
    // The composed list keeps its holds; the next composed frame, which draws only a clear, lets
    // both go.
    EXPECT_EQ(picture.holders, 2) << "the frame composed last still holds it";
    PlatformClear(0);
    CanvasComposeFrame();
    EXPECT_EQ(picture.holders, 0);

    DrawBlockAt(&picture, 0, 0);
    CanvasComposeFrame();
    // One list is the composed frame's and the other is the pending frame's, and both hold
    // picture.
    DrawBlockAt(&picture, 0, 0);
    CanvasStop();
    EXPECT_EQ(picture.holders, 0) << "both lists are dropped when the canvas stops";
    // Restarted so that TearDown has a canvas to stop.
    ASSERT_TRUE(CanvasStart(Width, Height, nullptr, 0));
}

// A pause (the question box) draws what is pending first; what is drawn meanwhile goes to the
// canvas at once, and the frame goes on after it.
TEST_F(CanvasFramesTest, APauseDrawsThePendingDrawingAndTheFrameGoesOnAfterIt)
{
    PlatformDrawBox(0, 0, 4, 6, 0xFF0000, 1);
    CanvasRecordFrames(false);
    EXPECT_EQ(Pixel(0, 0), 0xFF0000u);
    PlatformDrawPixel(7, 0, 0x0000FF);
    EXPECT_EQ(Pixel(7, 0), 0x0000FFu);
    CanvasRecordFrames(true);
    PlatformSetBlend(PlatformBlendAlpha, 128);
    PlatformDrawBox(0, 0, 4, 6, 0x0000FF, 1);
    PlatformSetBlend(PlatformBlendNone, 0);
    EXPECT_TRUE(CanvasComposeFrame());
    // The red channel is (255 × 127 + 127) / 255 = 127 (0x7F) and the blue is (255 × 128 + 127) /
    // 255 = 128 (0x80), so the blue box was blended once over the red one.
    EXPECT_EQ(Pixel(0, 0), 0x7F0080u) << "the red box blended once";
    EXPECT_EQ(Pixel(7, 0), 0x0000FFu);
}

}  // namespace
