// Every picture of the catalogue: a PNG of the form the player expects (read from its chunks),
// decodable, of its window size, and different from its neighbouring variants in the way
// their switches say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue.h"
#include "picture_decode.h"
#include "resource_bytes.h"

namespace {

struct Variant {
    int sizeMode, letteringOff, look, state;
    // The same id formula as the catalogue's. For example, Variant{1,0,1,1}.Id(5) =
    // ((1*2+0)*5+2+1)*100+110+5 = 1415.
    int Id(int picture) const { return ((sizeMode * 2 + letteringOff) * 5 + look * 2 + state) * 100 + 110 + picture; }
};

// A decoded picture reduced to what the checks look at.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;  // 0xRRGGBB, row by row

    int Luma(int x, int y) const
    {
        // The size_t cast makes the row offset size_t arithmetic. The weights 299, 587 and 114 sum
        // to 1000, so white gives 255.
        uint32_t c = rgb[static_cast<size_t>(y) * width + x];
        return static_cast<int>((299 * (c >> 16 & 255) + 587 * (c >> 8 & 255) + 114 * (c & 255)) / 1000);
    }
    double MeanLuma() const
    {
        double sum = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                sum += Luma(x, y);
        return sum / (static_cast<double>(width) * height);
    }
};

Pixels Decode(const EmbeddedResource& resource)
{
    Pixels pixels;
    std::string problem;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        DecodePicture(resource.data, resource.size, &problem), SDL_FreeSurface);
    EXPECT_NE(surface, nullptr) << "CG " << resource.id << ": " << problem;
    // On a failed decode, the failure is recorded with the decoder's problem text, and empty
    // Pixels (width 0, no rgb) are returned. Callers test rgb.empty().
    if (!surface)
        return pixels;
    pixels.width = surface->w;
    pixels.height = surface->h;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            pixels.rgb.push_back(row[x] & 0xFFFFFF);
    }
    return pixels;
}

double DifferingFraction(const Pixels& a, const Pixels& b)
{
    size_t differing = 0;
    // Counts pixels that are not exactly equal, reading b at a's indices. Both pictures must
    // therefore be of the same size.
    for (size_t i = 0; i < a.rgb.size(); ++i)
        differing += a.rgb[i] != b.rgb[i];
    return static_cast<double>(differing) / a.rgb.size();
}

// Heights are three quarters of these: 480, 720 and 960.
const int Widths[3] = {640, 960, 1280};

// FNV-1a over the decoded pixels, 0xRRGGBB each, of every picture in turn.
struct PixelChecksum {
    // The standard 64-bit FNV offset basis and prime; each pixel is XORed in as one 32-bit word,
    // not byte by byte. The value depends on the order pictures are added in.
    uint64_t value = 0xcbf29ce484222325u;
    void Add(const Pixels& pixels)
    {
        for (uint32_t rgb : pixels.rgb)
            value = (value ^ rgb) * 0x100000001b3u;
    }
};

// One test instance per window-size mode and run of pictures, so ctest spreads the decoding.
struct PictureRun {
    // first and last are both included.
    int sizeMode, first, last;
    // Of the run's pictures by number, lettering, look and state, as every earlier encoding of
    // the catalogue decoded: a new encoding must give exactly the same pixels.
    uint64_t pixelChecksum;
};

void PrintTo(const PictureRun& run, std::ostream* out)
{
    *out << "mode " << run.sizeMode << ", pictures " << run.first << "-" << run.last;
}

class PictureRunTest : public ::testing::TestWithParam<PictureRun> {};

TEST_P(PictureRunTest, AreEightBitPngsOfTheWindowSizeWithTheirChunks)
{
    const PictureRun& run = GetParam();
    PixelChecksum checksum;
    for (int picture = run.first; picture <= run.last; ++picture)
        for (int letteringOff = 0; letteringOff < 2; ++letteringOff)
            for (int look = 0; look < 2; ++look)
                for (int state = 0; state < 2; ++state) {
                    const int id = Variant{run.sizeMode, letteringOff, look, state}.Id(picture);
                    SCOPED_TRACE("CG " + std::to_string(id));
                    const EmbeddedResource* resource = FindEmbeddedResource("CG", id);
                    ASSERT_NE(resource, nullptr);
                    std::vector<Chunk> chunks = PngChunks(*resource);
                    // PngChunks returns empty on a bad signature or a chunk running past the end.
                    // The assertion stops the test before front() reads an empty vector.
                    ASSERT_FALSE(chunks.empty()) << "not a PNG";
                    std::vector<std::string> tags = Tags(chunks);
                    ASSERT_EQ(tags.front(), "IHDR");
                    EXPECT_EQ(tags.back(), "IEND");
                    for (const char* present : {"pHYs", "tEXt", "IDAT"})
                        EXPECT_NE(std::find(tags.begin(), tags.end(), present), tags.end()) << present;
                    for (const char* absent : {"PLTE", "tRNS", "iTXt", "zTXt"})
                        EXPECT_EQ(std::find(tags.begin(), tags.end(), absent), tags.end()) << absent;
                    EXPECT_EQ(std::count(tags.begin(), tags.end(), "tEXt"), 1) << "one text chunk";
                    const unsigned char* header = chunks.front().data;
                    // The IHDR data holds width at bytes 0–3, height at 4–7, bit depth at 8,
                    // colour type at 9 and interlace method at 12.
                    EXPECT_EQ(static_cast<int>(BigEndian32(header)), Widths[run.sizeMode]);
                    EXPECT_EQ(static_cast<int>(BigEndian32(header + 4)), Widths[run.sizeMode] * 3 / 4);
                    EXPECT_EQ(header[8], 8) << "bit depth";
                    EXPECT_EQ(header[9], look ? 0 : 2) << "colour type: greyscale for monochrome, else truecolour";
                    EXPECT_EQ(header[12], 0) << "interlace";

                    Pixels pixels = Decode(*resource);
                    EXPECT_EQ(pixels.width, Widths[run.sizeMode]);
                    EXPECT_EQ(pixels.height, Widths[run.sizeMode] * 3 / 4);
                    // Added in the loop order picture, lettering, look, state. A picture that
                    // fails to decode adds nothing, so the run's checksum also fails.
                    checksum.Add(pixels);
                }
    EXPECT_EQ(checksum.value, run.pixelChecksum) << std::hex << "decoded pixels differ from the stored checksum";
}

TEST_P(PictureRunTest, VariantsDifferAsTheirSwitchesSay)
{
    const PictureRun& run = GetParam();
    for (int picture = run.first; picture <= run.last; ++picture) {
        SCOPED_TRACE("picture " + std::to_string(picture));
        Pixels decoded[2][2][2];  // [letteringOff][look][state]
        for (int letteringOff = 0; letteringOff < 2; ++letteringOff)
            for (int look = 0; look < 2; ++look)
                for (int state = 0; state < 2; ++state) {
                    const EmbeddedResource* resource =
                        FindEmbeddedResource("CG", Variant{run.sizeMode, letteringOff, look, state}.Id(picture));
                    ASSERT_NE(resource, nullptr);
                    decoded[letteringOff][look][state] = Decode(*resource);
                    ASSERT_FALSE(decoded[letteringOff][look][state].rgb.empty());
                }
        for (int look = 0; look < 2; ++look)
            for (int state = 0; state < 2; ++state) {
                // The sound words cover a part of the picture, and only a part.
                double lettering = DifferingFraction(decoded[0][look][state], decoded[1][look][state]);
                // 0.002 of a 640×480 picture is about 614 of its 307200 pixels.
                EXPECT_GT(lettering, 0.002) << "look " << look << " state " << state;
                EXPECT_LT(lettering, 0.25) << "look " << look << " state " << state;
            }
        for (int letteringOff = 0; letteringOff < 2; ++letteringOff)
            for (int look = 0; look < 2; ++look)
                EXPECT_LT(decoded[letteringOff][look][1].MeanLuma(), decoded[letteringOff][look][0].MeanLuma() - 15)
                    << "night is darker than day; lettering off " << letteringOff << " look " << look;
        for (int letteringOff = 0; letteringOff < 2; ++letteringOff)
            for (int state = 0; state < 2; ++state) {
                const Pixels& colour = decoded[letteringOff][0][state];
                const Pixels& mono = decoded[letteringOff][1][state];
                size_t coloured = 0, greyMismatches = 0;
                double lumaDifference = 0;
                for (int y = 0; y < colour.height; ++y)
                    for (int x = 0; x < colour.width; ++x) {
                        uint32_t c = colour.rgb[static_cast<size_t>(y) * colour.width + x];
                        uint32_t g = mono.rgb[static_cast<size_t>(y) * mono.width + x];
                        const int red = c >> 16 & 255, green = c >> 8 & 255, blue = c & 255;
                        // A pixel counts as coloured when its channels spread by more than 16, and
                        // more than 1% of the picture must be coloured. Every monochrome pixel
                        // must have R = G = B. The mean luma gap must stay under 2 levels.
                        coloured += std::max({red, green, blue}) - std::min({red, green, blue}) > 16;
                        greyMismatches += (g >> 16 & 255) != (g & 255) || (g >> 8 & 255) != (g & 255);
                        lumaDifference += std::abs(colour.Luma(x, y) - mono.Luma(x, y));
                    }
                EXPECT_GT(coloured, colour.rgb.size() / 100) << "the colour look has colour";
                EXPECT_EQ(greyMismatches, 0u) << "the monochrome look is grey";
                EXPECT_LT(lumaDifference / colour.rgb.size(), 2.0) << "the same picture, in grey";
            }
    }
}

// Six runs per size mode, covering pictures 0–67 without gap or overlap, 18 instances in all.
const PictureRun Runs[] = {
    {0, 0, 13, 0x750b94d14bc4c0feu},  {0, 14, 24, 0x037ac73bb986112bu}, {0, 25, 35, 0x69aa8f180db997dcu},
    {0, 36, 45, 0xcb29bad9162410cfu}, {0, 46, 57, 0x93068662fe22e1f0u}, {0, 58, 67, 0x9dcef2a1ae12586au},
    {1, 0, 13, 0xb7593a5bbd377469u},  {1, 14, 24, 0xa57557fc37a005fbu}, {1, 25, 35, 0x25b61b4e07583ba0u},
    {1, 36, 45, 0xd1c234affc5a9a98u}, {1, 46, 57, 0xd8afd8570bfd6ea6u}, {1, 58, 67, 0x455ce9016d72efc3u},
    {2, 0, 13, 0x92a331235e01dc07u},  {2, 14, 24, 0x8c20443a47708447u}, {2, 25, 35, 0x0e18ccb9dcf44bc6u},
    {2, 36, 45, 0x8643a617c0cb972eu}, {2, 46, 57, 0x43f6614aa01924bcu}, {2, 58, 67, 0x8c379ad310395b0fu},
};

INSTANTIATE_TEST_SUITE_P(All, PictureRunTest, ::testing::ValuesIn(Runs),
                         [](const ::testing::TestParamInfo<PictureRun>& info) {
                             // Names read like "Mode1Pictures14To24".
                             return "Mode" + std::to_string(info.param.sizeMode) + "Pictures" +
                                    std::to_string(info.param.first) + "To" + std::to_string(info.param.last);
                         });

// Coarse luma of a picture, 32 x 24 blocks, for comparing scenes.
std::vector<double> Thumbnail(const Pixels& pixels)
{
    std::vector<double> blocks(32 * 24, 0);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            blocks[(y * 24 / pixels.height) * 32 + x * 32 / pixels.width] += pixels.Luma(x, y);
    for (double& b : blocks)
        b /= (pixels.width / 32.0) * (pixels.height / 24.0);
    return blocks;
}

TEST(Pictures, EveryPictureNumberShowsItsOwnScene)
{
    std::vector<std::vector<double>> thumbnails;
    for (int picture = 0; picture <= 67; ++picture) {
        // Uses variant (0*2+1)*5 = 5, ids 610–677: the smallest window, lettering off, colour
        // look, state 0.
        const EmbeddedResource* resource = FindEmbeddedResource("CG", Variant{0, 1, 0, 0}.Id(picture));
        ASSERT_NE(resource, nullptr);
        thumbnails.push_back(Thumbnail(Decode(*resource)));
    }
    // All 2278 pairs of the 68 pictures must differ by more than 4 luma levels per block on
    // average.
    for (size_t a = 0; a < thumbnails.size(); ++a)
        for (size_t b = a + 1; b < thumbnails.size(); ++b) {
            double difference = 0;
            for (size_t i = 0; i < thumbnails[a].size(); ++i)
                difference += std::abs(thumbnails[a][i] - thumbnails[b][i]);
            EXPECT_GT(difference / thumbnails[a].size(), 4.0) << "pictures " << a << " and " << b << " look alike";
        }
}

// The title screen draws its buttons and the speed line over the title picture: the black
// speed line needs a light ground in every variant.
TEST(Pictures, TitlePictureKeepsTheSpeedLineGroundLight)
{
    for (int sizeMode = 0; sizeMode < 3; ++sizeMode)
        for (int letteringOff = 0; letteringOff < 2; ++letteringOff)
            for (int look = 0; look < 2; ++look)
                for (int state = 0; state < 2; ++state) {
                    const int id = Variant{sizeMode, letteringOff, look, state}.Id(0);
                    const EmbeddedResource* resource = FindEmbeddedResource("CG", id);
                    ASSERT_NE(resource, nullptr);
                    Pixels title = Decode(*resource);
                    ASSERT_FALSE(title.rgb.empty());
                    // The region is given in 640-wide coordinates and scaled. At 1280 wide, x
                    // 470–620 and y 445–470 become x 940–1240 and y 890–940.
                    const double scale = title.width / 640.0;
                    int darkest = 255;
                    for (int y = static_cast<int>(445 * scale); y < static_cast<int>(470 * scale); ++y)
                        for (int x = static_cast<int>(470 * scale); x < static_cast<int>(620 * scale); ++x)
                            darkest = std::min(darkest, title.Luma(x, y));
                    // Even the darkest pixel there must have luma above 150, in each of the 24
                    // variants.
                    EXPECT_GT(darkest, 150) << "CG " << id;
                }
}

}  // namespace
