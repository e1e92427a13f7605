// The operations of the player, in the order a frame meets them.
#pragma once

#include <cstdint>

// Milliseconds from `earlier` to `later` on the platform clock, which counts modulo 2^31.
inline int32_t ClockDifference(int32_t later, int32_t earlier)
{
    return (later - earlier) & 0x7FFFFFFF;
}

// Start-up: the four colours every screen draws with.
void MakeColors();

// Options file.
void LoadOptions();
int32_t SaveOptions();

// Input sampling.
void SamplePadAndJoystick();
void SampleMouse();

// Screen frame.
void RunScreenFrame();

// Coordinates and button pages.
int32_t ScaleCoord(int32_t value);
void SyncOptionButtons();
void DrawButtonPage(int page);
void DrawHoverHighlight(int page);
void DrawAutoSpeed();

// Pointer and title-screen actions.
void HandlePointer();

// Scripts and pages.
void CutScript(const char* const* table);
int32_t DecimalTokenValue(const char* text);

// Text box.
void DrawTextBox();
void DrawPageText();

// Scenario.
void StepScenario();
void DrawBlackScreen();

// Music and sound-effect cues.
void LoadSounds();
void SwitchMusic(int32_t track);
void PlayPageCue();
void StopLastEffect();

// Pictures.
int32_t PictureId(int32_t pictureNumber);
void ReloadTitlePicture();
void LoadPagePicture();

// Bytes the text takes in code page 932 (the unit of label placement and line widths).
int32_t ShiftJisLength(const char* utf8);
