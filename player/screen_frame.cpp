// One frame of screen logic: pointer, option buttons, the automatic-turning timer, the
// screen's content, its button pages, and the menu button's cool-down.
#include <climits>

#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {

// Sums the time since the last addition; on the scenario screen a sum that reaches the
// interval presses button 1, and the excess is dropped.
void RunAutoTurnTimer()
{
    if (AutoTurn == 0)
        return;
    const int32_t now = PlatformClock(0);
    const int64_t sum = int64_t{AutoElapsed} + ClockDifference(now, AutoLastTime);
    AutoElapsed = sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
    AutoLastTime = now;
    if (Screen == ScenarioScreen && AutoElapsed >= AutoInterval) {
        Buttons[TurnButton] = 1;
        AutoElapsed = 0;
    }
}

}  // namespace

void RunScreenFrame()
{
    HandlePointer();
    SyncOptionButtons();
    RunAutoTurnTimer();

    if (Screen == TitleScreen) {
        PlatformDrawPicture(0, 0, TitlePicture, 0);
        DrawAutoSpeed();
    } else if (ScenarioState > ScenarioIdle) {
        StepScenario();
    }

    // The scenario may have returned to the title screen in this frame: its buttons are then
    // drawn over the last page.
    if (Screen == TitleScreen) {
        DrawButtonPage(OptionsPage);
        DrawButtonPage(EpisodePage);
        DrawHoverHighlight(OptionsPage);
        DrawHoverHighlight(EpisodePage);
    } else if (TextBoxHidden != 1) {
        DrawButtonPage(MenuPage);
        DrawHoverHighlight(MenuPage);
    }

    if (MenuCooldown < MenuCooldownFrames)
        ++MenuCooldown;
}
