// Sea, land and weather details.
#include "scenery.h"

#include <cmath>

#include "noise.h"
#include "scenery/shaping.h"

// Rocks breaking the surface.
void Rocks(Scene& s, float x, float y, float size)
{
    Rgb rock = s.Lit(0x3a3a36);
    s.canvas.Polygon({{x - size, y},
                      {x - size * 0.6f, y - size * 0.5f},
                      {x - size * 0.1f, y - size * 0.7f},
                      {x + size * 0.5f, y - size * 0.4f},
                      {x + size, y}},
                     rock);
    s.canvas.Polygon(
        {{x - size * 0.1f, y - size * 0.7f}, {x + size * 0.5f, y - size * 0.4f}, {x + size, y}, {x + size * 0.2f, y}},
        Scale(rock, 0.75f));
}

// White water thrown up where a wave breaks.
void Spray(Scene& s, float x, float y, float size, uint32_t seed)
{
    Random random(seed);
    for (int i = 0; i < 9; ++i)
        s.canvas.Circle(x + random.Uniform(-size, size), y - random.Uniform(0, size),
                        size * random.Uniform(0.2f, 0.45f), s.Lit(0xf4f8fa), 0.8f);
}

// The light's beam fanned out by hand, for the scenes that show it turning by twilight.
void Beam(Scene& s, float x, float y, float reach, float spread, float strength)
{
    s.canvas.Polygon({{x, y - 3}, {x - reach, y - spread}, {x - reach, y + spread}}, Hex(0xfff3c0), strength);
    s.canvas.Glow(x, y, 60, Hex(0xffe9a0), strength * 2.5f);
}

// Wet cobbles: soft light streaks on the ground.
void WetGround(Scene& s, float fromY, uint32_t seed)
{
    Random random(seed);
    for (int i = 0; i < 14; ++i) {
        float x = random.Uniform(120, 520), y = random.Uniform(fromY + 20, 470);
        s.canvas.Ellipse(x, y, random.Uniform(20, 50), 2.5f, Hex(0xf0f4f8), 0.25f);
    }
}

// Rain that falls only inside a rectangle, for rain seen through a window.
void RainIn(Scene& s, float x0, float y0, float x1, float y1, int count, uint32_t seed)
{
    Random random(seed);
    Rgb drop = s.night ? Hex(0x8090b0) : Hex(0xe0e6ec);
    for (int i = 0; i < count; ++i) {
        float x = random.Uniform(x0 + 6, x1), y = random.Uniform(y0, y1 - 16);
        s.canvas.Line(x, y, x - 3, y + 14, 0.8f, drop, 0.5f);
    }
}

// A bank of fog rolling in from the left, thinning towards x1.
void FogBank(Scene& s, float x1, float density)
{
    Rgb mist = s.night ? Hex(0x5a6478) : s.Lit(0xe8ecee);
    s.canvas.ShadeAll([&](float x, float y, Rgb& p) {
        float n = Clouds(x / 120, y / 50, s.seed + 5);
        float amount = density * std::clamp(1.2f - x / x1 + 0.3f * n, 0.0f, 1.0f);
        p = Mix(p, mist, std::clamp(amount, 0.0f, 0.95f));
    });
}

// Dry-stone walls standing along both edges of a path that climbs to (vanishX, vanishY).
void StoneWalls(Scene& s, float leftX, float rightX, float vanishX, float vanishY, float height)
{
    Rgb stone = s.Lit(0x8a8478);
    for (float baseX : {leftX, rightX}) {
        float side = baseX < vanishX ? -1.0f : 1.0f;
        s.canvas.Polygon(
            {{baseX, 480}, {vanishX + side * 4, vanishY}, {vanishX + side * 4, vanishY - 3}, {baseX, 480 - height}},
            [&](float x, float y) {
                float n = ValueNoise(x / 14, y / 8, s.seed + 3);
                return Scale(stone, (side < 0 ? 0.95f : 0.8f) * (0.75f + 0.3f * n));
            });
        s.canvas.Line(baseX, 480 - height, vanishX + side * 4, vanishY - 3, 3, Scale(stone, 1.2f));
    }
}
