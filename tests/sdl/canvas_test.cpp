// The SDL layer's view of the shared canvas.
#include "canvas.h"
#include "canvas_surface.h"
#include "headless_layer.h"

namespace {

using SdlCanvasTest = HeadlessLayer;

// The fixture starts the layer, so a canvas exists and the layer's surface can be compared with
// it.
TEST_F(SdlCanvasTest, TheSurfaceLiesInTheSharedCanvasPixels)
{
    ASSERT_NE(CurrentCanvas(), nullptr);
    // Equal pixel pointers: the layer's surface and the shared canvas are one buffer, so the Pixel
    // read below sees the box directly.
    EXPECT_EQ(LayerCanvas()->pixels, CurrentCanvas()->pixels);
    PlatformDrawBox(3, 4, 5, 6, 0x123456, 1);
    // (4, 5) lies inside the box from (3, 4) to (5, 6).
    EXPECT_EQ(Pixel(4, 5), 0x123456u);
}

TEST(CanvasWithoutWindow, DrawingBeforeStartDoesNothing)
{
    // No fixture starts the layer here, so every drawing call below must return -1.
    EXPECT_EQ(LayerCanvas(), nullptr);
    EXPECT_EQ(PlatformDrawBox(0, 0, 10, 10, 0xFFFFFF, 1), -1);
    EXPECT_EQ(PlatformDrawPixel(0, 0, 0xFFFFFF), -1);
    EXPECT_EQ(PlatformClear(0), -1);
    EXPECT_EQ(PlatformDrawText(0, 0, "Ｅ", 0xFFFFFF, 0), -1);
    EXPECT_EQ(PlatformFlip(), -1);
}

}  // namespace
