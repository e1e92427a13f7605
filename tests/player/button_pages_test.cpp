// Scaling, the drawing of the button pages, the on flags, the hover highlight and the speed line.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "fake_platform.h"
#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {


// Whether the call was recorded, with the recorded calls of its operation on failure.
::testing::AssertionResult WasCalled(const std::string& call)
{
    // Fake.calls holds each recorded platform call as one string, name and arguments, in the order
    // the calls were made.
    const Calls& calls = Fake.calls;
    if (std::find(calls.begin(), calls.end(), call) != calls.end())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << call << " not among:";
    // The operation name is the text before the first parenthesis, so a missing
    // "PlatformDrawText(540,407,...)" lists every recorded PlatformDrawText call; a call string
    // without a parenthesis is used whole.
    for (const std::string& recorded : CallsTo(call.substr(0, call.find('('))))
        failure << "\n  " << recorded;
    return failure;
}

class ButtonPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFakeAndPlayer();
        MakeColors();
        // Cleared after MakeColors so that any calls it records are dropped and the record holds
        // only what the test itself causes; the exact call lists compared below rely on this.
        Fake.calls.clear();
    }

    // Marks every record of the page as an end record; a test then overwrites the first records,
    // and drawing stops at the first record left as it is.
    static void FillWithEndRecords(int page)
    {
        for (MenuButton& button : ButtonPages[page])
            button = {0, 0, EndRecordLeft, 0, 0, 0, ""};
    }
};

// Names a page for failure messages only; a value that is no page prints as "no page".
const char* PageName(int page)
{
    switch (page) {
    case OptionsPage: return "options";
    case EpisodePage: return "episodes";
    case MenuPage: return "menu";
    default: return "no page";
    }
}

struct ScaleCase {
    int32_t sizeMode;
    int32_t value;
    int32_t scaled;
};

void PrintTo(const ScaleCase& c, std::ostream* out)
{
    *out << "mode " << c.sizeMode << ", " << c.value << " to " << c.scaled;
}

class ScaleCoordTest : public ButtonPagesTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleCoordTest, ScalesByTheWindowSizeMode)
{
    Options.sizeMode = GetParam().sizeMode;
    EXPECT_EQ(ScaleCoord(GetParam().value), GetParam().scaled);
}

// Mode 1 takes 1.5 times and drops the fraction toward zero: 461 gives 691.5 and so 691, 407 gives
// 610, and -3 gives -4.5 and so -4. Mode 2 doubles, to 922, and modes 0, 3 and -1 leave the value
// as it is.
INSTANTIATE_TEST_SUITE_P(Figures, ScaleCoordTest,
                         ::testing::Values(ScaleCase{1, 461, 691}, ScaleCase{1, 407, 610}, ScaleCase{1, 999, 1498},
                                           ScaleCase{1, -3, -4}, ScaleCase{2, 461, 922}, ScaleCase{0, 461, 461},
                                           ScaleCase{3, 461, 461}, ScaleCase{3, -3, -3}, ScaleCase{-1, 461, 461},
                                           ScaleCase{-1, 999, 999}),
                         PrintedName<ScaleCase>);

// A label is placed from the unscaled box and then scaled as a whole.
struct LabelCase {
    int page;
    int record;
    int32_t sizeMode;
    // The exact PlatformDrawText call expected among those recorded for the page.
    const char* call;
};

void PrintTo(const LabelCase& c, std::ostream* out)
{
    *out << PageName(c.page) << " button " << c.record << ", mode " << c.sizeMode;
}

class LabelPlacementTest : public ButtonPagesTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelPlacementTest, LabelLandsOnTheFigure)
{
    Options.sizeMode = GetParam().sizeMode;
    DrawButtonPage(GetParam().page);
    EXPECT_TRUE(WasCalled(GetParam().call));
}

// FasterButton spans 535 to 578 with a label of 4 bytes, so at mode 0 its label sits at 535 + 43 /
// 2 - 4 * 4 = 540, two below the top at 407. Mode 1 scales that point to 810,610; placing it in
// the scaled box 802 to 867 would give 818 instead. Size640Button, 0 to 100 with 9 bytes, gives 50
// - 36 = 14.
INSTANTIATE_TEST_SUITE_P(
    Figures, LabelPlacementTest,
    ::testing::Values(LabelCase{OptionsPage, FasterButton, 0, "PlatformDrawText(540,407,早い,FFFFFF,0)"},
                      LabelCase{OptionsPage, FasterButton, 1, "PlatformDrawText(810,610,早い,FFFFFF,0)"},
                      LabelCase{OptionsPage, FasterButton, 2, "PlatformDrawText(1080,814,早い,FFFFFF,0)"},
                      LabelCase{OptionsPage, Size640Button, 0, "PlatformDrawText(14,2,640×480 ,FFFFFF,0)"},
                      LabelCase{OptionsPage, Size640Button, 1, "PlatformDrawText(21,3,640×480 ,FFFFFF,0)"},
                      LabelCase{OptionsPage, Size640Button, 2, "PlatformDrawText(28,4,640×480 ,FFFFFF,0)"},
                      LabelCase{MenuPage, 0, 0, "PlatformDrawText(558,2,メニュー,FFFFFF,0)"},
                      LabelCase{MenuPage, 0, 1, "PlatformDrawText(837,3,メニュー,FFFFFF,0)"},
                      LabelCase{MenuPage, 0, 2, "PlatformDrawText(1116,4,メニュー,FFFFFF,0)"}),
    PrintedName<LabelCase>);

// Each box edge is scaled on its own: 535, 405, 578 and 425 become 802, 607, 867 and 637, the
// fractions of 802.5 and 637.5 dropped.
TEST_F(ButtonPagesTest, FasterButtonBoxInMode1)
{
    Options.sizeMode = 1;
    DrawButtonPage(OptionsPage);
    EXPECT_TRUE(WasCalled("PlatformDrawBox(802,607,867,637,0000FF,1)"));
}

// The options whose labels are fixed: box edges, label text and Shift-JIS length as laid out.
struct OptionLayout {
    int record;
    int32_t left, top, right, bottom;
    const char* label;
    // The label's length in Shift-JIS bytes, which places the label: it moves four left of the box
    // centre per byte.
    int32_t bytes;
};

TEST_F(ButtonPagesTest, OptionsPageIsLaidOutAsDesigned)
{
    const OptionLayout layout[] = {
        {TextOnButton, 440, 280, 530, 300, "ﾃｷｽﾄ有り", 8},
        {TextOffButton, 535, 280, 625, 300, "ﾃｷｽﾄ無し", 8},
        {LetteringOnButton, 440, 305, 530, 325, "擬音有り", 8},
        {LetteringOffButton, 535, 305, 625, 325, "擬音無し", 8},
        {MusicOnButton, 440, 330, 530, 350, "音楽有り", 8},
        {MusicOffButton, 535, 330, 625, 350, "音楽無し", 8},
        {EffectsOnButton, 440, 355, 530, 375, "効果音有り", 10},
        {EffectsOffButton, 535, 355, 625, 375, "効果音無し", 10},
        {ManualTurnButton, 440, 380, 530, 400, "手動再生", 8},
        {AutoTurnButton, 535, 380, 625, 400, "自動再生", 8},
        {FasterButton, 535, 405, 578, 425, "早い", 4},
        {SlowerButton, 582, 405, 625, 425, "遅い", 4},
        {Size640Button, 0, 0, 100, 20, "640×480 ", 9},
        {Size960Button, 105, 0, 205, 20, "960×720 ", 9},
        {Size1280Button, 210, 0, 310, 20, "1280×960 ", 10},
        {EndButton, 440, 405, 530, 425, "ＥＮＤ", 6},
    };
    DrawButtonPage(OptionsPage);
    const std::vector<std::string> calls = Fake.calls;
    // Every record, whether checked below or not, is drawn as four calls: blend on, box, blend
    // off, label; so a record's box is call 4 * record + 1 and its label call 4 * record + 3.
    ASSERT_EQ(calls.size(), OptionButtonCount * 4u) << "twenty buttons, four calls each";
    for (const OptionLayout& option : layout) {
        const size_t at = 4 * static_cast<size_t>(option.record);
        // TextOnButton, for example: 440 + 90 / 2 - 4 * 8 = 453.
        const int32_t x = option.left + (option.right - option.left) / 2 - 4 * option.bytes;
        EXPECT_EQ(calls[at + 1], "PlatformDrawBox(" + std::to_string(option.left) + "," + std::to_string(option.top) +
                                     "," + std::to_string(option.right) + "," + std::to_string(option.bottom) +
                                     ",0000FF,1)");
        EXPECT_EQ(calls[at + 3], "PlatformDrawText(" + std::to_string(x) + "," + std::to_string(option.top + 2) + "," +
                                     option.label + ",FFFFFF,0)");
    }
}

TEST_F(ButtonPagesTest, EpisodePageHasSixBoxes)
{
    DrawButtonPage(EpisodePage);
    // Only the box calls are compared, so the labels of this page are not checked here.
    EXPECT_EQ(CallsTo("PlatformDrawBox"),
              (Calls{"PlatformDrawBox(20,305,100,325,0000FF,1)", "PlatformDrawBox(105,305,185,325,0000FF,1)",
                     "PlatformDrawBox(190,305,275,325,0000FF,1)", "PlatformDrawBox(20,330,100,350,0000FF,1)",
                     "PlatformDrawBox(105,330,185,350,0000FF,1)", "PlatformDrawBox(190,330,275,350,0000FF,1)"}));
}

TEST_F(ButtonPagesTest, RecordsAreDrawnBoxThenLabelUpToTheEndRecord)
{
    // Records 0 to 2 are written over the end records, so record 3 ends the page and record 4 lies
    // beyond it.
    FillWithEndRecords(EpisodePage);
    ButtonPages[EpisodePage][0] = {1, 1, 10, 20, 50, 40, "ab"};
    ButtonPages[EpisodePage][1] = {1, 0, 60, 20, 100, 40, "cd"};
    ButtonPages[EpisodePage][2] = {1, 0, 110, 20, 151, 40, ""};
    ButtonPages[EpisodePage][4] = {1, 0, 300, 20, 340, 40, "after the end"};  // past the end record at 3
    // Mode 2 doubles every figure: record 0, 10,20,50,40, becomes the box 20,40,100,80, and its
    // label at 10 + 40 / 2 - 4 * 2 = 22, 22 becomes 44,44.
    Options.sizeMode = 2;
    DrawButtonPage(EpisodePage);
    // Record 0 is on, so its box is red and its label black; record 2 has an empty label, which is
    // still drawn, at 110 + 41 / 2 = 130, doubled to 260, while its right edge 151 doubles to 302.
    EXPECT_EQ(Fake.calls, (Calls{"PlatformSetBlend(1,128)", "PlatformDrawBox(20,40,100,80,FF0000,1)",
                                 "PlatformSetBlend(0,0)", "PlatformDrawText(44,44,ab,000000,0)",
                                 "PlatformSetBlend(1,128)", "PlatformDrawBox(120,40,200,80,0000FF,1)",
                                 "PlatformSetBlend(0,0)", "PlatformDrawText(144,44,cd,FFFFFF,0)",
                                 "PlatformSetBlend(1,128)", "PlatformDrawBox(220,40,302,80,0000FF,1)",
                                 "PlatformSetBlend(0,0)", "PlatformDrawText(260,44,,FFFFFF,0)"}));
}

struct ColourCase {
    uint8_t enabled;
    uint8_t on;
    const char* box;
    const char* label;
    // Whether drawing made the disabled colour through PlatformColor, which the cases expect only
    // for a record drawn as disabled.
    bool madeDisabledColour;
};

void PrintTo(const ColourCase& c, std::ostream* out)
{
    *out << "enabled " << int{c.enabled} << ", on " << int{c.on};
}

class ButtonColourTest : public ButtonPagesTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ButtonColourTest, ColoursFollowEnabledAndOn)
{
    FillWithEndRecords(MenuPage);
    // A box 16 wide with the 1-byte label "x" puts the label at 0 + 8 - 4 = 4, and 0 + 2 = 2.
    ButtonPages[MenuPage][0] = {GetParam().enabled, GetParam().on, 0, 0, 16, 10, "x"};
    DrawButtonPage(MenuPage);
    EXPECT_EQ(CallsTo("PlatformDrawBox"), Calls{"PlatformDrawBox(0,0,16,10," + std::string(GetParam().box) + ",1)"});
    EXPECT_EQ(CallsTo("PlatformDrawText"), Calls{"PlatformDrawText(4,2,x," + std::string(GetParam().label) + ",0)"});
    // When expected, the colour must be made exactly once with these values; otherwise the
    // recorded PlatformColor calls must be anything but that single call.
    EXPECT_EQ(CallsTo("PlatformColor") == std::vector<std::string>{"PlatformColor(128,128,255)"},
              GetParam().madeDisabledColour);
}

// Enabled 0 and 2 both draw 8080FF, so among these only 1 is taken as enabled; on 1 and on 2 both
// draw the red box with a black label.
INSTANTIATE_TEST_SUITE_P(
    Flags, ButtonColourTest,
    ::testing::Values(ColourCase{1, 1, "FF0000", "000000", false}, ColourCase{1, 2, "FF0000", "000000", false},
                      ColourCase{1, 0, "0000FF", "FFFFFF", false}, ColourCase{0, 1, "8080FF", "FFFFFF", true},
                      ColourCase{0, 0, "8080FF", "FFFFFF", true}, ColourCase{2, 1, "8080FF", "FFFFFF", true}),
    PrintedName<ColourCase>);

TEST_F(ButtonPagesTest, PageStartingWithTheEndRecordDrawsNothing)
{
    FillWithEndRecords(EpisodePage);
    DrawButtonPage(EpisodePage);
    // Not even the blend calls are made when the first record ends the page.
    EXPECT_EQ(Fake.calls, Calls{});
}

TEST_F(ButtonPagesTest, PageWithoutEndRecordDrawsThirtyAndReadsNoFurther)
{
    for (MenuButton& button : ButtonPages[OptionsPage])
        button = {1, 0, 1, 1, 2, 2, "a"};
    // The record after the page in memory: it would be drawn were a 31st record read.
    ButtonPages[EpisodePage][0] = {1, 0, 300, 300, 320, 320, "next"};
    DrawButtonPage(OptionsPage);
    EXPECT_EQ(CallsTo("PlatformDrawBox").size(), 30u);
    EXPECT_EQ(CallsTo("PlatformDrawText").size(), 30u);
    // Thirty records at four calls each make 120; the record placed after the page adds none.
    EXPECT_EQ(Fake.calls.size(), 120u);
}

// With every switch set, on the scenario screen the sync still writes no on flag of the options
// page.
TEST_F(ButtonPagesTest, SyncOnScenarioScreenChangesNoFlag)
{
    Screen = ScenarioScreen;
    LookSwitch = StateSwitch = TextOff = LetteringOff = MusicOff = EffectsOff = AutoTurn = 1;
    uint8_t before[ButtonPageSize];
    for (int i = 0; i < ButtonPageSize; ++i)
        before[i] = ButtonPages[OptionsPage][i].on;
    SyncOptionButtons();
    for (int i = 0; i < ButtonPageSize; ++i)
        EXPECT_EQ(ButtonPages[OptionsPage][i].on, before[i]) << "option " << i;
}

struct SwitchCase {
    const char* name;
    int8_t* sw;
    int even;  // the first button of the switch's pair
    int8_t value;
};

void PrintTo(const SwitchCase& c, std::ostream* out)
{
    *out << c.name << " " << int{c.value};
}

class SyncOptionButtonsTest : public ButtonPagesTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SyncOptionButtonsTest, NonZeroSwitchLightsTheOddOption)
{
    *GetParam().sw = GetParam().value;
    // Every flag starts at 7, so a flag the sync leaves alone keeps 7 and one it writes shows 0 or
    // 1.
    for (MenuButton& button : ButtonPages[OptionsPage])
        button.on = 7;
    SyncOptionButtons();
    // Each pair below FasterButton follows its switch: zero lights the even button, any other
    // value, 2, 1 or -1, lights the odd one. The switches the case does not set are left as reset
    // and are expected to light the even button.
    for (int i = 0; i < FasterButton; i += 2) {
        const bool set = i == GetParam().even && GetParam().value != 0;
        EXPECT_EQ(ButtonPages[OptionsPage][i].on, set ? 0 : 1) << "option " << i;
        EXPECT_EQ(ButtonPages[OptionsPage][i + 1].on, set ? 1 : 0) << "option " << i + 1;
    }
    // Records from FasterButton on belong to no switch pair and keep 7 in every case.
    for (int i = FasterButton; i < OptionButtonCount; ++i)
        EXPECT_EQ(ButtonPages[OptionsPage][i].on, 7) << "option " << i << " is no switch";
}

INSTANTIATE_TEST_SUITE_P(Pairs, SyncOptionButtonsTest,
                         ::testing::Values(SwitchCase{"look", &LookSwitch, ColourButton, 2},
                                           SwitchCase{"state", &StateSwitch, DayButton, 2},
                                           SwitchCase{"text off", &TextOff, TextOnButton, 2},
                                           SwitchCase{"lettering off", &LetteringOff, LetteringOnButton, 2},
                                           SwitchCase{"music off", &MusicOff, MusicOnButton, 2},
                                           SwitchCase{"effects off", &EffectsOff, EffectsOnButton, 2},
                                           SwitchCase{"auto turn", &AutoTurn, ManualTurnButton, 2},
                                           SwitchCase{"auto turn", &AutoTurn, ManualTurnButton, -1},
                                           SwitchCase{"music off", &MusicOff, MusicOnButton, 1},
                                           SwitchCase{"look", &LookSwitch, ColourButton, 0}),
                         PrintedName<SwitchCase>);

struct SpeedCase {
    int32_t interval;
    int32_t shown;
};

void PrintTo(const SpeedCase& c, std::ostream* out)
{
    *out << "interval " << c.interval;
}

class AutoSpeedValueTest : public ButtonPagesTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AutoSpeedValueTest, ShowsTheIntervalInHundreds)
{
    AutoInterval = GetParam().interval;
    DrawAutoSpeed();
    // The fake records the format string unexpanded, followed by its argument.
    EXPECT_EQ(Fake.calls, Calls{"PlatformDrawFormattedText(470,450,000000,自動再生速度\u3000%d," +
                                std::to_string(GetParam().shown) + ")"});
}

// The value shown is the interval in hundreds, its fraction dropped toward zero: 150 gives 1, 99
// gives 0 and -150 gives -1.
INSTANTIATE_TEST_SUITE_P(Intervals, AutoSpeedValueTest,
                         ::testing::Values(SpeedCase{1000, 10}, SpeedCase{150, 1}, SpeedCase{99, 0},
                                           SpeedCase{10000, 100}, SpeedCase{-150, -1}),
                         PrintedName<SpeedCase>);

struct SpeedPlaceCase {
    int32_t sizeMode;
    const char* call;
};

void PrintTo(const SpeedPlaceCase& c, std::ostream* out)
{
    *out << "mode " << c.sizeMode;
}

class AutoSpeedPlaceTest : public ButtonPagesTest, public ::testing::WithParamInterface<SpeedPlaceCase> {};

TEST_P(AutoSpeedPlaceTest, PlacedByMode)
{
    Options.sizeMode = GetParam().sizeMode;
    DrawAutoSpeed();
    EXPECT_EQ(Fake.calls, Calls{GetParam().call});
}

// The point 470,450 is scaled as ScaleCoord scales: 705,675 in mode 1, 940,900 in mode 2, and
// unchanged in mode 3.
INSTANTIATE_TEST_SUITE_P(
    Modes, AutoSpeedPlaceTest,
    ::testing::Values(SpeedPlaceCase{0, "PlatformDrawFormattedText(470,450,000000,自動再生速度\u3000%d,10)"},
                      SpeedPlaceCase{1, "PlatformDrawFormattedText(705,675,000000,自動再生速度\u3000%d,10)"},
                      SpeedPlaceCase{2, "PlatformDrawFormattedText(940,900,000000,自動再生速度\u3000%d,10)"},
                      SpeedPlaceCase{3, "PlatformDrawFormattedText(470,450,000000,自動再生速度\u3000%d,10)"}),
    PrintedName<SpeedPlaceCase>);

TEST_F(ButtonPagesTest, HighlightLaysARedBoxOverTheHoveredButton)
{
    Options.sizeMode = 1;
    // HoverPage holds the page plus one, since 0 stands for nothing hovered.
    HoverPage = OptionsPage + 1;
    HoverIndex = FasterButton;
    DrawHoverHighlight(OptionsPage);
    // The highlight is FasterButton's scaled box again, 802,607,867,637, now red between the blend
    // calls, with no label.
    EXPECT_EQ(Fake.calls,
              (Calls{"PlatformSetBlend(1,128)", "PlatformDrawBox(802,607,867,637,FF0000,1)", "PlatformSetBlend(0,0)"}));
}

struct NoHighlightCase {
    const char* name;
    uint8_t hoverPage;
    int32_t hoverIndex;
    int drawnPage;
    // Clears the enabled flag of the hovered record on the drawn page before drawing.
    bool disableHovered;
};

void PrintTo(const NoHighlightCase& c, std::ostream* out)
{
    *out << c.name;
}

class NoHighlightTest : public ButtonPagesTest, public ::testing::WithParamInterface<NoHighlightCase> {};

TEST_P(NoHighlightTest, DrawsNothing)
{
    HoverPage = GetParam().hoverPage;
    HoverIndex = GetParam().hoverIndex;
    if (GetParam().disableHovered)
        ButtonPages[GetParam().drawnPage][GetParam().hoverIndex].enabled = 0;
    DrawHoverHighlight(GetParam().drawnPage);
    EXPECT_EQ(Fake.calls, Calls{});
}

// No highlight when the hovered page is not the drawn one, when nothing is hovered, or when the
// hovered record is disabled.
INSTANTIATE_TEST_SUITE_P(Cases, NoHighlightTest,
                         ::testing::Values(NoHighlightCase{"OtherPage", EpisodePage + 1, 0, OptionsPage, false},
                                           NoHighlightCase{"NoPage", 0, 0, OptionsPage, false},
                                           NoHighlightCase{"MenuHoverOnTitlePage", MenuPage + 1, 0, EpisodePage, false},
                                           NoHighlightCase{"DisabledRecord", OptionsPage + 1, NightButton, OptionsPage,
                                                           true}),
                         PrintedName<NoHighlightCase>);

}  // namespace
