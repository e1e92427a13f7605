// The letterbox both backends present with and map the mouse through: the picture's place in
// windows of other shapes, and positions mapped back to canvas pixels, bars to none.
#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"
#include "letterbox.h"

namespace {

struct PlaceCase {
    int areaWidth, areaHeight, canvasWidth, canvasHeight;
    LetterboxArea expected;
};

void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << "area " << c.areaWidth << "x" << c.areaHeight << " canvas " << c.canvasWidth << "x" << c.canvasHeight;
}

class LetterboxPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(LetterboxPlaceTest, PictureIsAsLargeAsFitsAndCentred)
{
    const PlaceCase& c = GetParam();
    const LetterboxArea picture = LetterboxPlace(c.areaWidth, c.areaHeight, c.canvasWidth, c.canvasHeight);
    EXPECT_EQ(picture.x, c.expected.x);
    EXPECT_EQ(picture.y, c.expected.y);
    EXPECT_EQ(picture.width, c.expected.width);
    EXPECT_EQ(picture.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxPlaceTest,
                         ::testing::Values(PlaceCase{640, 480, 640, 480, {0, 0, 640, 480}},     // no bars
                                           PlaceCase{1000, 480, 640, 480, {180, 0, 640, 480}},  // bars left and right
                                           PlaceCase{640, 600, 640, 480, {0, 60, 640, 480}},    // bars above and below
                                           PlaceCase{641, 481, 640, 480, {0, 0, 641, 480}},     // odd pixel left below
                                           PlaceCase{0, 480, 640, 480, {0, 0, 0, 480}}),        // nothing to show in
                         PrintedName<PlaceCase>);

// A window twice the canvas's size with bars of 100 pixels left and right.
TEST(LetterboxToCanvas, MapsTheEdgesOfThePictureAndNothingInTheBars)
{
    const LetterboxArea picture = LetterboxPlace(1480, 960, 640, 480);
    ASSERT_EQ(picture.x, 100);
    int x = -1, y = -1;
    EXPECT_FALSE(LetterboxToCanvas(picture, 640, 480, 99, 0, &x, &y)) << "the left bar's last column";
    EXPECT_FALSE(LetterboxToCanvas(picture, 640, 480, 1380, 0, &x, &y)) << "the right bar's first column";
    EXPECT_FALSE(LetterboxToCanvas(picture, 640, 480, 500, 960, &x, &y)) << "below the window";
    ASSERT_TRUE(LetterboxToCanvas(picture, 640, 480, 100, 0, &x, &y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    ASSERT_TRUE(LetterboxToCanvas(picture, 640, 480, 1379, 959, &x, &y));
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 479);
    ASSERT_TRUE(LetterboxToCanvas(picture, 640, 480, 103, 3, &x, &y)) << "rounded down";
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
}

}  // namespace
