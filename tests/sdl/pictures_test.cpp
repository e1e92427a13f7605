// Pictures through the SDL layer: loading from the catalogue, drawing onto the canvas,
// handles, and damaged PNG data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "canvas_surface.h"
#include "catalogue.h"
#include "common/missing_pictures.h"
#include "headless_layer.h"
#include "picture_decode.h"
#include "resources/resource_bytes.h"

namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Decodes a catalogue picture directly, without the layer, to supply expected pixels; a missing id
// gives an empty pointer.
SurfacePointer DecodeResource(int id)
{
    const EmbeddedResource* resource = FindEmbeddedResource("CG", id);
    return SurfacePointer(resource ? DecodePicture(resource->data, resource->size) : nullptr, SDL_FreeSurface);
}

// Finds the row by the surface pitch and masks off the top byte, leaving 0xRRGGBB to compare with
// the colours used below.
uint32_t SurfacePixel(const SDL_Surface* surface, int x, int y)
{
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
}

using PictureLayer = HeadlessLayer;

// How many of the whole pages inside the bytes this process has mapped in, read from the
// present bit of /proc/self/pagemap; -1 when it cannot be read.
int PresentPages(const unsigned char* bytes, size_t size)
{
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // Rounds the start up and the end down, so only pages lying wholly inside the bytes count.
    // With 4096-byte pages, bytes at 0x1800 of size 0x3000 give first 2 and end 4, so pages 2 and
    // 3.
    const uintptr_t first = (reinterpret_cast<uintptr_t>(bytes) + page - 1) / page;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(bytes) + size) / page;
    FILE* pagemap = std::fopen("/proc/self/pagemap", "rb");
    if (!pagemap)
        return -1;
    int present = 0;
    for (uintptr_t number = first; number < end; ++number) {
        uint64_t entry = 0;
        // Each page has one 8-byte entry in pagemap, found at the page number times 8.
        if (std::fseek(pagemap, static_cast<long>(number * sizeof entry), SEEK_SET) != 0 ||
            std::fread(&entry, sizeof entry, 1, pagemap) != 1) {
            // A failed seek or read makes the whole answer -1 instead of a partial count.
            present = -1;
            break;
        }
        // Bit 63 of the entry is the present flag, added as 0 or 1.
        present += static_cast<int>(entry >> 63);
    }
    std::fclose(pagemap);
    return present;
}

TEST_F(PictureLayer, ADecodedPicturesBytesAreGivenBackAndLoadAgain)
{
    const EmbeddedResource* resource = FindEmbeddedResource("CG", 2115);  // 1280 x 960, among the largest
    ASSERT_NE(resource, nullptr);
    // Summing every byte touches each page, so the pages are mapped in; the sum appears in the
    // failure message, so the read is used.
    unsigned sum = 0;
    for (size_t i = 0; i < resource->size; ++i)
        sum += resource->data[i];
    ASSERT_GT(PresentPages(resource->data, resource->size), 0) << "read, the pages are mapped in (sum " << sum << ")";

    const int picture = PlatformLoadPictureResource(2115, "CG");
    ASSERT_GT(picture, 0);
    // After a load, none of the source's pages is present: decoding has given them back.
    EXPECT_EQ(PresentPages(resource->data, resource->size), 0) << "decoded, they are given back";

    const int again = PlatformLoadPictureResource(2115, "CG");
    ASSERT_GT(again, 0) << "and read again at the next load";
    // Drawn at (0, 0), the 1280 x 960 picture is clipped to the canvas, so canvas row 479 is
    // picture row 479.
    PlatformDrawPicture(0, 0, again, 0);
    SurfacePointer expected = DecodeResource(2115);
    ASSERT_NE(expected, nullptr);
    for (int x : {0, 320, 639})
        EXPECT_EQ(Pixel(x, 479), SurfacePixel(expected.get(), x, 479)) << x;
    PlatformReleaseAllPictures(0);
}

TEST_F(PictureLayer, DrawsAPictureUnscaledAtItsPlaceAndClipped)
{
    // CG 118 is picture 8 by day, 640 x 480; picture 0's expected pixels come from the decoder.
    const int picture = PlatformLoadPictureResource(118, "CG");
    ASSERT_GT(picture, 0) << ReadLog();
    SurfacePointer expected = DecodeResource(118);
    ASSERT_NE(expected, nullptr);

    ASSERT_EQ(PlatformDrawPicture(0, 0, picture, 0), 0);
    // At the origin, the corners and a middle point match the decoder's pixels one to one.
    for (auto [x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}, {320, 200}})
        EXPECT_EQ(Pixel(x, y), SurfacePixel(expected.get(), x, y)) << x << "," << y;

    // Shifted left and down: the picture's column 100 lands on the canvas's column 0, and the
    // rows above y = 50 keep what was there.
    PlatformDrawBox(0, 0, 640, 480, PlatformColor(0, 255, 0), 1);
    ASSERT_EQ(PlatformDrawPicture(-100, 50, picture, 0), 0);
    // At (-100, 50), canvas (cx, cy) shows picture (cx + 100, cy - 50): (0, 50) is picture (100,
    // 0), and (539, 479) is picture (639, 429).
    EXPECT_EQ(Pixel(0, 50), SurfacePixel(expected.get(), 100, 0));
    EXPECT_EQ(Pixel(539, 479), SurfacePixel(expected.get(), 639, 429));
    EXPECT_EQ(Pixel(0, 49), 0x00FF00u);
    // The shifted picture's last column lands on canvas x 539, so column 540 keeps the green.
    EXPECT_EQ(Pixel(540, 100), 0x00FF00u) << "right of the shifted picture";
    PlatformReleasePicture(picture, 0);
}

// Opaque drawing copies rows itself: at every placement, on or partly off the canvas or
// wholly outside it, the canvas holds the very bytes SDL's blit writes.
TEST_F(PictureLayer, OpaqueDrawingWritesTheBytesOfSdlsBlitAtAnyPlace)
{
    const int picture = PlatformLoadPictureResource(118, "CG");
    ASSERT_GT(picture, 0) << ReadLog();
    SurfacePointer source = DecodeResource(118);
    ASSERT_NE(source, nullptr);
    SDL_Surface* canvas = LayerCanvas();
    ASSERT_NE(canvas, nullptr);
    // The expected canvas has the same size and pixel format, so rows can be compared byte for
    // byte.
    SurfacePointer expected(SDL_CreateRGBSurfaceWithFormat(0, canvas->w, canvas->h, 32, canvas->format->format),
                            SDL_FreeSurface);
    ASSERT_NE(expected, nullptr);
    // With no blend mode on the source, SDL's blit copies it opaque, as the drawing call with 0
    // does.
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    // The placements lie inside, clipped on each side, and wholly outside: (-640, 0) ends at the
    // left edge, and (0, 480) starts below the last row.
    for (auto [x, y] : {std::pair{0, 0}, {-100, 50}, {37, -61}, {600, 470}, {-640, 0}, {0, 480}, {-3, -3}}) {
        PlatformDrawBox(0, 0, canvas->w, canvas->h, PlatformColor(0, 255, 0), 1);
        // Composes the recorded fill so that the canvas holds the green before it is copied as the
        // expected base.
        CanvasComposePending();
        ASSERT_EQ(SDL_BlitSurface(canvas, nullptr, expected.get(), nullptr), 0);
        SDL_Rect where{x, y, 0, 0};
        ASSERT_EQ(SDL_BlitSurface(source.get(), nullptr, expected.get(), &where), 0);
        ASSERT_EQ(PlatformDrawPicture(x, y, picture, 0), 0);
        // Composes again so the picture is in the canvas pixels before the comparison.
        CanvasComposePending();
        for (int row = 0; row < canvas->h; ++row) {
            // Only w * 4 bytes are compared per row, so any padding within the two pitches is left
            // out.
            ASSERT_EQ(std::memcmp(static_cast<const uint8_t*>(canvas->pixels) + row * canvas->pitch,
                                  static_cast<const uint8_t*>(expected->pixels) + row * expected->pitch,
                                  size_t(canvas->w) * 4),
                      0)
                << "drawn at " << x << "," << y << ", row " << row;
        }
    }
    PlatformReleasePicture(picture, 0);
}

TEST_F(PictureLayer, MissingIdsAndTypesLoadAsMinusOneAndAreLogged)
{
    struct Case {
        int id;
        const char* type;
    };
    // A black page (variant 0's id 109), a variant that never exists (4), past the last
    // picture, a sound id, the wrong type, and no type.
    const Case cases[] = {{109, "CG"}, {510, "CG"}, {2978, "CG"},  {3000, "CG"},
                          {110, "SE"}, {110, "cg"}, {110, nullptr}};
    // Each case must give -1 instead of loading some other picture.
    for (const Case& c : cases)
        EXPECT_EQ(PlatformLoadPictureResource(c.id, c.type), -1) << c.id << " " << (c.type ? c.type : "(null)");
    const std::string log = ReadLog();
    // The log names the type and id as they were asked for, lower-case type included.
    EXPECT_NE(log.find("CG 109"), std::string::npos) << log;
    EXPECT_NE(log.find("SE 110"), std::string::npos) << log;
    EXPECT_NE(log.find("cg 110"), std::string::npos) << log;
}

TEST_F(PictureLayer, AMissingIdIsLoggedOnceARun)
{
    ExpectMissingPicturesLoggedOnceARun();
}

TEST_F(PictureLayer, HandlesAreNeverReusedAndDeadOnesDoNothing)
{
    const int first = PlatformLoadPictureResource(110, "CG");
    const int second = PlatformLoadPictureResource(111, "CG");
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);

    EXPECT_EQ(PlatformReleasePicture(first, 0), 0);
    EXPECT_EQ(PlatformReleasePicture(first, 0), -1) << "a second release does nothing";
    // 0, -1, the released handle and a number never issued all count as dead.
    for (int dead : {0, -1, first, 987654})
        EXPECT_EQ(PlatformReleasePicture(dead, 0), -1) << dead;

    // A dead handle draws nothing.
    PlatformDrawBox(0, 0, 640, 480, PlatformColor(0, 0, 255), 1);
    for (int dead : {0, -1, first})
        EXPECT_EQ(PlatformDrawPicture(0, 0, dead, 0), -1);
    // The canvas is still all blue, so no dead handle drew a pixel.
    EXPECT_EQ(CountPixels(0x0000FFu), 640 * 480);

    // The live one still draws, and new loads get new numbers, also after releasing all.
    EXPECT_EQ(PlatformDrawPicture(0, 0, second, 0), 0);
    // The live picture covers some of the blue.
    EXPECT_LT(CountPixels(0x0000FFu), 640 * 480);
    const int third = PlatformLoadPictureResource(110, "CG");
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(PlatformReleaseAllPictures(0), 0);
    // After releasing all, the handle issued earlier is dead too.
    EXPECT_EQ(PlatformDrawPicture(0, 0, second, 0), -1);
    // A load after releasing all still gets a number not issued before.
    const int fourth = PlatformLoadPictureResource(110, "CG");
    for (int old : {first, second, third})
        EXPECT_NE(fourth, old);
    PlatformReleaseAllPictures(0);
}

TEST_F(PictureLayer, HalfTransparentBlendMixesThePictureIn)
{
    const int picture = PlatformLoadPictureResource(110, "CG");
    SurfacePointer expected = DecodeResource(110);
    ASSERT_GT(picture, 0);
    ASSERT_NE(expected, nullptr);
    PlatformDrawBox(0, 0, 640, 480, PlatformColor(0, 0, 0), 1);
    PlatformSetBlend(PlatformBlendAlpha, 128);
    PlatformDrawPicture(0, 0, picture, 0);
    PlatformSetBlend(PlatformBlendNone, 0);
    // Over black, weight 128 of 255 gives about half of each channel (SDL rounds within 1).
    const uint32_t source = SurfacePixel(expected.get(), 600, 470), drawn = Pixel(600, 470);
    for (int shift : {0, 8, 16}) {
        // For a channel of 200, 200 * 128 / 255 = 100 in integer arithmetic; the drawn value must
        // lie within 2 of that.
        const int half = static_cast<int>((source >> shift & 255) * 128 / 255);
        EXPECT_NEAR(static_cast<int>(drawn >> shift & 255), half, 2) << shift;
    }
    PlatformReleasePicture(picture, 0);
}

// Damaged PNG data, straight into the decoder (the catalogue holds only sound files).
class DamagedPicture : public ::testing::Test {
protected:
    // Copies picture 110's bytes so that each case damages its own copy and not the catalogue.
    void SetUp() override
    {
        const EmbeddedResource* resource = FindEmbeddedResource("CG", 110);
        ASSERT_NE(resource, nullptr);
        bytes_.assign(resource->data, resource->data + resource->size);
    }

    // The offset of the first chunk with this tag.
    size_t ChunkAt(const char* tag) const
    {
        // A PNG starts with an 8-byte signature, then chunks of 4-byte big-endian length, 4-byte
        // tag, data and 4-byte CRC, hence a step of 12 + length. IHDR, of length 13, is followed
        // by the next chunk 25 bytes on.
        for (size_t at = 8; at + 12 <= bytes_.size();) {
            const size_t length = BigEndian32(&bytes_[at]);
            if (std::string(reinterpret_cast<const char*>(&bytes_[at + 4]), 4) == tag)
                return at;
            at += 12 + length;
        }
        // A missing tag fails the test and returns 0, the signature's offset.
        ADD_FAILURE() << "no " << tag;
        return 0;
    }

    bool Decodes(const std::vector<unsigned char>& bytes) const
    {
        std::string problem;
        SDL_Surface* surface = DecodePicture(bytes.data(), bytes.size(), &problem);
        // SDL_FreeSurface accepts null; only whether the surface was null is returned.
        SDL_FreeSurface(surface);
        return surface != nullptr;
    }

    std::vector<unsigned char> bytes_;
};

TEST_F(DamagedPicture, DecodesIntact)
{
    EXPECT_TRUE(Decodes(bytes_));
}

TEST_F(DamagedPicture, AnyDamageFailsCleanly)
{
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"signature only", std::vector<unsigned char>(bytes_.begin(), bytes_.begin() + 8)});
    // 33 bytes are the signature plus the whole 25-byte IHDR chunk.
    cases.push_back({"cut after the header", std::vector<unsigned char>(bytes_.begin(), bytes_.begin() + 33)});
    cases.push_back({"cut in half", std::vector<unsigned char>(bytes_.begin(), bytes_.begin() + bytes_.size() / 2)});
    // Forty bytes off the end take the 12-byte end chunk and the 28 bytes before it.
    cases.push_back({"last image data missing", std::vector<unsigned char>(bytes_.begin(), bytes_.end() - 40)});
    std::vector<unsigned char> headerCrc = bytes_;
    // +8 skips the length and tag and +13 skips IHDR's data, landing on the first CRC byte.
    headerCrc[ChunkAt("IHDR") + 8 + 13] ^= 0x5A;
    cases.push_back({"header checksum wrong", headerCrc});
    std::vector<unsigned char> dataCrc = bytes_;
    const size_t idat = ChunkAt("IDAT");
    const size_t idatLength = BigEndian32(&dataCrc[idat]);
    // The same for IDAT, whose data length is read from the chunk itself.
    dataCrc[idat + 8 + idatLength] ^= 0xFF;
    cases.push_back({"image data checksum wrong", dataCrc});
    std::vector<unsigned char> garbage(4096);
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<unsigned char>(i * 131 + 7);
    cases.push_back({"garbage", garbage});
    std::vector<unsigned char> textClaim = bytes_;
    // The first length byte is the most significant, so 0x7E there makes the length at least
    // 0x7E000000.
    textClaim[ChunkAt("tEXt")] = 0x7E;  // a text chunk claiming 2 GB in a file of kilobytes
    cases.push_back({"text chunk longer than the data", textClaim});
    std::vector<unsigned char> huge = bytes_;
    // Byte 8 of the chunk is the top byte of the big-endian width, so the width becomes at least
    // 0x7F000000.
    huge[ChunkAt("IHDR") + 8] = 0x7F;  // width beyond any drawing size (and a bad checksum)
    cases.push_back({"absurd width", huge});

    // Every damaged input must make the decoder return null.
    for (const Case& c : cases)
        EXPECT_FALSE(Decodes(c.bytes)) << c.what;
}

}  // namespace
