// The six stored episode scripts, cut by CutScript with text on and off, against the figures
// each script is written to, and the rules every script keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "case_names.h"
#include "data/scripts.h"
#include "player.h"
#include "player_state.h"

namespace {

// What one cut of an episode gives.
struct CutFigures {
    int32_t pages;
    int32_t mostLines;
    std::set<int32_t> cues;
};

struct EpisodeFigures {
    int32_t episode;
    const char* title;
    int endIndex;  // tokens before "END"
    int sceneMarkers, keepMarkers, nextMarkers, blackMarkers;
    int textLines;
    CutFigures textOn;
    CutFigures textOff;   // counting the "C"/"BK" markers and numbers gathered as lines
    int trailingTextOff;  // tokens after the last page's number token, never shown
};

const EpisodeFigures Figures[] = {
    {0, EpisodeTitle0, 285, 1, 60, 12, 2, 135, {75, 3, {-1, 0, 1, 2, 3, 4, 5, 6}}, {13, 50, {-1, 0, 1, 3, 6}}, 12},
    {1, EpisodeTitle1, 119, 1, 25, 3, 0, 61, {29, 4, {-1, 0, 3, 4}}, {4, 51, {-1, 0, 3}}, 13},
    {2, EpisodeTitle2, 295, 1, 66, 10, 1, 139, {78, 4, {-1, 0, 1, 2, 3, 4, 5, 6}}, {11, 95, {-1, 0, 1, 3, 4, 5, 6}}, 8},
    {3, EpisodeTitle3, 244, 1, 54, 9, 1, 114, {65, 3, {-1, 0, 1, 2, 3, 6}}, {10, 53, {-1, 0, 1, 3, 6}}, 36},
    {4, EpisodeTitle4, 112, 1, 22, 5, 1, 54, {29, 3, {-1, 3, 5}}, {6, 36, {-1, 3, 5}}, 29},
    {5, EpisodeTitle5, 141, 1, 25, 9, 1, 69, {36, 3, {-1, 1, 2, 6}}, {10, 24, {-1, 1, 2, 6}}, 27},
};

// Failures name the episode rather than dumping the record's bytes.
void PrintTo(const EpisodeFigures& figures, std::ostream* out)
{
    *out << "episode " << figures.episode;
}

// The page table of one cut, copied out of the player state.
struct Page {
    int32_t firstLine;
    int32_t lineCount;
    int32_t picture;
    int32_t cue;
};

std::vector<Page> CutEpisode(int32_t episode, int8_t textOff)
{
    Episode = episode;
    TextOff = textOff;
    CutScript(EpisodeScripts[episode]);
    std::vector<Page> pages;
    for (int32_t p = 0; p < PageCount; ++p)
        pages.push_back({PageFirstLine[p], PageLineCount[p], PagePictureNumber[p], PageCue[p]});
    return pages;
}

int32_t MostLines(const std::vector<Page>& pages)
{
    int32_t most = 0;
    for (const Page& page : pages)
        most = std::max(most, page.lineCount);
    return most;
}

std::set<int32_t> Cues(const std::vector<Page>& pages)
{
    std::set<int32_t> cues;
    for (const Page& page : pages)
        cues.insert(page.cue);
    return cues;
}

std::set<int32_t> Pictures(const std::vector<Page>& pages)
{
    std::set<int32_t> pictures;
    for (const Page& page : pages)
        pictures.insert(page.picture);
    return pictures;
}

// Index of the page's marker, and so one past its last line.
int MarkerIndex(const Page& page)
{
    return page.firstLine + page.lineCount;
}

bool IsMarker(const char* token)
{
    for (const char* marker : {"SC", "C", "CG", "CGR", "BK"})
        if (std::strcmp(token, marker) == 0)
            return true;
    return false;
}

// A cue as the scripts write it: an optional minus sign and digits, nothing else.
bool IsNumberToken(const char* token)
{
    const char* digits = token[0] == '-' ? token + 1 : token;
    return digits[0] != '\0' && std::strspn(digits, "0123456789") == std::strlen(digits);
}

int EndIndex(const char* const* table)
{
    for (int k = 0; k < ScriptSlots; ++k)
        if (table[k] != nullptr && std::strcmp(table[k], "END") == 0)
            return k;
    return -1;
}

class EpisodeScriptTest : public ::testing::TestWithParam<EpisodeFigures> {
protected:
    void SetUp() override { RestoreInitialPlayerState(); }
};

TEST_P(EpisodeScriptTest, CutsToItsFiguresAndKeepsTheScriptRules)
{
    const EpisodeFigures& want = GetParam();
    const char* const* table = EpisodeScripts[want.episode];
    const EpisodeRange range = EpisodeRanges[want.episode];

    ASSERT_NE(want.title, nullptr);
    EXPECT_GT(ShiftJisLength(want.title), 0);
    EXPECT_LE(ShiftJisLength(want.title), 10) << want.title;

    const int end = EndIndex(table);
    ASSERT_EQ(end, want.endIndex);
    for (int k = 0; k < ScriptSlots; ++k)
        EXPECT_EQ(table[k] == nullptr, k > end) << "slot " << k;

    const std::vector<Page> on = CutEpisode(want.episode, 0);
    ASSERT_EQ(static_cast<int>(on.size()), want.textOn.pages);
    EXPECT_EQ(MostLines(on), want.textOn.mostLines);
    EXPECT_EQ(Cues(on), want.textOn.cues);

    // With text on the pages tile the whole script: each page's lines, marker and number
    // token, the first page from slot 0, and "END" right after the last number token.
    std::map<std::string, int> markers;
    int textLines = 0;
    int next = 0;
    for (size_t p = 0; p < on.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        const Page& page = on[p];
        ASSERT_EQ(page.firstLine, next);
        for (int k = page.firstLine; k < MarkerIndex(page); ++k) {
            const char* line = table[k];
            EXPECT_FALSE(IsMarker(line) || IsNumberToken(line) || std::strcmp(line, "END") == 0) << line;
            EXPECT_LE(ShiftJisLength(line), 56) << line;
        }
        textLines += page.lineCount;
        ASSERT_LT(MarkerIndex(page) + 1, end);
        ++markers[table[MarkerIndex(page)]];
        EXPECT_TRUE(IsNumberToken(table[MarkerIndex(page) + 1])) << table[MarkerIndex(page) + 1];
        if (page.picture != -1) {
            EXPECT_GE(page.picture, range.first);
            EXPECT_LE(page.picture, range.last);
        }
        next = MarkerIndex(page) + 2;
    }
    EXPECT_EQ(next, end);
    EXPECT_EQ(textLines, want.textLines);
    EXPECT_EQ(markers["SC"], want.sceneMarkers);
    EXPECT_EQ(markers["C"], want.keepMarkers);
    EXPECT_EQ(markers["CG"], want.nextMarkers);
    EXPECT_EQ(markers["BK"], want.blackMarkers);
    EXPECT_EQ(markers.size(), 4u) << "a marker other than SC, C, CG and BK closes a page";
    EXPECT_EQ(on[0].lineCount, 1);
    EXPECT_STREQ(table[1], "SC");
    EXPECT_EQ(on[0].cue, -1);
    EXPECT_EQ(on[0].picture, range.first);

    RestoreInitialPlayerState();
    const std::vector<Page> off = CutEpisode(want.episode, 1);
    ASSERT_EQ(static_cast<int>(off.size()), want.textOff.pages);
    EXPECT_EQ(MostLines(off), want.textOff.mostLines);
    EXPECT_EQ(Cues(off), want.textOff.cues);
    EXPECT_EQ(end - (MarkerIndex(off.back()) + 2), want.trailingTextOff);
    EXPECT_EQ(off[0].picture, range.first);

    // Without text no page is black, and the same pictures are shown as with text on.
    std::set<int32_t> picturesOn = Pictures(on);
    picturesOn.erase(-1);
    EXPECT_EQ(Pictures(off), picturesOn);
}

INSTANTIATE_TEST_SUITE_P(AllEpisodes, EpisodeScriptTest, ::testing::ValuesIn(Figures), PrintedName<EpisodeFigures>);

// Every line of the six scripts is written once: none appears twice, in one script or in two.
TEST(EpisodeScripts, NoLineAppearsTwice)
{
    RestoreInitialPlayerState();
    std::map<std::string, std::string> firstSeen;
    for (int32_t episode = 0; episode < EpisodeCount; ++episode) {
        for (const Page& page : CutEpisode(episode, 0)) {
            for (int k = page.firstLine; k < MarkerIndex(page); ++k) {
                const std::string place = "episode " + std::to_string(episode) + " slot " + std::to_string(k);
                const auto [seen, isNew] = firstSeen.emplace(EpisodeScripts[episode][k], place);
                EXPECT_TRUE(isNew) << '"' << seen->first << "\" at " << place << " and at " << seen->second;
            }
        }
    }
}

}  // namespace
