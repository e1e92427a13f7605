// The code page 932 length of UTF-8 texts, the unit of label placement and line widths.
#include <gtest/gtest.h>

#include <ostream>

#include "player.h"

namespace {

struct LengthCase {
    const char* text;
    int32_t bytes;
};

std::ostream& operator<<(std::ostream& out, const LengthCase& c)
{
    return out << '"' << c.text << "\" -> " << c.bytes;
}

class ShiftJisLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ShiftJisLengthTest, CountsAsciiAndHalfWidthKatakanaAsOneByteAndTheRestAsTwo)
{
    EXPECT_EQ(ShiftJisLength(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Labels, ShiftJisLengthTest,
                         ::testing::Values(LengthCase{"ﾃｷｽﾄ有り", 8}, LengthCase{"640×480 ", 9},
                                           LengthCase{"ＥＮＤ", 6}, LengthCase{"", 0},
                                           LengthCase{"効果音有り", 10}));

}  // namespace
