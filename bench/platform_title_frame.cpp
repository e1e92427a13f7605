// The drawing of a title-screen frame on the SDL layer, headless at 640x480: a picture-sized
// fill, 28 half-transparent button boxes each with its label, and the speed line. Target: a
// whole frame well under 1 ms of CPU, which needs the labels to come from the text cache.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "canvas_surface.h"
#include "platform.h"

namespace {

constexpr const char* Labels[] = {
    "ﾃｷｽﾄ有り",   "ﾃｷｽﾄ無し", "擬音有り", "擬音無し", "音楽有り", "音楽無し", "効果音有り",
    "効果音無し", "手動再生", "自動再生", "早い",     "遅い",     "640×480 ", "960×720 ",
};

void DrawTitleFrame()
{
    PlatformDrawBox(0, 0, 640, 480, 0x285A3C, 1);
    PlatformDrawFormattedText(470, 450, 0, "自動再生速度　%d", 10);
    for (int i = 0; i < 28; ++i) {
        const int left = 20 + (i % 4) * 150;
        const int top = 30 + (i / 4) * 40;
        PlatformSetBlend(PlatformBlendAlpha, 128);
        PlatformDrawBox(left, top, left + 90, top + 20, 0x0000FF, 1);
        PlatformSetBlend(PlatformBlendNone, 0);
        PlatformDrawText(left + 10, top + 2, Labels[i % 14], 0xFFFFFF, 0);
    }
}

void TitleFrame(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "marrowick-bench";
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    PlatformSetScreenSize(640, 480, 16, 60);
    if (PlatformInit() != 0) {
        state.SkipWithError("PlatformInit failed");
        return;
    }
    PlatformSetFont("ＭＳ ゴシック", -1);
    PlatformSetFontType(0);
    PlatformSetFontSize(16);
    for (auto _ : state) {
        DrawTitleFrame();
        benchmark::DoNotOptimize(LayerCanvas()->pixels);
    }
    PlatformEnd();
}
BENCHMARK(TitleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
