// Cutting small synthetic scripts into pages: misplaced markers and "END", a table without
// "END", the number tokens, text off and the last slot.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "player.h"
#include "player_state.h"

namespace {

// First picture numbers of the episodes the tests cut as.
constexpr int32_t FirstOfEpisode0 = 1;
// First picture numbers when Episode is 2 and 3, set before those cuts.
constexpr int32_t FirstOfEpisode2 = 25;
constexpr int32_t FirstOfEpisode3 = 36;

struct Page {
    // The page's first line index in ScriptLines, its number of lines, its picture number and its
    // cue.
    int32_t first;
    int32_t count;
    int32_t picture;
    int32_t cue;
    bool operator==(const Page&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Page& page)
{
    return out << "{first " << page.first << ", count " << page.count << ", picture " << page.picture << ", cue "
               << page.cue << "}";
}

// Snapshot of the cutter's page globals, for comparing whole cuts at once.
std::vector<Page> CutPages()
{
    std::vector<Page> pages;
    for (int p = 0; p < PageCount; ++p) {
        pages.push_back({PageFirstLine[p], PageLineCount[p], PagePictureNumber[p], PageCue[p]});
    }
    return pages;
}

// A script table on the heap with every slot null until set, so that a read past slot 999 is
// caught when the tests run under AddressSanitizer.
class Table {
public:
    // make_unique of an array value-initializes it, so every slot not given a token is null.
    // Tokens fill the slots from 0.
    Table(std::initializer_list<const char*> tokens) : slots_(std::make_unique<const char*[]>(ScriptSlots))
    {
        int k = 0;
        for (const char* token : tokens)
            slots_[k++] = token;
    }
    // A writable slot reference, for tokens placed by index such as slot 999.
    const char*& operator[](int k) { return slots_[k]; }
    void Cut() const { CutScript(slots_.get()); }

private:
    std::unique_ptr<const char*[]> slots_;
};

class ScriptCutterTest : public ::testing::Test {
protected:
    // Episode, TextOff and the page tables start from their initial values in each test.
    void SetUp() override { RestoreInitialPlayerState(); }
};

// A marker closes the text before it into a page whose cue is the following token; "END" or null
// read as that number give 0, so the scan does not stop there.
TEST_F(ScriptCutterTest, MarkerRightBeforeEndTakesEndAsItsNumberAndTheScanRunsToTheLastSlot)
{
    // A missing "END" (null slot) in the same place is read the same way.
    for (const char* afterMarker : {"END", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(afterMarker != nullptr ? afterMarker : "null");
        Table table{"a", "SC", "-1", "b", "C", afterMarker};
        table[999] = "tail";
        table.Cut();
        EXPECT_EQ(CutPages(), (std::vector<Page>{{0, 1, FirstOfEpisode0, -1}, {3, 1, FirstOfEpisode0, 0}}));
        // The slot used as a number holds the empty text.
        EXPECT_STREQ(ScriptLines[5], "");
        EXPECT_STREQ(ScriptLines[999], "tail");
    }
}

TEST_F(ScriptCutterTest, ScriptWithoutMarkersHasNoPagesAndIsCopiedUpToEnd)
{
    // No marker closes a page, so the lines are only copied.
    Table table{"a", "b", "END", "after"};
    table.Cut();
    EXPECT_EQ(PageCount, 0);
    EXPECT_STREQ(ScriptLines[0], "a");
    EXPECT_STREQ(ScriptLines[1], "b");
    // "END" is copied, and the slot after it is empty rather than "after".
    EXPECT_STREQ(ScriptLines[2], "END");
    EXPECT_STREQ(ScriptLines[3], "");
}

TEST_F(ScriptCutterTest, SecondOfTwoMarkersInARowIsTheNumberOfTheFirst)
{
    Episode = 2;
    Table table{"a", "SC", "-1", "b", "C", "CG", "c", "CG", "2", "END"};
    table.Cut();
    // The "CG" read as a number closes no page and leaves the running picture number alone.
    EXPECT_EQ(
        CutPages(),
        (std::vector<Page>{{0, 1, FirstOfEpisode2, -1}, {3, 1, FirstOfEpisode2, 0}, {6, 1, FirstOfEpisode2 + 1, 2}}));
    EXPECT_STREQ(ScriptLines[5], "");
}

TEST_F(ScriptCutterTest, MarkerFirstOrRightAfterANumberMakesAPageWithoutLinesAtTheMarker)
{
    // A page starts after its number, so an "SC" in slot 0 or a "C" right after "-1" closes a page
    // of zero lines that begins at the marker's own index.
    Table table{"SC", "-1", "C", "3", "a", "CG", "0", "END"};
    table.Cut();
    EXPECT_EQ(
        CutPages(),
        (std::vector<Page>{{0, 0, FirstOfEpisode0, -1}, {2, 0, FirstOfEpisode0, 3}, {4, 1, FirstOfEpisode0 + 1, 0}}));
}

TEST_F(ScriptCutterTest, ThousandTokensWithoutEndAreScannedToTheLastSlot)
{
    Table table{};
    // 333 pages of three tokens fill slots 0 to 998, and slot 999 holds the extra token.
    for (int page = 0; page < 333; ++page) {
        table[3 * page] = "line";
        table[3 * page + 1] = "C";
        table[3 * page + 2] = "4";
    }
    table[999] = "tail";
    table.Cut();
    ASSERT_EQ(PageCount, 333);
    EXPECT_EQ(CutPages().back(), (Page{996, 1, FirstOfEpisode0, 4}));
    // The token after the last page's number is copied but belongs to no page.
    EXPECT_STREQ(ScriptLines[999], "tail");
}

TEST_F(ScriptCutterTest, MarkerInTheLastSlotClosesItsPageWithCueZeroAndEndsTheCut)
{
    struct Case {
        const char* marker;
        int32_t picture;
    };
    // A marker in the last slot has no number slot, so its cue is 0. "CG" raises the picture
    // number, "BK" gives -1 and "SC" keeps it.
    for (const Case& c : {Case{"CG", FirstOfEpisode0 + 1}, Case{"BK", -1}, Case{"SC", FirstOfEpisode0}}) {
        SCOPED_TRACE(c.marker);
        RestoreInitialPlayerState();
        Table table{"a", "SC", "-1"};
        for (int k = 3; k < 999; ++k)
            table[k] = "line";
        table[999] = c.marker;
        table.Cut();
        // The second page runs from slot 3 to 998: 996 lines.
        EXPECT_EQ(CutPages(), (std::vector<Page>{{0, 1, FirstOfEpisode0, -1}, {3, 996, c.picture, 0}}));
        EXPECT_STREQ(ScriptLines[999], c.marker);
    }
}

TEST_F(ScriptCutterTest, TextOffReadsCAndBkPagesAsLinesOfTheSurroundingPage)
{
    Table table{"a", "SC", "-1", "b", "C", "3", "c", "BK", "0", "d", "CG", "1", "e", "C", "2", "END"};

    table.Cut();
    EXPECT_EQ(CutPages(), (std::vector<Page>{{0, 1, FirstOfEpisode0, -1},
                                             {3, 1, FirstOfEpisode0, 3},
                                             {6, 1, -1, 0},
                                             {9, 1, FirstOfEpisode0 + 1, 1},
                                             {12, 1, FirstOfEpisode0 + 1, 2}}));

    // The same table is cut again, and the new cut replaces the page tables of the first.
    TextOff = 1;
    table.Cut();
    // The "C" page after the last "CG" page trails and is never shown.
    EXPECT_EQ(CutPages(), (std::vector<Page>{{0, 1, FirstOfEpisode0, -1}, {3, 7, FirstOfEpisode0 + 1, 1}}));
    const std::vector<std::string> lines(ScriptLines + 3, ScriptLines + 10);
    EXPECT_EQ(lines, (std::vector<std::string>{"b", "C", "3", "c", "BK", "0", "d"}));
}

TEST_F(ScriptCutterTest, NumberSlotsHoldTheEmptyTextAndEachCutClearsTheLinesOfTheLast)
{
    // The longer cut fills slots up to 10; the shorter one then has to clear the slots it no
    // longer uses.
    Table longer{"a", "b", "c", "d", "SC", "6", "e", "f", "C", "1", "END"};
    longer.Cut();
    Table shorter{"x", "SC", "5", "END"};
    shorter.Cut();
    const std::vector<std::string> lines(ScriptLines, ScriptLines + 11);
    // The shorter cut's number slot and every slot after its "END" hold the empty text.
    EXPECT_EQ(lines, (std::vector<std::string>{"x", "SC", "", "END", "", "", "", "", "", "", ""}));
    // No slot of ScriptLines is left null after a cut.
    for (const char* line : ScriptLines)
        ASSERT_NE(line, nullptr);
}

struct PictureCase {
    std::vector<const char*> markers;
    std::vector<int32_t> pictures;
};

void PrintTo(const PictureCase& c, std::ostream* out)
{
    const char* separator = "";
    for (const char* marker : c.markers) {
        *out << separator << marker;
        separator = " then ";
    }
}

class PictureNumberTest : public ScriptCutterTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureNumberTest, MarkersMoveTheRunningPictureNumber)
{
    // Episode 3, so the running number starts at 36.
    Episode = 3;
    Table table{};
    int k = 0;
    // Each marker follows one line and is followed by cue "0", so each closes a one-line page.
    for (const char* marker : GetParam().markers) {
        table[k++] = "line";
        table[k++] = marker;
        table[k++] = "0";
    }
    table[k] = "END";
    table.Cut();
    // Only the picture numbers are compared.
    std::vector<int32_t> pictures(PagePictureNumber, PagePictureNumber + PageCount);
    EXPECT_EQ(pictures, GetParam().pictures);
}

INSTANTIATE_TEST_SUITE_P(Markers, PictureNumberTest,
                         ::testing::Values(
                             // A black page leaves the running number alone.
                             PictureCase{{"CG", "BK", "C"}, {FirstOfEpisode3 + 1, -1, FirstOfEpisode3 + 1}},
                             PictureCase{{"CG", "CGR"}, {FirstOfEpisode3 + 1, FirstOfEpisode3}},
                             PictureCase{
                                 {"SC", "CG", "CG", "SC"},
                                 {FirstOfEpisode3, FirstOfEpisode3 + 1, FirstOfEpisode3 + 2, FirstOfEpisode3 + 2}}),
                         PrintedName<PictureCase>);

struct NumberCase {
    const char* token;
    int32_t cue;
};

void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << '"' << c.token << "\" -> " << c.cue;
}

// The token spelt out, its blanks and signs in words: "- 5" is MinusSpace5.
std::string TokenName(const ::testing::TestParamInfo<NumberCase>& info)
{
    // Blanks and signs are spelt out because gtest parameter names allow only letters, digits and
    // underscores.
    std::string name;
    for (const char* c = info.param.token; *c != '\0'; ++c) {
        switch (*c) {
        case ' ': name += "Space"; break;
        case '\t': name += "Tab"; break;
        case '+': name += "Plus"; break;
        case '-': name += "Minus"; break;
        default: name += *c; break;
        }
    }
    // The empty token is named "Empty", since an empty name is not allowed.
    return name.empty() ? "Empty" : name;
}

class NumberTokenTest : public ScriptCutterTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberTokenTest, GivesTheCueAsTheCRuntimeReadsDecimalText)
{
    // A single "SC" page of zero lines whose number slot holds the token under test.
    Table table{"SC", GetParam().token, "END"};
    table.Cut();
    ASSERT_EQ(PageCount, 1);
    // Leading blanks and "+" are skipped and trailing text is ignored. A sign followed by a blank
    // gives 0, and values outside the 32-bit range clamp to INT32_MAX or INT32_MIN.
    EXPECT_EQ(PageCue[0], GetParam().cue);
}

INSTANTIATE_TEST_SUITE_P(Tokens, NumberTokenTest,
                         ::testing::Values(NumberCase{"5", 5}, NumberCase{" 5", 5}, NumberCase{"\t6", 6},
                                           NumberCase{"+5", 5}, NumberCase{"5a", 5}, NumberCase{"-1", -1},
                                           NumberCase{"", 0}, NumberCase{"x", 0}, NumberCase{"- 5", 0},
                                           NumberCase{"2147483647", INT32_MAX}, NumberCase{"2147483648", INT32_MAX},
                                           NumberCase{"99999999999", INT32_MAX}, NumberCase{"-2147483648", INT32_MIN},
                                           NumberCase{"-99999999999", INT32_MIN}),
                         TokenName);

}  // namespace
