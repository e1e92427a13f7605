// Pictures decoded by the Windows Imaging Component from the program's "CG" resources.
#include "missing_pictures.h"
#include "pictures.h"
#include "pixel_hash.h"
#include "reference.h"
#include "win32_layer.h"

namespace {

// Every canvas pixel hashed as png_reference hashes libpng's pixels.
uint64_t CanvasHash()
{
    const CanvasPixels* canvas = CurrentCanvas();
    uint64_t hash = PixelHashStart;
    // Rows top to bottom, each left to right: the order of libpng's buffer that png_reference
    // hashes, so swapping the loops would change the hash.
    for (int y = 0; y < canvas->height; ++y) {
        for (int x = 0; x < canvas->width; ++x) {
            hash = HashPixel(hash, Pixel(x, y));
        }
    }
    return hash;
}

using PicturesTest = Win32Layer;

TEST_F(PicturesTest, TheTitlePictureDecodesToLibpngsPixels)
{
    // The reference header holds one picture size; on a canvas of another size the hash comparison
    // would mean nothing, so the test stops here.
    ASSERT_EQ(CurrentCanvas()->width, ReferenceWidth);
    ASSERT_EQ(CurrentCanvas()->height, ReferenceHeight);
    const int picture = PlatformLoadPictureResource(110, "CG");
    ASSERT_GT(picture, 0) << ReadLog();
    PlatformDrawPicture(0, 0, picture, 0);
    // Top-left, top-right, bottom-left, bottom-right, the order png_reference writes
    // ReferenceCorners in; checked before the hash so a failure shows which corner differs.
    const uint32_t corners[4] = {Pixel(0, 0), Pixel(ReferenceWidth - 1, 0), Pixel(0, ReferenceHeight - 1),
                                 Pixel(ReferenceWidth - 1, ReferenceHeight - 1)};
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_EQ(corners[corner], ReferenceCorners[corner]) << "corner " << corner;
    }
    EXPECT_EQ(CanvasHash(), ReferenceHash) << "the pixels differ from libpng's";
}

struct DamageCase {
    const char* name;
    int id;
};

void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name << " (CG " << c.id << ")";
}

class DamagedPictureTest : public Win32Layer, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedPictureTest, LoadsAsMinusOneAndThePlayerGoesOn)
{
    // A damaged or absent picture must load as -1, never as a handle.
    EXPECT_EQ(PlatformLoadPictureResource(GetParam().id, "CG"), -1);
    // The failed load must leave no picture live.
    EXPECT_EQ(LayerLivePictureCount(), 0);
    EXPECT_NE(ReadLog().find("Picture CG " + std::to_string(GetParam().id)), std::string::npos) << ReadLog();
    // Drawing the -1 handle is refused instead of drawing anything.
    EXPECT_EQ(PlatformDrawPicture(0, 0, -1, 0), -1);
    // A failure must not stop later loads from working.
    EXPECT_GT(PlatformLoadPictureResource(110, "CG"), 0) << "a sound picture still loads";
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedPictureTest,
                         ::testing::Values(DamageCase{"one_image_byte_changed", 900},
                                           DamageCase{"second_half_gone", 901},
                                           DamageCase{"image_data_cut_short_with_right_crc", 902},
                                           DamageCase{"no_such_resource", 777}),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(PicturesTest, AMissingIdIsLoggedOnceARun)
{
    ExpectMissingPicturesLoggedOnceARun();
}

TEST_F(PicturesTest, HandlesAreNeverGivenOutTwiceAndReleasedOnesDrawNothing)
{
    const int first = PlatformLoadPictureResource(110, "CG");
    // Two loads of the same resource must give distinct handles.
    const int second = PlatformLoadPictureResource(110, "CG");
    ASSERT_GT(first, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(PlatformReleasePicture(first, 0), 0);
    // A second release of one handle fails with -1, and so does drawing it afterwards.
    EXPECT_EQ(PlatformReleasePicture(first, 0), -1);
    EXPECT_EQ(PlatformDrawPicture(0, 0, first, 0), -1);
    // A new load must not reuse a released handle, so it differs from both earlier ones.
    const int third = PlatformLoadPictureResource(110, "CG");
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(PlatformReleaseAllPictures(0), 0);
    EXPECT_EQ(LayerLivePictureCount(), 0);
    // A null resource type gives -1.
    EXPECT_EQ(PlatformLoadPictureResource(110, nullptr), -1);
}

}  // namespace
