// FNV-1a over a pixel's 0x00RRGGBB, four bytes, low byte first: the reference tool hashes
// libpng's pixels with it and the tests hash the canvas with it, so the two must be one.
#pragma once

#include <cstdint>

constexpr uint64_t PixelHashStart = 0xCBF29CE484222325u;

inline uint64_t HashPixel(uint64_t hash, uint32_t pixel)
{
    for (int b = 0; b < 4; ++b) {
        hash = (hash ^ (((pixel & 0xFFFFFFu) >> (8 * b)) & 0xFF)) * 0x100000001B3u;
    }
    return hash;
}
