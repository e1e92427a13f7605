// Pictures from the catalogue, as every page turn loads them:
//   LoadAndRelease: find, decode the PNG into a canvas-format surface, free it.
//   Decode: the decoder alone on one picture, in the catalogue's encoding (encoding -1) and
//           re-encoded in each encoding the generator chooses among (0, 1, ...), so that the
//           chosen encoding's decode time is seen beside the fastest one's.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "catalogue.h"
#include "picture_decode.h"
#include "platform.h"
#include "png_encode.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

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

std::string EncodingName(int encoding)
{
    if (encoding < 0)
        return "catalogue";
    const PngEncoding& candidate = CandidateEncodings[encoding];
    return std::string(candidate.filter == PngFilter::None ? "no filter" : "Sub/Up") + ", level " +
           std::to_string(candidate.level);
}

// The picture's PNG in the encoding: the catalogue's bytes, or its pixels encoded anew.
PngBytes Encoded(int id, int encoding)
{
    const EmbeddedResource* resource = FindEmbeddedResource("CG", id);
    if (!resource)
        return {};
    if (encoding < 0)
        return PngBytes(resource->data, resource->data + resource->size);
    Surface pixels(DecodePicture(resource->data, resource->size), SDL_FreeSurface);
    if (!pixels)
        return {};
    const bool greyscale = resource->data[25] == 0;  // the colour type in IHDR
    PngBytes samples;
    for (int y = 0; y < pixels->h; ++y)
        for (int x = 0; x < pixels->w; ++x) {
            const uint32_t rgb = static_cast<const uint32_t*>(pixels->pixels)[y * pixels->pitch / 4 + x];
            if (greyscale) {
                samples.push_back(static_cast<unsigned char>(rgb));
            } else {
                samples.insert(samples.end(), {static_cast<unsigned char>(rgb >> 16),
                                               static_cast<unsigned char>(rgb >> 8), static_cast<unsigned char>(rgb)});
            }
        }
    return EncodePng(samples, pixels->w, pixels->h, greyscale, CandidateEncodings[encoding], "benchmark");
}

void Decode(benchmark::State& state)
{
    const int id = static_cast<int>(state.range(0)), encoding = static_cast<int>(state.range(1));
    const PngBytes png = Encoded(id, encoding);
    state.SetLabel(EncodingName(encoding) + ", " + std::to_string(png.size()) + " bytes");
    for (auto _ : state) {
        Surface surface(DecodePicture(png.data(), png.size()), SDL_FreeSurface);
        if (!surface) {
            state.SkipWithError("the picture does not decode");
            break;
        }
    }
}

void Encodings(benchmark::internal::Benchmark* benchmark)
{
    for (int id : {2115, 115})
        for (int encoding = -1; encoding < static_cast<int>(std::size(CandidateEncodings)); ++encoding)
            benchmark->Args({id, encoding});
}

}  // namespace

// Picture 5 (a storm over the harbour, among the largest files): CG 2115 is 1280 x 960 in
// colour with lettering, CG 2315 the same in monochrome, CG 115 is 640 x 480 in colour.
BENCHMARK(LoadAndRelease)->Arg(2115)->Arg(2315)->Arg(115)->Unit(benchmark::kMillisecond);
BENCHMARK(Decode)->Apply(Encodings)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
