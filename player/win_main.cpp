// The program: WinMain starts the player, runs its paced frame loop and shuts it down.
// The three steps follow in this file in the order they run.
#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {

const char WindowCaption[] = "Marrowick 体験版 Ver1.0";
const char DefaultFontFace[] = "ＭＳ ゴシック";
const char LoadingText[] = "ＮＯＷ ＬＯＡＤＩＮＧ・・・・";
constexpr int PlatformDefaultCharset = -1;
constexpr int PlainFont = 0;
constexpr int32_t ShortestFrame = 80;

void StartUp();
void RunFrames();
void ShutDown();

}  // namespace

int WinMain(void*, void*, char*, int)
{
    PlatformSetCaption(WindowCaption);
    ChangeWindowMode(1);
    PlatformSetScreenSize(640, 480, 16, 60);
    LoadOptions();
    if (PlatformInit() == -1)
        return -1;
    StartUp();
    RunFrames();
    ShutDown();
    return 0;
}

void MakeColors()
{
    ColorBlack = PlatformColor(0, 0, 0);
    ColorWhite = PlatformColor(255, 255, 255);
    ColorRed = PlatformColor(255, 0, 0);
    ColorBlue = PlatformColor(0, 0, 255);
}

namespace {

int DefaultFontSize()
{
    switch (Options.sizeMode) {
    case 1: return 24;
    case 2: return 31;
    default: return 16;
    }
}

// After the platform is up: the window, the colours and font, the loading line, the title
// picture and the sounds.
void StartUp()
{
    PlatformSetResizable(1, 1);
    PlatformSetDrawTarget(PlatformBackBuffer);
    MakeColors();
    PlatformSetFont(DefaultFontFace, PlatformDefaultCharset);
    PlatformSetFontType(PlainFont);
    PlatformSetFontSize(DefaultFontSize());
    PlatformDrawText(0, 0, LoadingText, ColorWhite, 0);
    PlatformFlip();
    TitlePicture = PlatformLoadPictureResource(PictureId(0), "CG");
    PlatformClear(0);
    LoadSounds();
}

// One frame per pass, at least ShortestFrame milliseconds long, until the window closes,
// Escape is held or the player asks to quit.
void RunFrames()
{
    for (;;) {
        if (PlatformProcessMessages() != 0)
            return;
        if (PlatformKeyDown(PlatformKeyEscape) != 0)
            return;
        const int32_t frameStart = PlatformClock(0);
        SamplePadAndJoystick();
        SampleMouse();
        RunScreenFrame();
        for (uint8_t& button : Buttons)
            button = 0;
        WheelSteps = 0;
        PlatformFlip();
        const int32_t elapsed = ClockDifference(PlatformClock(0), frameStart);
        if (elapsed < ShortestFrame)
            Sleep(static_cast<uint32_t>(ShortestFrame - elapsed));
        if (QuitRequested == 1)
            return;
    }
}

// Handles first, then the platform, then the options (written after the window is gone).
void ShutDown()
{
    PlatformReleaseAllPictures(0);
    PlatformReleaseAllSounds(0);
    PlatformEnd();
    SaveOptions();
}

}  // namespace
