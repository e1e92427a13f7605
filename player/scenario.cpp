// The scenario: an integer state machine stepped once per frame that loads an episode's
// first picture, cuts its script, shows its pages and passes on to the next episode.
#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {

// The episode that follows one played past its last page, and the one entered (at its last
// page) when stepping back before its first.
constexpr int32_t NextEpisodeForward[EpisodeCount] = {0, 4, 2, 3, 1, 0};
constexpr int32_t NextEpisodeBack[EpisodeCount] = {5, 4, 2, 3, 1, 5};

bool Pressed(FrameButton button)
{
    return Buttons[button] == 1;
}

void LoadFirstShownPicture()
{
    const EpisodeRange& range = EpisodeRanges[Episode];
    PagePicture = PlatformLoadPictureResource(PictureId(EnteredBackwards != 0 ? range.last : range.first), "CG");
    ScenarioState = ScenarioCut;
}

void LeaveForTitleScreen()
{
    Screen = TitleScreen;
    Episode = 0;
    ScenarioState = ScenarioIdle;
    PlatformReleasePicture(PagePicture, 0);
    if (EffectsOff != 1)
        StopLastEffect();
}

void EnterFirstPage()
{
    CutScript(EpisodeScripts[Episode]);
    // A script without pages has nothing to show: back to the title screen.
    if (PageCount < 1) {
        LeaveForTitleScreen();
        return;
    }
    TextBoxHidden = 0;
    CurrentPage = EnteredBackwards != 0 ? PageCount - 1 : 0;
    if (EffectsOff != 1)
        StopLastEffect();
    CurrentCue = NoneSelected;
    CurrentEffectSlot = NoneSelected;
    PlayPageCue();
    ScenarioState = ScenarioPlay;
}

// Moves one page forward (+1) or back (-1); past either end the succession takes over.
// Returns false when the episode was left.
bool TurnPage(int direction)
{
    CurrentPage += direction;
    EnteredBackwards = direction < 0 ? 1 : 0;
    if (CurrentPage >= PageCount || CurrentPage < 0) {
        Episode = direction > 0 ? NextEpisodeForward[Episode] : NextEpisodeBack[Episode];
        PlatformReleasePicture(PagePicture, 0);
        ScenarioState = ScenarioLoadPicture;
        return false;
    }
    LoadPagePicture();
    PlayPageCue();
    return true;
}

void PlayPage()
{
    if (Pressed(HideTextButton))
        TextBoxHidden = TextBoxHidden == 0 ? 1 : 0;
    if (Pressed(LeaveButton)) {
        ScenarioState = ScenarioLeave;
        return;
    }
    if (TextBoxHidden == 0) {
        // Any number of wheel steps in one frame turns one page, as a single step does.
        if ((Pressed(TurnButton) || Pressed(HeldTurnButton) || WheelSteps <= -1) && !TurnPage(+1))
            return;
        if (WheelSteps >= 1 && !TurnPage(-1))
            return;
    }
    if (PagePictureNumber[CurrentPage] == -1) {
        DrawBlackScreen();
    } else {
        PlatformDrawPicture(0, 0, PagePicture, 0);
    }
    if (TextBoxHidden == 0 && TextOff == 0)
        DrawPageText();
}

}  // namespace

void DrawBlackScreen()
{
    PlatformDrawBox(0, 0, ScaleCoord(640), ScaleCoord(480), ColorBlack, 1);
}

void StepScenario()
{
    switch (ScenarioState) {
    case ScenarioStart:
        EnteredBackwards = 0;
        ScenarioState = ScenarioLoadPicture;
        break;
    case ScenarioLoadPicture: LoadFirstShownPicture(); break;
    case ScenarioCut: EnterFirstPage(); break;
    case ScenarioPlay: PlayPage(); break;
    case ScenarioLeave: LeaveForTitleScreen(); break;
    default: break;
    }
}
