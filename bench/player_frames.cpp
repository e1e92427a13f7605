// The player's own frames on the real SDL layer, each timed as the frame loop runs it:
// RunScreenFrame and then PlatformFlip, at the three window sizes (argument: window-size mode).
//   TitleFrame: the title picture, the speed line, both button pages and a hover highlight.
//   PageFrame:  a page picture, the text box and three lines, and the menu button.
//   PageTurn:   button 1 on a page: the shown picture released, the next one decoded and drawn,
//               its cue started and its lines drawn, then presented. The turns walk through a
//               whole episode, so each frame renders lines that are not in the text cache yet,
//               as when reading.
//   PageTurnWithoutPresent: the same turns, the present left out of the time. The frame's
//               drawing is recorded and composed at the flip, so the time ends with the frame
//               composed on the canvas (CanvasComposePending), before the flip that presents it.
// The video driver is the one SDL_VIDEODRIVER names (bench/run.sh starts an Xvfb and uses x11),
// or SDL's dummy driver when there is no display. Sound always goes to the dummy driver.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "canvas_frames.h"
#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {

constexpr int Widths[3] = {640, 960, 1280};
constexpr int Heights[3] = {480, 720, 960};
constexpr int FontSizes[3] = {16, 24, 31};
constexpr int ReadingEpisode = 0;

int startedMode = -1;

void StopPlayer()
{
    if (startedMode < 0)
        return;
    PlatformReleaseAllPictures(0);
    PlatformReleaseAllSounds(0);
    PlatformEnd();
    startedMode = -1;
}

// The start-up of WinMain for one window-size mode, without the loading text.
bool StartPlayer(int sizeMode)
{
    if (startedMode == sizeMode)
        return true;
    StopPlayer();
    RestoreInitialPlayerState();
    Options.sizeMode = sizeMode;
    PlatformSetCaption("Marrowick benchmark");
    ChangeWindowMode(1);
    PlatformSetScreenSize(Widths[sizeMode], Heights[sizeMode], 16, 60);
    if (PlatformInit() != 0)
        return false;
    PlatformSetResizable(1, 1);
    PlatformSetDrawTarget(PlatformBackBuffer);
    MakeColors();
    PlatformSetFont("ＭＳ ゴシック", -1);
    PlatformSetFontType(0);
    PlatformSetFontSize(FontSizes[sizeMode]);
    TitlePicture = PlatformLoadPictureResource(PictureId(0), "CG");
    LoadSounds();
    startedMode = sizeMode;
    return true;
}

void PresentFrame()
{
    PlatformProcessMessages();  // keeps the window answering; not timed
    RunScreenFrame();
    for (uint8_t& button : Buttons)
        button = 0;
    WheelSteps = 0;
    PlatformFlip();
}

// Steps the scenario of the reading episode up to its first page, as its episode button does.
void EnterEpisode()
{
    Screen = ScenarioScreen;
    ScenarioState = ScenarioStart;
    Episode = ReadingEpisode;
    TextBoxHidden = 0;
    SwitchMusic(1);
    while (ScenarioState != ScenarioPlay)
        PresentFrame();
}

// The first page with a picture and exactly three lines, or the first page.
int32_t PageWithThreeLines()
{
    for (int32_t page = 0; page < PageCount; ++page) {
        if (PageLineCount[page] == 3 && PagePictureNumber[page] != -1)
            return page;
    }
    return 0;
}

void ShowPage(int32_t page)
{
    CurrentPage = page;
    LoadPagePicture();
    PlayPageCue();
}

bool Start(benchmark::State& state)
{
    const int sizeMode = static_cast<int>(state.range(0));
    if (!StartPlayer(sizeMode)) {
        state.SkipWithError("PlatformInit failed; see Log.txt");
        return false;
    }
    state.SetLabel(std::to_string(Widths[sizeMode]) + "x" + std::to_string(Heights[sizeMode]));
    return true;
}

void TitleFrame(benchmark::State& state)
{
    if (!Start(state))
        return;
    Screen = TitleScreen;
    PresentFrame();
    for (auto _ : state) {
        RunScreenFrame();
        PlatformFlip();
    }
}

void PageFrame(benchmark::State& state)
{
    if (!Start(state))
        return;
    EnterEpisode();
    ShowPage(PageWithThreeLines());
    PresentFrame();
    for (auto _ : state) {
        RunScreenFrame();
        PlatformFlip();
    }
}

// A turn as the frame loop runs it; with `timedPresent` false the present that follows is
// left out of the time, so the turn itself (release, decode, compose, cue) is seen apart.
void TurnPages(benchmark::State& state, bool timedPresent)
{
    if (!Start(state))
        return;
    EnterEpisode();
    ShowPage(0);
    PresentFrame();
    for (auto _ : state) {
        state.PauseTiming();
        if (CurrentPage >= PageCount - 1) {
            ShowPage(0);  // back to the start of the episode instead of passing on to the next
            PresentFrame();
        }
        Buttons[TurnButton] = 1;
        state.ResumeTiming();
        RunScreenFrame();
        if (!timedPresent) {
            CanvasComposePending();
            state.PauseTiming();
        }
        PlatformFlip();
        if (!timedPresent)
            state.ResumeTiming();
        Buttons[TurnButton] = 0;
    }
}

void PageTurn(benchmark::State& state)
{
    TurnPages(state, true);
}

void PageTurnWithoutPresent(benchmark::State& state)
{
    TurnPages(state, false);
}

constexpr int Repetitions = 9;

BENCHMARK(TitleFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions);
BENCHMARK(PageFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions);
BENCHMARK(PageTurn)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions);
BENCHMARK(PageTurnWithoutPresent)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions);

}  // namespace

int main(int argc, char** argv)
{
    // "Log.txt" and the single-copy lock go to a folder of this run's own.
    char folder[] = "/tmp/marrowick-bench-frames-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    std::filesystem::current_path(folder);
    setenv("XDG_RUNTIME_DIR", folder, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "dummy", 0);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    benchmark::AddCustomContext("video driver", driver ? driver : "SDL's default");
    benchmark::RunSpecifiedBenchmarks();
    StopPlayer();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
