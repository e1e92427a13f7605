// The reset the tests rely on: every variable and the button pages back to their starting values.
#include <gtest/gtest.h>

#include <string>

#include "player_state.h"

namespace {

// Compares every field. The labels are compared by their text, not by pointer.
bool SameButton(const MenuButton& a, const MenuButton& b)
{
    return a.enabled == b.enabled && a.on == b.on && a.left == b.left && a.top == b.top && a.right == b.right &&
           a.bottom == b.bottom && std::string(a.label) == b.label;
}

TEST(PlayerState, ResetPutsBackTheButtonLayoutAfterAnyChange)
{
    // The changed records include the menu page's end record. The reset must restore every one of
    // them from ButtonLayout.pages.
    ButtonPages[EpisodePage][0] = {0, 1, 1, 2, 3, 4, "replaced"};
    ButtonPages[OptionsPage][ColourButton].on = 0;
    ButtonPages[OptionsPage][NightButton].on = 1;
    ButtonPages[MenuPage][1].left = 5;  // the menu page's end record
    RestoreInitialPlayerState();
    for (int page = 0; page < ButtonPageCount; ++page) {
        for (int i = 0; i < ButtonPageSize; ++i) {
            EXPECT_TRUE(SameButton(ButtonPages[page][i], ButtonLayout.pages[page][i]))
                << "page " << page << " button " << i;
        }
    }
    // Of the colour and night buttons, only the colour button starts switched on.
    EXPECT_EQ(ButtonPages[OptionsPage][ColourButton].on, 1) << "the colour look is the one shown at start";
}

// Each variable is set away from its start. The reset must bring back the nonzero starting values
// (NoneSelected, DefaultAutoInterval, TitleScreen) as well as the zero and null ones.
TEST(PlayerState, ResetGivesTheStartingValuesThatAreNotZero)
{
    CurrentMusic = CurrentCue = CurrentEffectSlot = 2;
    AutoInterval = 300;
    Options = {2, 1, 1, 1, 1, 1, 1, 1, 300};
    Screen = ScenarioScreen;
    ScriptLines[ScriptSlots - 1] = "left over";
    Buttons[LeaveButton] = 1;
    EffectSounds[EffectBell] = 9;
    RestoreInitialPlayerState();
    EXPECT_EQ(CurrentMusic, NoneSelected);
    EXPECT_EQ(CurrentCue, NoneSelected);
    EXPECT_EQ(CurrentEffectSlot, NoneSelected);
    EXPECT_EQ(AutoInterval, DefaultAutoInterval);
    EXPECT_EQ(Options.sizeMode, 0);
    EXPECT_EQ(Options.autoTurn, 0);
    EXPECT_EQ(Options.autoInterval, DefaultAutoInterval);
    EXPECT_EQ(Screen, TitleScreen);
    EXPECT_EQ(ScriptLines[ScriptSlots - 1], nullptr);
    EXPECT_EQ(Buttons[LeaveButton], 0);
    EXPECT_EQ(EffectSounds[EffectBell], 0);
}

}  // namespace
