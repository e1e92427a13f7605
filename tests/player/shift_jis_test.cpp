// The code page 932 length of UTF-8 texts, the unit of label placement and line widths.
#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"
#include "player.h"

namespace {

// One text and its expected length in bytes; name only labels the test case through PrintTo.
struct LengthCase {
    const char* name;
    const char* text;
    int32_t bytes;
};

void PrintTo(const LengthCase& c, std::ostream* out)
{
    *out << c.name;
}

class ShiftJisLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ShiftJisLengthTest, CountsAsciiAndHalfWidthKatakanaAsOneByteAndTheRestAsTwo)
{
    // Widths mix within a text: "ﾃｷｽﾄ有り" is four one-byte katakana plus two two-byte characters, 4
    // + 4 = 8, and "640×480 " is seven one-byte characters plus the two-byte times sign, 9.
    EXPECT_EQ(ShiftJisLength(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Labels, ShiftJisLengthTest,
                         ::testing::Values(LengthCase{"half-width katakana and kanji", "ﾃｷｽﾄ有り", 8},
                                           LengthCase{"digits and the times sign", "640×480 ", 9},
                                           LengthCase{"full-width letters", "ＥＮＤ", 6}, LengthCase{"empty", "", 0},
                                           LengthCase{"kanji and kana", "効果音有り", 10}),
                         PrintedName<LengthCase>);

}  // namespace
