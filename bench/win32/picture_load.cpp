// Loading and releasing one page picture, as every page turn does, on the Win32 layer (the
// Windows Imaging Component): the median and the mean of 30 rounds for each picture, and the
// share of the CRC check made before the decoder sees the bytes. Run it under Wine or Windows:
//   bench_win32_picture_load.exe
#include "windows_api.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform.h"
#include "png_chunks.h"
#include "resources.h"

namespace {

constexpr int Rounds = 30;

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void Report(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double time : times)
        sum += time;
    std::printf("%-36s median %7.2f ms, mean %7.2f ms\n", what, times[times.size() / 2], sum / times.size());
}

}  // namespace

int main()
{
    PlatformSetScreenSize(1280, 960, 16, 60);
    if (PlatformInit() != 0) {
        std::printf("the layer does not start\n");
        return 1;
    }
    // Picture 5 (a storm over the harbour, among the largest files): CG 2115 is 1280 x 960 in
    // colour with lettering, CG 2315 the same in monochrome, CG 115 is 640 x 480 in colour.
    const struct {
        int id;
        const char* what;
    } pictures[] = {
        {2115, "CG 2115 (1280x960, colour)"}, {2315, "CG 2315 (1280x960, mono)"}, {115, "CG 115 (640x480)"}};
    for (const auto& picture : pictures) {
        std::vector<double> loads, checks;
        const unsigned char* bytes = nullptr;
        uint32_t size = 0;
        FindResourceBytes("CG", picture.id, &bytes, &size);
        for (int round = 0; round < Rounds; ++round) {
            LARGE_INTEGER start, checked, end;
            QueryPerformanceCounter(&start);
            const bool intact = PngChunksIntact(bytes, size);
            QueryPerformanceCounter(&checked);
            const int handle = PlatformLoadPictureResource(picture.id, "CG");
            PlatformReleasePicture(handle, 0);
            QueryPerformanceCounter(&end);
            if (handle < 0 || !intact) {
                std::printf("%s does not load\n", picture.what);
                break;
            }
            checks.push_back(Milliseconds(start, checked));
            loads.push_back(Milliseconds(checked, end));
        }
        if (!loads.empty()) {
            std::printf("%s, %u bytes\n", picture.what, size);
            Report("  load and release (its CRC check too)", loads);
            Report("  of which the CRC check", checks);
        }
    }
    PlatformEnd();
    return 0;
}
