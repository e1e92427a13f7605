// Whole-picture effects, painted last: fog, rain, lightning, stars, fireworks and the night vignette.
#include "scenery.h"

#include <cmath>

#include "noise.h"
#include "scenery/shaping.h"

void Stars(Scene& s, float bottom, uint32_t seed)
{
    // No stars by day, or under storm or fog skies; other weather at night shows them.
    if (!s.night || s.weather == Weather::Storm || s.weather == Weather::Fog)
        return;
    Random random(seed);
    for (int i = 0; i < 70; ++i) {
        float x = random.Uniform(0, 640), y = random.Uniform(0, bottom);
        float size = random.Uniform(0.6f, 1.5f);
        // Stars fade toward the bottom: the factor 1 - y / bottom * 0.7 is 1 at the top and 0.3 at
        // bottom, so a star halfway down with a random 0.8 gets 0.8 × 0.65 = 0.52.
        s.canvas.Circle(x, y, size, Hex(0xfff6dc), random.Uniform(0.5f, 1.0f) * (1 - y / bottom * 0.7f));
    }
}

void Fog(Scene& s, float density, float fromY)
{
    Rgb mist = s.night ? Hex(0x5a6478) : s.Lit(0xe4e8ea);
    s.canvas.Shade(0, fromY, 640, 480, [&](float x, float y, Rgb& p) {
        float n = Clouds(x / 140 + 3, y / 45, s.seed + 41);
        // Smooth ramps the fog in over the 60 pixels below fromY, so it has no hard top edge; the
        // noise term makes it patchy around the given density.
        float amount = density * (0.55f + 0.6f * n) * Smooth(fromY, fromY + 60, y);
        // The clamp caps the mist at 92%, even when density times noise goes past 1.
        p = Mix(p, mist, std::clamp(amount, 0.0f, 0.92f));
    });
}

void Rain(Scene& s, float density, uint32_t seed)
{
    Random random(seed);
    Rgb drop = s.night ? Hex(0x8090b0) : Hex(0xd8e0e8);
    // The streak count scales with density: 0.5 gives 130 streaks.
    int count = static_cast<int>(260 * density);
    for (int i = 0; i < count; ++i) {
        // x runs past both edges because each streak slants left by a quarter of its length, so
        // the sides stay covered.
        float x = random.Uniform(-40, 660), y = random.Uniform(-20, 480), length = random.Uniform(10, 24);
        s.canvas.Line(x, y, x - length * 0.25f, y + length, 0.9f, drop, 0.55f);
    }
    // A faint overall wash of the drop colour follows, 8% per unit of density.
    s.canvas.ShadeAll([&](float, float, Rgb& p) { p = Mix(p, drop, 0.08f * density); });
}

void Lightning(Scene& s, float x, float y0, float y1, uint32_t seed)
{
    Random random(seed);
    float px = x, py = y0;
    s.canvas.Glow(x, (y0 + y1) / 2, (y1 - y0) * 0.8f, Hex(0xc8d8ff), 0.45f);
    // Each step goes 10 to 22 pixels down with sideways jitter until past y1, so the last segment
    // can overshoot y1.
    while (py < y1) {
        float nx = px + random.Uniform(-14, 14), ny = py + random.Uniform(10, 22);
        // The wide, faint stroke goes first so the thin white core drawn next sits on top.
        s.canvas.Line(px, py, nx, ny, 4.5f, Hex(0xb8c8ff), 0.5f);
        s.canvas.Line(px, py, nx, ny, 1.8f, Hex(0xffffff));
        px = nx, py = ny;
    }
}

void Firework(Scene& s, float x, float y, float r, uint32_t colour, uint32_t seed)
{
    Random random(seed);
    Rgb spark = Hex(colour);
    s.canvas.Glow(x, y, r * 1.3f, spark, 0.35f);
    for (int i = 0; i < 28; ++i) {
        float a = i * 2 * Pi / 28 + random.Uniform(-0.05f, 0.05f);
        float length = r * random.Uniform(0.8f, 1.05f);
        s.canvas.Line(x + std::cos(a) * length * 0.3f, y + std::sin(a) * length * 0.3f, x + std::cos(a) * length,
                      y + std::sin(a) * length, 1.6f, spark);
        s.canvas.Circle(x + std::cos(a) * length, y + std::sin(a) * length, 2.2f, Mix(spark, Hex(0xffffff), 0.5f));
    }
}

void Vignette(Scene& s, float strength)
{
    s.canvas.ShadeAll([&](float x, float y, Rgb& p) {
        float dx = (x - 320) / 400, dy = (y - 240) / 330;
        // The darkening is elliptical: inside dx² + dy² = 0.35 nothing changes, and beyond it the
        // scale drops linearly to 1 - strength.
        float k = 1 - strength * std::clamp(dx * dx + dy * dy - 0.35f, 0.0f, 1.0f);
        p = Scale(p, k);
    });
}
