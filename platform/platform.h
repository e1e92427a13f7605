// The operations the player calls on its platform: window, drawing, pictures, text,
// sound, input, clock, and the few operating-system services it needs (sleeping, a
// yes/no question box, the first joystick, the options file). The build chooses the
// backend: the SDL one (sdl/) on Linux, the Win32 one (win32/) on Windows, and a recording
// fake for the player's tests.
#pragma once

#include <cstdint>

// Window and its life.
int PlatformSetCaption(const char* caption);
int ChangeWindowMode(int windowed);
int PlatformSetScreenSize(int width, int height, int colorBits, int refreshRate);
int PlatformInit();
int PlatformEnd();
int PlatformSetResizable(int resizable, int keepAspect);
int PlatformProcessMessages();

// Drawing on the canvas. Colours are 0x00RRGGBB values made by PlatformColor.
constexpr int PlatformBackBuffer = -2;
constexpr int PlatformBlendNone = 0;
constexpr int PlatformBlendAlpha = 1;
int PlatformSetDrawTarget(int target);
int PlatformClear(int target);
int PlatformFlip();
int PlatformColor(int red, int green, int blue);
int PlatformSetBlend(int mode, int param);
int PlatformDrawBox(int x1, int y1, int x2, int y2, int color, int filled);
int PlatformDrawPixel(int x, int y, int color);

// Pictures, decoded from the embedded catalogue. -1 is a failed load.
int PlatformLoadPictureResource(int id, const char* type);
int PlatformDrawPicture(int x, int y, int picture, int transparent);
int PlatformReleasePicture(int picture, int keepLoadFlag);
int PlatformReleaseAllPictures(int keepLoadFlag);

// Text, UTF-8, in the default font.
int PlatformSetFont(const char* face, int charset);
int PlatformSetFontType(int type);
int PlatformSetFontSize(int size);
int PlatformDrawText(int x, int y, const char* text, int color, int edgeColor);
int PlatformDrawFormattedText(int x, int y, int color, const char* format, int value);

// Sounds, from the embedded catalogue. -1 is a failed load.
constexpr int PlatformPlayOnce = 1;
constexpr int PlatformPlayLoop = 3;
int PlatformLoadSoundResource(int id, const char* type, int bufferCount);
int PlatformSetVolume(int volume, int sound);
int PlatformPlaySound(int sound, int playType, int fromStart);
int PlatformStopSound(int sound);
int PlatformReleaseSound(int sound, int keepLoadFlag);
int PlatformReleaseAllSounds(int keepLoadFlag);

// Input, as held at the last PlatformProcessMessages.
constexpr int PlatformKeyEscape = 1;
constexpr int PlatformKeyboardAndPad1 = 0x1001;
constexpr int PlatformPadButton1 = 16;
constexpr int PlatformPadButton2 = 32;
constexpr int PlatformPadButton3 = 64;
constexpr int PlatformPadButton4 = 128;
constexpr int PlatformMouseLeft = 1;
constexpr int PlatformMouseRight = 2;
constexpr int PlatformMouseMiddle = 4;
int PlatformKeyDown(int key);
int PlatformPadState(int device);
int PlatformMousePosition(int* x, int* y);
int PlatformMouseButtons();
int PlatformWheelDelta(int reset);

// Milliseconds of a monotonic clock, modulo 2^31.
int PlatformClock(int unused);

// Operating-system services.
void Sleep(uint32_t milliseconds);

constexpr uint32_t MessageBoxYesNo = 4;
constexpr uint32_t MessageBoxIconQuestion = 32;
constexpr int MessageBoxAnswerYes = 6;
constexpr int MessageBoxAnswerNo = 7;
int MessageBoxA(void* owner, const char* text, const char* caption, uint32_t flags);

struct JOYINFOEX {
    uint32_t dwSize;
    uint32_t dwFlags;
    uint32_t dwXpos;
    uint32_t dwYpos;
    uint32_t dwZpos;
    uint32_t dwRpos;
    uint32_t dwUpos;
    uint32_t dwVpos;
    uint32_t dwButtons;
    uint32_t dwButtonNumber;
    uint32_t dwPOV;
    uint32_t dwReserved1;
    uint32_t dwReserved2;
};
constexpr uint32_t JoyReturnX = 0x01;
constexpr uint32_t JoyReturnY = 0x02;
constexpr uint32_t JoyReturnButtons = 0x80;
constexpr uint32_t JoyErrorNone = 0;
constexpr uint32_t JoyErrorUnplugged = 167;
uint32_t joyGetPosEx(uint32_t joystickId, JOYINFOEX* info);

// The options file, by the operating system's own rules. Reads up to `capacity` bytes from
// the start of the file and returns how many it read, or -1 when the file cannot be opened
// for reading and writing by this process alone (missing, read-only, or held open by another
// process).
int PlatformReadOptionsFile(const char* name, unsigned char* bytes, int capacity);
// Replaces the file's content with `count` bytes such that a failure part-way leaves the old
// content whole. Returns 0 when written, otherwise the reason it was skipped (an errno value,
// or -1): read-only, held open by another process, no room.
int PlatformWriteOptionsFile(const char* name, const unsigned char* bytes, int count);

// The program's entry, defined by the player; main() calls it.
int WinMain(void* instance, void* previousInstance, char* commandLine, int showCommand);
