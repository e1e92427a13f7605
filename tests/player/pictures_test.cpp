// Picture ids by variant, and the replacing of the title and page pictures.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "case_names.h"
#include "fake_platform.h"
#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {


// Each test starts from the reset fake platform and player state.
class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFakeAndPlayer(); }
};

class DefaultIdTest : public PicturesTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(DefaultIdTest, DefaultOptionsGive110PlusThePicture)
{
    // With every switch zero and size mode 0 the variant is 0, so picture 13 gives id 123.
    EXPECT_EQ(PictureId(GetParam()), 110 + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Pictures, DefaultIdTest, ::testing::Values(0, 1, 13, 14, 67), NumberAfter("picture"));

// Size mode 2, lettering off, look on and state on select variant 28. That gives 28 * 100 + 110 =
// 2910 for picture 0 and 2977 for picture 67.
TEST_F(PicturesTest, Variant28SpansIds2910To2977)
{
    Options.sizeMode = 2;
    LetteringOff = 1;
    LookSwitch = 1;
    StateSwitch = 1;
    EXPECT_EQ(PictureId(0), 2910);
    EXPECT_EQ(PictureId(67), 2977);
    EXPECT_EQ(PictureId(-1), 2909);
}

// Every switch setting: its variant as laid out for the catalogue, by size mode, lettering
// off, then look and state.
TEST_F(PicturesTest, EverySettingHitsItsVariant)
{
    // Indexed by [mode][lettering][look * 2 + state]. Each size mode spans ten variant numbers,
    // and lettering off adds five, so 4, 9, 14, 19 and 24 are never reached. For example, mode 1
    // with lettering off, look 1 and state 0 gives index 2, variant 17 and id 1810.
    const int variants[3][2][4] = {
        {{0, 1, 2, 3}, {5, 6, 7, 8}},
        {{10, 11, 12, 13}, {15, 16, 17, 18}},
        {{20, 21, 22, 23}, {25, 26, 27, 28}},
    };
    std::set<int> seen;
    for (int32_t mode = 0; mode < 3; ++mode) {
        for (int8_t lettering = 0; lettering < 2; ++lettering) {
            for (int8_t look = 0; look < 2; ++look) {
                for (int8_t state = 0; state < 2; ++state) {
                    Options.sizeMode = mode;
                    LetteringOff = lettering;
                    LookSwitch = look;
                    StateSwitch = state;
                    const int variant = variants[mode][lettering][look * 2 + state];
                    SCOPED_TRACE("variant " + std::to_string(variant));
                    EXPECT_EQ(PictureId(0), variant * 100 + 110);
                    EXPECT_EQ(PictureId(67), variant * 100 + 177);
                    EXPECT_EQ(PictureId(-1), variant * 100 + 109) << "a black page's id, which no resource has";
                    // Recovers the variant from picture 0's id, e.g. (1810 - 110) / 100 = 17.
                    seen.insert((PictureId(0) - 110) / 100);
                }
            }
        }
    }
    // 3 modes × 2 × 2 × 2 settings must give 24 different variants.
    EXPECT_EQ(seen.size(), 24u);
    for (int skipped : {4, 9, 14, 19, 24})
        EXPECT_EQ(seen.count(skipped), 0u) << "variant " << skipped;
}

// Setting StateSwitch alone selects variant 1, so the new title id is 210. The old picture is
// released before the new one loads, and only the new one stays live.
TEST_F(PicturesTest, TitleReloadReleasesThenLoadsTheNewVariant)
{
    TitlePicture = PlatformLoadPictureResource(110, "CG");
    const int32_t old = TitlePicture;
    Fake.calls.clear();
    StateSwitch = 1;
    ReloadTitlePicture();
    EXPECT_EQ(Fake.calls,
              (Calls{"PlatformReleasePicture(" + std::to_string(old) + ",0)", "PlatformLoadPictureResource(210,CG)"}));
    EXPECT_EQ(Fake.livePictures, std::set<int>{TitlePicture});
}

TEST_F(PicturesTest, PagePictureReleasesThenLoadsEvenTheSameId)
{
    // Page 3 shows picture 7, so with default switches its id is 117.
    PagePictureNumber[3] = 7;
    CurrentPage = 3;
    LoadPagePicture();
    const int32_t first = PagePicture;
    LoadPagePicture();
    // The first release gets 0, the starting PagePicture. The second load still releases and
    // reloads, even though the id is unchanged.
    EXPECT_EQ(Fake.calls, (Calls{"PlatformReleasePicture(0,0)", "PlatformLoadPictureResource(117,CG)",
                                 "PlatformReleasePicture(" + std::to_string(first) + ",0)",
                                 "PlatformLoadPictureResource(117,CG)"}));
    EXPECT_EQ(Fake.livePictures, std::set<int>{PagePicture});
}

// Picture -1 maps to id 109, which the fake is made to fail. The failed load leaves -1 in
// PagePicture, and the next load passes that -1 to the release before loading 118.
TEST_F(PicturesTest, FailedPageLoadLeavesMinus1ForTheNextRelease)
{
    PagePictureNumber[0] = -1;
    Fake.failingPictureIds = {109};
    LoadPagePicture();
    EXPECT_EQ(PagePicture, -1);
    PagePictureNumber[0] = 8;
    LoadPagePicture();
    EXPECT_EQ(CallsTo("PlatformReleasePicture").back(), "PlatformReleasePicture(-1,0)");
    EXPECT_EQ(CallsTo("PlatformLoadPictureResource").back(), "PlatformLoadPictureResource(118,CG)");
}

}  // namespace
