// The player's page drawing on the real layer: the text box's edges, corners and blend over a
// page picture, and where a line's text lands.
#include <gtest/gtest.h>

#include "player.h"
#include "player_state.h"
#include "sdl/headless_layer.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(int x, int y)
{
    const uint32_t p = Pixel(x, y);
    return {static_cast<int>(p >> 16), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

// One layer of the half-transparent drawing: weight 128 of 255, rounded to the nearest.
Rgb Over(Rgb under, int value)
{
    const auto mix = [value](int channel) { return (value * 128 + channel * 127 + 127) / 255; };
    return {mix(under.r), mix(under.g), mix(under.b)};
}

void ExpectNear(Rgb actual, Rgb expected, const char* where)
{
    SCOPED_TRACE(where);
    EXPECT_NEAR(actual.r, expected.r, 1);
    EXPECT_NEAR(actual.g, expected.g, 1);
    EXPECT_NEAR(actual.b, expected.b, 1);
}

class PagePixels : public HeadlessLayerWithFont {
protected:
    void SetUp() override
    {
        HeadlessLayerWithFont::SetUp();
        RestoreInitialPlayerState();
        MakeColors();
    }
    void TearDown() override
    {
        RestoreInitialPlayerState();
        HeadlessLayerWithFont::TearDown();
    }
};

TEST_F(PagePixels, TextBoxOverAPagePictureInMode0)
{
    // Episode 0's first picture, as a page shows it.
    const int picture = PlatformLoadPictureResource(PictureId(1), "CG");
    ASSERT_GT(picture, 0) << ReadLog();
    PlatformDrawPicture(0, 0, picture, 0);
    // What lies over the picture at each probe: nothing, the white frame, the frame and a black
    // corner pixel, the black inside over the frame, or the inside and a white corner pixel.
    enum Layers { PictureOnly, Frame, OuterCorner, Inside, InnerCorner };
    struct Probe {
        int x, y;
        Layers layers;
        Rgb picture;
    } probes[] = {
        {79, 400, PictureOnly, {}},  {300, 351, PictureOnly, {}}, {560, 400, PictureOnly, {}},
        {300, 468, PictureOnly, {}}, {80, 352, OuterCorner, {}},  {559, 467, OuterCorner, {}},
        {81, 352, Frame, {}},        {558, 466, Frame, {}},       {83, 355, InnerCorner, {}},
        {556, 464, InnerCorner, {}}, {84, 356, Inside, {}},       {555, 463, Inside, {}},
        {500, 370, Inside, {}},
    };
    for (Probe& probe : probes)
        probe.picture = At(probe.x, probe.y);

    static const char* const line = "灯台の灯が回る。";
    ScriptLines[0] = line;
    PageFirstLine[0] = 0;
    PageLineCount[0] = 1;
    CurrentPage = 0;
    DrawPageText();

    for (const Probe& p : probes) {
        const Rgb frame = Over(p.picture, 255);
        const Rgb expected[] = {p.picture, frame, Over(frame, 0), Over(frame, 0), Over(Over(frame, 0), 255)};
        const std::string where = std::to_string(p.x) + "," + std::to_string(p.y);
        ExpectNear(At(p.x, p.y), expected[p.layers], where.c_str());
    }

    // The line: opaque white glyph pixels in its row from x 90, none above or left of it.
    int inLine = 0;
    int outside = 0;
    for (int y = 356; y < 400; ++y) {
        for (int x = 84; x < 556; ++x) {
            if (Pixel(x, y) != 0xFFFFFF)
                continue;
            const bool inRow = x >= 90 && x < 90 + 16 * 8 && y >= 362 && y < 362 + 16;
            (inRow ? inLine : outside) += 1;
        }
    }
    EXPECT_GT(inLine, 60);
    EXPECT_EQ(outside, 0);
    PlatformReleasePicture(picture, 0);
}

TEST_F(PagePixels, BlackPageFillsTheWholeCanvas)
{
    PlatformDrawBox(0, 0, 640, 480, PlatformColor(10, 200, 30), 1);
    DrawBlackScreen();
    EXPECT_EQ(CountPixels(0x000000), 640 * 480);
}

}  // namespace
