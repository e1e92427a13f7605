// The program's entry: start-up, the paced frame loop and the shut-down.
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

int DefaultFontSize()
{
    switch (Options.sizeMode) {
    case 1: return 24;
    case 2: return 31;
    default: return 16;
    }
}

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

void RunFrames()
{
    for (;;) {
        if (PlatformProcessMessages() != 0) return;
        if (PlatformKeyDown(PlatformKeyEscape) != 0) return;
        const int32_t frameStart = PlatformClock(0);
        SamplePadAndJoystick();
        SampleMouse();
        RunScreenFrame();
        for (uint8_t& button : Buttons) button = 0;
        WheelSteps = 0;
        PlatformFlip();
        const int32_t elapsed = ClockDifference(PlatformClock(0), frameStart);
        if (elapsed < ShortestFrame) Sleep(static_cast<uint32_t>(ShortestFrame - elapsed));
        if (QuitRequested == 1) return;
    }
}

void ShutDown()
{
    PlatformReleaseAllPictures(0);
    PlatformReleaseAllSounds(0);
    PlatformEnd();
    SaveOptions();
}

}  // namespace

void MakeColors()
{
    ColorBlack = PlatformColor(0, 0, 0);
    ColorWhite = PlatformColor(255, 255, 255);
    ColorRed = PlatformColor(255, 0, 0);
    ColorBlue = PlatformColor(0, 0, 255);
}

int WinMain(void*, void*, char*, int)
{
    PlatformSetCaption(WindowCaption);
    ChangeWindowMode(1);
    PlatformSetScreenSize(640, 480, 16, 60);
    LoadOptions();
    if (PlatformInit() == -1) return -1;
    StartUp();
    RunFrames();
    ShutDown();
    return 0;
}
