// Writes 16-bit PCM RIFF WAVE files, with an optional LIST/INFO name chunk placed after the
// format chunk or after the data chunk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class InfoPlace { None, BeforeData, AfterData };

struct WaveSound {
    int channels;
    int rate;
    std::vector<int16_t> samples;  // interleaved
    std::string name;              // INFO "INAM"
    InfoPlace info = InfoPlace::None;
};

bool WriteWave(const std::string& path, const WaveSound& sound);
