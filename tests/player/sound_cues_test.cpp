// Loading the sounds, switching the music track, and the sound-effect cues of the pages.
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


// Playing and stopping the effect of a slot, by its handle.
std::string Play(int slot, int playType)
{
    // This is the call the fake records when the slot's effect starts. EffectSounds holds the
    // handles LoadSounds handed out, so this text matches only after SetUp has loaded the sounds.
    return "PlatformPlaySound(" + std::to_string(EffectSounds[slot]) + "," + std::to_string(playType) + ",1)";
}

std::string Stop(int slot)
{
    return "PlatformStopSound(" + std::to_string(EffectSounds[slot]) + ")";
}

// These are the play types as the fake prints them, in the second argument of PlatformPlaySound.
constexpr int Once = PlatformPlayOnce;
constexpr int Loop = PlatformPlayLoop;

class SoundCuesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFakeAndPlayer();
        LoadSounds();
        // The effect loads are cleared here, so each test's expected calls start from its first
        // cue.
        Fake.calls.clear();
    }

    // Shows a page with this cue and starts it, as a turn does; returns the calls it made.
    static Calls Cue(int32_t cue)
    {
        const size_t mark = CallMark();
        // Each cue moves to the other of pages 0 and 1 and writes the cue there, so PlayPageCue
        // finds it through PageCue[CurrentPage]. CallMark keeps only the calls this cue made.
        CurrentPage = (CurrentPage + 1) % 2;
        PageCue[CurrentPage] = cue;
        PlayPageCue();
        return CallsSince(mark);
    }
};

// One row of the cue table: the cue, the effect slot it plays, and whether that slot plays once or
// loops.
struct CueCase {
    int32_t cue;
    int slot;
    int playType;
};

void PrintTo(const CueCase& c, std::ostream* out)
{
    *out << "cue " << c.cue;
}

class CueTableTest : public SoundCuesTest, public ::testing::WithParamInterface<CueCase> {};

TEST_P(CueTableTest, StartsItsEffect)
{
    EXPECT_EQ(Cue(GetParam().cue), Calls{Play(GetParam().slot, GetParam().playType)});
    EXPECT_EQ(CurrentCue, GetParam().cue);
    EXPECT_EQ(CurrentEffectSlot, GetParam().slot);
}

// Cues 0 to 6 map onto five slots. Cues 0 and 1 share slot 0, once and looping, and cues 3 and 4
// share slot 2. Cues 7 and -1 lie outside the table.
INSTANTIATE_TEST_SUITE_P(Cues, CueTableTest,
                         ::testing::Values(CueCase{0, 0, Once}, CueCase{1, 0, Loop}, CueCase{2, 1, Loop},
                                           CueCase{3, 2, Once}, CueCase{4, 2, Loop}, CueCase{5, 3, Loop},
                                           CueCase{6, 4, Once}),
                         PrintedName<CueCase>);

TEST_F(SoundCuesTest, SameLoopCueTwiceSoundsOn)
{
    EXPECT_EQ(Cue(2), Calls{Play(1, Loop)});
    // A loop already sounding for the same cue is left alone, so the second cue records no call at
    // all.
    EXPECT_EQ(Cue(2), Calls{});
    EXPECT_EQ(CurrentCue, 2);
}

TEST_F(SoundCuesTest, SameOnceCueTwiceRestarts)
{
    EXPECT_EQ(Cue(3), Calls{Play(2, Once)});
    // A once effect is stopped and started again, so it replays from its start.
    EXPECT_EQ(Cue(3), (Calls{Stop(2), Play(2, Once)}));
}

TEST_F(SoundCuesTest, StoppingCueThenTheSameLoopRestartsIt)
{
    EXPECT_EQ(Cue(5), Calls{Play(3, Loop)});
    // Cue -1 stops the sounding effect and clears CurrentCue, but CurrentEffectSlot keeps 3. That
    // is why the next cue 5 stops slot 3 again before starting it.
    EXPECT_EQ(Cue(-1), Calls{Stop(3)});
    EXPECT_EQ(CurrentCue, NoneSelected);
    EXPECT_EQ(CurrentEffectSlot, 3);
    EXPECT_EQ(Cue(5), (Calls{Stop(3), Play(3, Loop)}));
}

TEST_F(SoundCuesTest, OnceCue0ThenLoopCue1RestartsTheSameEffectLooping)
{
    EXPECT_EQ(Cue(0), Calls{Play(0, Once)});
    // The slot is the same but the cue differs, so the once play is stopped and the slot is
    // restarted as a loop.
    EXPECT_EQ(Cue(1), (Calls{Stop(0), Play(0, Loop)}));
}

TEST_F(SoundCuesTest, CueOutsideTheTableOnlyStops)
{
    EXPECT_EQ(Cue(-1), Calls{}) << "nothing started yet, nothing to stop";
    EXPECT_EQ(Cue(4), Calls{Play(2, Loop)});
    // Cue 7 is past the table, so the slot of cue 4 is stopped and nothing starts.
    EXPECT_EQ(Cue(7), Calls{Stop(2)});
    EXPECT_EQ(CurrentCue, NoneSelected);
}

TEST_F(SoundCuesTest, EffectsOffPlaysAndStopsNothing)
{
    EXPECT_EQ(Cue(1), Calls{Play(0, Loop)});
    EffectsOff = 1;
    // With effects off, neither starting nor stopping reaches the platform, and CurrentCue stays
    // at 1 although later cues were shown.
    EXPECT_EQ(Cue(0), Calls{});
    EXPECT_EQ(Cue(-1), Calls{});
    EXPECT_EQ(Cue(6), Calls{});
    EXPECT_EQ(CurrentCue, 1);
}

TEST_F(SoundCuesTest, EffectsOffCountsOnlyAtExactly1)
{
    EffectsOff = 2;
    // EffectsOff of 2 is not 1, so the once effect of cue 6 plays.
    EXPECT_EQ(Cue(6), Calls{Play(4, Once)});
}

class LoadSoundsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFakeAndPlayer(); }
};

// Five effect resources, 3100 to 3104, are loaded in slot order, always before any music.
const Calls EffectLoads = {"PlatformLoadSoundResource(3100,SE,1)", "PlatformLoadSoundResource(3101,SE,1)",
                           "PlatformLoadSoundResource(3102,SE,1)", "PlatformLoadSoundResource(3103,SE,1)",
                           "PlatformLoadSoundResource(3104,SE,1)"};

TEST_F(LoadSoundsTest, MusicOffLoadsTheEffectsAlone)
{
    MusicOff = 1;
    LoadSounds();
    EXPECT_EQ(Fake.calls, EffectLoads);
    // With music off no track is loaded, so CurrentMusic stays NoneSelected and MusicSound stays
    // 0.
    EXPECT_EQ(CurrentMusic, NoneSelected);
    EXPECT_EQ(MusicSound, 0);
    EXPECT_EQ(Fake.liveSounds.size(), 5u);
}

class MusicOnAtStartTest : public LoadSoundsTest, public ::testing::WithParamInterface<int> {};

TEST_P(MusicOnAtStartTest, LoadsTheEffectsThenStartsTheTitleTrack)
{
    MusicOff = static_cast<int8_t>(GetParam());
    LoadSounds();
    Calls expected = EffectLoads;
    const std::string track = std::to_string(MusicSound);
    // After the effects, the title track starts. The old MusicSound 0 is released, resource 3000
    // is loaded, the volume is set, and the track plays with type 3 on the handle the fake gave.
    expected.insert(expected.end(), {"PlatformReleaseSound(0,0)", "PlatformLoadSoundResource(3000,MUSIC,1)",
                                     "PlatformSetVolume(102," + track + ")", "PlatformPlaySound(" + track + ",3,1)"});
    EXPECT_EQ(Fake.calls, expected);
    EXPECT_EQ(CurrentMusic, 0);
    // The five effect loads come first, so slot n holds handle n + 1 from the fake.
    for (int slot = 0; slot < EffectCount; ++slot)
        EXPECT_EQ(EffectSounds[slot], slot + 1) << "slot " << slot;
}

// Music counts as off only at exactly 1.
INSTANTIATE_TEST_SUITE_P(Switch, MusicOnAtStartTest, ::testing::Values(0, 2), NumberAfter("music off"));

TEST_F(SoundCuesTest, SwitchingToThePlayingTrackDoesNothing)
{
    // SetUp already started track 0, so asking for it again records nothing.
    SwitchMusic(0);
    EXPECT_EQ(Fake.calls, Calls{});
}

TEST_F(SoundCuesTest, SwitchingTracksReplacesTheOldOne)
{
    const int32_t titleTrack = MusicSound;
    // Track 1 is resource 3001. The title handle is released before the load, and the fake then no
    // longer counts it as live.
    SwitchMusic(1);
    const std::string track = std::to_string(MusicSound);
    EXPECT_EQ(Fake.calls, (Calls{"PlatformReleaseSound(" + std::to_string(titleTrack) + ",0)",
                                 "PlatformLoadSoundResource(3001,MUSIC,1)", "PlatformSetVolume(102," + track + ")",
                                 "PlatformPlaySound(" + track + ",3,1)"}));
    EXPECT_EQ(CurrentMusic, 1);
    EXPECT_EQ(Fake.liveSounds.count(titleTrack), 0u);
    SwitchMusic(1);
    EXPECT_EQ(Fake.calls.size(), 4u) << "the episode track plays on";
}

TEST_F(SoundCuesTest, NoSwitchWhileMusicIsOff)
{
    MusicOff = 1;
    // With MusicOff at 1 the switch is ignored, and CurrentMusic stays at the title track.
    SwitchMusic(1);
    EXPECT_EQ(Fake.calls, Calls{});
    EXPECT_EQ(CurrentMusic, 0);
}

// Music off and on with the option buttons, from the episode track: the title track starts afresh.
TEST_F(SoundCuesTest, MusicOffThenOnRestartsTheTitleTrack)
{
    SwitchMusic(1);
    const int32_t episodeTrack = MusicSound;
    Fake.mouseButtons = PlatformMouseLeft;
    Fake.mouseX = 580;
    Fake.mouseY = 340;  // music off
    // The first press turns music off without changing CurrentMusic, which still names the episode
    // track.
    HandlePointer();
    EXPECT_EQ(CurrentMusic, 1);
    Fake.mouseX = 485;  // music on
    Fake.calls.clear();
    HandlePointer();
    const std::string track = std::to_string(MusicSound);
    // Turning music on reads the pointer, then releases the episode handle and starts the title
    // track 3000, not track 1.
    EXPECT_EQ(Fake.calls, (Calls{"PlatformMousePosition()", "PlatformMouseButtons()",
                                 "PlatformReleaseSound(" + std::to_string(episodeTrack) + ",0)",
                                 "PlatformLoadSoundResource(3000,MUSIC,1)", "PlatformSetVolume(102," + track + ")",
                                 "PlatformPlaySound(" + track + ",3,1)"}));
    EXPECT_EQ(MusicOff, 0);
    EXPECT_EQ(CurrentMusic, 0);
    EXPECT_EQ(Fake.liveSounds.count(MusicSound), 1u);
}

}  // namespace
