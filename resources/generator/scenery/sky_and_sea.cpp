// The scene's light, and the sky, the sea and the land under it.
#include "scenery.h"

#include <cmath>

#include "noise.h"
#include "scenery/shaping.h"

// Night is checked first, so the night table overrides the day one; at night, Clear, Dawn and Dusk
// share the default colours.
SkyColours SkyFor(const Scene& s)
{
    if (s.night) {
        switch (s.weather) {
        case Weather::Storm: return {Hex(0x05070d), Hex(0x1c2433), Hex(0x2a3140), 0.8f};
        case Weather::Fog: return {Hex(0x141a26), Hex(0x3a4250), Hex(0x4a5260), 0.3f};
        case Weather::Cloudy: return {Hex(0x080c1c), Hex(0x24304f), Hex(0x2c3550), 0.45f};
        default: return {Hex(0x050920), Hex(0x1f3160), Hex(0x27335a), 0.2f};
        }
    }
    switch (s.weather) {
    case Weather::Clear: return {Hex(0x3f7fcf), Hex(0xcde5f6), Hex(0xffffff), 0.3f};
    case Weather::Cloudy: return {Hex(0x8193aa), Hex(0xd9dee5), Hex(0xf2f2f2), 0.55f};
    case Weather::Storm: return {Hex(0x343c47), Hex(0x7a838d), Hex(0x5a626c), 0.85f};
    case Weather::Fog: return {Hex(0xaab3ba), Hex(0xe2e6e8), Hex(0xf0f2f3), 0.2f};
    case Weather::Dawn: return {Hex(0x3a5595), Hex(0xf8b888), Hex(0xffd9c0), 0.35f};
    case Weather::Dusk: return {Hex(0x3b3570), Hex(0xf29a68), Hex(0xf7c0a0), 0.35f};
    }
    // A weather value that matches no case gets value-initialised colours and zero cloudiness.
    return {};
}

// Each channel is multiplied by a weather light; night scales that again, cutting red most and
// blue least for a blue cast, so a channel of 1 in a storm at night becomes 0.55 × 0.26 ≈ 0.14.
Rgb Scene::Lit(Rgb c) const
{
    Rgb light{1, 1, 1};
    switch (weather) {
    case Weather::Clear: light = {1, 1, 1}; break;
    case Weather::Cloudy: light = {0.86f, 0.88f, 0.92f}; break;
    case Weather::Storm: light = {0.55f, 0.6f, 0.68f}; break;
    case Weather::Fog: light = {0.86f, 0.89f, 0.92f}; break;
    case Weather::Dawn: light = {1.0f, 0.86f, 0.8f}; break;
    case Weather::Dusk: light = {0.98f, 0.78f, 0.7f}; break;
    }
    if (night)
        light = {light.r * 0.26f, light.g * 0.31f, light.b * 0.5f};
    return {c.r * light.r, c.g * light.g, c.b * light.b};
}

Rgb Scene::Window() const
{
    return night ? Hex(0xffd27a) : Lit(0x9fb7c9);
}

void Sky(Scene& s, float horizon)
{
    SkyColours sky = SkyFor(s);
    // The seed is derived from the scene's seed so the clouds don't repeat the other noise layers.
    uint32_t seed = s.seed * 7 + 1;
    s.canvas.Shade(0, 0, 640, horizon, [&](float x, float y, Rgb& p) {
        float t = y / horizon;
        // Squaring t keeps the top colour over more of the sky before it turns to the horizon
        // colour.
        p = Mix(sky.top, sky.horizon, t * t);
        float n = Clouds(x / 90 + y / 400, y / 38, seed);
        // Higher cloudiness lowers both edges, so more of the noise counts as cloud: 0.3 gives
        // edges of 0.775 and 0.87; clouds thin toward the horizon, down to 40% at t = 1.
        float cloud = Smooth(1 - sky.cloudiness * 0.75f, 1.05f - sky.cloudiness * 0.6f, n) * (1 - t * 0.6f);
        if (cloud > 0) {
            // The cloud shade is rounded to four levels between 0.88 and 1, for a drawn look.
            float shade = 0.88f + 0.12f * std::round(ValueNoise(x / 40, y / 20, seed + 9) * 3) / 3;
            // Cloud cover is rounded to steps of 0.2 and is never more than 0.85.
            p = Mix(p, Scale(sky.cloud, shade), std::round(cloud * 5) / 5 * 0.85f);
        }
    });
}

void Moon(Scene& s, float x, float y, float r)
{
    // Only a storm hides the moon at night; it still shows in fog and cloudy weather.
    if (!s.night || s.weather == Weather::Storm)
        return;
    s.canvas.Glow(x, y, r * 5, Hex(0xa0b4e0), 0.35f);
    s.canvas.Circle(x, y, r, Hex(0xfdf3d0));
    s.canvas.Circle(x + r * 0.3f, y - r * 0.2f, r * 0.22f, Hex(0xe8dcb4), 0.6f);
    s.canvas.Circle(x - r * 0.35f, y + r * 0.3f, r * 0.15f, Hex(0xe8dcb4), 0.6f);
}

void Sun(Scene& s, float x, float y, float r)
{
    if (s.night || s.weather == Weather::Storm || s.weather == Weather::Fog)
        return;
    Rgb colour = s.weather == Weather::Dawn || s.weather == Weather::Dusk ? Hex(0xffc070) : Hex(0xfff8e0);
    s.canvas.Glow(x, y, r * 6, colour, 0.5f);
    s.canvas.Circle(x, y, r, Mix(colour, Hex(0xffffff), 0.5f));
}

void Sea(Scene& s, float horizon, float bottom)
{
    Rgb far, near, crest;
    if (s.night) {
        far = Hex(0x1c2a4a), near = Hex(0x070d1c), crest = Hex(0x3c5078);
    } else {
        switch (s.weather) {
        case Weather::Storm: far = Hex(0x4c5a62), near = Hex(0x1f2a30), crest = Hex(0xc8d2d8); break;
        case Weather::Fog: far = Hex(0xc0c8cc), near = Hex(0x6a7c86), crest = Hex(0xd8e0e4); break;
        case Weather::Dawn: far = Hex(0xe8a888), near = Hex(0x2c4870), crest = Hex(0xffd0a8); break;
        case Weather::Dusk: far = Hex(0xd08870), near = Hex(0x2a3460), crest = Hex(0xffc8a0); break;
        default: far = Hex(0x7fb2d6), near = Hex(0x1d5a8c), crest = Hex(0xe6f2fa); break;
        }
    }
    const bool rough = s.weather == Weather::Storm;
    const uint32_t seed = s.seed * 13 + 5;
    s.canvas.Shade(0, horizon, 640, bottom, [&](float x, float y, Rgb& p) {
        // The max keeps a zero-height sea from dividing by zero.
        float depth = (y - horizon) / std::max(1.0f, bottom - horizon);
        // The square root brings the near colour in quickly: depth 0.25 is already halfway there.
        p = Mix(far, near, std::sqrt(depth));
        // Wave bands get taller and wider towards the viewer.
        float row = std::pow(y - horizon + 2, 0.6f) * (rough ? 1.1f : 1.6f);
        // The noise stretches across as depth grows, from 14 pixels per cell at the horizon to 74
        // at the bottom.
        float wave = ValueNoise(x / (14 + 60 * depth), row, seed);
        // Crests in a few flat steps: a drawn look, and flat areas compress well.
        float crestAmount = std::round(Smooth(rough ? 0.62f : 0.72f, 0.9f, wave) * 3) / 3 * (rough ? 0.75f : 0.45f);
        // Crests are faint far off, 40% strength at the horizon, and full strength at the bottom.
        p = Mix(p, crest, crestAmount * (0.4f + 0.6f * depth));
    });
}

void Hills(Scene& s, float baseY, float height, uint32_t colour, uint32_t seed)
{
    std::vector<Point> ridge;
    // 65 ridge points every 10 pixels span the full width; the two bottom corners then close the
    // shape.
    for (int i = 0; i <= 64; ++i) {
        float x = i * 10.0f;
        float h = height * (0.45f + 0.55f * Clouds(x / 160, 0.5f, seed));
        ridge.push_back({x, baseY - h});
    }
    ridge.push_back({640, 480});
    ridge.push_back({0, 480});
    s.canvas.Polygon(ridge, s.Lit(colour));
}

void Headland(Scene& s, float x0, float x1, float topY, float seaY, uint32_t colour)
{
    // The outline starts and ends 40 pixels beyond x0 and x1, just below seaY, so the headland
    // slopes into the water.
    std::vector<Point> land{{x0 - 40, seaY + 2}};
    for (int i = 0; i <= 16; ++i) {
        float t = i / 16.0f;
        float bump = std::max(0.0f, std::sin(t * Pi));
        float wobble = (ValueNoise(t * 6, 1, s.seed + 3) - 0.5f) * 8;
        // pow(bump, 0.4) flattens the crown: at t = 0.25, bump 0.707 becomes 0.87 of the height;
        // the wobble is scaled by bump, so the ends stay at seaY.
        land.push_back({x0 + (x1 - x0) * t, seaY - (seaY - topY) * std::pow(bump, 0.4f) + wobble * bump});
    }
    land.push_back({x1 + 40, seaY + 2});
    // Rock with grass on its crown, greyer faces lower down.
    Rgb grass = s.Lit(colour), stone = s.Lit(0x8e8a80);
    s.canvas.Polygon(land, [&](float x, float y) {
        float n = ValueNoise(x / 18, y / 9, s.seed + 11);
        // Stone mixes in at up to 35%, scaled by noise and by how far below topY the point lies.
        return Mix(grass, stone, 0.35f * n * Smooth(topY, seaY, y));
    });
}
