// The drawing canvas: a 32-bit software surface (0x00RRGGBB per pixel) that boxes and pixels
// are drawn on, opaque or blended, always clipped to the canvas.
//
// Blending with weight w (0..255) mixes each channel as dst + (src - dst) * w / 255, rounded
// to the nearest integer: (src * w + dst * (255 - w) + 127) / 255. A tie cannot occur since
// 255 is odd. Weight 255 is opaque, weight 0 leaves the canvas as it is.
//
// Blended boxes cover much of every frame (buttons, the text box), so red and blue are mixed
// together in 16-bit lanes of one word, green in another, and the division by 255 is done
// exactly for sums up to 65535 as (x + 1 + (x >> 8)) >> 8.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "layer.h"
#include "layer_parts.h"
#include "platform.h"

namespace {

SDL_Surface* canvas = nullptr;
int blendMode = PlatformBlendNone;
int blendWeight = 255;
std::vector<uint32_t> presented;  // the canvas as last presented, row by row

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

// Fills the pixels x1..x2-1, y1..y2-1 under the blend in force; the corners may lie anywhere.
void FillClipped(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int color)
{
    if (!canvas) {
        return;
    }
    const int64_t left = std::max<int64_t>(x1, 0);
    const int64_t top = std::max<int64_t>(y1, 0);
    const int64_t right = std::min<int64_t>(x2, canvas->w);
    const int64_t bottom = std::min<int64_t>(y2, canvas->h);
    if (left >= right || top >= bottom) {
        return;
    }
    const uint32_t source = static_cast<uint32_t>(color) & 0xFFFFFFu;
    const uint32_t weight = blendMode == PlatformBlendAlpha ? static_cast<uint32_t>(blendWeight) : 255u;
    if (weight == 255u) {
        SDL_Rect area{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                      static_cast<int>(bottom - top)};
        SDL_FillRect(canvas, &area, source);
        return;
    }
    if (weight == 0u) {
        return;
    }
    const BlendSource blend = PrepareBlend(source, weight);
    for (int64_t y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(canvas->pixels) + y * canvas->pitch);
        for (int64_t x = left; x < right; ++x) {
            row[x] = Blend(blend, row[x]);
        }
    }
}

}  // namespace

SDL_Surface* LayerCanvas()
{
    return canvas;
}

int LayerBlendMode()
{
    return blendMode;
}

int LayerBlendWeight()
{
    return blendWeight;
}

bool CanvasCreate(int width, int height, void* pixels, int pitch)
{
    canvas = pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_XRGB8888)
                    : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!canvas) {
        LayerLog("Cannot make the %dx%d canvas: %s", width, height, SDL_GetError());
        return false;
    }
    SDL_FillRect(canvas, nullptr, 0);
    blendMode = PlatformBlendNone;
    blendWeight = 255;
    return true;
}

void CanvasDestroy()
{
    SDL_FreeSurface(canvas);
    canvas = nullptr;
    presented = {};
}

bool CanvasTakeChanges()
{
    if (!canvas) {
        return false;
    }
    const size_t width = static_cast<size_t>(canvas->w);
    bool changed = presented.size() != width * canvas->h;
    if (changed) {
        presented.assign(width * canvas->h, 0);
    }
    for (int y = 0; y < canvas->h; ++y) {
        const void* row = static_cast<const uint8_t*>(canvas->pixels) + y * canvas->pitch;
        uint32_t* copy = &presented[y * width];
        if (std::memcmp(row, copy, width * 4) != 0) {
            std::memcpy(copy, row, width * 4);
            changed = true;
        }
    }
    return changed;
}

int PlatformSetDrawTarget(int target)
{
    return target == PlatformBackBuffer ? 0 : -1;
}

int PlatformClear(int)
{
    if (!canvas) {
        return -1;
    }
    SDL_FillRect(canvas, nullptr, 0);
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
    if (!canvas) {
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
    if (!canvas) {
        return -1;
    }
    FillClipped(x, y, static_cast<int64_t>(x) + 1, static_cast<int64_t>(y) + 1, color);
    return 0;
}
