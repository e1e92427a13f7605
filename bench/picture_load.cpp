// Loading and releasing one page picture from the catalogue, as every page turn does: find,
// decode the PNG into a canvas-format surface, free it.
#include <benchmark/benchmark.h>

#include "platform.h"

namespace {

void LoadAndRelease(benchmark::State& state)
{
    const int id = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const int picture = PlatformLoadPictureResource(id, "CG");
        if (picture < 0) {
            state.SkipWithError("the picture does not load");
            break;
        }
        PlatformReleasePicture(picture, 0);
    }
}

}  // namespace

// Picture 5 (a storm over the harbour, among the largest files): CG 2115 is 1280 x 960 in
// colour with lettering, CG 2315 the same in monochrome, CG 115 is 640 x 480 in colour.
BENCHMARK(LoadAndRelease)->Arg(2115)->Arg(2315)->Arg(115)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
