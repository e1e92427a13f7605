// The pointer: hit-testing the pages of the screen, and the actions of the title-screen
// buttons and of the scenario screen's menu button.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "case_names.h"
#include "fake_platform.h"
#include "options_file_bytes.h"
#include "platform.h"
#include "player.h"
#include "player_state.h"
#include "temp_folder.h"

namespace {


// The two reads HandlePointer makes once the cursor is on a button. They are the prefix of every
// expected call list in which an action runs.
const Calls PointerReads = {"PlatformMousePosition()", "PlatformMouseButtons()"};

class PointerTest : public ::testing::Test {
protected:
    // The calls are cleared after MakeColors, so each test's expected list holds only the calls
    // its own actions make.
    void SetUp() override
    {
        ResetFakeAndPlayer();
        MakeColors();
        Fake.calls.clear();
    }

    // Puts the cursor on the middle of a button and runs the pointer with the left button held.
    static void HoldOn(int page, int index)
    {
        // The button's midpoint in layout units is converted by ScaleCoord before it becomes the
        // fake cursor position.
        const MenuButton& button = ButtonPages[page][index];
        Fake.mouseX = ScaleCoord((button.left + button.right) / 2);
        Fake.mouseY = ScaleCoord((button.top + button.bottom) / 2);
        Fake.mouseButtons = PlatformMouseLeft;
        HandlePointer();
    }

    // The frames after an episode button, up to the first shown page.
    static void EnterEpisode(int32_t episode)
    {
        // Three StepScenario frames must bring ScenarioStart to ScenarioPlay. A failing ASSERT
        // here returns only from this helper, and the calling test carries on.
        Screen = ScenarioScreen;
        ScenarioState = ScenarioStart;
        Episode = episode;
        for (int step = 0; step < 3; ++step)
            StepScenario();
        ASSERT_EQ(ScenarioState, ScenarioPlay);
    }
};

// hoverPage is the page index plus one, or 0 when nothing is hit. hoverIndex is 999 after a miss
// on the title screen.
struct HitCase {
    int32_t sizeMode;
    int x;
    int y;
    uint8_t hoverPage;
    int32_t hoverIndex;
};

// Gives the parameter a readable form in messages about failed cases.
void PrintTo(const HitCase& c, std::ostream* out)
{
    *out << "mode " << c.sizeMode << " at " << c.x << "," << c.y;
}

class PointerHitTest : public PointerTest, public ::testing::WithParamInterface<HitCase> {};

// Both corners of a button hit it, and one pixel beyond any edge misses it. For example, x = 531
// misses the colour button, whose right edge is 530.
TEST_P(PointerHitTest, EdgesAreInclusive)
{
    Options.sizeMode = GetParam().sizeMode;
    Fake.mouseX = GetParam().x;
    Fake.mouseY = GetParam().y;
    HandlePointer();
    EXPECT_EQ(HoverPage, GetParam().hoverPage);
    EXPECT_EQ(HoverIndex, GetParam().hoverIndex);
}

// The colour button is (440, 230)-(530, 250); the faster button is (802, 607)-(867, 637) in mode 1.
INSTANTIATE_TEST_SUITE_P(Edges, PointerHitTest,
                         ::testing::Values(HitCase{0, 440, 230, 1, 0}, HitCase{0, 530, 250, 1, 0},
                                           HitCase{0, 531, 250, 0, 999}, HitCase{0, 530, 251, 0, 999},
                                           HitCase{0, 439, 240, 0, 999}, HitCase{0, 450, 229, 0, 999},
                                           HitCase{1, 802, 607, 1, FasterButton}, HitCase{1, 867, 637, 1, FasterButton},
                                           HitCase{1, 801, 620, 0, 999}, HitCase{1, 868, 620, 0, 999},
                                           HitCase{1, 830, 606, 0, 999}, HitCase{1, 830, 638, 0, 999},
                                           HitCase{0, 20, 305, 2, 0}, HitCase{0, 275, 350, 2, 5}),
                         PrintedName<HitCase>);

// An episode button placed exactly over the colour button takes the press. Episode 2 starts, and
// no title picture is loaded. LoadSounds is needed because starting an episode switches the music.
TEST_F(PointerTest, EpisodePageWinsOverOptionsPage)
{
    ButtonPages[EpisodePage][2] = {1, 0, 440, 230, 530, 250, "over"};
    LoadSounds();
    HoldOn(OptionsPage, ColourButton);
    EXPECT_EQ(HoverPage, EpisodePage + 1);
    EXPECT_EQ(HoverIndex, 2);
    EXPECT_EQ(Screen, ScenarioScreen);
    EXPECT_EQ(Episode, 2);
    EXPECT_TRUE(CallsTo("PlatformLoadPictureResource").empty()) << "the colour button's action was not taken";
}

// With the text-off record copied onto the text-on one, the lower index is hit first, so TextOff
// stays 0.
TEST_F(PointerTest, LowestIndexWinsWithinAPage)
{
    ButtonPages[OptionsPage][TextOffButton] = ButtonPages[OptionsPage][TextOnButton];
    HoldOn(OptionsPage, TextOnButton);
    EXPECT_EQ(HoverIndex, TextOnButton);
    EXPECT_EQ(TextOff, 0);
}

// The cursor lies inside record 7, but record 7 comes after the episode page's end record, so
// nothing is hovered.
TEST_F(PointerTest, RecordsAfterTheEndRecordAreNoButtons)
{
    ButtonPages[EpisodePage][7] = {1, 0, 0, 400, 100, 479, "after the end"};
    Fake.mouseX = 50;
    Fake.mouseY = 450;
    HandlePointer();
    EXPECT_EQ(HoverPage, 0);
}

TEST_F(PointerTest, DisabledButtonIsNeitherHoveredNorPressed)
{
    ButtonPages[OptionsPage][EndButton].enabled = 0;
    HoldOn(OptionsPage, EndButton);
    EXPECT_EQ(HoverPage, 0);
    EXPECT_EQ(QuitRequested, 0);
}

// On the title screen, a miss sets HoverIndex to 999. The mouse buttons are not even read, though
// the left one is held.
TEST_F(PointerTest, TitleScreenWithoutHitSets999AndReadsNoButtons)
{
    HoverIndex = 5;
    Fake.mouseX = 5;
    Fake.mouseY = 470;
    Fake.mouseButtons = PlatformMouseLeft;
    HandlePointer();
    EXPECT_EQ(HoverPage, 0);
    EXPECT_EQ(HoverIndex, 999);
    EXPECT_EQ(Fake.calls, Calls{"PlatformMousePosition()"});
}

// On the scenario screen, a miss leaves the previous HoverIndex as it was.
TEST_F(PointerTest, ScenarioScreenWithoutHitKeepsHoverIndex)
{
    Screen = ScenarioScreen;
    HoverIndex = 5;
    Fake.mouseX = 5;
    Fake.mouseY = 470;
    HandlePointer();
    EXPECT_EQ(HoverPage, 0);
    EXPECT_EQ(HoverIndex, 5);
}

// The end button is hovered, but only the left button triggers its action.
TEST_F(PointerTest, NoActionWithoutTheLeftButton)
{
    Fake.mouseX = 480;
    Fake.mouseY = 415;  // the end button
    Fake.mouseButtons = PlatformMouseRight | PlatformMouseMiddle;
    HandlePointer();
    EXPECT_EQ(HoverPage, OptionsPage + 1);
    EXPECT_EQ(HoverIndex, EndButton);
    EXPECT_EQ(QuitRequested, 0);
}

struct PictureSwitchCase {
    int index;
    int8_t lookBefore;
    int8_t stateBefore;
    int8_t lookAfter;
    int8_t stateAfter;
    int titleId;
};

void PrintTo(const PictureSwitchCase& c, std::ostream* out)
{
    *out << "option " << c.index << " from look " << int{c.lookBefore} << " state " << int{c.stateBefore};
}

class PictureSwitchTest : public PointerTest, public ::testing::WithParamInterface<PictureSwitchCase> {};

// Each button sets one switch and reloads the title. Look 1 with state 0 gives variant 2 (id 310),
// and look 0 with state 1 gives variant 1 (id 210).
TEST_P(PictureSwitchTest, ReloadsTheTitlePicture)
{
    LookSwitch = GetParam().lookBefore;
    StateSwitch = GetParam().stateBefore;
    TitlePicture = PlatformLoadPictureResource(110, "CG");
    const int32_t oldTitle = TitlePicture;
    Fake.calls.clear();
    HoldOn(OptionsPage, GetParam().index);
    EXPECT_EQ(LookSwitch, GetParam().lookAfter);
    EXPECT_EQ(StateSwitch, GetParam().stateAfter);
    const Calls expected =
        PointerReads + Calls{"PlatformReleasePicture(" + std::to_string(oldTitle) + ",0)",
                             "PlatformLoadPictureResource(" + std::to_string(GetParam().titleId) + ",CG)"};
    EXPECT_EQ(Fake.calls, expected);
    EXPECT_NE(TitlePicture, oldTitle);
    EXPECT_EQ(Fake.livePictures, std::set<int>{TitlePicture});
}

INSTANTIATE_TEST_SUITE_P(LookAndState, PictureSwitchTest,
                         ::testing::Values(PictureSwitchCase{MonochromeButton, 0, 0, 1, 0, 310},
                                           PictureSwitchCase{ColourButton, 1, 1, 0, 1, 210},
                                           PictureSwitchCase{NightButton, 0, 0, 0, 1, 210},
                                           PictureSwitchCase{DayButton, 1, 1, 1, 0, 310}),
                         PrintedName<PictureSwitchCase>);

struct SwitchCase {
    const char* name;
    int index;
    // Points at the global the button must set.
    int8_t* sw;
    int8_t after;
};

void PrintTo(const SwitchCase& c, std::ostream* out)
{
    *out << c.name;
}

class SwitchButtonTest : public PointerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchButtonTest, StoresTheSwitchAndCallsNothingElse)
{
    *GetParam().sw = static_cast<int8_t>(GetParam().after == 0 ? 1 : 0);
    HoldOn(OptionsPage, GetParam().index);
    EXPECT_EQ(*GetParam().sw, GetParam().after);
    EXPECT_EQ(Fake.calls, PointerReads);
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchButtonTest,
                         ::testing::Values(SwitchCase{"text on", TextOnButton, &TextOff, 0},
                                           SwitchCase{"text off", TextOffButton, &TextOff, 1},
                                           SwitchCase{"lettering on", LetteringOnButton, &LetteringOff, 0},
                                           SwitchCase{"lettering off", LetteringOffButton, &LetteringOff, 1},
                                           SwitchCase{"effects on", EffectsOnButton, &EffectsOff, 0},
                                           SwitchCase{"effects off", EffectsOffButton, &EffectsOff, 1},
                                           SwitchCase{"manual turning", ManualTurnButton, &AutoTurn, 0}),
                         PrintedName<SwitchCase>);

// The title track (CurrentMusic 0) is released and loaded again from resource 3000, even though it
// is already the selected track. Only the new handle is live afterwards.
TEST_F(PointerTest, MusicOnRestartsTheTitleTrackAlreadySwitchedTo)
{
    LoadSounds();
    ASSERT_EQ(CurrentMusic, 0);
    const int32_t oldTrack = MusicSound;
    Fake.calls.clear();
    HoldOn(OptionsPage, MusicOnButton);
    const std::string track = std::to_string(MusicSound);
    const Calls expected =
        PointerReads + Calls{"PlatformReleaseSound(" + std::to_string(oldTrack) + ",0)",
                             "PlatformLoadSoundResource(3000,MUSIC,1)", "PlatformSetVolume(102," + track + ")",
                             "PlatformPlaySound(" + track + ",3,1)"};
    EXPECT_EQ(Fake.calls, expected);
    EXPECT_EQ(MusicOff, 0);
    EXPECT_EQ(CurrentMusic, 0);
    EXPECT_EQ(Fake.liveSounds.count(oldTrack), 0u);
}

// Music off releases the track but keeps CurrentMusic at 1. Music on can then restart the same
// track.
TEST_F(PointerTest, MusicOffReleasesTheTrackAndKeepsCurrentMusic)
{
    LoadSounds();
    SwitchMusic(1);
    const int32_t track = MusicSound;
    Fake.calls.clear();
    HoldOn(OptionsPage, MusicOffButton);
    const Calls expected = PointerReads + Calls{"PlatformReleaseSound(" + std::to_string(track) + ",0)"};
    EXPECT_EQ(Fake.calls, expected);
    EXPECT_EQ(MusicOff, 1);
    EXPECT_EQ(CurrentMusic, 1);
    EXPECT_EQ(Fake.liveSounds.count(track), 0u);
}

// Switching automatic turning on reads the clock into AutoLastTime and leaves AutoElapsed
// untouched.
TEST_F(PointerTest, AutomaticTurningStartsCountingFromNow)
{
    AutoElapsed = 77;
    AutoLastTime = 5;
    Fake.clock = 12345;
    HoldOn(OptionsPage, AutoTurnButton);
    EXPECT_EQ(AutoTurn, 1);
    EXPECT_EQ(AutoLastTime, 12345);
    EXPECT_EQ(AutoElapsed, 77);
    const Calls expected = PointerReads + Calls{"PlatformClock(0)"};
    EXPECT_EQ(Fake.calls, expected);
}

// A held button acts on every frame. Ten frames take 1000 down by 100 each time, until it stops at
// the floor of 100.
TEST_F(PointerTest, FasterHeldTenFramesStopsAt100)
{
    std::vector<int32_t> intervals;
    for (int frame = 0; frame < 10; ++frame) {
        HoldOn(OptionsPage, FasterButton);
        intervals.push_back(AutoInterval);
    }
    EXPECT_EQ(intervals, (std::vector<int32_t>{900, 800, 700, 600, 500, 400, 300, 200, 100, 100}));
}

struct IntervalCase {
    int index;
    int32_t before;
    int32_t after;
};

void PrintTo(const IntervalCase& c, std::ostream* out)
{
    *out << (c.index == FasterButton ? "faster" : "slower") << " from " << c.before;
}

class IntervalButtonTest : public PointerTest, public ::testing::WithParamInterface<IntervalCase> {};

// Each button bounds only its own side. Below the range, faster gives 100 and slower adds 100.
// Above the range, slower gives 10000 and faster subtracts 100.
TEST_P(IntervalButtonTest, EachButtonBoundsItsOwnSide)
{
    AutoInterval = GetParam().before;
    HoldOn(OptionsPage, GetParam().index);
    EXPECT_EQ(AutoInterval, GetParam().after);
}

// Intervals outside 100..10000 come unchecked from the options file.
INSTANTIATE_TEST_SUITE_P(
    Bounds, IntervalButtonTest,
    ::testing::Values(IntervalCase{SlowerButton, 9950, 10000}, IntervalCase{SlowerButton, 10000, 10000},
                      IntervalCase{FasterButton, 20000, 19900}, IntervalCase{SlowerButton, 50, 150},
                      IntervalCase{FasterButton, 150, 100}, IntervalCase{FasterButton, 100, 100},
                      IntervalCase{FasterButton, INT32_MIN, 100}, IntervalCase{SlowerButton, INT32_MAX, 10000},
                      IntervalCase{FasterButton, INT32_MAX, INT32_MAX - 100},
                      IntervalCase{SlowerButton, INT32_MIN, INT32_MIN + 100}),
    PrintedName<IntervalCase>);

// The end button only sets QuitRequested and makes no platform call beyond the two reads.
TEST_F(PointerTest, EndButtonRequestsTheEnd)
{
    HoldOn(OptionsPage, EndButton);
    EXPECT_EQ(QuitRequested, 1);
    EXPECT_EQ(Fake.calls, PointerReads);
}

// The whole recorded call must match, including the message text, the empty caption and the style
// number.
const char SizeQuestionCall[] =
    "MessageBoxA(null,"
    "ウインドウサイズの変更は一旦プログラムを終了させます。\n"
    "再度プログラムを立ち上げて下さい。\n"
    "よろしいですか？"
    ",,36)";

struct SizeCase {
    int index;
    int32_t mode;
};

void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << "mode " << c.mode;
}

class SizeQuestionTest : public PointerTest, public ::testing::WithParamInterface<SizeCase> {};

// A yes answer stores the mode, writes a 36-byte file and requests the end. The mode is
// little-endian in the first four bytes. The folder keeps the saved file out of the shared working
// folder.
TEST_P(SizeQuestionTest, YesStoresSavesAndEnds)
{
    TemporaryWorkingFolder folder;
    Fake.messageBoxAnswer = MessageBoxAnswerYes;
    HoldOn(OptionsPage, GetParam().index);
    EXPECT_EQ(CallsTo("MessageBoxA"), Calls{SizeQuestionCall});
    EXPECT_EQ(Options.sizeMode, GetParam().mode);
    EXPECT_EQ(QuitRequested, 1);
    const Bytes bytes = ReadFile().value_or(Bytes{});
    ASSERT_EQ(bytes.size(), 36u);
    EXPECT_EQ(bytes[0], GetParam().mode);
    EXPECT_EQ(bytes[1] | bytes[2] | bytes[3], 0);
}

// The size in use (640x480 here) is asked and saved like any other.
INSTANTIATE_TEST_SUITE_P(Sizes, SizeQuestionTest,
                         ::testing::Values(SizeCase{Size640Button, 0}, SizeCase{Size960Button, 1},
                                           SizeCase{Size1280Button, 2}),
                         PrintedName<SizeCase>);

class SizeRefusedTest : public PointerTest, public ::testing::WithParamInterface<int> {};

// Any answer other than yes leaves the mode, the quit flag and the folder untouched.
TEST_P(SizeRefusedTest, AnyOtherAnswerChangesNothing)
{
    TemporaryWorkingFolder folder;
    Fake.messageBoxAnswer = GetParam();
    HoldOn(OptionsPage, Size1280Button);
    const Calls expected = PointerReads + Calls{SizeQuestionCall};
    EXPECT_EQ(Fake.calls, expected);
    EXPECT_EQ(Options.sizeMode, 0);
    EXPECT_EQ(QuitRequested, 0);
    EXPECT_FALSE(std::filesystem::exists("Option.Dat"));
}

// No, a failed box (0), and cancel.
INSTANTIATE_TEST_SUITE_P(Answers, SizeRefusedTest, ::testing::Values(MessageBoxAnswerNo, 0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Test names must be identifiers, so the answers are spelled out as
                             // words.
                             if (info.param == MessageBoxAnswerNo)
                                 return std::string("No");
                             return info.param == 0 ? std::string("FailedBox") : "Answer" + std::to_string(info.param);
                         });

class EpisodeButtonTest : public PointerTest, public ::testing::WithParamInterface<int> {};

// Every episode button moves to the scenario screen at ScenarioStart and switches from the title
// track to resource 3001.
TEST_P(EpisodeButtonTest, StartsTheEpisodeWithItsTrack)
{
    LoadSounds();
    const int32_t titleTrack = MusicSound;
    Fake.calls.clear();
    HoldOn(EpisodePage, GetParam());
    EXPECT_EQ(Screen, ScenarioScreen);
    EXPECT_EQ(ScenarioState, ScenarioStart);
    EXPECT_EQ(Episode, GetParam());
    EXPECT_EQ(CurrentMusic, 1);
    const std::string track = std::to_string(MusicSound);
    const Calls expected =
        PointerReads + Calls{"PlatformReleaseSound(" + std::to_string(titleTrack) + ",0)",
                             "PlatformLoadSoundResource(3001,MUSIC,1)", "PlatformSetVolume(102," + track + ")",
                             "PlatformPlaySound(" + track + ",3,1)"};
    EXPECT_EQ(Fake.calls, expected);
}

// One instance for each episode from 0 up to EpisodeCount - 1.
INSTANTIATE_TEST_SUITE_P(Episodes, EpisodeButtonTest, ::testing::Range(0, EpisodeCount), NumberAfter("episode"));

// When track 1 is already playing, the episode button makes no sound calls. It still resets
// ScenarioState to ScenarioStart.
TEST_F(PointerTest, EpisodeButtonLeavesThePlayingEpisodeTrackAlone)
{
    LoadSounds();
    SwitchMusic(1);
    ScenarioState = ScenarioPlay;  // left over from an earlier episode
    Fake.calls.clear();
    HoldOn(EpisodePage, 3);
    EXPECT_EQ(ScenarioState, ScenarioStart);
    EXPECT_EQ(Fake.calls, PointerReads);
}

// The click lands on the menu button, but with the cooldown at 29 it does not return to the title.
// The turn press moves to page 1, the frame counts the cooldown up to 30, and the menu button's
// red highlight is drawn.
TEST_F(PointerTest, MenuClickDuringCooldownTurnsThePage)
{
    LoadSounds();
    EnterEpisode(0);
    ASSERT_GT(PageCount, 1);
    MenuCooldown = 29;
    Buttons[TurnButton] = 1;  // the mouse sampler's report of the same press
    Fake.mouseX = 590;
    Fake.mouseY = 10;
    Fake.mouseButtons = PlatformMouseLeft;
    RunScreenFrame();
    EXPECT_EQ(Screen, ScenarioScreen);
    EXPECT_EQ(CurrentPage, 1);
    EXPECT_EQ(MenuCooldown, 30);
    EXPECT_EQ(HoverPage, MenuPage + 1);
    EXPECT_EQ(CallsTo("PlatformDrawBox").back(), "PlatformDrawBox(540,0,640,20,FF0000,1)") << "highlight drawn";
}

class MenuReturnTest : public PointerTest, public ::testing::WithParamInterface<int> {};

// At 30, a click on the menu button releases the page picture and the episode track, then starts
// the title track. It stops the effect in slot 2 unless EffectsOff is exactly 1. Episode,
// ScenarioState and CurrentEffectSlot keep their values, and the cooldown goes back to 0.
TEST_P(MenuReturnTest, ReturnsToTheTitleAtThirty)
{
    LoadSounds();
    const int32_t effectSlot2 = EffectSounds[2];
    EnterEpisode(4);
    SwitchMusic(1);
    EffectsOff = static_cast<int8_t>(GetParam());
    CurrentEffectSlot = 2;  // an effect of the episode still sounding
    MenuCooldown = 30;
    const int32_t page = PagePicture;
    const int32_t episodeTrack = MusicSound;
    Fake.calls.clear();
    Fake.mouseX = 540;
    Fake.mouseY = 20;
    Fake.mouseButtons = PlatformMouseLeft;
    HandlePointer();
    const std::string track = std::to_string(MusicSound);
    Calls expected =
        PointerReads + Calls{"PlatformReleasePicture(" + std::to_string(page) + ",0)",
                             "PlatformReleaseSound(" + std::to_string(episodeTrack) + ",0)",
                             "PlatformLoadSoundResource(3000,MUSIC,1)", "PlatformSetVolume(102," + track + ")",
                             "PlatformPlaySound(" + track + ",3,1)"};
    if (GetParam() != 1)
        expected.push_back("PlatformStopSound(" + std::to_string(effectSlot2) + ")");
    EXPECT_EQ(Fake.calls, expected);
    EXPECT_EQ(Screen, TitleScreen);
    EXPECT_EQ(ScenarioState, ScenarioPlay);
    EXPECT_EQ(Episode, 4);
    EXPECT_EQ(CurrentMusic, 0);
    EXPECT_EQ(MenuCooldown, 0);
    EXPECT_EQ(CurrentEffectSlot, 2);
}

// Effects count as off only at exactly 1.
INSTANTIATE_TEST_SUITE_P(Effects, MenuReturnTest, ::testing::Values(0, 1, 2), NumberAfter("effects off"));

// The return frame draws only the title picture already loaded, loads nothing and does not turn
// the page. The cooldown ends at 1 because the frame counts once after the reset.
TEST_F(PointerTest, MenuReturnFrameDrawsTheTitleWithoutTurning)
{
    LoadSounds();
    TitlePicture = PlatformLoadPictureResource(110, "CG");
    EnterEpisode(0);
    MenuCooldown = 30;
    Buttons[TurnButton] = 1;
    Fake.mouseX = 600;
    Fake.mouseY = 0;
    Fake.mouseButtons = PlatformMouseLeft;
    Fake.calls.clear();
    RunScreenFrame();
    EXPECT_EQ(Screen, TitleScreen);
    EXPECT_EQ(CurrentPage, 0);
    EXPECT_TRUE(CallsTo("PlatformLoadPictureResource").empty());
    EXPECT_EQ(CallsTo("PlatformDrawPicture"), Calls{"PlatformDrawPicture(0,0," + std::to_string(TitlePicture) + ",0)"});
    EXPECT_EQ(MenuCooldown, 1);
}

// While the text box is hidden, the menu button cannot be hit. Only the cursor position is read,
// and the screen stays as it was.
TEST_F(PointerTest, MenuButtonIsHiddenWithTheTextBox)
{
    EnterEpisode(0);
    TextBoxHidden = 1;
    MenuCooldown = 30;
    Fake.mouseX = 590;
    Fake.mouseY = 10;
    Fake.mouseButtons = PlatformMouseLeft;
    Fake.calls.clear();
    HandlePointer();
    EXPECT_EQ(HoverPage, 0);
    EXPECT_EQ(Screen, ScenarioScreen);
    EXPECT_EQ(Fake.calls, Calls{"PlatformMousePosition()"});
}

}  // namespace
