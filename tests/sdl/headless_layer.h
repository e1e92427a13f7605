// The SDL layer started headless for one test: dummy video and audio drivers, a fresh working
// folder for "Log.txt" and a private runtime folder, so that tests running side by side do not
// share the single-copy lock.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "canvas_surface.h"
#include "common/canvas_pixels.h"
#include "common/read_log.h"
#include "platform.h"
#include "temp_folder.h"
#include "window.h"

inline void UseHeadlessDrivers()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A runtime folder of the test's own, for the single-copy lock.
inline void UsePrivateRuntimeFolder(const TemporaryWorkingFolder& folder)
{
    const std::string runtime = folder.path() + "/runtime";
    std::filesystem::create_directory(runtime);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

inline void PushEvent(SDL_Event event)
{
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

inline void PushKey(SDL_Scancode key, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key;
    event.key.keysym.sym = SDL_GetKeyFromScancode(key);
    PushEvent(event);
}

inline void PushMouseButton(Uint8 button, bool down, int x, int y)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    PushEvent(event);
}

inline void PushWheel(int y, bool flipped = false)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = y;
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    PushEvent(event);
}

inline void PushWindowEvent(SDL_WindowEventID what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = SDL_GetWindowID(LayerWindow());
    PushEvent(event);
}

// The first frame of the frame loop, once the layer is started: the layer opens the audio
// device and the joysticks once it is on screen.
inline void PresentFirstFrame()
{
    PlatformProcessMessages();
    PlatformFlip();
}

class HeadlessLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseHeadlessDrivers();
        UsePrivateRuntimeFolder(folder_);
        PlatformSetCaption("Marrowick test");
        PlatformSetScreenSize(640, 480, 16, 60);
        ASSERT_EQ(PlatformInit(), 0) << ReadLog();
    }
    void TearDown() override { PlatformEnd(); }

    TemporaryWorkingFolder folder_;
};

// The same, past the first frame: with the audio device and the joysticks.
class HeadlessLayerWithDevices : public HeadlessLayer {
protected:
    void SetUp() override
    {
        HeadlessLayer::SetUp();
        PresentFirstFrame();
    }
};

// The same, with the player's default font at 16 pixels.
class HeadlessLayerWithFont : public HeadlessLayer {
protected:
    void SetUp() override
    {
        HeadlessLayer::SetUp();
        ASSERT_EQ(PlatformSetFont("ＭＳ ゴシック", -1), 0) << ReadLog();
        PlatformSetFontType(0);
        PlatformSetFontSize(16);
    }
};
