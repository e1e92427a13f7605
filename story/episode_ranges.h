// The pictures of each episode: its first and last picture number. Picture 0 is the title.
// The player shows them, the generator paints them, and the build groups its painting jobs by
// these lines (resources/CMakeLists.txt reads them), so they stay one pair to a line.
#pragma once

#include <cstdint>

struct EpisodeRange {
    int32_t first;
    int32_t last;
};

constexpr int EpisodeCount = 6;

// clang-format off
inline constexpr EpisodeRange EpisodeRanges[EpisodeCount] = {
    {1, 13},
    {14, 24},
    {25, 35},
    {36, 45},
    {46, 57},
    {58, 67},
};
// clang-format on

constexpr int32_t TitlePictureNumber = 0;
constexpr int32_t LastPictureNumber = EpisodeRanges[EpisodeCount - 1].last;
