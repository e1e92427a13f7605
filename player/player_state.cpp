#include "player_state.h"

#include <cstring>

int8_t LookSwitch = 0;
int8_t StateSwitch = 0;
int8_t TextOff = 0;
int8_t LetteringOff = 0;
int8_t MusicOff = 0;
int8_t EffectsOff = 0;
int8_t AutoTurn = 0;
int32_t AutoInterval = DefaultAutoInterval;

int32_t Screen = TitleScreen;
int32_t ScenarioState = ScenarioIdle;
int32_t Episode = 0;
uint8_t EnteredBackwards = 0;
uint8_t TextBoxHidden = 0;
uint8_t QuitRequested = 0;

int32_t PageCount = 0;
int32_t CurrentPage = 0;
const char* ScriptLines[ScriptSlots] = {};
int32_t PageFirstLine[ScriptSlots] = {};
int32_t PageLineCount[ScriptSlots] = {};
int32_t PagePictureNumber[ScriptSlots] = {};
int32_t PageCue[ScriptSlots] = {};

int32_t TitlePicture = 0;
int32_t PagePicture = 0;
int32_t EffectSounds[5] = {};
int32_t MusicSound = 0;
int32_t CurrentMusic = NoneSelected;
int32_t CurrentCue = NoneSelected;
int32_t CurrentEffectSlot = NoneSelected;

uint8_t Buttons[4] = {};
int32_t WheelSteps = 0;
const int8_t ButtonModes[4] = {1, 1, 0, 0};
uint8_t PadLatches[4] = {};
uint8_t JoystickLatches[4] = {};
uint8_t MouseLatches[2] = {};

int32_t CursorX = 0;
int32_t CursorY = 0;
uint8_t HoverPage = 0;
int32_t HoverIndex = 0;

int32_t AutoElapsed = 0;
int32_t AutoLastTime = 0;
int32_t MenuCooldown = 0;

int32_t ColorBlack = 0;
int32_t ColorWhite = 0;
int32_t ColorRed = 0;
int32_t ColorBlue = 0;

OptionsRecord Options = {0, 0, 0, 0, 0, 0, 0, 0, DefaultAutoInterval};

void RestoreInitialPlayerState()
{
    LookSwitch = StateSwitch = TextOff = LetteringOff = MusicOff = EffectsOff = AutoTurn = 0;
    AutoInterval = DefaultAutoInterval;
    Screen = TitleScreen;
    ScenarioState = ScenarioIdle;
    Episode = 0;
    EnteredBackwards = TextBoxHidden = QuitRequested = 0;
    PageCount = CurrentPage = 0;
    std::memset(ScriptLines, 0, sizeof ScriptLines);
    std::memset(PageFirstLine, 0, sizeof PageFirstLine);
    std::memset(PageLineCount, 0, sizeof PageLineCount);
    std::memset(PagePictureNumber, 0, sizeof PagePictureNumber);
    std::memset(PageCue, 0, sizeof PageCue);
    TitlePicture = PagePicture = MusicSound = 0;
    std::memset(EffectSounds, 0, sizeof EffectSounds);
    CurrentMusic = CurrentCue = CurrentEffectSlot = NoneSelected;
    std::memset(Buttons, 0, sizeof Buttons);
    WheelSteps = 0;
    std::memset(PadLatches, 0, sizeof PadLatches);
    std::memset(JoystickLatches, 0, sizeof JoystickLatches);
    std::memset(MouseLatches, 0, sizeof MouseLatches);
    CursorX = CursorY = 0;
    HoverPage = 0;
    HoverIndex = 0;
    AutoElapsed = AutoLastTime = MenuCooldown = 0;
    ColorBlack = ColorWhite = ColorRed = ColorBlue = 0;
    Options = {0, 0, 0, 0, 0, 0, 0, 0, DefaultAutoInterval};
    for (auto& page : ButtonPages) {
        for (MenuButton& button : page) button.on = 0;
    }
    ButtonPages[OptionsPage][0].on = 1;
}
