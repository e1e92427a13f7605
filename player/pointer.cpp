// The pointer: which button lies under the cursor, and what a held left button does there.
#include <algorithm>
#include <cstdint>

#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {

constexpr int32_t NoHoveredButton = 999;
constexpr int32_t IntervalStep = 100;
constexpr int32_t FastestInterval = 100;
constexpr int32_t SlowestInterval = 10000;
const char SizeQuestion[] =
    "ウインドウサイズの変更は一旦プログラムを終了させます。\n"
    "再度プログラムを立ち上げて下さい。\n"
    "よろしいですか？";

// The index of the first enabled button of the page under the cursor (edges inclusive,
// scaled), or -1.
int32_t ButtonUnderCursor(int page)
{
    for (int i = 0; i < ButtonPageSize; ++i) {
        const MenuButton& button = ButtonPages[page][i];
        if (button.left == EndRecordLeft)
            break;
        if (button.enabled == 1 && ScaleCoord(button.left) <= CursorX && CursorX <= ScaleCoord(button.right) &&
            ScaleCoord(button.top) <= CursorY && CursorY <= ScaleCoord(button.bottom)) {
            return i;
        }
    }
    return -1;
}

void ConfirmWindowSize(int32_t mode)
{
    const int answer = MessageBoxA(nullptr, SizeQuestion, "", MessageBoxYesNo | MessageBoxIconQuestion);
    if (answer != MessageBoxAnswerYes)
        return;
    Options.sizeMode = mode;
    SaveOptions();
    QuitRequested = 1;
}

void RunOptionAction(int32_t index)
{
    switch (index) {
    case ColourButton:
        LookSwitch = 0;
        ReloadTitlePicture();
        break;
    case MonochromeButton:
        LookSwitch = 1;
        ReloadTitlePicture();
        break;
    case DayButton:
        StateSwitch = 0;
        ReloadTitlePicture();
        break;
    case NightButton:
        StateSwitch = 1;
        ReloadTitlePicture();
        break;
    case TextOnButton: TextOff = 0; break;
    case TextOffButton: TextOff = 1; break;
    case LetteringOnButton: LetteringOff = 0; break;
    case LetteringOffButton: LetteringOff = 1; break;
    case MusicOnButton:
        MusicOff = 0;
        CurrentMusic = NoneSelected;  // so the title track starts afresh
        SwitchMusic(0);
        break;
    case MusicOffButton:
        MusicOff = 1;
        PlatformReleaseSound(MusicSound, 0);
        break;
    case EffectsOnButton: EffectsOff = 0; break;
    case EffectsOffButton: EffectsOff = 1; break;
    case ManualTurnButton: AutoTurn = 0; break;
    case AutoTurnButton:
        AutoLastTime = PlatformClock(0);
        AutoTurn = 1;
        break;
    // An interval from the options file may lie anywhere: the step is taken in 64 bits so that
    // it cannot wrap past the far end of the range.
    case FasterButton:
        AutoInterval = static_cast<int32_t>(std::max(int64_t{AutoInterval} - IntervalStep, int64_t{FastestInterval}));
        break;
    case SlowerButton:
        AutoInterval = static_cast<int32_t>(std::min(int64_t{AutoInterval} + IntervalStep, int64_t{SlowestInterval}));
        break;
    case Size640Button:
    case Size960Button:
    case Size1280Button: ConfirmWindowSize(index - Size640Button); break;
    case EndButton: QuitRequested = 1; break;
    default: break;
    }
}

void StartEpisode(int32_t episode)
{
    Screen = ScenarioScreen;
    ScenarioState = ScenarioStart;
    Episode = episode;
    SwitchMusic(1);
}

// Back to the title screen; a press during the cool-down is left to the scenario as a turn.
void RunMenuAction()
{
    if (MenuCooldown < MenuCooldownFrames)
        return;
    Screen = TitleScreen;
    PlatformReleasePicture(PagePicture, 0);
    SwitchMusic(0);
    if (EffectsOff != 1)
        StopLastEffect();
    MenuCooldown = 0;
}

}  // namespace

void HandlePointer()
{
    PlatformMousePosition(&CursorX, &CursorY);
    HoverPage = 0;

    if (Screen == TitleScreen) {
        HoverIndex = NoHoveredButton;
        const int titlePages[2] = {OptionsPage, EpisodePage};
        for (int page : titlePages) {
            const int32_t hit = ButtonUnderCursor(page);
            if (hit >= 0) {
                HoverPage = static_cast<uint8_t>(page + 1);
                HoverIndex = hit;
            }
        }
    } else if (TextBoxHidden == 0) {
        const int32_t hit = ButtonUnderCursor(MenuPage);
        if (hit >= 0) {
            HoverPage = MenuPage + 1;
            HoverIndex = hit;
        }
    }
    if (HoverPage == 0)
        return;

    if ((PlatformMouseButtons() & PlatformMouseLeft) == 0)
        return;
    if (HoverPage == OptionsPage + 1) {
        RunOptionAction(HoverIndex);
    } else if (HoverPage == EpisodePage + 1) {
        StartEpisode(HoverIndex);
    } else {
        RunMenuAction();
    }
}
