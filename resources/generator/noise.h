// Deterministic randomness for the art and the sounds: a small integer hash, a seeded
// generator, and smooth low-frequency value noise (it compresses well, unlike per-pixel noise).
#pragma once

#include <cmath>
#include <cstdint>

inline uint32_t Hash(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

class Random {
public:
    explicit Random(uint32_t seed) : state_(Hash(seed) | 1) {}
    uint32_t Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [lo, hi).
    float Uniform(float lo = 0, float hi = 1) { return lo + (hi - lo) * (Next() >> 8) * (1.0f / 16777216.0f); }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

private:
    uint32_t state_;
};

// Value noise in [0, 1], smooth, one lattice cell per unit.
inline float ValueNoise(float x, float y, uint32_t seed)
{
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    auto at = [&](int cx, int cy) {
        return Hash(static_cast<uint32_t>(cx) * 0x9e3779b1U ^ Hash(static_cast<uint32_t>(cy) + seed)) / 4294967296.0f;
    };
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

// Three octaves of value noise, in [0, 1].
inline float Clouds(float x, float y, uint32_t seed)
{
    return (ValueNoise(x, y, seed) * 4 + ValueNoise(x * 2.1f, y * 2.1f, seed + 1) * 2 +
            ValueNoise(x * 4.3f, y * 4.3f, seed + 2)) /
           7;
}
