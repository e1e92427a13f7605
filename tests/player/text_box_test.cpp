// The text box and the page's lines, call by call, in each window-size mode.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "fake_platform.h"
#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {


struct Point {
    int x;
    int y;
};

// The figures of one window-size mode.
struct BoxFigures {
    int32_t sizeMode;
    // These are the left, top, right and bottom of the white frame and of the black fill inside
    // it, in the order PlatformDrawBox takes them.
    int outer[4];
    int inner[4];
    // Corner pixels are set black on the outer box and white just inside it. The right and bottom
    // corners sit one pixel inside the edges, e.g. 560 - 1 = 559 in mode 0.
    Point black[4];
    Point white[4];
    // The left of every line and the top of each of the four rows; rows step 20, 30 and 40 pixels
    // in modes 0, 1 and 2.
    int lineX;
    int lineTops[4];
};

// The expected filled-box call, in the fake's text form.
std::string Box(const int edges[4], const char* colour)
{
    return "PlatformDrawBox(" + std::to_string(edges[0]) + "," + std::to_string(edges[1]) + "," +
           std::to_string(edges[2]) + "," + std::to_string(edges[3]) + "," + colour + ",1)";
}

std::string Pixel(Point at, const char* colour)
{
    return "PlatformDrawPixel(" + std::to_string(at.x) + "," + std::to_string(at.y) + "," + colour + ")";
}

std::string Line(int x, int y, const std::string& text)
{
    // Lines are drawn white with the text as given, so an empty line still makes a call.
    return "PlatformDrawText(" + std::to_string(x) + "," + std::to_string(y) + "," + text + ",FFFFFF,0)";
}

// The box part of DrawPageText: at half blend 128, the white outer box, the black inner box over
// it, four black then four white corner pixels, then blending off.
Calls BoxCalls(const BoxFigures& figures)
{
    Calls calls = {"PlatformSetBlend(1,128)", Box(figures.outer, "FFFFFF"), Box(figures.inner, "000000")};
    for (Point at : figures.black)
        calls.push_back(Pixel(at, "000000"));
    for (Point at : figures.white)
        calls.push_back(Pixel(at, "FFFFFF"));
    calls.push_back("PlatformSetBlend(0,0)");
    return calls;
}

// Mode 0 is the default. The first line's top 362 is the inner top 355 plus 7, and line x 90 is
// the outer left 80 plus 10. Mode 1 scales these figures by 1.5 and mode 2 by 2, e.g. outer left
// 80 becomes 120 and 160.
const BoxFigures Mode0 = {0,
                          {80, 352, 560, 468},
                          {83, 355, 557, 465},
                          {{80, 352}, {559, 352}, {80, 467}, {559, 467}},
                          {{83, 355}, {556, 355}, {83, 464}, {556, 464}},
                          90,
                          {362, 382, 402, 422}};

class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFakeAndPlayer();
        MakeColors();
        // MakeColors runs before the clear, so its colour setup calls stay out of every
        // expectation.
        Fake.calls.clear();
    }

    // Page 2 of a made-up cut: its lines stand in ScriptLines from slot 5 on.
    static void ShowPage(const std::vector<const char*>& lines)
    {
        // Fills ScriptLines from slot 5 and points page 2 at those slots through PageFirstLine and
        // PageLineCount.
        for (size_t i = 0; i < lines.size(); ++i)
            ScriptLines[5 + i] = lines[i];
        PageFirstLine[2] = 5;
        PageLineCount[2] = static_cast<int32_t>(lines.size());
        CurrentPage = 2;
    }
};

TEST_F(TextBoxTest, Mode0CallSequence)
{
    ShowPage({"一行目", "二行目", "三行目"});
    DrawPageText();
    // The box calls come first, then one text call per line in page order, 20 pixels apart.
    const Calls expected = {
        "PlatformSetBlend(1,128)",
        "PlatformDrawBox(80,352,560,468,FFFFFF,1)",
        "PlatformDrawBox(83,355,557,465,000000,1)",
        "PlatformDrawPixel(80,352,000000)",
        "PlatformDrawPixel(559,352,000000)",
        "PlatformDrawPixel(80,467,000000)",
        "PlatformDrawPixel(559,467,000000)",
        "PlatformDrawPixel(83,355,FFFFFF)",
        "PlatformDrawPixel(556,355,FFFFFF)",
        "PlatformDrawPixel(83,464,FFFFFF)",
        "PlatformDrawPixel(556,464,FFFFFF)",
        "PlatformSetBlend(0,0)",
        "PlatformDrawText(90,362,一行目,FFFFFF,0)",
        "PlatformDrawText(90,382,二行目,FFFFFF,0)",
        "PlatformDrawText(90,402,三行目,FFFFFF,0)",
    };
    EXPECT_EQ(Fake.calls, expected);
}

void PrintTo(const BoxFigures& figures, std::ostream* out)
{
    *out << "mode " << figures.sizeMode;
}

class TextBoxModeTest : public TextBoxTest, public ::testing::WithParamInterface<BoxFigures> {};

TEST_P(TextBoxModeTest, FourLinesInTheModesBox)
{
    const BoxFigures& figures = GetParam();
    // The mode is read from Options when the page is drawn, so setting it before DrawPageText
    // picks that mode's figures.
    Options.sizeMode = figures.sizeMode;
    ShowPage({"a", "b", "c", "d"});
    DrawPageText();
    Calls expected = BoxCalls(figures);
    const char* const texts[4] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i)
        expected.push_back(Line(figures.lineX, figures.lineTops[i], texts[i]));
    EXPECT_EQ(Fake.calls, expected);
}

// Mode 3 stands for any mode outside 0..2, which draws as mode 0.
INSTANTIATE_TEST_SUITE_P(Modes, TextBoxModeTest,
                         ::testing::Values(Mode0,
                                           BoxFigures{1,
                                                      {120, 528, 840, 702},
                                                      {124, 532, 836, 698},
                                                      {{120, 528}, {839, 528}, {120, 701}, {839, 701}},
                                                      {{123, 531}, {836, 531}, {123, 698}, {836, 698}},
                                                      135,
                                                      {543, 573, 603, 633}},
                                           BoxFigures{2,
                                                      {160, 704, 1120, 936},
                                                      {166, 710, 1114, 930},
                                                      {{160, 704}, {1119, 704}, {160, 935}, {1119, 935}},
                                                      {{163, 707}, {1116, 707}, {163, 932}, {1116, 932}},
                                                      180,
                                                      {724, 764, 804, 844}},
                                           BoxFigures{3,
                                                      {80, 352, 560, 468},
                                                      {83, 355, 557, 465},
                                                      {{80, 352}, {559, 352}, {80, 467}, {559, 467}},
                                                      {{83, 355}, {556, 355}, {83, 464}, {556, 464}},
                                                      90,
                                                      {362, 382, 402, 422}}),
                         PrintedName<BoxFigures>);

TEST_F(TextBoxTest, EmptyLineKeepsItsRow)
{
    ShowPage({"a", "", "c"});
    DrawPageText();
    // The second row keeps its top 382 although its text is empty, so the third line stays at 402.
    EXPECT_EQ(CallsTo("PlatformDrawText"), (Calls{Line(90, 362, "a"), Line(90, 382, ""), Line(90, 402, "c")}));
}

class EmptyPageTest : public TextBoxTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(EmptyPageTest, DrawsTheBoxAlone)
{
    CurrentPage = 4;
    PageFirstLine[4] = 10;
    // A count of 0 or -1 makes no text call; only the box is drawn.
    PageLineCount[4] = GetParam();
    DrawPageText();
    EXPECT_EQ(Fake.calls, BoxCalls(Mode0));
}

INSTANTIATE_TEST_SUITE_P(Counts, EmptyPageTest, ::testing::Values(0, -1), NumberAfter("line count"));

struct ShownCase {
    // A non-zero textOff turns text off and a non-zero hidden hides the box; drawn is the expected
    // outcome.
    int8_t textOff;
    uint8_t hidden;
    bool drawn;
};

void PrintTo(const ShownCase& c, std::ostream* out)
{
    *out << "text " << (c.textOff != 0 ? "off" : "on") << ", box " << (c.hidden != 0 ? "hidden" : "shown");
}

class TextBoxShownTest : public TextBoxTest, public ::testing::WithParamInterface<ShownCase> {};

// A page in play: its picture, then the box and lines only while text is on and the box shown.
TEST_P(TextBoxShownTest, PageFrameDrawsTheBoxOnlyWhenShown)
{
    ShowPage({"a"});
    PageCount = 3;
    PagePictureNumber[2] = 5;
    PagePicture = 9;
    // The page count, the picture and the scenario state put StepScenario on the play step of page
    // 2. PagePicture 9 is the handle drawn full-screen at 0,0.
    Screen = ScenarioScreen;
    ScenarioState = ScenarioPlay;
    TextOff = GetParam().textOff;
    TextBoxHidden = GetParam().hidden;
    StepScenario();
    // The picture is drawn first in every case, so the box lies over it.
    Calls expected = {"PlatformDrawPicture(0,0,9,0)"};
    if (GetParam().drawn) {
        const Calls box = BoxCalls(Mode0);
        expected.insert(expected.end(), box.begin(), box.end());
        expected.push_back(Line(90, 362, "a"));
    }
    EXPECT_EQ(Fake.calls, expected);
}

// Only the case with text on and the box shown draws; either switch alone hides both the box and
// the lines.
INSTANTIATE_TEST_SUITE_P(Switches, TextBoxShownTest,
                         ::testing::Values(ShownCase{0, 0, true}, ShownCase{1, 0, false}, ShownCase{0, 1, false},
                                           ShownCase{1, 1, false}),
                         PrintedName<ShownCase>);

}  // namespace
