/*
 * Stands in for the platform by writing each call, with its arguments, into `Fake.calls` as text
 * and answering from fields the test has set. Loads take handles from one counter, `nextHandle`,
 * shared by pictures and sounds, and keep them in live sets that releases empty again. Queued
 * answers (message processing, clock) are used front first, then fall back to a fixed value. Tests
 * call `ResetFakeAndPlayer` first so that no calls, handles or player state carry over, then use
 * `CallMark`, `CallsSince` or `CallsTo` to look at what was called.
 */
#include "fake_platform.h"

#include <cstdarg>
#include <cstdio>

#include "platform.h"
#include "player_state.h"

// Every platform function below reads and writes this one global object, so every test sees the
// same object until it is reset.
FakePlatform Fake;

void ResetFakeAndPlayer()
{
    // Assigning a new value also sets `nextHandle` back to 1 and empties the live sets, so each
    // test's first load gets handle 1.
    Fake = FakePlatform{};
    RestoreInitialPlayerState();
}

std::vector<std::string> CallsTo(const std::string& operation)
{
    std::vector<std::string> found;
    for (const std::string& call : Fake.calls) {
        // Comparing the name together with its "(" means "PlatformSetFont" does not pick up
        // "PlatformSetFontType(...)" or "PlatformSetFontSize(...)".
        if (call.compare(0, operation.size() + 1, operation + "(") == 0)
            found.push_back(call);
    }
    return found;
}

std::vector<std::string> CallsSince(size_t from)
{
    // `from` must be no larger than the number of calls recorded so far, so a mark taken before a
    // reset is out of range afterwards.
    return {Fake.calls.begin() + static_cast<std::ptrdiff_t>(from), Fake.calls.end()};
}

size_t CallMark()
{
    // This is the index the next recorded call will get, so passing it to `CallsSince` later
    // returns just the calls made in between.
    return Fake.calls.size();
}

namespace {

void Record(const char* format, ...)
{
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    // Text longer than 511 characters is cut off, so an overlong call is recorded shortened.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Fake.calls.emplace_back(text);
}

int LoadHandle(std::set<int>& live, const std::set<int>& failing, int id)
{
    // A scripted failure returns -1 without using up a handle, so the next successful load still
    // gets the handle that would have come next.
    if (failing.count(id) != 0)
        return -1;
    // Pictures and sounds draw on the same counter: loading a picture and then a sound gives
    // handles 1 and 2.
    const int handle = Fake.nextHandle++;
    live.insert(handle);
    return handle;
}

}  // namespace

int PlatformSetCaption(const char* caption)
{
    Record("PlatformSetCaption(%s)", caption);
    return 0;
}

int ChangeWindowMode(int windowed)
{
    Record("ChangeWindowMode(%d)", windowed);
    return 0;
}

int PlatformSetScreenSize(int width, int height, int colorBits, int refreshRate)
{
    Record("PlatformSetScreenSize(%d,%d,%d,%d)", width, height, colorBits, refreshRate);
    return 0;
}

int PlatformInit()
{
    Record("PlatformInit()");
    return Fake.initResult;
}

int PlatformEnd()
{
    Record("PlatformEnd()");
    return 0;
}

int PlatformSetResizable(int resizable, int keepAspect)
{
    Record("PlatformSetResizable(%d,%d)", resizable, keepAspect);
    return 0;
}

int PlatformProcessMessages()
{
    Record("PlatformProcessMessages()");
    // Once the test's queued results are used up, every further call returns 0.
    if (Fake.processMessagesResults.empty())
        return 0;
    const int result = Fake.processMessagesResults.front();
    Fake.processMessagesResults.pop_front();
    return result;
}

int PlatformSetDrawTarget(int target)
{
    Record("PlatformSetDrawTarget(%d)", target);
    return 0;
}

int PlatformClear(int target)
{
    Record("PlatformClear(%d)", target);
    return 0;
}

int PlatformFlip()
{
    Record("PlatformFlip()");
    return 0;
}

int PlatformColor(int red, int green, int blue)
{
    Record("PlatformColor(%d,%d,%d)", red, green, blue);
    // Packs the channels as 0xRRGGBB, so (10,200,30) becomes 0x0AC81E and shows up as "0AC81E" in
    // later recorded box, pixel and text calls.
    return (red << 16) | (green << 8) | blue;
}

int PlatformSetBlend(int mode, int param)
{
    Record("PlatformSetBlend(%d,%d)", mode, param);
    return 0;
}

int PlatformDrawBox(int x1, int y1, int x2, int y2, int color, int filled)
{
    Record("PlatformDrawBox(%d,%d,%d,%d,%06X,%d)", x1, y1, x2, y2, color, filled);
    return 0;
}

int PlatformDrawPixel(int x, int y, int color)
{
    Record("PlatformDrawPixel(%d,%d,%06X)", x, y, color);
    return 0;
}

int PlatformLoadPictureResource(int id, const char* type)
{
    Record("PlatformLoadPictureResource(%d,%s)", id, type);
    return LoadHandle(Fake.livePictures, Fake.failingPictureIds, id);
}

int PlatformDrawPicture(int x, int y, int picture, int transparent)
{
    Record("PlatformDrawPicture(%d,%d,%d,%d)", x, y, picture, transparent);
    return 0;
}

int PlatformReleasePicture(int picture, int keepLoadFlag)
{
    Record("PlatformReleasePicture(%d,%d)", picture, keepLoadFlag);
    // Erasing a handle that is not live leaves the set unchanged.
    Fake.livePictures.erase(picture);
    return 0;
}

int PlatformReleaseAllPictures(int keepLoadFlag)
{
    Record("PlatformReleaseAllPictures(%d)", keepLoadFlag);
    Fake.livePictures.clear();
    return 0;
}

int PlatformSetFont(const char* face, int charset)
{
    Record("PlatformSetFont(%s,%d)", face, charset);
    return 0;
}

int PlatformSetFontType(int type)
{
    Record("PlatformSetFontType(%d)", type);
    return 0;
}

int PlatformSetFontSize(int size)
{
    Record("PlatformSetFontSize(%d)", size);
    return 0;
}

int PlatformDrawText(int x, int y, const char* text, int color, int edgeColor)
{
    Record("PlatformDrawText(%d,%d,%s,%06X,%d)", x, y, text, color, edgeColor);
    return 0;
}

int PlatformDrawFormattedText(int x, int y, int color, const char* format, int value)
{
    Record("PlatformDrawFormattedText(%d,%d,%06X,%s,%d)", x, y, color, format, value);
    return 0;
}

int PlatformLoadSoundResource(int id, const char* type, int bufferCount)
{
    Record("PlatformLoadSoundResource(%d,%s,%d)", id, type, bufferCount);
    return LoadHandle(Fake.liveSounds, Fake.failingSoundIds, id);
}

int PlatformSetVolume(int volume, int sound)
{
    Record("PlatformSetVolume(%d,%d)", volume, sound);
    return 0;
}

int PlatformPlaySound(int sound, int playType, int fromStart)
{
    Record("PlatformPlaySound(%d,%d,%d)", sound, playType, fromStart);
    return 0;
}

int PlatformStopSound(int sound)
{
    Record("PlatformStopSound(%d)", sound);
    return 0;
}

int PlatformReleaseSound(int sound, int keepLoadFlag)
{
    Record("PlatformReleaseSound(%d,%d)", sound, keepLoadFlag);
    Fake.liveSounds.erase(sound);
    return 0;
}

int PlatformReleaseAllSounds(int keepLoadFlag)
{
    Record("PlatformReleaseAllSounds(%d)", keepLoadFlag);
    Fake.liveSounds.clear();
    return 0;
}

int PlatformKeyDown(int key)
{
    Record("PlatformKeyDown(%d)", key);
    // Only Escape can ever read as held; every other key reads as up.
    return key == PlatformKeyEscape && Fake.escapeHeld ? 1 : 0;
}

int PlatformPadState(int device)
{
    Record("PlatformPadState(%d)", device);
    return Fake.padBits;
}

int PlatformMousePosition(int* x, int* y)
{
    Record("PlatformMousePosition()");
    *x = Fake.mouseX;
    *y = Fake.mouseY;
    return 0;
}

int PlatformMouseButtons()
{
    Record("PlatformMouseButtons()");
    return Fake.mouseButtons;
}

int PlatformWheelDelta(int reset)
{
    Record("PlatformWheelDelta(%d)", reset);
    // The count is read before any reset, so PlatformWheelDelta(1) returns the accumulated turns
    // once and 0 afterwards, while PlatformWheelDelta(0) keeps returning the same count.
    const int count = Fake.wheelCount;
    if (reset != 0)
        Fake.wheelCount = 0;
    return count;
}

int PlatformClock(int unused)
{
    Record("PlatformClock(%d)", unused);
    // A script such as {0, 16, 33} is returned one reading at a time, after which every reading is
    // `Fake.clock`.
    if (Fake.clockReadings.empty())
        return Fake.clock;
    const int reading = Fake.clockReadings.front();
    Fake.clockReadings.pop_front();
    return reading;
}

void Sleep(uint32_t milliseconds)
{
    // Only records the call; no time passes, and the clock moves only as the test scripts it.
    Record("Sleep(%u)", milliseconds);
}

int MessageBoxA(void* owner, const char* text, const char* caption, uint32_t flags)
{
    // The owner is written as "null" or "window" instead of as an address, so the recorded text is
    // the same on every run.
    Record("MessageBoxA(%s,%s,%s,%u)", owner == nullptr ? "null" : "window", text, caption, flags);
    return Fake.messageBoxAnswer;
}

uint32_t joyGetPosEx(uint32_t joystickId, JOYINFOEX* info)
{
    Record("joyGetPosEx(%u,%u,%u)", joystickId, info->dwSize, info->dwFlags);
    // When no joystick is present, `info` is left untouched; otherwise only `dwButtons` is
    // written.
    if (!Fake.joystickPresent)
        return JoyErrorUnplugged;
    info->dwButtons = Fake.joystickButtons;
    return JoyErrorNone;
}
