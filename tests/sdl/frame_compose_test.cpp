// Frames of pictures and text recorded by the SDL layer and composed at the flip: the window
// gets the pixels drawing at once would give, an idle frame is not presented, and a picture
// released while a frame holds it is neither lost nor taken for another.
#include <ostream>
#include <vector>

#include "canvas_frames.h"
#include "common/canvas_pixels.h"
#include "case_names.h"
#include "headless_layer.h"
#include "question_box.h"

namespace {

// Canvas size set by the fixture; CanvasCopy rows are Width pixels apart, as in idle[21 * Width +
// 501].
constexpr int Width = 640;
constexpr int Height = 480;
// Pictures of 640 x 480 (8, 0 and 1 by day).
constexpr int PictureA = 118;
constexpr int PictureB = 110;
constexpr int PictureC = 111;

// Stripes of colour, drawn at once, so that what a frame leaves uncovered shows.
void DrawStripes()
{
    // Recording off, so the stripes reach the canvas at once and both runs of a case start from
    // identical pixels.
    CanvasRecordFrames(false);
    for (int y = 0; y < Height; y += 8) {
        // Each 8-pixel band gets its own colour: for y = 16 that is PlatformColor(8, 247, 100). A
        // frame that covers too little or too much therefore differs from the expected copy.
        PlatformDrawBox(0, y, Width, y + 8, PlatformColor(y / 2, 255 - y / 2, y % 3 * 100), 1);
    }
}

void DrawPictureOnce(int id, int x, int y, bool transparent)
{
    // Loading and releasing within one call leaves a recorded frame that refers to a picture whose
    // handle is already dead.
    const int picture = PlatformLoadPictureResource(id, "CG");
    ASSERT_GT(picture, 0);
    EXPECT_EQ(PlatformDrawPicture(x, y, picture, transparent), 0);
    PlatformReleasePicture(picture, 0);  // released before the flip that composes it
}

struct FrameCase {
    const char* name;
    void (*draw)();
};

// Lets gtest show a case by its name in failure messages.
void PrintTo(const FrameCase& frame, std::ostream* out)
{
    *out << frame.name;
}

// Each case draws one frame. The parameterized test runs it once drawn at once and once recorded
// and composed at the flip.
const FrameCase FrameCases[] = {
    {"a page: picture, text box and lines",
     [] {
         PlatformClear(0);
         DrawPictureOnce(PictureA, 0, 0, false);
         // Alpha 128 covers only the box; resetting to PlatformBlendNone before the text draws the
         // text opaque.
         PlatformSetBlend(PlatformBlendAlpha, 128);
         PlatformDrawBox(20, 340, 620, 460, 0x000000, 1);
         PlatformSetBlend(PlatformBlendNone, 0);
         PlatformDrawText(40, 360, "朝の港に霧が出ていた。", 0xFFFFFF, 0);
         PlatformDrawText(40, 380, "ＥＮＤ", 0xFFFF00, 0);
     }},
    {"transparent and blended pictures, clipped",
     [] {
         // Negative and overhanging positions clip the pictures at every edge, in the recorded
         // path as well.
         DrawPictureOnce(PictureC, -50, 30, true);
         PlatformSetBlend(PlatformBlendAlpha, 100);
         DrawPictureOnce(PictureB, 200, -100, false);
         DrawPictureOnce(PictureA, 300, 200, true);
         PlatformSetBlend(PlatformBlendNone, 0);
     }},
    {"text under a blend, clipped at the edges",
     [] {
         PlatformSetBlend(PlatformBlendAlpha, 60);
         // At (630, 470) a 16-pixel glyph runs past the right and bottom edges; (-8, -4) starts
         // above and left of the canvas.
         PlatformDrawText(630, 470, "霧", 0xFFFFFF, 0);
         PlatformDrawText(-8, -4, "港", 0x00FF00, 0);
         PlatformDrawBox(0, 0, 100, 100, 0xFF0000, 0);
         PlatformSetBlend(PlatformBlendNone, 0);
     }},
    {"a picture over the window, then another blended over it",
     [] {
         // An opaque full-window picture drawn over a green fill: composing must not let the fill
         // show through.
         PlatformDrawBox(0, 0, Width, Height, 0x00FF00, 1);
         DrawPictureOnce(PictureB, 0, 0, false);
         PlatformSetBlend(PlatformBlendAlpha, 200);
         DrawPictureOnce(PictureC, 0, 0, false);
         PlatformSetBlend(PlatformBlendNone, 0);
     }},
};

// Uses the font fixture because several cases draw text.
class ComposedLayerFrameTest : public HeadlessLayerWithFont, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(ComposedLayerFrameTest, TheWindowGetsThePixelsOfDrawingAtOnce)
{
    DrawStripes();
    // First run with recording off, as DrawStripes left it, gives the reference pixels.
    GetParam().draw();
    const std::vector<uint32_t> atOnce = CanvasCopy();

    DrawStripes();
    // Second run with recording on; the flip first starts a fresh frame for the case.
    CanvasRecordFrames(true);
    PlatformFlip();
    GetParam().draw();
    // Taken after drawing, so only the flip below may add a present.
    const int shown = LayerPresentCount();
    EXPECT_EQ(PlatformFlip(), 0);
    EXPECT_EQ(LayerPresentCount(), shown + 1);
    // The composed window must equal the at-once pixels exactly.
    EXPECT_TRUE(CanvasCopy() == atOnce);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComposedLayerFrameTest, ::testing::ValuesIn(FrameCases), PrintedName<FrameCase>);

using FrameComposeTest = HeadlessLayerWithFont;

// Draws the same screen on every call; only hoverColor changes the pixels.
void TitleFrame(int picture, int hoverColor)
{
    PlatformClear(0);
    PlatformDrawPicture(0, 0, picture, 0);
    PlatformSetBlend(PlatformBlendAlpha, 128);
    PlatformDrawBox(500, 20, 620, 50, hoverColor, 1);
    PlatformSetBlend(PlatformBlendNone, 0);
    PlatformDrawText(510, 25, "カラー", 0xFFFFFF, 0);
}

TEST_F(FrameComposeTest, AnIdleFrameIsNotPresentedAndAHoverHighlightIs)
{
    const int picture = PlatformLoadPictureResource(PictureA, "CG");
    ASSERT_GT(picture, 0);
    TitleFrame(picture, 0x000000);
    PlatformFlip();
    const std::vector<uint32_t> idle = CanvasCopy();
    const int shown = LayerPresentCount();
    // Three redraws identical to the presented frame, so none of them may be presented.
    for (int frame = 0; frame < 3; ++frame) {
        TitleFrame(picture, 0x000000);
        PlatformFlip();
    }
    EXPECT_EQ(LayerPresentCount(), shown);

    // A white box in place of the black one changes the blended area, so this frame differs and is
    // presented.
    TitleFrame(picture, 0xFFFFFF);
    PlatformFlip();
    EXPECT_EQ(LayerPresentCount(), shown + 1);
    // (501, 21) lies inside the box from (500, 20) to (620, 50) and left of the text at (510, 25).
    EXPECT_NE(Pixel(501, 21), idle[21 * Width + 501]);
    PlatformReleasePicture(picture, 0);
}

// The frame before holds the released picture, so the one loaded next cannot lie at its address.
TEST_F(FrameComposeTest, APictureReleasedAndAnotherLoadedInTheSameFrameIsNotTakenForIt)
{
    int first = PlatformLoadPictureResource(PictureB, "CG");
    ASSERT_GT(first, 0);
    PlatformDrawPicture(0, 0, first, 0);
    PlatformFlip();
    const std::vector<uint32_t> firstShown = CanvasCopy();
    const int shown = LayerPresentCount();

    // If the second picture were taken for the first, the flip would see no change and skip
    // presenting; the next checks would catch that.
    PlatformReleasePicture(first, 0);
    const int second = PlatformLoadPictureResource(PictureC, "CG");
    ASSERT_GT(second, 0);
    PlatformDrawPicture(0, 0, second, 0);
    PlatformFlip();
    EXPECT_EQ(LayerPresentCount(), shown + 1);
    const std::vector<uint32_t> secondShown = CanvasCopy();
    EXPECT_FALSE(secondShown == firstShown) << "the second picture is shown";

    // Drawn again from a fresh copy of the first, the first picture is shown again.
    PlatformReleasePicture(second, 0);
    // Reloaded under a new handle, the first picture differs from what was last shown, so the
    // frame is presented and restores the first image.
    first = PlatformLoadPictureResource(PictureB, "CG");
    PlatformDrawPicture(0, 0, first, 0);
    PlatformFlip();
    EXPECT_EQ(LayerPresentCount(), shown + 2);
    EXPECT_TRUE(CanvasCopy() == firstShown);
    PlatformReleasePicture(first, 0);
}

TEST_F(FrameComposeTest, TheQuestionBoxShowsAndVanishesAndTheFrameAfterItIsPresented)
{
    PlatformDrawBox(0, 0, Width, Height, 0x336699, 1);
    PlatformFlip();
    const std::vector<uint32_t> before = CanvasCopy();
    const int shown = LayerPresentCount();

    // The N key is queued before the box opens, so the box reads it as its answer.
    PushKey(SDL_SCANCODE_N, true);
    EXPECT_EQ(MessageBoxA(nullptr, "よろしいですか？", "", MessageBoxYesNo), MessageBoxAnswerNo);
    // Two presents inside MessageBoxA: one with the box drawn and one after it is removed, leaving
    // the canvas as it was.
    EXPECT_EQ(LayerPresentCount(), shown + 2) << "the box shown, then taken away";
    EXPECT_TRUE(CanvasCopy() == before);

    PlatformDrawBox(0, 0, Width, Height, 0x336699, 1);
    PlatformFlip();
    // This redraw matches the pixels from before the box, yet it is presented once; the identical
    // one after it is not.
    EXPECT_EQ(LayerPresentCount(), shown + 3) << "the frame after the box";
    PlatformDrawBox(0, 0, Width, Height, 0x336699, 1);
    PlatformFlip();
    EXPECT_EQ(LayerPresentCount(), shown + 3) << "and the idle one after that is not";
}

}  // namespace
