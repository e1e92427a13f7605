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

#include "canvas_frames.h"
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

uint32_t WeightOf(int mode, int weight)
{
    return mode == PlatformBlendAlpha ? static_cast<uint32_t>(weight) : 255u;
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

// Fills the pixels x1..x2-1, y1..y2-1 with the blend weight (255: opaque).
void FillClipped(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int color, uint32_t weight)
{
    Area area;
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

// The one-pixel outline of the rectangle, each pixel drawn once so a blend stays even.
void OutlineClipped(int64_t left, int64_t top, int64_t right, int64_t bottom, int color, uint32_t weight)
{
    if (left >= right || top >= bottom) {
        return;
    }
    FillClipped(left, top, right, top + 1, color, weight);
    if (bottom - top > 1) {
        FillClipped(left, bottom - 1, right, bottom, color, weight);
    }
    FillClipped(left, top + 1, left + 1, bottom - 1, color, weight);
    if (right - left > 1) {
        FillClipped(right - 1, top + 1, right, bottom - 1, color, weight);
    }
}

void ClearPixels()
{
    for (int y = 0; y < canvas.height; ++y) {
        std::fill(Row(y), Row(y) + canvas.width, 0u);
    }
}

CanvasDrawing BoxDrawing(CanvasDrawingKind kind, int x1, int y1, int x2, int y2, int color)
{
    return {kind, x1, y1, x2, y2, color, blendMode, blendWeight, false, nullptr, nullptr};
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
        ClearPixels();
    }
    return true;
}

void CanvasStop()
{
    CanvasDropFrames();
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
    const uint32_t weight = WeightOf(blendMode, blendWeight);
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

CanvasDrawing CanvasSourceDrawing(const CanvasSourceKind* kind, void* source, int x, int y, int width, int height,
                                  bool transparent)
{
    return {CanvasDrawingKind::Source, x, y, width, height, 0, blendMode, blendWeight, transparent, source, kind};
}

void CanvasDraw(const CanvasDrawing& drawing)
{
    const uint32_t weight = WeightOf(drawing.blendMode, drawing.blendWeight);
    switch (drawing.kind) {
    case CanvasDrawingKind::Clear: ClearPixels(); break;
    case CanvasDrawingKind::Box:
        FillClipped(drawing.x1, drawing.y1, drawing.x2, drawing.y2, drawing.color, weight);
        break;
    case CanvasDrawingKind::Outline:
        OutlineClipped(drawing.x1, drawing.y1, drawing.x2, drawing.y2, drawing.color, weight);
        break;
    case CanvasDrawingKind::Pixel:
        FillClipped(drawing.x1, drawing.y1, int64_t{drawing.x1} + 1, int64_t{drawing.y1} + 1, drawing.color, weight);
        break;
    case CanvasDrawingKind::Source: drawing.sourceKind->draw(drawing); break;
    }
}

bool CanvasCoveredBy(const CanvasDrawing& drawing)
{
    const bool opaque = drawing.blendMode == PlatformBlendNone;
    const auto whole = [&](int64_t right, int64_t bottom) {
        return drawing.x1 <= 0 && drawing.y1 <= 0 && right >= canvas.width && bottom >= canvas.height;
    };
    switch (drawing.kind) {
    case CanvasDrawingKind::Clear: return true;
    case CanvasDrawingKind::Box: return opaque && whole(drawing.x2, drawing.y2);
    case CanvasDrawingKind::Source:
        return opaque && !drawing.transparent && drawing.sourceKind->opaque &&
               whole(int64_t{drawing.x1} + drawing.x2, int64_t{drawing.y1} + drawing.y2);
    default: return false;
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
    CanvasSubmit(BoxDrawing(CanvasDrawingKind::Clear, 0, 0, 0, 0, 0));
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
    CanvasSubmit(BoxDrawing(filled ? CanvasDrawingKind::Box : CanvasDrawingKind::Outline, x1, y1, x2, y2, color));
    return 0;
}

int PlatformDrawPixel(int x, int y, int color)
{
    if (!started) {
        return -1;
    }
    CanvasSubmit(BoxDrawing(CanvasDrawingKind::Pixel, x, y, 0, 0, color));
    return 0;
}
