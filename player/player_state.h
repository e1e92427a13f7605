// The player's process-wide state: every variable lives for the whole run and is read and
// written directly by the parts of the player. Nothing here is allocated.
#pragma once

#include <cstdint>

#include "episode_ranges.h"
#include "names.h"

// The options record, also the byte layout of "Option.Dat" (nine little-endian fields).
struct OptionsRecord {
    int32_t sizeMode;  // 0 = 640x480, 1 = 960x720, 2 = 1280x960
    int32_t look;
    int32_t state;
    int32_t textOff;
    int32_t letteringOff;
    int32_t musicOff;
    int32_t effectsOff;
    int32_t autoTurn;
    int32_t autoInterval;  // milliseconds
};

// One button of a button page; edges are in 640x480 coordinates, inclusive for hit-testing.
struct MenuButton {
    uint8_t enabled;
    uint8_t on;
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    const char* label;  // UTF-8
};

constexpr int ButtonPageSize = 30;
constexpr int32_t EndRecordLeft = 999;
constexpr int OptionsPage = 0;
constexpr int EpisodePage = 1;
constexpr int MenuPage = 2;
constexpr int ButtonPageCount = 3;

struct ButtonPageTable {
    MenuButton pages[ButtonPageCount][ButtonPageSize];
};

// The options page, in the row order of its button table.
enum OptionButton {
    ColourButton,
    MonochromeButton,
    DayButton,
    NightButton,
    TextOnButton,
    TextOffButton,
    LetteringOnButton,
    LetteringOffButton,
    MusicOnButton,
    MusicOffButton,
    EffectsOnButton,
    EffectsOffButton,
    ManualTurnButton,
    AutoTurnButton,
    FasterButton,
    SlowerButton,
    Size640Button,
    Size960Button,
    Size1280Button,
    EndButton,
    OptionButtonCount,
};

// The four button bytes of a frame, which the player calls buttons 1 to 4.
enum FrameButton {
    TurnButton = 0,      // button 1: turns the page forward
    HideTextButton = 1,  // button 2: hides or shows the text box
    HeldTurnButton = 2,  // button 3: turns forward on every frame it is held
    LeaveButton = 3,     // button 4: leaves the episode for the title screen
    ButtonCount = 4,
};

enum MouseButtonIndex {
    LeftMouseButton = 0,
    RightMouseButton = 1,
    MouseButtonCount = 2,
};

// A script has this many token slots; slots after "END" hold no token (null).
constexpr int ScriptSlots = 1000;

constexpr int32_t TitleScreen = 0;
constexpr int32_t ScenarioScreen = 1;

constexpr int32_t ScenarioIdle = 0;
constexpr int32_t ScenarioStart = 1;
constexpr int32_t ScenarioLoadPicture = 5;
constexpr int32_t ScenarioCut = 10;
constexpr int32_t ScenarioPlay = 20;
constexpr int32_t ScenarioLeave = 200;

constexpr int32_t NoneSelected = 99;  // CurrentMusic, CurrentCue, CurrentEffectSlot
constexpr int32_t MenuCooldownFrames = 30;
constexpr int32_t DefaultAutoInterval = 1000;
constexpr OptionsRecord DefaultOptions = {0, 0, 0, 0, 0, 0, 0, 0, DefaultAutoInterval};

// Option switches, live.
extern int8_t LookSwitch;
extern int8_t StateSwitch;
extern int8_t TextOff;
extern int8_t LetteringOff;
extern int8_t MusicOff;
extern int8_t EffectsOff;
extern int8_t AutoTurn;
extern int32_t AutoInterval;

// Screens and scenario.
extern int32_t Screen;
extern int32_t ScenarioState;
extern int32_t Episode;
extern uint8_t EnteredBackwards;
extern uint8_t TextBoxHidden;
extern uint8_t QuitRequested;

// Pages of the current episode.
extern int32_t PageCount;
extern int32_t CurrentPage;
extern const char* ScriptLines[ScriptSlots];
extern int32_t PageFirstLine[ScriptSlots];
extern int32_t PageLineCount[ScriptSlots];
extern int32_t PagePictureNumber[ScriptSlots];
extern int32_t PageCue[ScriptSlots];

// Pictures and sounds (platform handles).
extern int32_t TitlePicture;
extern int32_t PagePicture;
extern int32_t EffectSounds[EffectCount];
extern int32_t MusicSound;
extern int32_t CurrentMusic;
extern int32_t CurrentCue;
extern int32_t CurrentEffectSlot;

// Input of the current frame and the once-per-press latches.
extern uint8_t Buttons[ButtonCount];
extern int32_t WheelSteps;
extern const int8_t ButtonModes[ButtonCount];
extern uint8_t PadLatches[ButtonCount];
extern uint8_t JoystickLatches[ButtonCount];
extern uint8_t MouseLatches[MouseButtonCount];

// Pointer and hover.
extern int32_t CursorX;
extern int32_t CursorY;
extern uint8_t HoverPage;  // 0 none, else page number + 1
extern int32_t HoverIndex;

// Timers.
extern int32_t AutoElapsed;
extern int32_t AutoLastTime;
extern int32_t MenuCooldown;

// Colours, made at start-up.
extern int32_t ColorBlack;
extern int32_t ColorWhite;
extern int32_t ColorRed;
extern int32_t ColorBlue;

// Records and tables.
extern OptionsRecord Options;
extern const ButtonPageTable ButtonLayout;                          // the pages as laid out; never changed
extern MenuButton (&ButtonPages)[ButtonPageCount][ButtonPageSize];  // live: on flags change
extern const char* const* EpisodeScripts[EpisodeCount];             // never changed by the player

// Puts every variable, the button pages included, back to its starting value (the tests run
// many starts in one process).
void RestoreInitialPlayerState();
