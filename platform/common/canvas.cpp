// The drawing canvas shared by the backends.
//
// Blending with weight w (0..255) mixes each channel as dst + (src - dst) * w / 255, rounded
// to the nearest integer: (src * w + dst * (255 - w) + 127) / 255. A tie cannot occur since
// 255 is odd. Weight 255 is opaque, weight 0 leaves the canvas as it is.
//
// Blended boxes cover much of every frame (buttons, the text box), so red and blue are mixed
// together in 16-bit lanes of one word, green in another, and the division by 255 is done
// exactly for sums up to 65535 as (x + 1 + (x >> 8)) >> 8.
#include "canvas.h"

#include <algorithm>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform.h"

namespace {

CanvasPixels canvas{};
bool started = false;
std::vector<uint32_t> ownPixels;  // used when the backend lends no memory
int blendMode = PlatformBlendNone;
int blendWeight = 255;

constexpr uint32_t RedBlue = 0xFF00FFu;
constexpr uint32_t Green = 0x00FF00u;

// The source's share of a blend, the same for every pixel of a box, rounding term included.
struct BlendSource {
    uint32_t redBlue;
    uint32_t green;
    uint32_t targetWeight;
};

BlendSource PrepareBlend(uint32_t source, uint32_t weight)
{
    return {(source & RedBlue) * weight + 0x7F007Fu, (source & Green) * weight + 0x7F00u, 255u - weight};
}

uint32_t Blend(const BlendSource& source, uint32_t target)
{
    uint32_t redBlue = (target & RedBlue) * source.targetWeight + source.redBlue;
    uint32_t green = (target & Green) * source.targetWeight + source.green;
    redBlue = ((redBlue + 0x10001u + ((redBlue >> 8) & RedBlue)) >> 8) & RedBlue;
    green = ((green + 0x100u + ((green >> 8) & Green)) >> 8) & Green;
    return redBlue | green;
}

// Blends one source colour over `count` pixels. With SSE2 four pixels go at a time, each
// channel in a 16-bit lane with the same arithmetic as Blend: every sum stays below 65536.
void BlendSpan(uint32_t* pixels, int64_t count, uint32_t source, uint32_t weight)
{
    const BlendSource blend = PrepareBlend(source, weight);
    int64_t x = 0;
#if defined(__SSE2__)
    const auto share = [&](int shift) { return static_cast<short>(((source >> shift) & 0xFFu) * weight + 0x7Fu); };
    const __m128i sourceShare = _mm_setr_epi16(share(0), share(8), share(16), 0, share(0), share(8), share(16), 0);
    const __m128i targetWeight = _mm_set1_epi16(static_cast<short>(255u - weight));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i colour = _mm_set1_epi32(0xFFFFFF);
    const __m128i zero = _mm_setzero_si128();
    const auto mix = [&](__m128i target) {
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(target, targetWeight), sourceShare);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(sum, one), _mm_srli_epi16(sum, 8)), 8);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
        const __m128i mixed =
            _mm_packus_epi16(mix(_mm_unpacklo_epi8(target, zero)), mix(_mm_unpackhi_epi8(target, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), _mm_and_si128(mixed, colour));
    }
#endif
    for (; x < count; ++x) {
        pixels[x] = Blend(blend, pixels[x]);
    }
}

uint32_t Weight()
{
    return blendMode == PlatformBlendAlpha ? static_cast<uint32_t>(blendWeight) : 255u;
}

uint32_t* Row(int64_t y)
{
    return reinterpret_cast<uint32_t*>(canvas.pixels + y * canvas.pitch);
}

// The part of x1..x2-1, y1..y2-1 on the canvas; false when none is. The corners may lie anywhere.
struct Area {
    int64_t left, top, right, bottom;
};

bool Clip(int64_t x1, int64_t y1, int64_t x2, int64_t y2, Area* area)
{
    *area = {std::max<int64_t>(x1, 0), std::max<int64_t>(y1, 0), std::min<int64_t>(x2, canvas.width),
             std::min<int64_t>(y2, canvas.height)};
    return started && area->left < area->right && area->top < area->bottom;
}

// Fills the pixels x1..x2-1, y1..y2-1 under the blend in force.
void FillClipped(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int color)
{
    Area area;
    const uint32_t weight = Weight();
    if (!Clip(x1, y1, x2, y2, &area) || weight == 0u) {
        return;
    }
    const uint32_t source = static_cast<uint32_t>(color) & 0xFFFFFFu;
    for (int64_t y = area.top; y < area.bottom; ++y) {
        uint32_t* row = Row(y);
        if (weight == 255u) {
            std::fill(row + area.left, row + area.right, source);
        } else {
            BlendSpan(row + area.left, area.right - area.left, source, weight);
        }
    }
}

}  // namespace

bool CanvasStart(int width, int height, void* pixels, int pitch)
{
    if (width <= 0 || height <= 0) {
        return false;
    }
    const bool lent = pixels != nullptr;
    if (!lent) {
        ownPixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);  // black already
        pixels = ownPixels.data();
        pitch = width * 4;
    }
    canvas = {static_cast<uint8_t*>(pixels), width, height, pitch};
    started = true;
    blendMode = PlatformBlendNone;
    blendWeight = 255;
    if (lent) {
        PlatformClear(0);
    }
    return true;
}

void CanvasStop()
{
    canvas = {};
    started = false;
    ownPixels = {};
}

const CanvasPixels* CurrentCanvas()
{
    return started ? &canvas : nullptr;
}

int CanvasBlendMode()
{
    return blendMode;
}

int CanvasBlendWeight()
{
    return blendWeight;
}

void CanvasDrawPixels(int x, int y, const uint32_t* source, int width, int height, int pitch, bool transparent)
{
    Area area;
    const uint32_t weight = Weight();
    if (!source || !Clip(x, y, int64_t{x} + width, int64_t{y} + height, &area) || weight == 0u) {
        return;
    }
    for (int64_t row = area.top; row < area.bottom; ++row) {
        uint32_t* to = Row(row);
        const auto* from =
            reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(source) + (row - y) * pitch);
        for (int64_t column = area.left; column < area.right; ++column) {
            const uint32_t color = from[column - x] & 0xFFFFFFu;
            if (transparent && color == 0u) {
                continue;
            }
            to[column] = weight == 255u ? color : Blend(PrepareBlend(color, weight), to[column]);
        }
    }
}

int PlatformSetDrawTarget(int target)
{
    return target == PlatformBackBuffer ? 0 : -1;
}

int PlatformClear(int)
{
    if (!started) {
        return -1;
    }
    for (int y = 0; y < canvas.height; ++y) {
        std::fill(Row(y), Row(y) + canvas.width, 0u);
    }
    return 0;
}

int PlatformColor(int red, int green, int blue)
{
    return (std::clamp(red, 0, 255) << 16) | (std::clamp(green, 0, 255) << 8) | std::clamp(blue, 0, 255);
}

int PlatformSetBlend(int mode, int param)
{
    if (mode == PlatformBlendNone) {
        blendMode = PlatformBlendNone;
        blendWeight = 255;
        return 0;
    }
    if (mode == PlatformBlendAlpha) {
        blendMode = PlatformBlendAlpha;
        blendWeight = std::clamp(param, 0, 255);
        return 0;
    }
    return -1;
}

int PlatformDrawBox(int x1, int y1, int x2, int y2, int color, int filled)
{
    if (!started) {
        return -1;
    }
    if (filled) {
        FillClipped(x1, y1, x2, y2, color);
        return 0;
    }
    // The one-pixel outline of the same rectangle, each pixel drawn once so a blend stays even.
    const int64_t left = x1, top = y1, right = x2, bottom = y2;
    if (left >= right || top >= bottom) {
        return 0;
    }
    FillClipped(left, top, right, top + 1, color);
    if (bottom - top > 1) {
        FillClipped(left, bottom - 1, right, bottom, color);
    }
    FillClipped(left, top + 1, left + 1, bottom - 1, color);
    if (right - left > 1) {
        FillClipped(right - 1, top + 1, right, bottom - 1, color);
    }
    return 0;
}

int PlatformDrawPixel(int x, int y, int color)
{
    if (!started) {
        return -1;
    }
    FillClipped(x, y, int64_t{x} + 1, int64_t{y} + 1, color);
    return 0;
}
