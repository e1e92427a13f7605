// The scenario machine as timelines of frames: which calls each frame makes from an episode
// button to the first page, through turns, successions, the text box toggle and the leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "fake_platform.h"
#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {


// An episode's pages as the cutter gives them for the stored script.
struct EpisodePages {
    // Number of pages the cut produced; pictures and cues each hold this many entries, copied out
    // of the cutter's globals.
    int32_t count;
    std::vector<int32_t> pictures;
    std::vector<int32_t> cues;
};

// Cuts the given episode's stored script and returns a copy of its page tables. The page globals
// (PageCount, PagePictureNumber, PageCue and the rest) stay as this cut left them, so a later
// EnterEpisode or CutEpisode replaces them.
EpisodePages CutEpisode(int32_t episode)
{
    // Episode is switched only for the cut, because the cutter takes the episode's first picture
    // number from it, and is put back so the test's playing episode is untouched.
    const int32_t playing = Episode;
    Episode = episode;
    CutScript(EpisodeScripts[episode]);
    Episode = playing;
    // The vectors are built from pointer ranges over the first PageCount entries, so they survive
    // the next cut overwriting the globals.
    return {PageCount, {PagePictureNumber, PagePictureNumber + PageCount}, {PageCue, PageCue + PageCount}};
}

// With the default options every picture number p is "CG" 110 + p.
std::string LoadCall(int32_t pictureNumber)
{
    // Picture number 25 gives "PlatformLoadPictureResource(135,CG)"; a black page's -1 gives
    // resource 109.
    return "PlatformLoadPictureResource(" + std::to_string(110 + pictureNumber) + ",CG)";
}

std::string ReleaseCall(int32_t picture)
{
    // The second argument is always 0 in the calls these tests expect.
    return "PlatformReleasePicture(" + std::to_string(picture) + ",0)";
}

std::string DrawPictureCall(int32_t picture)
{
    // Every page picture is drawn at the origin (0,0).
    return "PlatformDrawPicture(0,0," + std::to_string(picture) + ",0)";
}

std::string StopCall(int slot)
{
    // The argument is the sound handle held in EffectSounds for that slot, not the slot index.
    return "PlatformStopSound(" + std::to_string(EffectSounds[slot]) + ")";
}

// What a cue starts while no effect is to be stopped: its effect, once (1) or looping (3).
Calls CueStart(int32_t cue)
{
    struct Effect {
        int slot;
        int play;
    };
    // Indexed by cue: cue 4 maps to slot 2 with play 3, so it starts EffectSounds[2] looping; cue
    // 3 maps to slot 2 with play 1, once.
    constexpr Effect Effects[7] = {{0, 1}, {0, 3}, {1, 3}, {2, 1}, {2, 3}, {3, 3}, {4, 1}};
    // Cues outside 0..6, such as the -1 an "SC -1" page gets, start nothing and give an empty
    // list.
    if (cue < 0 || cue > 6)
        return {};
    return {"PlatformPlaySound(" + std::to_string(EffectSounds[Effects[cue].slot]) + "," +
            std::to_string(Effects[cue].play) + ",1)"};
}

// The four calls that draw the menu button and its label, expected at the end of each frame in
// which the text box is shown.
const Calls MenuPageCalls = {"PlatformSetBlend(1,128)", "PlatformDrawBox(540,0,640,20,0000FF,1)",
                             "PlatformSetBlend(0,0)", "PlatformDrawText(558,2,メニュー,FFFFFF,0)"};
// The text box's outer white box; the inner black box at 83,355 follows it in a page's paint.
const std::string TextBoxFrame = "PlatformDrawBox(80,352,560,468,FFFFFF,1)";
const std::string MenuBox = "PlatformDrawBox(540,0,640,20,0000FF,1)";
// The black box at the default drawing size, as BlackScreenTest's mode 0 expects.
const std::string BlackScreen = "PlatformDrawBox(0,0,640,480,000000,1)";

// The calls of the named operations, in order.
Calls Only(const Calls& calls, std::initializer_list<std::string> operations)
{
    Calls kept;
    for (const std::string& call : calls) {
        // The operation is the text before '('; a call without '(' is compared whole, since find
        // returns npos and substr then takes all of it.
        const std::string operation = call.substr(0, call.find('('));
        if (std::find(operations.begin(), operations.end(), operation) != operations.end())
            kept.push_back(call);
    }
    return kept;
}

bool Has(const Calls& calls, const std::string& call)
{
    // Exact string match of one whole call, arguments included.
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from reset fake and player state, so globals changed by one test do not
        // leak into the next.
        ResetFakeAndPlayer();
        MakeColors();
        // Loads the title picture the way LoadCall(0) would, so title frames have a handle to
        // draw.
        TitlePicture = PlatformLoadPictureResource(110, "CG");
        LoadSounds();
        Fake.mouseX = 5;
        Fake.mouseY = 470;  // over no button of either screen
        // Setup's own calls are dropped so each test sees only the calls it makes.
        Fake.calls.clear();
    }

    // One frame of screen logic on the input set before it; the input is cleared afterwards as
    // the frame loop does. Returns the calls of the frame.
    static Calls Frame()
    {
        // CallMark marks the end of the call log, and CallsSince returns only the calls after it,
        // that is, this frame's calls.
        const size_t mark = CallMark();
        RunScreenFrame();
        // Buttons and wheel steps are cleared after each frame, so a test that wants a button held
        // must set it again before every frame.
        for (uint8_t& button : Buttons)
            button = 0;
        WheelSteps = 0;
        return CallsSince(mark);
    }

    // As an episode button leaves it, then the frames of the start, the picture and the cut.
    static void EnterEpisode(int32_t episode)
    {
        // Sets the state an episode button leaves, without the button's music calls. The three
        // frames are the start, the picture load and the cut, which puts the first page in play. A
        // failing ASSERT_EQ here returns only from this helper, and the calling test goes on.
        Screen = ScenarioScreen;
        ScenarioState = ScenarioStart;
        Episode = episode;
        for (int frame = 0; frame < 3; ++frame)
            Frame();
        ASSERT_EQ(ScenarioState, ScenarioPlay);
    }
};

TEST_F(ScenarioTest, EpisodeButtonAndTheThreeFramesToTheFirstPage)
{
    const EpisodePages pages = CutEpisode(2);
    // Read before the button frame, because that frame releases the title track.
    const int32_t titleTrack = MusicSound;

    Fake.mouseX = 230;
    Fake.mouseY = 315;
    Fake.mouseButtons = PlatformMouseLeft;
    // The fake hands out handles in sequence, so the next handle is the one the episode track will
    // get.
    const int32_t episodeTrack = Fake.nextHandle;
    const Calls buttonFrame = Frame();
    const Calls expectedButtonFrame = Calls{"PlatformMousePosition()",
                                            "PlatformMouseButtons()",
                                            "PlatformReleaseSound(" + std::to_string(titleTrack) + ",0)",
                                            "PlatformLoadSoundResource(3001,MUSIC,1)",
                                            "PlatformSetVolume(102," + std::to_string(episodeTrack) + ")",
                                            "PlatformPlaySound(" + std::to_string(episodeTrack) + ",3,1)"} +
                                      MenuPageCalls;
    // The button frame also runs the start: it swaps the music and already leaves the state at
    // ScenarioLoadPicture.
    EXPECT_EQ(buttonFrame, expectedButtonFrame) << "no title picture, the start draws nothing";
    EXPECT_EQ(ScenarioState, ScenarioLoadPicture);

    // Presses in the frames before the first page are lost.
    Fake.mouseX = 5;
    Fake.mouseY = 470;
    Fake.mouseButtons = 0;
    Buttons[TurnButton] = 1;
    // The load frame's picture takes the next handle, which is later drawn on the first page.
    const int32_t firstPicture = Fake.nextHandle;
    // The load frame loads episode 2's first picture number, 25, and TurnButton has no effect.
    EXPECT_EQ(Frame(), (Calls{"PlatformMousePosition()", LoadCall(25)} + MenuPageCalls));
    EXPECT_EQ(ScenarioState, ScenarioCut);

    // The cut frame ignores this toggle as well: TextBoxHidden stays 0.
    Buttons[HideTextButton] = 1;
    EXPECT_EQ(Frame(), Calls{"PlatformMousePosition()"} + CueStart(pages.cues[0]) + MenuPageCalls);
    EXPECT_EQ(ScenarioState, ScenarioPlay);
    EXPECT_EQ(CurrentPage, 0);
    EXPECT_EQ(TextBoxHidden, 0);

    // The first play frame paints the page: picture, text box outer and inner boxes, then the menu
    // box.
    const Calls pageFrame = Frame();
    const Calls expectedPaint = {DrawPictureCall(firstPicture), TextBoxFrame,
                                 "PlatformDrawBox(83,355,557,465,000000,1)", MenuBox};
    EXPECT_EQ(Only(pageFrame, {"PlatformDrawPicture", "PlatformDrawBox"}), expectedPaint);
    // One text call per line of page 0 plus one for the menu label.
    EXPECT_EQ(Only(pageFrame, {"PlatformDrawText"}).size(), static_cast<size_t>(PageLineCount[0]) + 1)
        << "the page's lines and the menu label";
    // Pictures and cues are handled at turns and cuts, so the paint frame loads and plays nothing.
    EXPECT_TRUE(Only(pageFrame, {"PlatformLoadPictureResource", "PlatformPlaySound"}).empty());
    EXPECT_EQ(CurrentPage, 0);
}

TEST_F(ScenarioTest, ForwardPastTheLastPageOfEpisode2StartsItAgain)
{
    const EpisodePages pages = CutEpisode(2);
    ASSERT_GT(pages.count, 1);
    // EnterEpisode cuts episode 2 again; pages still matches it because both cuts read the same
    // stored script.
    EnterEpisode(2);
    Frame();
    // Each forward turn releases the shown handle and loads the next page's picture number, in
    // that order.
    for (int32_t page = 1; page < pages.count; ++page) {
        const int32_t shown = PagePicture;
        Buttons[TurnButton] = 1;
        const Calls turn = Only(Frame(), {"PlatformReleasePicture", "PlatformLoadPictureResource"});
        EXPECT_EQ(turn, (Calls{ReleaseCall(shown), LoadCall(pages.pictures[page])})) << "page " << page;
        ASSERT_EQ(CurrentPage, page);
    }

    // A slot is set so the cut of the restarted episode has an effect to stop before its first
    // cue.
    CurrentEffectSlot = 3;  // an effect of the last page still sounding
    const int32_t lastShown = PagePicture;
    Buttons[TurnButton] = 1;
    // The turn past the last page only releases the picture; loading waits for the next frame.
    EXPECT_EQ(Frame(), (Calls{"PlatformMousePosition()", ReleaseCall(lastShown)} + MenuPageCalls));
    EXPECT_EQ(Episode, 2);
    EXPECT_EQ(ScenarioState, ScenarioLoadPicture);
    EXPECT_EQ(EnteredBackwards, 0);
    // The fake's live picture set no longer holds the released handle.
    EXPECT_EQ(Fake.livePictures.count(lastShown), 0u);

    const int32_t firstPicture = Fake.nextHandle;
    EXPECT_EQ(Only(Frame(), {"PlatformLoadPictureResource"}), Calls{LoadCall(25)});
    // The restart's cut stops slot 3 and then starts page 0's cue.
    EXPECT_EQ(Only(Frame(), {"PlatformStopSound", "PlatformPlaySound"}), Calls{StopCall(3)} + CueStart(pages.cues[0]));
    EXPECT_EQ(CurrentPage, 0);
    EXPECT_TRUE(Has(Frame(), DrawPictureCall(firstPicture)));
}

TEST_F(ScenarioTest, WheelBackOnTheFirstPageOfEpisode0EntersEpisode5AtItsLastPage)
{
    // Cut before EnterEpisode(0), which recuts episode 0; only the copy of episode 5's tables is
    // kept.
    const EpisodePages pages = CutEpisode(5);
    EnterEpisode(0);
    Frame();
    // Marks the log here so that the music check at the end covers the whole succession.
    const size_t start = CallMark();
    const int32_t shown = PagePicture;
    WheelSteps = 1;
    // A wheel step away on page 0 only releases the picture in this frame and moves to episode 5.
    EXPECT_EQ(Frame(), (Calls{"PlatformMousePosition()", ReleaseCall(shown)} + MenuPageCalls));
    EXPECT_EQ(EnteredBackwards, 1);
    EXPECT_EQ(Episode, 5);
    EXPECT_EQ(ScenarioState, ScenarioLoadPicture);

    const int32_t lastPicture = Fake.nextHandle;
    EXPECT_EQ(Only(Frame(), {"PlatformLoadPictureResource"}), Calls{LoadCall(67)});

    // The cut of a backward entry starts the cue of the last page, not the first.
    EXPECT_EQ(Only(Frame(), {"PlatformStopSound", "PlatformPlaySound"}), CueStart(pages.cues.back()));
    EXPECT_EQ(CurrentPage, pages.count - 1);
    EXPECT_EQ(ScenarioState, ScenarioPlay);

    const Calls drawn = Frame();
    // A black last page is painted as the black box instead of a picture.
    if (pages.pictures.back() == -1) {
        EXPECT_TRUE(Has(drawn, BlackScreen));
    } else {
        EXPECT_TRUE(Has(drawn, DrawPictureCall(lastPicture)));
    }
    // No music load or release in any frame since the mark.
    const Calls music = Only(CallsSince(start), {"PlatformLoadSoundResource", "PlatformReleaseSound"});
    EXPECT_TRUE(music.empty()) << "the episode track plays on";
}

TEST_F(ScenarioTest, EpisodeButtonAfterABackTurnEntersAtTheFirstPage)
{
    // The flag is left set to show that an entry through EnterEpisode ignores it.
    EnteredBackwards = 1;  // as the last turn of an earlier episode left it
    EnterEpisode(3);
    // Only one picture is loaded: episode 3's first picture number, 36.
    EXPECT_EQ(CallsTo("PlatformLoadPictureResource"), Calls{LoadCall(36)});
    EXPECT_EQ(CurrentPage, 0);
}

TEST_F(ScenarioTest, ForwardTurnAfterABackTurnEntersTheNextEpisodeAtItsFirstPage)
{
    // Forward to page 1, then a wheel step back to page 0, which sets EnteredBackwards within the
    // episode too.
    EnterEpisode(5);
    Buttons[TurnButton] = 1;
    Frame();
    WheelSteps = 1;
    Frame();
    ASSERT_EQ(EnteredBackwards, 1);
    // Jumps straight to the last page so the next forward turn is the succession.
    CurrentPage = PageCount - 1;
    Buttons[TurnButton] = 1;
    Frame();
    // The succession after episode 5 goes on to episode 0 and clears the flag, so the entry is at
    // the first page.
    EXPECT_EQ(Episode, 0);
    EXPECT_EQ(EnteredBackwards, 0);
    // Episode 0's first picture number, 1.
    EXPECT_EQ(Only(Frame(), {"PlatformLoadPictureResource"}), Calls{LoadCall(1)});
    Frame();
    EXPECT_EQ(CurrentPage, 0);
}

class EpisodeStartEffectTest : public ScenarioTest, public ::testing::WithParamInterface<int> {};

TEST_P(EpisodeStartEffectTest, StopsTheLastEffectUnlessEffectsAreOff)
{
    // The parameter runs 0, 1 and 2, so that only 1 turns effects off and 2 behaves like 0.
    EffectsOff = static_cast<int8_t>(GetParam());
    CurrentEffectSlot = 2;  // an effect of the episode played before
    CurrentCue = 4;
    EnterEpisode(0);
    // PageCue[0] is read after EnterEpisode has cut episode 0. Fake.calls spans all three frames
    // of the entry.
    const Calls expected = GetParam() == 1 ? Calls{} : Calls{StopCall(2)} + CueStart(PageCue[0]);
    EXPECT_EQ(Only(Fake.calls, {"PlatformStopSound", "PlatformPlaySound"}), expected);
    // With effects off the cut also forgets the cue and the slot it was given.
    if (GetParam() == 1) {
        EXPECT_EQ(CurrentCue, NoneSelected);
        EXPECT_EQ(CurrentEffectSlot, NoneSelected);
    }
}

// Effects count as off only at exactly 1.
INSTANTIATE_TEST_SUITE_P(Effects, EpisodeStartEffectTest, ::testing::Values(0, 1, 2), NumberAfter("effects off"));

TEST_F(ScenarioTest, ForwardAndWheelBackInOneFrameShowTheSamePage)
{
    EnterEpisode(0);
    Frame();
    ASSERT_GT(PageCount, 1);
    // Cue 3 is slot 2 once and cue 0 is slot 0 once, by the table in CueStart.
    PageCue[0] = 3;  // two once cues, so both are heard
    PageCue[1] = 0;
    const int32_t shown = PagePicture;
    // Handles are given in sequence: page 1's picture gets this handle and the back turn's reload
    // gets the next one.
    const int32_t nextPicture = Fake.nextHandle;
    Buttons[TurnButton] = 1;
    WheelSteps = 1;
    const Calls frame = Frame();
    // The forward turn runs first (release, load page 1, play cue 0), then the back turn in the
    // same frame (release the new handle, load page 0, stop slot 0, play cue 3), and only the
    // second handle is drawn.
    const Calls expected = {ReleaseCall(shown),
                            LoadCall(PagePictureNumber[1]),
                            "PlatformPlaySound(" + std::to_string(EffectSounds[0]) + ",1,1)",
                            ReleaseCall(nextPicture),
                            LoadCall(PagePictureNumber[0]),
                            StopCall(0),
                            "PlatformPlaySound(" + std::to_string(EffectSounds[2]) + ",1,1)",
                            DrawPictureCall(nextPicture + 1)};
    EXPECT_EQ(Only(frame, {"PlatformReleasePicture", "PlatformLoadPictureResource", "PlatformStopSound",
                           "PlatformPlaySound", "PlatformDrawPicture"}),
              expected);
    EXPECT_EQ(CurrentPage, 0);
    EXPECT_EQ(EnteredBackwards, 1);
}

TEST_F(ScenarioTest, ForwardPastTheLastPageIgnoresTheWheelStep)
{
    const EpisodePages pages = CutEpisode(3);
    EnterEpisode(3);
    // Set before the first play frame, so that frame paints the last page.
    CurrentPage = pages.count - 1;
    Frame();
    const int32_t shown = PagePicture;
    Buttons[TurnButton] = 1;
    WheelSteps = 1;
    // The turn past the end releases the shown picture and neither loads nor draws; the wheel step
    // is not applied.
    EXPECT_EQ(Only(Frame(), {"PlatformReleasePicture", "PlatformLoadPictureResource", "PlatformDrawPicture"}),
              Calls{ReleaseCall(shown)});
    EXPECT_EQ(Episode, 3);
    EXPECT_EQ(ScenarioState, ScenarioLoadPicture);
    EXPECT_EQ(EnteredBackwards, 0);
}

struct ToggleCase {
    // TextBoxHidden before the frame; hiddenAfter is the value expected after it and pageAfter the
    // page expected after it.
    uint8_t hiddenBefore;
    uint8_t hiddenAfter;
    int32_t pageAfter;
};

// Names each case in gtest output by the box state before the toggle.
void PrintTo(const ToggleCase& c, std::ostream* out)
{
    *out << (c.hiddenBefore != 0 ? "box hidden" : "box shown");
}

class TextBoxToggleTest : public ScenarioTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(TextBoxToggleTest, Button2WithButton1TurnsOnlyWithTheBoxShown)
{
    // No extra frame, so the toggle and the turn land in the first play frame.
    EnterEpisode(0);
    ASSERT_GT(PageCount, 1);
    TextBoxHidden = GetParam().hiddenBefore;
    Buttons[HideTextButton] = 1;
    Buttons[TurnButton] = 1;
    const Calls frame = Frame();
    EXPECT_EQ(TextBoxHidden, GetParam().hiddenAfter);
    EXPECT_EQ(CurrentPage, GetParam().pageAfter);
    const bool shown = GetParam().hiddenAfter == 0;
    // Page 1's picture is loaded only when the turn happens.
    EXPECT_EQ(Has(frame, LoadCall(PagePictureNumber[1])), GetParam().pageAfter == 1);
    // The text box and the menu box are both drawn only when the box ends the frame shown.
    EXPECT_EQ(Has(frame, TextBoxFrame), shown);
    EXPECT_EQ(Has(frame, MenuBox), shown);
    // The page is painted in either case, as a picture or as the black box.
    EXPECT_TRUE(Has(frame, DrawPictureCall(PagePicture)) || Has(frame, BlackScreen));
}

INSTANTIATE_TEST_SUITE_P(Box, TextBoxToggleTest, ::testing::Values(ToggleCase{0, 1, 0}, ToggleCase{1, 0, 1}),
                         PrintedName<ToggleCase>);

class LeaveTest : public ScenarioTest, public ::testing::WithParamInterface<int> {};

TEST_P(LeaveTest, Button4WithTheBoxHiddenLeavesToTheTitle)
{
    // Music 1 is chosen before the entry, so the check that it stays 1 after the leave means
    // something.
    SwitchMusic(1);
    EnterEpisode(1);
    Frame();
    EffectsOff = static_cast<int8_t>(GetParam());
    CurrentEffectSlot = 4;  // an effect of the page still sounding
    TextBoxHidden = 1;
    const int32_t shown = PagePicture;
    Buttons[LeaveButton] = 1;
    // With the box hidden the leave button only moves the state to ScenarioLeave; the frame calls
    // nothing but the mouse position.
    EXPECT_EQ(Frame(), Calls{"PlatformMousePosition()"}) << "the leave draws nothing";
    EXPECT_EQ(ScenarioState, ScenarioLeave);

    const Calls leaveFrame = Frame();
    // With effects off (1) the leave stops nothing.
    const Calls expectedStop = GetParam() == 1 ? Calls{} : Calls{StopCall(4)};
    EXPECT_EQ(Only(leaveFrame, {"PlatformReleasePicture", "PlatformStopSound", "PlatformDrawPicture"}),
              Calls{ReleaseCall(shown)} + expectedStop)
        << "no title picture in the frame of the leave";
    // The title's 20 option boxes and 6 episode boxes are drawn in the leave frame.
    EXPECT_EQ(Only(leaveFrame, {"PlatformDrawBox"}).size(), 20u + 6u) << "both title pages over the last page";
    EXPECT_TRUE(Only(leaveFrame, {"PlatformLoadSoundResource", "PlatformReleaseSound"}).empty());
    EXPECT_EQ(Screen, TitleScreen);
    EXPECT_EQ(Episode, 0);
    EXPECT_EQ(ScenarioState, ScenarioIdle);
    EXPECT_EQ(CurrentMusic, 1);

    // The title picture is drawn from the frame after the leave onward.
    EXPECT_TRUE(Has(Frame(), DrawPictureCall(TitlePicture)));
}

INSTANTIATE_TEST_SUITE_P(Effects, LeaveTest, ::testing::Values(0, 1), NumberAfter("effects off"));

TEST_F(ScenarioTest, Button2WithButton4KeepsTheToggleUntilTheNextCut)
{
    EnterEpisode(0);
    Frame();
    Buttons[HideTextButton] = 1;
    Buttons[LeaveButton] = 1;
    // One frame toggles the box to hidden and starts the leave, drawing nothing.
    EXPECT_EQ(Frame(), Calls{"PlatformMousePosition()"});
    EXPECT_EQ(TextBoxHidden, 1);
    EXPECT_EQ(ScenarioState, ScenarioLeave);
    Frame();
    ASSERT_EQ(Screen, TitleScreen);
    // The leave does not reset the toggle.
    EXPECT_EQ(TextBoxHidden, 1);

    // The next episode keeps the menu button hidden until its cut shows the box again.
    Screen = ScenarioScreen;
    ScenarioState = ScenarioStart;
    // The start and load frames still see the hidden box; the third, the cut, shows it and clears
    // TextBoxHidden.
    EXPECT_FALSE(Has(Frame(), MenuBox));
    EXPECT_FALSE(Has(Frame(), MenuBox));
    EXPECT_TRUE(Has(Frame(), MenuBox));
    EXPECT_EQ(TextBoxHidden, 0);
}

TEST_F(ScenarioTest, BlackPageIsABlackBoxUnderTheTextBox)
{
    int32_t episode = 0;
    int32_t blackPage = -1;
    // Cuts each episode in turn until one has a page with picture number -1. If none has one,
    // blackPage stays -1 and the assert below fails.
    while (blackPage < 0 && episode < EpisodeCount) {
        const EpisodePages pages = CutEpisode(episode);
        const auto found = std::find(pages.pictures.begin(), pages.pictures.end(), -1);
        if (found == pages.pictures.end()) {
            ++episode;
        } else {
            blackPage = static_cast<int32_t>(found - pages.pictures.begin());
        }
    }
    // The page must not be the first, because the turn below starts from the page before it.
    ASSERT_GT(blackPage, 0) << "the stored scripts have black pages, never as the first";
    EnterEpisode(episode);
    CurrentPage = blackPage - 1;
    Buttons[TurnButton] = 1;
    const Calls frame = Frame();
    // A black page still issues a load for number -1.
    EXPECT_TRUE(Has(frame, LoadCall(-1)));
    EXPECT_TRUE(Only(frame, {"PlatformDrawPicture"}).empty()) << "the picture held for the page is not drawn";
    const Calls boxes = Only(frame, {"PlatformDrawBox"});
    // The black box takes the picture's place under the text box and the menu box.
    EXPECT_EQ(boxes, (Calls{BlackScreen, TextBoxFrame, "PlatformDrawBox(83,355,557,465,000000,1)", MenuBox}));
}

struct BlackCase {
    int32_t sizeMode;
    const char* call;
};

void PrintTo(const BlackCase& c, std::ostream* out)
{
    *out << "mode " << c.sizeMode;
}

class BlackScreenTest : public ScenarioTest, public ::testing::WithParamInterface<BlackCase> {};

TEST_P(BlackScreenTest, CoversTheWholeDrawingSize)
{
    // Modes 1 and 2 give 960x720 and 1280x960; modes 0, 3 and -1 all give 640x480.
    Options.sizeMode = GetParam().sizeMode;
    DrawBlackScreen();
    // SetUp cleared the log and no frame runs, so the only call is the one box.
    EXPECT_EQ(Fake.calls, Calls{GetParam().call});
}

INSTANTIATE_TEST_SUITE_P(Modes, BlackScreenTest,
                         ::testing::Values(BlackCase{0, "PlatformDrawBox(0,0,640,480,000000,1)"},
                                           BlackCase{1, "PlatformDrawBox(0,0,960,720,000000,1)"},
                                           BlackCase{2, "PlatformDrawBox(0,0,1280,960,000000,1)"},
                                           BlackCase{3, "PlatformDrawBox(0,0,640,480,000000,1)"},
                                           BlackCase{-1, "PlatformDrawBox(0,0,640,480,000000,1)"}),
                         PrintedName<BlackCase>);

// Several wheel steps in one frame turn one page, as one step does; none turns nothing.
struct WheelCountCase {
    // Case name used as the gtest parameter name, so it must stay unique and alphanumeric.
    const char* name;
    int32_t steps;
    // Positive steps (away) are back turns and negative steps (toward) are forward turns.
    int32_t pageAfter;  // from page 1
};

void PrintTo(const WheelCountCase& c, std::ostream* out)
{
    *out << c.name << " (" << c.steps << " steps)";
}

class WheelCountTest : public ScenarioTest, public ::testing::WithParamInterface<WheelCountCase> {};

TEST_P(WheelCountTest, TurnsOnePageAtMost)
{
    EnterEpisode(0);
    // A step toward the viewer turns from page 0 to page 1, so both directions have a page to go
    // to.
    WheelSteps = -1;
    Frame();
    ASSERT_EQ(CurrentPage, 1);
    WheelSteps = GetParam().steps;
    const Calls frame = Frame();
    EXPECT_EQ(CurrentPage, GetParam().pageAfter);
    // Exactly one load when the page changed and none when it did not, whatever the step count.
    EXPECT_EQ(Only(frame, {"PlatformLoadPictureResource"}).size(), GetParam().pageAfter == 1 ? 0u : 1u);
    EXPECT_TRUE(Has(frame, DrawPictureCall(PagePicture)));
}

INSTANTIATE_TEST_SUITE_P(Counts, WheelCountTest,
                         ::testing::Values(WheelCountCase{"TwoAway", 2, 0}, WheelCountCase{"FiveAway", 5, 0},
                                           WheelCountCase{"TwoToward", -2, 2}, WheelCountCase{"ThreeToward", -3, 2},
                                           WheelCountCase{"None", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScenarioTest, WheelStepTowardTheViewerTurnsForward)
{
    EnterEpisode(0);
    WheelSteps = -1;
    Frame();
    EXPECT_EQ(CurrentPage, 1);
    EXPECT_EQ(EnteredBackwards, 0);
}

TEST_F(ScenarioTest, Button3HeldTurnsEveryPlayFrameOnThroughTheSuccession)
{
    const EpisodePages first = CutEpisode(1);
    const EpisodePages next = CutEpisode(4);
    // Episode 4 needs a second page for the final turn in the timeline.
    ASSERT_GT(next.count, 1);
    Screen = ScenarioScreen;
    ScenarioState = ScenarioStart;
    Episode = 1;
    std::vector<int32_t> pagesAfterFrame;
    std::vector<int32_t> episodesAfterFrame;
    Calls firstPlayFrame;
    // Button 3 is set before every frame because Frame clears it. The frame count covers the
    // start, picture and cut frames, one frame per page, then three frames into the next episode.
    for (int frame = 0; frame < 3 + first.count + 3; ++frame) {
        Buttons[HeldTurnButton] = 1;
        const Calls calls = Frame();
        // Frame 3 is the first play frame; its turn to page 1 happens before page 0 is ever
        // painted.
        if (frame == 3)
            firstPlayFrame = calls;
        // -1 marks frames that end outside ScenarioPlay.
        pagesAfterFrame.push_back(ScenarioState == ScenarioPlay ? CurrentPage : -1);
        episodesAfterFrame.push_back(Episode);
    }
    // Start, picture, cut; a turn in each play frame; past the last page into episode 4; its
    // picture and cut; and a turn in its first play frame.
    std::vector<int32_t> expectedPages = {-1, -1, 0};
    for (int32_t page = 1; page < first.count; ++page)
        expectedPages.push_back(page);
    // With first.count 4 the expected list is {-1,-1,0,1,2,3,-1,-1,0,1}, and the turn past the end
    // is frame 6, which is 2 + first.count.
    expectedPages.insert(expectedPages.end(), {-1, -1, 0, 1});
    EXPECT_EQ(pagesAfterFrame, expectedPages);
    EXPECT_EQ(episodesAfterFrame[static_cast<size_t>(2 + first.count)], 4);

    // The first page is turned away before it is ever drawn.
    const Calls drawn = Only(firstPlayFrame, {"PlatformLoadPictureResource", "PlatformDrawPicture"});
    // A black page 1 gives only its load; a picture page gives the load and then the draw.
    ASSERT_EQ(drawn.size(), first.pictures[1] == -1 ? 1u : 2u);
    EXPECT_EQ(drawn[0], LoadCall(first.pictures[1]));
}

TEST_F(ScenarioTest, FailedPictureLoadDrawsNothingForThePicture)
{
    const EpisodePages pages = CutEpisode(0);
    int32_t page = 1;
    // Skips black pages, since their -1 has no resource to fail, and stops where a next page still
    // exists.
    while (page + 1 < pages.count && pages.pictures[page] == -1)
        ++page;
    ASSERT_LT(page + 1, pages.count);
    EnterEpisode(0);
    CurrentPage = page - 1;
    // The fake fails loads by resource id, which is 110 plus the picture number.
    Fake.failingPictureIds = {110 + pages.pictures[page]};
    Buttons[TurnButton] = 1;
    const Calls failed = Frame();
    // The failed load leaves the page with handle -1, which is still drawn and still released.
    EXPECT_EQ(PagePicture, -1);
    EXPECT_EQ(Only(failed, {"PlatformDrawPicture"}), Calls{DrawPictureCall(-1)}) << "a -1 handle draws nothing";
    EXPECT_TRUE(Has(failed, TextBoxFrame));

    Buttons[TurnButton] = 1;
    // The next turn releases the -1 handle and loads the following page as usual.
    EXPECT_EQ(Only(Frame(), {"PlatformReleasePicture", "PlatformLoadPictureResource"}),
              (Calls{ReleaseCall(-1), LoadCall(pages.pictures[page + 1])}));
}

}  // namespace

namespace {

// A script whose only text never reaches a marker: it cuts into no pages.
const char* const ScriptWithoutPages[ScriptSlots] = {"ひとりごと", "END"};

// Episode 3's script is swapped for the pageless one and put back before the checks, so later
// tests cut the stored script.
TEST_F(ScenarioTest, EpisodeWithoutPagesReturnsToTheTitleScreen)
{
    const char* const* stored = EpisodeScripts[3];
    EpisodeScripts[3] = ScriptWithoutPages;
    Screen = ScenarioScreen;
    ScenarioState = ScenarioStart;
    Episode = 3;
    Frame();
    Frame();
    // The handle the load frame got, which the cut frame must release.
    const int32_t picture = PagePicture;
    const Calls cutFrame = Frame();
    EpisodeScripts[3] = stored;

    EXPECT_EQ(PageCount, 0);
    EXPECT_EQ(Screen, TitleScreen);
    EXPECT_EQ(ScenarioState, ScenarioIdle);
    EXPECT_EQ(Episode, 0);
    // A cut with no pages releases that picture and returns to the idle title state without
    // playing or drawing.
    EXPECT_EQ(Only(cutFrame, {"PlatformReleasePicture"}),
              Calls{"PlatformReleasePicture(" + std::to_string(picture) + ",0)"});
    EXPECT_TRUE(Only(cutFrame, {"PlatformPlaySound", "PlatformDrawPicture"}).empty());
}

}  // namespace
