/*
 * Defines every player variable and puts each one back to its starting value, both from the single
 * PLAYER_VARIABLES list. The list is expanded twice: once with definers, which makes each global
 * with its initial value, and once inside RestoreInitialPlayerState with assigners, so a variable
 * added to the list is covered by both. The live button pages are a private copy of ButtonLayout
 * reached through a reference, and restoring copies the layout over them again.
 */
#include "player_state.h"

// Every variable with its starting value, stated once: the list below makes both the
// definitions and RestoreInitialPlayerState. Arrays start all zero.
#define PLAYER_VARIABLES(VARIABLE, ZEROED_ARRAY)          \
    VARIABLE(int8_t, LookSwitch, 0)                       \
    VARIABLE(int8_t, StateSwitch, 0)                      \
    VARIABLE(int8_t, TextOff, 0)                          \
    VARIABLE(int8_t, LetteringOff, 0)                     \
    VARIABLE(int8_t, MusicOff, 0)                         \
    VARIABLE(int8_t, EffectsOff, 0)                       \
    VARIABLE(int8_t, AutoTurn, 0)                         \
    VARIABLE(int32_t, AutoInterval, DefaultAutoInterval)  \
                                                          \
    VARIABLE(int32_t, Screen, TitleScreen)                \
    VARIABLE(int32_t, ScenarioState, ScenarioIdle)        \
    VARIABLE(int32_t, Episode, 0)                         \
    VARIABLE(uint8_t, EnteredBackwards, 0)                \
    VARIABLE(uint8_t, TextBoxHidden, 0)                   \
    VARIABLE(uint8_t, QuitRequested, 0)                   \
                                                          \
    VARIABLE(int32_t, PageCount, 0)                       \
    VARIABLE(int32_t, CurrentPage, 0)                     \
    ZEROED_ARRAY(const char*, ScriptLines, ScriptSlots)   \
    ZEROED_ARRAY(int32_t, PageFirstLine, ScriptSlots)     \
    ZEROED_ARRAY(int32_t, PageLineCount, ScriptSlots)     \
    ZEROED_ARRAY(int32_t, PagePictureNumber, ScriptSlots) \
    ZEROED_ARRAY(int32_t, PageCue, ScriptSlots)           \
                                                          \
    VARIABLE(int32_t, TitlePicture, 0)                    \
    VARIABLE(int32_t, PagePicture, 0)                     \
    ZEROED_ARRAY(int32_t, EffectSounds, EffectCount)      \
    VARIABLE(int32_t, MusicSound, 0)                      \
    VARIABLE(int32_t, CurrentMusic, NoneSelected)         \
    VARIABLE(int32_t, CurrentCue, NoneSelected)           \
    VARIABLE(int32_t, CurrentEffectSlot, NoneSelected)    \
                                                          \
    ZEROED_ARRAY(uint8_t, Buttons, ButtonCount)           \
    VARIABLE(int32_t, WheelSteps, 0)                      \
    ZEROED_ARRAY(uint8_t, PadLatches, ButtonCount)        \
    ZEROED_ARRAY(uint8_t, JoystickLatches, ButtonCount)   \
    ZEROED_ARRAY(uint8_t, MouseLatches, MouseButtonCount) \
                                                          \
    VARIABLE(int32_t, CursorX, 0)                         \
    VARIABLE(int32_t, CursorY, 0)                         \
    VARIABLE(uint8_t, HoverPage, 0)                       \
    VARIABLE(int32_t, HoverIndex, 0)                      \
                                                          \
    VARIABLE(int32_t, AutoElapsed, 0)                     \
    VARIABLE(int32_t, AutoLastTime, 0)                    \
    VARIABLE(int32_t, MenuCooldown, 0)                    \
                                                          \
    VARIABLE(int32_t, ColorBlack, 0)                      \
    VARIABLE(int32_t, ColorWhite, 0)                      \
    VARIABLE(int32_t, ColorRed, 0)                        \
    VARIABLE(int32_t, ColorBlue, 0)                       \
                                                          \
    VARIABLE(OptionsRecord, Options, DefaultOptions)

// For example, VARIABLE(int32_t, AutoInterval, DefaultAutoInterval) becomes int32_t AutoInterval =
// DefaultAutoInterval;.
#define DEFINE_VARIABLE(type, name, initial) type name = initial;
// Empty braces value-initialise each element: null pointers for ScriptLines and zero for the
// integer arrays.
#define DEFINE_ZEROED_ARRAY(type, name, count) type name[count] = {};
PLAYER_VARIABLES(DEFINE_VARIABLE, DEFINE_ZEROED_ARRAY)

const int8_t ButtonModes[ButtonCount] = {1, 1, 0, 0};

// The live button pages start as their layout and only their on flags change while the
// player runs.
namespace {
// A mutable copy, so that on flags can change while ButtonLayout stays the pattern that restoring
// copies back.
ButtonPageTable LiveButtonPages = ButtonLayout;
}  // namespace
// A reference to the copy's array, so other files index ButtonPages[page][i] directly without
// naming the wrapper struct.
MenuButton (&ButtonPages)[ButtonPageCount][ButtonPageSize] = LiveButtonPages.pages;

#define RESTORE_VARIABLE(type, name, initial) name = initial;
// A C array cannot be assigned as a whole, so it is reset element by element, each set to its zero
// value.
#define RESTORE_ZEROED_ARRAY(type, name, count) \
    for (type & element : name)                 \
        element = {};

// Only assigns values: the picture and sound handles it sets back to zero are not released here.
// ButtonModes is const, so it sits outside the list and needs no reset.
void RestoreInitialPlayerState()
{
    PLAYER_VARIABLES(RESTORE_VARIABLE, RESTORE_ZEROED_ARRAY)
    LiveButtonPages = ButtonLayout;
}
