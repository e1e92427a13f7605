// The life of the window: start-up and its failures, the single-copy lock, quitting, the pause
// while minimised, presenting with black bars and smooth stretching, the audio fallback, the log and the clock.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "audio_device.h"
#include "canvas_surface.h"
#include "headless_layer.h"
#include "window.h"

namespace {

// Matches the part anywhere in the text, so the log checks below test for a substring and say
// nothing about whole lines or their order.
bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

using WindowTest = HeadlessLayer;

// One whole run: the first frame starts the audio, and after PlatformEnd the canvas and the window
// are gone and the log holds both the start and the end lines.
TEST_F(WindowTest, LogRecordsTheRunFromStartToEnd)
{
    PresentFirstFrame();
    EXPECT_TRUE(LayerAudioReady());
    PlatformEnd();
    EXPECT_EQ(LayerCanvas(), nullptr);
    EXPECT_EQ(LayerWindow(), nullptr);
    EXPECT_NE(PlatformProcessMessages(), 0) << "no window: as if closed";
    const std::string log = ReadLog();
    EXPECT_TRUE(Contains(log, "Start: drawing size 640x480")) << log;
    EXPECT_TRUE(Contains(log, "Audio: driver dummy")) << log;
    EXPECT_TRUE(Contains(log, "Joysticks: 0")) << log;
    EXPECT_TRUE(Contains(log, "End of run")) << log;
}

// The first frame does not wait for the audio device and the joysticks: they start once it is on
// screen, the loading text's flip before the frame loop not counting.
TEST_F(WindowTest, TheAudioDeviceAndTheJoysticksStartOnceTheFirstFrameIsOnScreen)
{
    // This flip stands for the loading text shown before the frame loop, so it must not start the
    // audio device or the game-controller subsystem.
    PlatformFlip();
    EXPECT_FALSE(LayerAudioReady());
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_GAMECONTROLLER));
    PresentFirstFrame();
    EXPECT_TRUE(LayerAudioReady());
    EXPECT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER));
    PresentFirstFrame();
    const std::string log = ReadLog();
    const size_t frame = log.find("First frame presented");
    ASSERT_NE(frame, std::string::npos) << log;
    EXPECT_LT(frame, log.find("Audio: driver dummy")) << log;
    EXPECT_LT(frame, log.find("Joysticks: 0")) << log;
    // The first and last positions of "Audio:" coincide only when the prefix is written at most
    // once.
    EXPECT_EQ(log.find("Audio:"), log.rfind("Audio:")) << "started once:\n" << log;
}

// The start presents nothing of its own: the first picture on screen is the player's first flip
// (the loading text), which the start need not wait for.
TEST(WindowStart, TheFirstPresentIsThePlayersFirstFlip)
{
    UseHeadlessDrivers();
    TemporaryWorkingFolder folder;
    UsePrivateRuntimeFolder(folder);
    // The present count is compared as a difference, so it need not start at zero.
    const int before = LayerPresentCount();
    ASSERT_EQ(PlatformInit(), 0) << ReadLog();
    EXPECT_EQ(LayerPresentCount(), before);
    // Drawing alone presents nothing; the flip that follows is the first and only present of this
    // start.
    PlatformDrawBox(0, 0, 8, 8, 0xFFFFFF, 1);
    PlatformFlip();
    EXPECT_EQ(LayerPresentCount(), before + 1);
    PlatformEnd();
}

TEST(WindowStart, OpensAtTheLastRequestedDrawingSizeAndLogsAnewEachRun)
{
    UseHeadlessDrivers();
    TemporaryWorkingFolder folder;
    UsePrivateRuntimeFolder(folder);
    {
        std::ofstream old("Log.txt");
        old << "a line of an earlier run\n";
    }
    // Of the valid requests the last one wins (960x720). A zero width or a negative height is
    // refused with a nonzero result and does not replace it.
    EXPECT_EQ(PlatformSetScreenSize(640, 480, 16, 60), 0);
    EXPECT_EQ(PlatformSetScreenSize(960, 720, 16, 60), 0);
    EXPECT_NE(PlatformSetScreenSize(0, 480, 16, 60), 0);
    EXPECT_NE(PlatformSetScreenSize(640, -1, 16, 60), 0);
    ASSERT_EQ(PlatformInit(), 0);
    EXPECT_EQ(LayerCanvas()->w, 960);
    EXPECT_EQ(LayerCanvas()->h, 720);
    // The canvas is XRGB8888 even though the requested depth was 16.
    EXPECT_EQ(LayerCanvas()->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_XRGB8888));
    int width = 0, height = 0;
    SDL_GetWindowSize(LayerWindow(), &width, &height);
    EXPECT_EQ(width, 960);
    EXPECT_EQ(height, 720);
    PlatformEnd();
    const std::string log = ReadLog();
    EXPECT_FALSE(Contains(log, "earlier run")) << log;
    EXPECT_TRUE(Contains(log, "drawing size 960x720")) << log;
}

TEST(WindowStart, WithoutADisplayStartFailsIsLoggedAndLeavesNoLock)
{
    UseHeadlessDrivers();
    TemporaryWorkingFolder folder;
    UsePrivateRuntimeFolder(folder);
    // An unknown video driver name makes the start return -1 and log why.
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    EXPECT_EQ(PlatformInit(), -1);
    EXPECT_EQ(LayerCanvas(), nullptr);
    EXPECT_TRUE(Contains(ReadLog(), "Cannot open a display")) << ReadLog();

    // Back on the dummy driver in the same process, the start succeeds, so the failed start left
    // no lock behind.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_EQ(PlatformInit(), 0) << ReadLog();
    PlatformEnd();
}

// Without SDL_VIDEODRIVER, SDL falls back to a driver that shows nothing when no display
// answers; the start must fail instead, as any failed start does.
struct NoDisplayCase {
    const char* name;
    const char* display;  // null: unset
};

// Used by googletest to print a parameter in messages; only the case's name is printed.
void PrintTo(const NoDisplayCase& c, std::ostream* out)
{
    *out << c.name;
}

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

// SDL_VIDEODRIVER and WAYLAND_DISPLAY are cleared so that DISPLAY alone decides, in three forms:
// unset, empty, and the value of the case named NoServer.
TEST_P(NoDisplayTest, StartFailsAndSaysThereIsNoDisplay)
{
    TemporaryWorkingFolder folder;
    UsePrivateRuntimeFolder(folder);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    if (GetParam().display) {
        setenv("DISPLAY", GetParam().display, 1);
    } else {
        unsetenv("DISPLAY");
    }
    EXPECT_EQ(PlatformInit(), -1);
    EXPECT_EQ(LayerWindow(), nullptr);
    EXPECT_TRUE(Contains(ReadLog(), "there is no display")) << ReadLog();

    // Named explicitly, the offscreen driver is accepted, unlike the silent fallback refused
    // above.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_EQ(PlatformInit(), 0) << "asked for by name, the offscreen driver serves\n" << ReadLog();
    PlatformEnd();
}

// The name generator gives each instance its name field, so the tests end in /Unset, /Empty and
// /NoServer.
INSTANTIATE_TEST_SUITE_P(Displays, NoDisplayTest,
                         ::testing::Values(NoDisplayCase{"Unset", nullptr}, NoDisplayCase{"Empty", ""},
                                           NoDisplayCase{"NoServer", ":9731"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowStart, StaleTemporaryOptionsFilesAreRemovedOnceTheCopyRunsAlone)
{
    UseHeadlessDrivers();
    TemporaryWorkingFolder folder;
    UsePrivateRuntimeFolder(folder);
    std::ofstream("Option.Dat.Zq81xA") << "cut short";
    std::ofstream("Option.Dat.keep") << "not the pattern";
    unsigned char bytes[36];
    PlatformReadOptionsFile("Option.Dat", bytes, sizeof bytes);
    ASSERT_EQ(PlatformInit(), 0) << ReadLog();
    PlatformEnd();
    EXPECT_FALSE(std::filesystem::exists("Option.Dat.Zq81xA"));
    EXPECT_TRUE(std::filesystem::exists("Option.Dat.keep"));
    EXPECT_TRUE(Contains(ReadLog(), "Removed 1 temporary options file")) << ReadLog();
}

// The first copy runs in a child process in the same working folder with the same runtime
// folder, and so the same lock and the same log.
TEST(SingleCopy, ASecondCopyFailsUntilTheFirstIsKilledAndKeepsTheFirstCopysLog)
{
    UseHeadlessDrivers();
    TemporaryWorkingFolder folder;
    UsePrivateRuntimeFolder(folder);
    // The child writes one byte once it has started and presented, so the parent tries its own
    // start only while the first copy holds the lock.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        close(ready[0]);
        // 'y' or 'n' lets the parent tell a failed child start from a broken pipe.
        const char started = PlatformInit() == 0 ? 'y' : 'n';
        PresentFirstFrame();
        // _exit keeps the child from returning into the test, where the folder's destructor would
        // delete the shared folder.
        if (write(ready[1], &started, 1) != 1) {
            _exit(1);
        }
        // Blocks until a signal arrives; the parent's SIGKILL ends it.
        pause();
        _exit(0);
    }
    // With the parent's write end closed, read returns 0 instead of blocking if the child dies
    // without writing.
    close(ready[1]);
    char started = 0;
    ASSERT_EQ(read(ready[0], &started, 1), 1);
    close(ready[0]);
    ASSERT_EQ(started, 'y');

    EXPECT_EQ(PlatformInit(), -1);
    EXPECT_EQ(LayerWindow(), nullptr);
    const std::string shared = ReadLog();
    EXPECT_TRUE(Contains(shared, "Joysticks: 0")) << "the first copy's lines are kept:\n" << shared;
    EXPECT_TRUE(Contains(shared, "Another copy of the player is already running")) << shared;

    // SIGKILL gives the child no chance to call PlatformEnd, so the lock has to be freed by the
    // process's death. waitpid makes sure the child is gone before the next start.
    kill(first, SIGKILL);
    int status = 0;
    waitpid(first, &status, 0);
    EXPECT_EQ(PlatformInit(), 0) << ReadLog();
    PlatformEnd();
    EXPECT_FALSE(Contains(ReadLog(), "Another copy")) << "a new run starts a new log";
}

TEST(SingleCopy, ALinkInPlaceOfTheLockFileIsNotFollowed)
{
    UseHeadlessDrivers();
    TemporaryWorkingFolder folder;
    UsePrivateRuntimeFolder(folder);
    const std::string target = folder.path() + "/not-to-be-made";
    // The link points at a path that does not exist. The start still succeeds and logs that the
    // lock cannot be opened, and the target is never created.
    std::filesystem::create_symlink(target, folder.path() + "/runtime/marrowick.lock");
    EXPECT_EQ(PlatformInit(), 0);
    PlatformEnd();
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(Contains(ReadLog(), "Single-copy lock: cannot open")) << ReadLog();
}

TEST_F(WindowTest, QuitRequestsEndTheLoopAndKeepEndingIt)
{
    // One quit event is consumed by the first call; the second call still reports the end, so the
    // quit state persists.
    PushEvent(SDL_Event{SDL_QUIT});
    EXPECT_NE(PlatformProcessMessages(), 0);
    EXPECT_NE(PlatformProcessMessages(), 0);
}

TEST_F(WindowTest, ClosingTheWindowEndsTheLoop)
{
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_NE(PlatformProcessMessages(), 0);
}

TEST_F(WindowTest, TerminationSignalsEndTheLoop)
{
    // Without any event the loop goes on (0); a raised SIGTERM is delivered before raise returns,
    // and the next call reports the end.
    EXPECT_EQ(PlatformProcessMessages(), 0);
    raise(SIGTERM);
    EXPECT_NE(PlatformProcessMessages(), 0);
}

// Atomic because the timer callback runs on SDL's timer thread while the test thread reads it.
std::atomic<bool> timerPushed{false};

// The window event id arrives through the void pointer. Returning 0 cancels the timer, so each
// timer fires once.
Uint32 PushFromTimer(Uint32, void* type)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(reinterpret_cast<intptr_t>(type));
    event.window.windowID = SDL_GetWindowID(LayerWindow());
    // Set before the push, so by the time the main thread handles the resume event, the flag
    // already reads true.
    timerPushed = true;
    SDL_PushEvent(&event);
    return 0;
}

// Minimised (or without focus) the loop waits in PlatformProcessMessages until the window is
// active again or closed.
TEST_F(WindowTest, MinimisedTheLoopWaitsUntilRestoredOrClosed)
{
    // The third case closes the window while it is minimised, and the wait then returns -1 instead
    // of 0.
    const struct {
        SDL_WindowEventID pause, resume;
        int result;
    } cases[] = {
        {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, 0},
        {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, 0},
        {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_CLOSE, -1},
    };
    for (const auto& c : cases) {
        timerPushed = false;
        PushWindowEvent(c.pause);
        // The resume event comes 50 ms later from the timer; had PlatformProcessMessages returned
        // earlier, timerPushed would still be false.
        const SDL_TimerID timer = SDL_AddTimer(50, PushFromTimer, reinterpret_cast<void*>(intptr_t{c.resume}));
        ASSERT_NE(timer, 0) << SDL_GetError();
        EXPECT_EQ(PlatformProcessMessages(), c.result);
        EXPECT_TRUE(timerPushed) << "returned before the window was active again, after event " << c.pause;
    }
}

// Idle frames redraw the same pixels: only a frame that differs from the one on screen is handed
// to the window, and an exposed window is shown again.
TEST_F(WindowTest, AnUnchangedFrameIsNotPresentedAndAChangedOneIs)
{
    // The second fill writes the same colour over the whole 640x480 canvas, so the flip after it
    // finds no change.
    PlatformDrawBox(0, 0, 640, 480, 0x102030, 1);
    PlatformFlip();
    const int shown = LayerPresentCount();
    PlatformDrawBox(0, 0, 640, 480, 0x102030, 1);
    PlatformFlip();
    EXPECT_EQ(LayerPresentCount(), shown) << "the same pixels drawn again";

    PlatformDrawPixel(639, 479, 0xFFFFFF);
    PlatformFlip();
    EXPECT_EQ(LayerPresentCount(), shown + 1) << "the last pixel changed";
    Uint32 pixel = 0;
    SDL_Rect last{639, 479, 1, 1};
    // Reads the single bottom-right window pixel back from the renderer; the pitch of 4 is one
    // XRGB8888 pixel. The mask drops the unused top byte.
    ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(LayerWindow()), &last, SDL_PIXELFORMAT_XRGB8888, &pixel, 4), 0);
    EXPECT_EQ(pixel & 0xFFFFFFu, 0xFFFFFFu) << "the window shows the change";

    // An exposed window is presented without any flip; the flip that follows has unchanged pixels
    // and adds nothing.
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    PlatformProcessMessages();
    EXPECT_EQ(LayerPresentCount(), shown + 2) << "exposed, the window is drawn again";
    PlatformFlip();
    EXPECT_EQ(LayerPresentCount(), shown + 2) << "and the unchanged frame after it is not";
}

// Stretched to 1280x720 the 640x480 picture is 960 wide with black bars of 160 on each side.
TEST_F(WindowTest, AResizedWindowShowsTheCanvasStretchedBetweenBlackBars)
{
    PlatformSetResizable(1, 1);
    SDL_SetWindowSize(LayerWindow(), 1280, 720);
    PlatformProcessMessages();
    PlatformDrawBox(0, 0, 640, 480, 0xFF0000, 1);
    PlatformFlip();

    // Scale 720/480 = 1.5 gives a 960-wide picture and bars of (1280-960)/2 = 160. Columns 0-159
    // are black, 160-1119 show the picture and 1120 onward are black, checked at the top and
    // bottom edges.
    SDL_Renderer* renderer = SDL_GetRenderer(LayerWindow());
    auto shown = [renderer](int x, int y) {
        Uint32 pixel = 0;
        SDL_Rect one{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_XRGB8888, &pixel, 4), 0) << SDL_GetError();
        return pixel & 0xFFFFFFu;
    };
    EXPECT_EQ(shown(159, 360), 0u);
    EXPECT_EQ(shown(160, 360), 0xFF0000u);
    EXPECT_EQ(shown(1119, 0), 0xFF0000u);
    EXPECT_EQ(shown(1120, 719), 0u);
}

// Shrunk a little, the picture must keep every one-pixel line of the canvas: a stretch that drops
// whole rows would cut strokes out of the text.
TEST_F(WindowTest, AShrunkWindowKeepsEveryOnePixelLine)
{
    // 466/480 is the tighter scale (about 0.971), so 480 rows share 466: sampling whole rows would
    // drop 14 of them.
    PlatformSetResizable(1, 1);
    SDL_SetWindowSize(LayerWindow(), 622, 466);
    PlatformProcessMessages();
    SDL_Renderer* renderer = SDL_GetRenderer(LayerWindow());
    int lostRows = 0;
    // Each canvas row is lit alone on black, and the middle column of the 622-wide window is read
    // over its full height. Smoothing may spread a line over two rows at lower brightness, hence
    // the threshold of 100 on the low byte rather than full white.
    for (int row = 0; row < 480; ++row) {
        PlatformDrawBox(0, 0, 640, 480, 0x000000, 1);
        PlatformDrawBox(0, row, 640, row + 1, 0xFFFFFF, 1);
        PlatformFlip();
        Uint32 column[466] = {};
        SDL_Rect line{311, 0, 1, 466};
        ASSERT_EQ(SDL_RenderReadPixels(renderer, &line, SDL_PIXELFORMAT_XRGB8888, column, 4), 0) << SDL_GetError();
        Uint32 brightest = 0;
        for (Uint32 pixel : column) {
            brightest = std::max(brightest, pixel & 0xFFu);
        }
        lostRows += brightest < 100 ? 1 : 0;
    }
    EXPECT_EQ(lostRows, 0);
}

TEST(AudioFallback, WithoutASoundCardTheDummyDriverPlaysSilently)
{
    UseHeadlessDrivers();
    TemporaryWorkingFolder folder;
    UsePrivateRuntimeFolder(folder);
    // Forces the ALSA driver. Where no card answers, the log must show the fallback to the dummy
    // driver with the audio still ready; where a real device opens, the test is skipped.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    ASSERT_EQ(PlatformInit(), 0);
    PresentFirstFrame();
    const bool ready = LayerAudioReady();
    PlatformEnd();
    const std::string log = ReadLog();
    if (Contains(log, "Audio: driver alsa")) {
        GTEST_SKIP() << "a real ALSA device opened";
    }
    EXPECT_TRUE(ready);
    EXPECT_TRUE(Contains(log, "Audio: no device")) << log;
    EXPECT_TRUE(Contains(log, "dummy driver")) << log;
}

TEST(Clock, CountsMillisecondsWithin31BitsAndSleepsForReal)
{
    const int before = PlatformClock(0);
    Sleep(30);
    const int after = PlatformClock(0);
    EXPECT_GE(before, 0);
    EXPECT_GE(after, 0);
    // The mask keeps the difference right across a wrap of the 31-bit count. For example, before
    // 0x7FFFFFF0 and after 0x0E give 0x8000001E as the difference, which is masked to 0x1E = 30.
    EXPECT_GE((after - before) & 0x7FFFFFFF, 30);
}

}  // namespace
