// Text: the Japanese face is found whatever face name is asked for, and a text lands with its
// top-left corner at the given position, in plain (unsmoothed) pixels of its colour.
#include <fontconfig/fontconfig.h>

#include "headless_layer.h"
#include "text.h"

namespace {

// Colours are 0xRRGGBB values, cast to int for the drawing calls.
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Red = 0xFF0000;

using TextTest = HeadlessLayerWithFont;

// Counts the pixels of a colour in the area x1..x2-1, y1..y2-1.
int CountIn(int x1, int y1, int x2, int y2, uint32_t color)
{
    int count = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            // The comparison adds 1 for each pixel that matches.
            count += Pixel(x, y) == color;
        }
    }
    return count;
}

TEST_F(TextTest, AskedFacesAllGetTheIpaGothicFile)
{
    // Even an unknown or empty face name must set a face and return 0.
    for (const char* face : {"ＭＳ ゴシック", "No Such Face", ""}) {
        ASSERT_EQ(PlatformSetFont(face, -1), 0) << face;
    }
    const std::string log = ReadLog();
    size_t lines = 0;
    // Each "Font: " line in the log records a face the layer took, and every one must name the
    // same file.
    for (size_t at = log.find("Font: "); at != std::string::npos; at = log.find("Font: ", at + 1)) {
        const std::string line = log.substr(at, log.find('\n', at) - at);
        EXPECT_NE(line.find("ipag.ttf"), std::string::npos) << line;
        ++lines;
    }
    EXPECT_EQ(lines, 4u);  // the fixture's and the three above
}

TEST_F(TextTest, TextLandsRightOfAndBelowItsPositionOnTheSixteenPixelGrid)
{
    PlatformClear(0);
    const int x = 100, y = 50;
    // A full-width E, a hiragana and another full-width E make three full-width cells.
    ASSERT_EQ(PlatformDrawText(x, y, "ＥあＥ", static_cast<int>(White), 0), 0);

    const int lineHeight = TextLineHeight();
    ASSERT_GT(lineHeight, 0);
    for (int cell = 0; cell < 3; ++cell) {  // full-width glyphs are 16 pixels wide at 16 pixels
        EXPECT_GT(CountIn(x + 16 * cell, y, x + 16 * cell + 16, y + lineHeight, White), 0) << "cell " << cell;
    }
    const int all = CountPixels(White);
    // Every white pixel on the canvas lies inside the 48-pixel-wide area, so nothing lands left of
    // x or above y.
    EXPECT_EQ(CountIn(x, y, x + 48, y + lineHeight, White), all) << "white pixels outside the three cells";
    // Each pixel in the area is either white or the cleared 0, so no in-between shades appear
    // among the 48 * lineHeight pixels.
    EXPECT_EQ(CountIn(x, y, x + 48, y + lineHeight, White) + CountIn(x, y, x + 48, y + lineHeight, 0), 48 * lineHeight)
        << "plain text has no smoothed pixels";
}

TEST_F(TextTest, TextIsClippedAtTheCanvasEdges)
{
    PlatformClear(0);
    // Both texts start partly off the canvas, one past the top-left corner and one past the
    // bottom-right; drawing still returns 0, and the part on the canvas is drawn.
    EXPECT_EQ(PlatformDrawText(-8, -8, "ＥＥ", static_cast<int>(White), 0), 0);
    EXPECT_EQ(PlatformDrawText(632, 472, "ＥＥ", static_cast<int>(White), 0), 0);
    EXPECT_GT(CountPixels(White), 0);
}

TEST_F(TextTest, EmptyTextDrawsNothing)
{
    PlatformClear(0);
    EXPECT_EQ(PlatformDrawText(10, 10, "", static_cast<int>(White), 0), 0);
    EXPECT_EQ(PlatformDrawText(10, 10, nullptr, static_cast<int>(White), 0), 0);
    // A null text is treated like an empty one: all 640 * 480 pixels stay 0.
    EXPECT_EQ(CountPixels(0), 640 * 480);
}

// The same text in another colour or size must not come from the cache of the first.
TEST_F(TextTest, ColourAndSizeOfARepeatedTextAreHonoured)
{
    PlatformClear(0);
    PlatformDrawText(0, 0, "Ｅ", static_cast<int>(White), 0);
    // If the white glyph were reused from a cache, white would appear between y 40 and 80.
    PlatformDrawText(0, 40, "Ｅ", static_cast<int>(Red), 0);
    PlatformSetFontSize(32);
    PlatformDrawText(0, 80, "Ｅ", static_cast<int>(White), 0);

    EXPECT_GT(CountIn(0, 0, 16, 40, White), 0);
    EXPECT_EQ(CountIn(0, 40, 640, 80, White), 0);
    EXPECT_GT(CountIn(0, 40, 16, 80, Red), 0);
    // A 16-pixel glyph ends at x 16, so white in columns 16 to 31 shows the larger size.
    EXPECT_GT(CountIn(16, 80, 32, 130, White), 0) << "a 32-pixel glyph reaches past 16 pixels";
}

TEST_F(TextTest, FormattedTextDrawsTheOneIntegerLikePlainText)
{
    PlatformClear(0);
    // Draws the expected result directly; the formatted text 30 rows lower must match it pixel for
    // pixel.
    PlatformDrawText(0, 0, "自動再生速度　-10", static_cast<int>(White), 0);
    ASSERT_EQ(PlatformDrawFormattedText(0, 30, static_cast<int>(White), "自動再生速度　%d", -10), 0);
    int differences = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 640; ++x) {
            // Compares each pixel of the first 30 rows with the one 30 rows below it.
            differences += Pixel(x, y) != Pixel(x, y + 30);
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(CountIn(0, 30, 640, 60, White), 0);
}

TEST_F(TextTest, FormatsThatDoNotTakeExactlyOneIntegerAreRefused)
{
    PlatformClear(0);
    // Each format either takes no integer, takes two, takes its width from the arguments, has a
    // length modifier, has no conversion at all or ends in a bare %.
    for (const char* format : {"%s", "%d %d", "%n", "%*d", "%ld", "no number", "%"}) {
        EXPECT_EQ(PlatformDrawFormattedText(0, 0, static_cast<int>(White), format, 1), -1) << format;
    }
    // No refused format drew anything.
    EXPECT_EQ(CountPixels(White), 0);
    // A literal %% and flags and a width on a single %d are accepted.
    EXPECT_EQ(PlatformDrawFormattedText(0, 0, static_cast<int>(White), "100%% %+05d", 7), 0);
    EXPECT_GT(CountPixels(White), 0);
}

TEST_F(TextTest, OnlyPlainTextIsOffered)
{
    EXPECT_EQ(PlatformSetFontType(0), 0);
    EXPECT_EQ(PlatformSetFontType(2), -1);
    // A size of 0 is refused, and the fixture's 16 stays in force.
    EXPECT_EQ(PlatformSetFontSize(0), -1);
    EXPECT_EQ(TextFontSize(), 16);
}

// A machine whose fontconfig knows no font at all: no face is taken, the log says so, and
// texts are skipped.
TEST(TextWithoutFonts, NoFaceIsTakenAndTextsAreSkipped)
{
    UseHeadlessDrivers();
    TemporaryWorkingFolder folder;
    UsePrivateRuntimeFolder(folder);
    {
        // Writes a fontconfig file that names only a cache folder and no font folders, so no font
        // is found.
        std::ofstream config("empty-fonts.conf");
        config << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << folder.path() << "</cachedir></fontconfig>\n";
    }
    setenv("FONTCONFIG_FILE", (folder.path() + "/empty-fonts.conf").c_str(), 1);
    // Makes fontconfig reload with the empty configuration before the layer looks up any face.
    ASSERT_TRUE(FcInitReinitialize());
    ASSERT_EQ(PlatformInit(), 0);

    EXPECT_EQ(PlatformSetFont("ＭＳ ゴシック", -1), -1);
    PlatformClear(0);
    PlatformDrawText(0, 0, "ＥあＥ", static_cast<int>(White), 0);
    EXPECT_EQ(CountPixels(White), 0);
    PlatformEnd();
    EXPECT_NE(ReadLog().find("no face for \"ＭＳ ゴシック\" can draw Japanese"), std::string::npos) << ReadLog();

    // Restores the default configuration, so later tests find fonts again.
    unsetenv("FONTCONFIG_FILE");
    FcInitReinitialize();
}

}  // namespace
