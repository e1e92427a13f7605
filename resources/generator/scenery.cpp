/*
 * Paints the reusable pieces of the pictures straight onto a Scene's canvas: sky, sea and land,
 * buildings, people, props and weather. Most colours pass through Scene::Lit, so one weather and
 * night setting tints every piece alike, while lit windows, lamps and fire use fixed colours to
 * stay bright. SkyFor's palette is shared by Sky, the haze in Houses and WindowView. Each call
 * paints over what is already there, so a picture calls from back to front, and whole-canvas
 * passes such as Rain, Fog and Vignette act on everything drawn before them. Layouts assume a 640
 * by 480 canvas, and every random choice is seeded, so the same seed repaints the same picture.
 */
#include "scenery.h"

#include <cmath>

#include "noise.h"

namespace {

constexpr float Pi = 3.14159265f;

// A smoothstep: 0 at or below edge0, 1 at or above edge1, easing in between. For example,
// Smooth(0, 1, 0.25) gives 0.15625.
float Smooth(float edge0, float edge1, float x)
{
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// In these palettes cloudiness runs from 0.2 to 0.85 and sets how much of the sky Sky turns to
// cloud.
struct SkyColours {
    Rgb top, horizon, cloud;
    float cloudiness;
};

SkyColours SkyFor(const Scene& s)
{
    // At night Storm, Fog and Cloudy have their own palettes, and Clear, Dawn and Dusk share the
    // default one.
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
    // Reached only for a weather outside the six handled cases.
    return {};
}

}  // namespace

Rgb Scene::Lit(Rgb c) const
{
    // Each weather is a per-channel light filter that is multiplied into the colour.
    Rgb light{1, 1, 1};
    switch (weather) {
    case Weather::Clear: light = {1, 1, 1}; break;
    case Weather::Cloudy: light = {0.86f, 0.88f, 0.92f}; break;
    case Weather::Storm: light = {0.55f, 0.6f, 0.68f}; break;
    case Weather::Fog: light = {0.86f, 0.89f, 0.92f}; break;
    case Weather::Dawn: light = {1.0f, 0.86f, 0.8f}; break;
    case Weather::Dusk: light = {0.98f, 0.78f, 0.7f}; break;
    }
    // Night scales the filter again, dimming blue least: white on a clear night becomes 0.26,
    // 0.31, 0.5.
    if (night)
        light = {light.r * 0.26f, light.g * 0.31f, light.b * 0.5f};
    return {c.r * light.r, c.g * light.g, c.b * light.b};
}

Rgb Scene::Window() const
{
    // At night windows skip Lit so they read as lit rooms. By day the glass takes the weather's
    // tint.
    return night ? Hex(0xffd27a) : Lit(0x9fb7c9);
}

void Sky(Scene& s, float horizon)
{
    SkyColours sky = SkyFor(s);
    // The seed differs from Sea's (seed * 13 + 5) so sky noise and sea noise do not line up.
    uint32_t seed = s.seed * 7 + 1;
    s.canvas.Shade(0, 0, 640, horizon, [&](float x, float y, Rgb& p) {
        // t runs from 0 at the top to 1 at the horizon. Squaring it keeps the top colour over more
        // of the sky.
        float t = y / horizon;
        p = Mix(sky.top, sky.horizon, t * t);
        float n = Clouds(x / 90 + y / 400, y / 38, seed);
        // Higher cloudiness lowers the band the noise must pass: 0.3 gives 0.775 to 0.87, and 0.85
        // gives 0.3625 to 0.54. The factor (1 - 0.6t) thins clouds toward the horizon.
        float cloud = Smooth(1 - sky.cloudiness * 0.75f, 1.05f - sky.cloudiness * 0.6f, n) * (1 - t * 0.6f);
        if (cloud > 0) {
            // The cloud shade is rounded to four levels from 0.88 to 1, and the cover to fifths
            // before scaling by 0.85. The result is flat painted bands.
            float shade = 0.88f + 0.12f * std::round(ValueNoise(x / 40, y / 20, seed + 9) * 3) / 3;
            p = Mix(p, Scale(sky.cloud, shade), std::round(cloud * 5) / 5 * 0.85f);
        }
    });
}

void Stars(Scene& s, float bottom, uint32_t seed)
{
    // Stars show at night in Clear, Cloudy, Dawn and Dusk, but not in Storm or Fog.
    if (!s.night || s.weather == Weather::Storm || s.weather == Weather::Fog)
        return;
    Random random(seed);
    // 70 stars between y 0 and bottom. Their random brightness is scaled from 1 at the top down to
    // 0.3 at bottom, so they fade toward the horizon.
    for (int i = 0; i < 70; ++i) {
        float x = random.Uniform(0, 640), y = random.Uniform(0, bottom);
        float size = random.Uniform(0.6f, 1.5f);
        s.canvas.Circle(x, y, size, Hex(0xfff6dc), random.Uniform(0.5f, 1.0f) * (1 - y / bottom * 0.7f));
    }
}

void Moon(Scene& s, float x, float y, float r)
{
    // Only a storm hides the moon here; it still shows in fog and cloud, unlike the moon in
    // WindowView.
    if (!s.night || s.weather == Weather::Storm)
        return;
    // A glow five radii wide goes down first, then the disc, then two faint craters offset from
    // the centre.
    s.canvas.Glow(x, y, r * 5, Hex(0xa0b4e0), 0.35f);
    s.canvas.Circle(x, y, r, Hex(0xfdf3d0));
    s.canvas.Circle(x + r * 0.3f, y - r * 0.2f, r * 0.22f, Hex(0xe8dcb4), 0.6f);
    s.canvas.Circle(x - r * 0.35f, y + r * 0.3f, r * 0.15f, Hex(0xe8dcb4), 0.6f);
}

void Sun(Scene& s, float x, float y, float r)
{
    if (s.night || s.weather == Weather::Storm || s.weather == Weather::Fog)
        return;
    // Dawn and dusk give a warmer sun than the other daytime weathers.
    Rgb colour = s.weather == Weather::Dawn || s.weather == Weather::Dusk ? Hex(0xffc070) : Hex(0xfff8e0);
    s.canvas.Glow(x, y, r * 6, colour, 0.5f);
    // The disc is mixed halfway to white so it stands out from its glow, which spans six radii.
    s.canvas.Circle(x, y, r, Mix(colour, Hex(0xffffff), 0.5f));
}

void Sea(Scene& s, float horizon, float bottom)
{
    Rgb far, near, crest;
    // A single night palette serves every weather.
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
    // A storm stretches the wave rows (factor 1.1 instead of 1.6) and lowers the crest threshold
    // from 0.72 to 0.62. It also raises crest strength from 0.45 to 0.75.
    const bool rough = s.weather == Weather::Storm;
    const uint32_t seed = s.seed * 13 + 5;
    s.canvas.Shade(0, horizon, 640, bottom, [&](float x, float y, Rgb& p) {
        // depth runs from 0 at the horizon to 1 at bottom. The max keeps the divisor at least 1
        // when bottom is within a pixel of the horizon.
        float depth = (y - horizon) / std::max(1.0f, bottom - horizon);
        // The square root moves toward the near colour quickly below the horizon: a quarter of the
        // way down is already halfway there.
        p = Mix(far, near, std::sqrt(depth));
        // Wave bands get taller and wider towards the viewer.
        float row = std::pow(y - horizon + 2, 0.6f) * (rough ? 1.1f : 1.6f);
        // The noise's x scale grows from 14 at the horizon to 74 at the bottom, widening the waves
        // in front. The 0.6 power grows ever more slowly, so each row step covers more pixels
        // lower down.
        float wave = ValueNoise(x / (14 + 60 * depth), row, seed);
        // Crests in a few flat steps: a drawn look, and flat areas compress well.
        float crestAmount = std::round(Smooth(rough ? 0.62f : 0.72f, 0.9f, wave) * 3) / 3 * (rough ? 0.75f : 0.45f);
        // Crests show at 0.4 strength at the horizon and full strength at the bottom.
        p = Mix(p, crest, crestAmount * (0.4f + 0.6f * depth));
    });
}

void Hills(Scene& s, float baseY, float height, uint32_t colour, uint32_t seed)
{
    std::vector<Point> ridge;
    // 65 ridge points run every 10 px from x 0 to 640. Each stands 0.45 of height plus 0.55 of it
    // scaled by the noise.
    for (int i = 0; i <= 64; ++i) {
        float x = i * 10.0f;
        float h = height * (0.45f + 0.55f * Clouds(x / 160, 0.5f, seed));
        ridge.push_back({x, baseY - h});
    }
    // The two bottom corners close the outline, so the hills fill down to y 480.
    ridge.push_back({640, 480});
    ridge.push_back({0, 480});
    s.canvas.Polygon(ridge, s.Lit(colour));
}

void Headland(Scene& s, float x0, float x1, float topY, float seaY, uint32_t colour)
{
    // The outline starts and ends 40 px beyond x0 and x1, just below seaY, so the land meets the
    // water without a gap.
    std::vector<Point> land{{x0 - 40, seaY + 2}};
    for (int i = 0; i <= 16; ++i) {
        float t = i / 16.0f;
        // sin(t·π) is 0 at both ends and 1 in the middle, and the 0.4 power flattens the crown. At
        // t = 0.1, bump is 0.309, which lifts the land to 0.625 of its height.
        float bump = std::max(0.0f, std::sin(t * Pi));
        // The wobble of ±4 px is scaled by bump, so both ends stay on seaY.
        float wobble = (ValueNoise(t * 6, 1, s.seed + 3) - 0.5f) * 8;
        land.push_back({x0 + (x1 - x0) * t, seaY - (seaY - topY) * std::pow(bump, 0.4f) + wobble * bump});
    }
    land.push_back({x1 + 40, seaY + 2});
    // Rock with grass on its crown, greyer faces lower down.
    Rgb grass = s.Lit(colour), stone = s.Lit(0x8e8a80);
    s.canvas.Polygon(land, [&](float x, float y) {
        float n = ValueNoise(x / 18, y / 9, s.seed + 11);
        // Stone is mixed in by up to 0.35 times the noise: none at topY and the full amount at
        // seaY.
        return Mix(grass, stone, 0.35f * n * Smooth(topY, seaY, y));
    });
}

void House(Scene& s, float x, float baseY, float width, float height, Rgb wall, Rgb roof, int windows, bool door)
{
    Canvas& c = s.canvas;
    // The roof is 0.45 of the width tall, and its eaves overhang 8% on each side.
    float roofHeight = width * 0.45f;
    c.Rect(x, baseY - height, x + width, baseY, wall);
    // The left 12% of the wall is darkened as the shadowed side.
    c.Rect(x, baseY - height, x + width * 0.12f, baseY, Scale(wall, 0.85f));
    c.Polygon({{x - width * 0.08f, baseY - height}, {x + width / 2, baseY - height - roofHeight},
               {x + width * 1.08f, baseY - height}},
              roof);
    // The chimney sits on the right slope of the roof.
    c.Rect(x + width * 0.68f, baseY - height - roofHeight * 0.85f, x + width * 0.8f, baseY - height - roofHeight * 0.3f,
           Scale(roof, 0.8f));
    Rgb glass = s.Window();
    // Seeding from the position plus the scene seed keeps a house's lit panes stable for a given
    // scene. By day the || short-circuits, so no numbers are drawn.
    Random random(static_cast<uint32_t>(x * 31 + baseY * 7) + s.seed);
    // The width is split into 2·windows + 1 equal slots, with panes in the odd slots. One window
    // puts a pane in the middle third; two windows give gap, pane, gap, pane, gap in fifths.
    float paneW = width / (windows * 2 + 1);
    for (int row = 0; row < 2; ++row) {
        // Pane rows sit 18% and 58% of the way down the wall and are 22% tall. A door replaces the
        // lower row.
        float wy = baseY - height + height * (0.18f + row * 0.4f);
        if (row == 1 && door)
            continue;
        for (int i = 0; i < windows; ++i) {
            float wx = x + paneW * (1 + i * 2);
            // At night a pane stays dark when Below(3) gives 0.
            bool lit = !s.night || random.Below(3) != 0;
            Rgb pane = lit ? glass : s.Lit(0x3a4654);
            c.Rect(wx, wy, wx + paneW, wy + height * 0.22f, pane);
            if (s.night && lit)
                c.Glow(wx + paneW / 2, wy + height * 0.11f, paneW * 2.2f, Hex(0xffc060), 0.25f);
            // A mullion runs down the middle of each pane.
            c.Rect(wx + paneW * 0.46f, wy, wx + paneW * 0.54f, wy + height * 0.22f, Scale(wall, 0.6f));
        }
    }
    if (door) {
        // The door starts 40% across, is 22% of the width wide and rises to 42% of the height.
        float dx = x + width * 0.4f;
        c.Rect(dx, baseY - height * 0.42f, dx + width * 0.22f, baseY, s.Lit(0x5a3a26));
    }
}

void Houses(Scene& s, float x0, float x1, float baseY, float minHeight, float maxHeight, uint32_t seed,
            float depthShade)
{
    static const uint32_t walls[] = {0xe8dcc4, 0xd9c3a0, 0xc7d2d6, 0xe3c9b8, 0xb9c4a8, 0xf0e6d6, 0xc9b39a};
    static const uint32_t roofs[] = {0x8c3b2e, 0x4a5a6a, 0x6b4a3a, 0x9a5a3a, 0x3e4c5c};
    Random random(seed);
    // The haze is the lit horizon colour of the sky. A depthShade of 0 leaves the houses in their
    // own colours.
    Rgb haze = s.Lit(SkyFor(s).horizon);
    // Houses are placed left to right until one would start at or past x1, so the last one can
    // reach up to 58 px beyond x1.
    for (float x = x0; x < x1;) {
        // Numbers are drawn in the order width, height, wall, roof, door, gap. Changing that order
        // changes every house that follows.
        float width = random.Uniform(34, 58);
        float height = random.Uniform(minHeight, maxHeight);
        Rgb wall = Mix(s.Lit(walls[random.Below(7)]), haze, depthShade);
        Rgb roof = Mix(s.Lit(roofs[random.Below(5)]), haze, depthShade);
        // Houses wider than 45 px get two windows. Below(2) giving 0 adds a door.
        House(s, x, baseY, width, height, wall, roof, width > 45 ? 2 : 1, random.Below(2) == 0);
        // The gap of -4 to 6 px lets neighbours overlap by up to 4 px.
        x += width + random.Uniform(-4, 6);
    }
}

void Lighthouse(Scene& s, float x, float baseY, float height, bool beam)
{
    Canvas& c = s.canvas;
    float bottomHalf = height * 0.16f, topHalf = height * 0.1f;
    float topY = baseY - height;
    // The beam is drawn only when requested and the scene is dark. It goes down first, so the
    // tower covers its root.
    if (beam && s.Dark()) {
        float lampY = topY - height * 0.1f;
        // Two fans: one reaches 330 px left at 0.22 alpha, and a shorter, fainter one reaches 260
        // px right at 0.16.
        c.Polygon({{x, lampY - 3}, {x - 330, lampY - 60}, {x - 330, lampY + 25}}, Hex(0xfff3c0), 0.22f);
        c.Polygon({{x, lampY - 3}, {x + 260, lampY - 30}, {x + 260, lampY + 28}}, Hex(0xfff3c0), 0.16f);
        c.Glow(x, lampY, height * 0.7f, Hex(0xffe9a0), 0.7f);
    }
    // Tapered tower with red bands.
    const int bands = 5;
    // Five bands are drawn from the bottom up in alternating colours. The half-width tapers from
    // 0.16 to 0.1 of the height, and the right part of each band, from 35% of the half-width
    // outward, is darkened to 0.82.
    for (int i = 0; i < bands; ++i) {
        float t0 = static_cast<float>(i) / bands, t1 = static_cast<float>(i + 1) / bands;
        float y0 = baseY - height * t0, y1 = baseY - height * t1;
        float h0 = bottomHalf + (topHalf - bottomHalf) * t0, h1 = bottomHalf + (topHalf - bottomHalf) * t1;
        Rgb colour = s.Lit(i % 2 ? 0xc23a30 : 0xf4f0e8);
        c.Polygon({{x - h0, y0}, {x + h0, y0}, {x + h1, y1}, {x - h1, y1}}, colour);
        c.Polygon({{x + h0 * 0.35f, y0}, {x + h0, y0}, {x + h1, y1}, {x + h1 * 0.35f, y1}}, Scale(colour, 0.82f));
    }
    // Gallery, lamp room and cap.
    c.Rect(x - topHalf * 1.5f, topY - height * 0.025f, x + topHalf * 1.5f, topY, s.Lit(0x2e3238));
    float roomTop = topY - height * 0.13f;
    // The lamp-room glass shows a lit colour whenever the scene is dark.
    Rgb lamp = s.Dark() ? Hex(0xfff1b0) : s.Lit(0xbcd6e0);
    c.Rect(x - topHalf * 0.85f, roomTop, x + topHalf * 0.85f, topY - height * 0.025f, lamp);
    c.Line(x, roomTop, x, topY - height * 0.025f, height * 0.012f, s.Lit(0x2e3238));
    c.Polygon({{x - topHalf * 1.1f, roomTop}, {x, roomTop - height * 0.08f}, {x + topHalf * 1.1f, roomTop}},
              s.Lit(0x2e3238));
    // The keeper's cottage at its foot.
    House(s, x + bottomHalf * 0.6f, baseY, height * 0.32f, height * 0.2f, s.Lit(0xf0ece2), s.Lit(0x55606c), 1);
}

void BellTower(Scene& s, float x, float baseY, float height)
{
    Canvas& c = s.canvas;
    // The half-width is 0.13 of the height. The right 30% of the shaft is darkened as its shadowed
    // side.
    float half = height * 0.13f;
    Rgb stone = s.Lit(0xb8ab96);
    c.Rect(x - half, baseY - height, x + half, baseY, stone);
    c.Rect(x + half * 0.4f, baseY - height, x + half, baseY, Scale(stone, 0.85f));
    // Five course lines divide the tower into sixths.
    for (int i = 1; i < 6; ++i)
        c.Line(x - half, baseY - height * i / 6, x + half, baseY - height * i / 6, height * 0.006f,
               Scale(stone, 0.78f));
    // Belfry arch with the bell inside, spire above.
    float archTop = baseY - height * 0.93f, archBottom = baseY - height * 0.68f;
    // The belfry opening runs from 0.68 to 0.93 of the height, and the ellipse rounds its top.
    c.Rect(x - half * 0.62f, archTop + half * 0.6f, x + half * 0.62f, archBottom, s.Lit(0x1e2228));
    c.Ellipse(x, archTop + half * 0.6f, half * 0.62f, half * 0.6f, s.Lit(0x1e2228));
    Bell(s, x, archTop + half * 0.45f, half * 0.9f);
    // The spire rises to 1.42 of the height, and the finial line reaches 1.52.
    c.Polygon({{x - half * 1.2f, baseY - height}, {x, baseY - height * 1.42f}, {x + half * 1.2f, baseY - height}},
              s.Lit(0x4d6070));
    c.Rect(x - half * 1.25f, baseY - height - height * 0.02f, x + half * 1.25f, baseY - height + height * 0.02f,
           s.Lit(0x8d8170));
    c.Line(x, baseY - height * 1.42f, x, baseY - height * 1.52f, height * 0.012f, s.Lit(0x4d4a40));
    // A clock face on the tower.
    ClockFace(s, x, baseY - height * 0.52f, half * 0.6f, 10, 10, 0x3a3a3a);
    // At night only, a lit window with a glow sits low on the tower.
    if (s.night) {
        c.Rect(x - half * 0.25f, baseY - height * 0.3f, x + half * 0.25f, baseY - height * 0.2f, s.Window());
        c.Glow(x, baseY - height * 0.25f, half * 1.4f, Hex(0xffc060), 0.3f);
    }
}

void Bell(Scene& s, float cx, float top, float size, float swing)
{
    Rgb bronze = s.Lit(0xb7883c), dark = s.Lit(0x6e4e1e), light = s.Lit(0xf0d08a);
    float c = std::cos(swing), sn = std::sin(swing);
    // at rotates an offset about (cx, top) by swing radians, so the bell swings from its crown.
    auto at = [&](float dx, float dy) { return Point{cx + dx * c - dy * sn, top + dx * sn + dy * c}; };
    std::vector<Point> body;
    for (int i = 0; i <= 20; ++i) {
        float t = i / 20.0f;
        // The profile narrows to 0.22 of size at the top (t = 0) and widens to 0.6 at the mouth (t
        // = 1). The t⁶ term flares the lip.
        float half = size * (0.22f + 0.28f * t * t + 0.1f * std::pow(t, 6.0f));
        body.push_back(at(half, size * t));
    }
    // Walking the left side back up joins both halves into one closed outline of 42 points.
    for (int i = 20; i >= 0; --i) {
        float t = i / 20.0f;
        float half = size * (0.22f + 0.28f * t * t + 0.1f * std::pow(t, 6.0f));
        body.push_back(at(-half, size * t));
    }
    s.canvas.Polygon(body, bronze);
    Point crown = at(0, -size * 0.08f);
    s.canvas.Ellipse(crown.x, crown.y, size * 0.24f, size * 0.1f, dark);
    Point shine0 = at(-size * 0.12f, size * 0.15f), shine1 = at(-size * 0.3f, size * 0.85f);
    s.canvas.Line(shine0.x, shine0.y, shine1.x, shine1.y, size * 0.06f, light, 0.7f);
    // The rim line, at ±0.58 of size, is slightly narrower than the mouth.
    Point rim0 = at(-size * 0.58f, size * 0.97f), rim1 = at(size * 0.58f, size * 0.97f);
    s.canvas.Line(rim0.x, rim0.y, rim1.x, rim1.y, size * 0.07f, dark);
    Point clapper = at(0, size * 1.05f);
    s.canvas.Circle(clapper.x, clapper.y, size * 0.08f, dark);
}

void Boat(Scene& s, float x, float waterY, float size, uint32_t hull, bool sail, float tilt)
{
    Canvas& c = s.canvas;
    // at maps hull units to pixels: dx·size across and dy·size down. It also adds dx·size·tilt, so
    // a positive tilt lowers the bow end on screen.
    auto at = [&](float dx, float dy) { return Point{x + dx * size, waterY + dy * size + dx * size * tilt}; };
    c.Polygon({at(-1, -0.35f), at(1.1f, -0.42f), at(0.8f, 0.12f), at(-0.75f, 0.12f)}, s.Lit(hull));
    c.Polygon({at(-1, -0.35f), at(1.1f, -0.42f), at(1.08f, -0.32f), at(-0.98f, -0.26f)}, s.Lit(0xeae4d6));
    // The cabin is a Rect built from two mapped corners, so it stays axis-aligned even when the
    // hull tilts.
    c.Rect(at(-0.3f, -0.75f).x, at(-0.3f, -0.75f).y, at(0.25f, -0.38f).x, at(0.25f, -0.38f).y, s.Lit(0xf2efe8));
    Point mastTop = at(0.05f, -1.9f), mastBottom = at(0.05f, -0.4f);
    c.Line(mastBottom.x, mastBottom.y, mastTop.x, mastTop.y, size * 0.06f, s.Lit(0x4a3a2a));
    if (sail)
        c.Polygon({at(0.12f, -1.8f), at(0.95f, -0.55f), at(0.12f, -0.55f)}, s.Lit(0xf4ecd8));
    // At night a glow marks the masthead light.
    if (s.night) {
        Point light = at(0.05f, -1.85f);
        c.Glow(light.x, light.y, size * 0.8f, Hex(0xffe0a0), 0.6f);
    }
}

void Ferry(Scene& s, float x, float waterY, float size)
{
    Canvas& c = s.canvas;
    c.Polygon({{x - size * 1.6f, waterY - size * 0.45f}, {x + size * 1.8f, waterY - size * 0.5f},
               {x + size * 1.45f, waterY + size * 0.12f}, {x - size * 1.4f, waterY + size * 0.12f}},
              s.Lit(0x1e3a5c));
    // A band runs along the top of the hull.
    c.Rect(x - size * 1.55f, waterY - size * 0.47f, x + size * 1.75f, waterY - size * 0.36f, s.Lit(0xb83228));
    c.Rect(x - size * 1.0f, waterY - size * 0.9f, x + size * 0.9f, waterY - size * 0.45f, s.Lit(0xf4f2ec));
    c.Rect(x - size * 0.6f, waterY - size * 1.2f, x + size * 0.4f, waterY - size * 0.88f, s.Lit(0xf4f2ec));
    // Seven windows are spaced 0.26 of size apart.
    for (int i = 0; i < 7; ++i) {
        float wx = x - size * 0.9f + i * size * 0.26f;
        c.Rect(wx, waterY - size * 0.78f, wx + size * 0.14f, waterY - size * 0.64f, s.Window());
    }
    c.Rect(x + size * 0.05f, waterY - size * 1.55f, x + size * 0.3f, waterY - size * 1.2f, s.Lit(0xd8a02a));
    c.Rect(x + size * 0.05f, waterY - size * 1.6f, x + size * 0.3f, waterY - size * 1.5f, s.Lit(0x222222));
    // Smoke appears by day except in a storm: four puffs rising to the left, each larger and
    // fainter than the last.
    if (!s.night && s.weather != Weather::Storm)
        for (int i = 0; i < 4; ++i)
            c.Circle(x + size * (0.2f - i * 0.22f), waterY - size * (1.75f + i * 0.18f), size * (0.12f + i * 0.05f),
                     s.Lit(0xe8e8e8), 0.55f - i * 0.1f);
}

void Pier(Scene& s, float x0, float x1, float deckY, float thickness)
{
    Canvas& c = s.canvas;
    // Piles stand every 34 px from x0 + 8 and reach four thicknesses below the deck. The deck is
    // drawn after them and covers their tops.
    for (float x = x0 + 8; x < x1; x += 34)
        c.Rect(x, deckY, x + thickness * 0.5f, deckY + thickness * 4, s.Lit(0x3e2e22));
    c.Rect(x0, deckY - thickness, x1, deckY, s.Lit(0x9a7a58));
    // The lower 30% of the deck's edge is darker.
    c.Rect(x0, deckY - thickness * 0.3f, x1, deckY, s.Lit(0x6e5238));
}

void Quay(Scene& s, float topY, float bottom)
{
    Rgb stone = s.Lit(0xa59a88);
    s.canvas.Shade(0, topY, 640, bottom, [&](float x, float y, Rgb& p) {
        float n = ValueNoise(x / 26, y / 13, s.seed + 21);
        // Noise varies the stone from 0.85 of its colour upward by up to 0.2 times the noise
        // value.
        p = Scale(stone, 0.85f + 0.2f * n);
    });
    // A 4 px lighter strip marks the quay's top edge.
    s.canvas.Rect(0, topY, 640, topY + 4, Scale(stone, 1.1f));
}

void Figure(Scene& s, float x, float footY, float height, const FigureStyle& style)
{
    Canvas& c = s.canvas;
    float u = height / 10;  // head is about one unit across
    Rgb coat = s.Lit(style.coat), skin = s.Lit(style.skin), hair = s.Lit(style.hair), dark = s.Lit(0x2a2624);
    // The umbrella is drawn first, so the body covers its stick. The canopy spans 8.2u to 10.6u,
    // above the head.
    if (style.umbrella) {
        c.Polygon({{x - u * 3.2f, footY - u * 8.2f}, {x, footY - u * 10.6f}, {x + u * 3.2f, footY - u * 8.2f}},
                  s.Lit(0xb03040));
        c.Line(x + u * 0.2f, footY - u * 10.4f, x + u * 0.2f, footY - u * 6, u * 0.15f, dark);
    }
    // Legs, coat, arms, head.
    c.Line(x - u * 0.5f, footY - u * 3.5f, x - u * 0.6f, footY, u * 0.6f, dark);
    c.Line(x + u * 0.5f, footY - u * 3.5f, x + u * 0.7f, footY, u * 0.6f, dark);
    // A skirt raises the hem to 3u instead of 3.6u and widens the flare to 2.2u instead of 1.6u.
    float hem = style.skirt ? u * 3.0f : u * 3.6f, flare = style.skirt ? 2.2f : 1.6f;
    c.Polygon({{x - u * 1.1f, footY - u * 8}, {x + u * 1.1f, footY - u * 8}, {x + u * flare, footY - hem},
               {x - u * flare, footY - hem}},
              coat);
    // facing mirrors the shaded coat panel onto the side the figure faces, so facing -1 puts it on
    // the left.
    c.Polygon({{x + u * 0.2f * style.facing, footY - u * 8}, {x + u * 1.1f * style.facing, footY - u * 8},
               {x + u * flare * style.facing, footY - hem}, {x + u * 0.5f * style.facing, footY - hem}},
              Scale(coat, 0.8f));
    // The first arm ignores facing. The second arm's hand moves with it.
    c.Line(x - u * 1.1f, footY - u * 7.7f, x - u * 1.5f, footY - u * 4.8f, u * 0.55f, Scale(coat, 0.9f));
    c.Line(x + u * 1.1f, footY - u * 7.7f, x + u * 1.6f * style.facing, footY - u * 4.8f, u * 0.55f,
           Scale(coat, 0.9f));
    c.Rect(x - u * 0.3f, footY - u * 8.5f, x + u * 0.3f, footY - u * 7.9f, skin);
    c.Circle(x, footY - u * 9.1f, u * 0.95f, skin);
    // The hair is offset away from the facing side. With a skirt, an extra lock hangs at the back
    // of the head.
    c.Ellipse(x - u * 0.15f * style.facing, footY - u * 9.55f, u * 1.0f, u * 0.6f, hair);
    if (style.skirt)
        c.Ellipse(x - u * 0.75f * style.facing, footY - u * 8.6f, u * 0.45f, u * 0.9f, hair);
    // The eye sits on the facing side of the head.
    c.Circle(x + u * 0.45f * style.facing, footY - u * 9.1f, u * 0.12f, dark);
    if (style.hat) {
        c.Rect(x - u * 1.3f, footY - u * 9.9f, x + u * 1.3f, footY - u * 9.65f, dark);
        c.Rect(x - u * 0.8f, footY - u * 10.9f, x + u * 0.8f, footY - u * 9.75f, dark);
    }
    if (style.lantern) {
        // The lantern hangs 1.8u out on the facing side at 4.2u up. Its glow is wider and stronger
        // when dark: 6u at 0.55 against 2.5u at 0.25.
        float lx = x + u * 1.8f * style.facing, ly = footY - u * 4.2f;
        c.Line(lx, ly - u * 0.9f, lx, ly - u * 0.3f, u * 0.1f, dark);
        c.Rect(lx - u * 0.45f, ly - u * 0.3f, lx + u * 0.45f, ly + u * 0.8f, Hex(0xffd98a));
        c.Glow(lx, ly + u * 0.25f, u * (s.Dark() ? 6 : 2.5f), Hex(0xffc868), s.Dark() ? 0.55f : 0.25f);
    }
    // The suitcase hangs 2.5u out on the side away from facing.
    if (style.suitcase)
        c.Rect(x - u * 2.5f * style.facing - u * 0.9f, footY - u * 3.6f, x - u * 2.5f * style.facing + u * 0.9f,
               footY - u * 2.1f, s.Lit(0x7a4a2a));
}

void ClockFace(Scene& s, float cx, float cy, float r, float hours, float minutes, uint32_t frame)
{
    Canvas& c = s.canvas;
    c.Circle(cx, cy, r, s.Lit(frame));
    c.Circle(cx, cy, r * 0.86f, s.Lit(0xf6f0e0));
    Rgb ink = s.Lit(0x2a2622);
    // Twelve ticks; every third one (12, 3, 6 and 9) starts farther in, at 0.62r, and is twice as
    // thick.
    for (int i = 0; i < 12; ++i) {
        float a = i * Pi / 6;
        float inner = i % 3 == 0 ? 0.62f : 0.7f;
        // Angles run clockwise from 12 o'clock: x uses sin and y subtracts cos, because canvas y
        // grows downward.
        c.Line(cx + std::sin(a) * r * inner, cy - std::cos(a) * r * inner, cx + std::sin(a) * r * 0.8f,
               cy - std::cos(a) * r * 0.8f, r * (i % 3 == 0 ? 0.07f : 0.035f), ink);
    }
    // The hour hand advances with the minutes. At 4:10 it points at (4 + 1/6)·π/6 ≈ 2.18 rad, and
    // the minute hand at 10·π/30 = π/3.
    float hourAngle = (std::fmod(hours, 12.0f) + minutes / 60) * Pi / 6, minuteAngle = minutes * Pi / 30;
    c.Line(cx, cy, cx + std::sin(hourAngle) * r * 0.45f, cy - std::cos(hourAngle) * r * 0.45f, r * 0.08f, ink);
    c.Line(cx, cy, cx + std::sin(minuteAngle) * r * 0.7f, cy - std::cos(minuteAngle) * r * 0.7f, r * 0.05f, ink);
    c.Circle(cx, cy, r * 0.06f, ink);
}

void Gear(Scene& s, float cx, float cy, float r, int teeth, Rgb colour, float turn)
{
    std::vector<Point> outline;
    // Four points per tooth, two on r and two on 0.84r, give teeth and gaps flat ends. Ten teeth
    // make 40 points spaced 9° apart.
    for (int i = 0; i < teeth * 4; ++i) {
        float a = turn + i * Pi * 2 / (teeth * 4);
        float radius = (i % 4 < 2) ? r : r * 0.84f;
        outline.push_back({cx + std::cos(a) * radius, cy + std::sin(a) * radius});
    }
    s.canvas.Polygon(outline, colour);
    s.canvas.Circle(cx, cy, r * 0.55f, Scale(colour, 0.75f));
    s.canvas.Circle(cx, cy, r * 0.45f, colour);
    // Four holes sit at 45° plus quarter turns, rotated together with the gear by turn.
    for (int i = 0; i < 4; ++i) {
        float a = turn + i * Pi / 2 + Pi / 4;
        s.canvas.Circle(cx + std::cos(a) * r * 0.25f, cy + std::sin(a) * r * 0.25f, r * 0.1f, Scale(colour, 0.6f));
    }
    s.canvas.Circle(cx, cy, r * 0.08f, Scale(colour, 0.5f));
}

void Lantern(Scene& s, float x, float y, float r, uint32_t colour)
{
    Canvas& c = s.canvas;
    // At night the body is mixed 35% toward a warm colour and skips Lit, so the lantern glows
    // instead of dimming.
    Rgb body = s.night ? Mix(Hex(colour), Hex(0xffd070), 0.35f) : s.Lit(colour);
    if (s.night)
        c.Glow(x, y, r * 4, Hex(0xff9a40), 0.45f);
    c.Ellipse(x, y, r, r * 1.25f, body);
    c.Ellipse(x - r * 0.3f, y - r * 0.3f, r * 0.35f, r * 0.6f, Mix(body, Hex(0xffffff), 0.3f), 0.6f);
    c.Rect(x - r * 0.55f, y - r * 1.35f, x + r * 0.55f, y - r * 1.1f, s.Lit(0x2a2222));
    c.Rect(x - r * 0.55f, y + r * 1.1f, x + r * 0.55f, y + r * 1.35f, s.Lit(0x2a2222));
}

void LanternString(Scene& s, float x0, float y0, float x1, float y1, float sag, int count, uint32_t seed)
{
    static const uint32_t colours[] = {0xd8342c, 0xf0a030, 0xe85a3a, 0xf5d050};
    // at follows the straight line and adds a sag of sag·4t(1−t): 0 at both ends and the full sag
    // at t = 0.5.
    auto at = [&](float t) {
        return Point{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)};
    };
    // The wire is drawn as 24 straight segments.
    for (int i = 0; i < 24; ++i) {
        Point a = at(i / 24.0f), b = at((i + 1) / 24.0f);
        s.canvas.Line(a.x, a.y, b.x, b.y, 1.2f, s.Lit(0x3a3028));
    }
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // Lanterns hang 10 px below the wire at the centres of count equal spans. A count of 4
        // gives t = 0.125, 0.375, 0.625 and 0.875.
        Point p = at((i + 0.5f) / count);
        Lantern(s, p.x, p.y + 10, 7.5f, colours[random.Below(4)]);
    }
}

void Stall(Scene& s, float x, float baseY, float width, float height, uint32_t stripeA, uint32_t stripeB)
{
    Canvas& c = s.canvas;
    Rgb wood = s.Lit(0x7a5a3a);
    c.Rect(x + 3, baseY - height, x + 7, baseY, wood);
    c.Rect(x + width - 7, baseY - height, x + width - 3, baseY, wood);
    c.Rect(x, baseY - height * 0.45f, x + width, baseY - height * 0.35f, s.Lit(0x9a7a52));
    c.Rect(x, baseY - height * 0.35f, x + width, baseY, s.Lit(0x5e4630));
    int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        // Six stripes span width + 12, overhanging 6 px on each side. Their top edge is shifted 6
        // px right, so the awning slants.
        float sx = x - 6 + (width + 12) * i / stripes, sw = (width + 12) / stripes;
        c.Polygon({{sx + 6, baseY - height - 16}, {sx + sw + 6, baseY - height - 16}, {sx + sw, baseY - height + 4},
                   {sx, baseY - height + 4}},
                  s.Lit(i % 2 ? stripeA : stripeB));
        // An ellipse at the foot of each stripe gives the scalloped hem.
        c.Ellipse(sx + sw / 2, baseY - height + 4, sw / 2, 5, s.Lit(i % 2 ? stripeA : stripeB));
    }
}

void Fish(Scene& s, float cx, float cy, float length, uint32_t colour, float angle)
{
    float c = std::cos(angle), sn = std::sin(angle);
    // at rotates by angle and then scales by length. The body spans -0.4 to 0.4 lengths, with the
    // head toward +x.
    auto at = [&](float dx, float dy) { return Point{cx + (dx * c - dy * sn) * length, cy + (dx * sn + dy * c) * length}; };
    Rgb body = s.Lit(colour);
    std::vector<Point> outline;
    // The back bulges 0.16 lengths and the belly 0.13. Returning along the belly closes a 34-point
    // outline.
    for (int i = 0; i <= 16; ++i) {
        float t = i / 16.0f;
        outline.push_back(at(-0.4f + 0.8f * t, -0.16f * std::sin(t * Pi)));
    }
    for (int i = 16; i >= 0; --i) {
        float t = i / 16.0f;
        outline.push_back(at(-0.4f + 0.8f * t, 0.13f * std::sin(t * Pi)));
    }
    s.canvas.Polygon(outline, body);
    // The tail triangle spreads from -0.36 back to -0.55 lengths.
    s.canvas.Polygon({at(-0.36f, 0), at(-0.55f, -0.14f), at(-0.55f, 0.14f)}, Scale(body, 0.8f));
    Point belly0 = at(-0.3f, 0.05f), belly1 = at(0.3f, 0.05f);
    s.canvas.Line(belly0.x, belly0.y, belly1.x, belly1.y, length * 0.06f, Mix(body, Hex(0xffffff), 0.5f), 0.7f);
    Point eye = at(0.28f, -0.03f);
    s.canvas.Circle(eye.x, eye.y, length * 0.03f, s.Lit(0x111111));
}

void Crate(Scene& s, float x, float baseY, float w, float h)
{
    Rgb wood = s.Lit(0xb08850);
    s.canvas.Rect(x, baseY - h, x + w, baseY, wood);
    // Two slat lines divide the crate into thirds.
    for (int i = 1; i < 3; ++i)
        s.canvas.Line(x, baseY - h * i / 3, x + w, baseY - h * i / 3, 1.2f, Scale(wood, 0.7f));
    s.canvas.Rect(x, baseY - h, x + w, baseY - h + 2, Scale(wood, 1.15f));
}

void Gull(Scene& s, float x, float y, float span)
{
    // At night the wings use a fixed colour, not Lit, so they still show against the dark sky.
    Rgb colour = s.night ? Hex(0x9aa4b8) : s.Lit(0xfafafa);
    Rgb edge = s.Lit(0x555a60);
    // Thick dark strokes go down first and thinner light ones over them, leaving a dark outline.
    s.canvas.Line(x - span, y - span * 0.3f, x, y, span * 0.14f, edge);
    s.canvas.Line(x, y, x + span, y - span * 0.3f, span * 0.14f, edge);
    s.canvas.Line(x - span * 0.95f, y - span * 0.33f, x - span * 0.05f, y - span * 0.05f, span * 0.08f, colour);
    s.canvas.Line(x + span * 0.05f, y - span * 0.05f, x + span * 0.95f, y - span * 0.33f, span * 0.08f, colour);
}

void Lamppost(Scene& s, float x, float baseY, float height)
{
    Canvas& c = s.canvas;
    Rgb iron = s.Lit(0x2a2e32);
    c.Line(x, baseY, x, baseY - height, height * 0.035f, iron);
    // The lamp shows a lit colour at night and in fog.
    c.Rect(x - height * 0.07f, baseY - height * 1.1f, x + height * 0.07f, baseY - height * 0.96f,
           s.night || s.weather == Weather::Fog ? Hex(0xffe2a0) : s.Lit(0xd8e0e0));
    c.Polygon({{x - height * 0.1f, baseY - height * 1.1f}, {x, baseY - height * 1.18f}, {x + height * 0.1f, baseY - height * 1.1f}},
              iron);
    // There is a glow at night, in fog and in storm, at 0.6 alpha by night and 0.35 otherwise.
    if (s.night || s.weather == Weather::Fog || s.weather == Weather::Storm)
        c.Glow(x, baseY - height * 1.03f, height * 0.9f, Hex(0xffc870), s.night ? 0.6f : 0.35f);
}

void WoodWall(Scene& s, float floorY, uint32_t colour)
{
    Rgb wood = s.Lit(colour);
    s.canvas.Shade(0, 0, 640, floorY, [&](float x, float y, Rgb& p) {
        // Planks are 46 px wide, and the first 1.6 px of each is darkened by 0.2 as a seam. For
        // example, x 92.5 gives 0.5, a seam pixel.
        float plank = std::fmod(x, 46.0f);
        // The noise changes quickly across x and slowly along y, so the grain runs vertically.
        float grain = ValueNoise(x / 46 * 3, y / 60, s.seed + 31);
        p = Scale(wood, 0.86f + 0.16f * grain - (plank < 1.6f ? 0.2f : 0));
    });
}

void Floor(Scene& s, float floorY, uint32_t colour)
{
    Rgb wood = s.Lit(colour);
    s.canvas.Shade(0, floorY, 640, 480, [&](float, float y, Rgb& p) {
        // The floor brightens from 0.7 at floorY to 1.05 at the bottom.
        float t = (y - floorY) / (480 - floorY);
        p = Scale(wood, 0.7f + 0.35f * t);
    });
    // A skirting band runs from 4 px above floorY to 2 px below it.
    s.canvas.Rect(0, floorY - 4, 640, floorY + 2, Scale(wood, 0.55f));
}

void WindowView(Scene& s, float x0, float y0, float x1, float y1, bool sea)
{
    Canvas& c = s.canvas;
    // The view's horizon sits 60% of the way down the glass.
    float horizon = y0 + (y1 - y0) * 0.6f;
    SkyColours sky = SkyFor(s);
    c.Shade(x0, y0, x1, y1, [&](float, float y, Rgb& p) {
        // Above the horizon, or across the whole pane when sea is false, the glass shows the sky
        // palette's gradient. Below it the sea uses fixed colours that skip Lit. The +1 keeps the
        // divisors off zero.
        p = y < horizon || !sea ? Mix(sky.top, sky.horizon, (y - y0) / (horizon - y0 + 1))
                                : Mix(s.night ? Hex(0x1c2a4a) : Hex(0x7fb2d6), s.night ? Hex(0x0a1224) : Hex(0x2d6a9c),
                                      (y - horizon) / (y1 - horizon + 1));
    });
    // No moon behind storm or rain clouds.
    if (s.night && s.weather != Weather::Storm && s.weather != Weather::Cloudy)
        c.Circle(x0 + (x1 - x0) * 0.75f, y0 + (y1 - y0) * 0.2f, (x1 - x0) * 0.06f, Hex(0xfdf3d0));
    Rgb frame = s.Lit(0xe8e0d0);
    // The frame is 4% of the width thick, and the sill 1.6 times that. The last two rects are the
    // glazing bars.
    float t = (x1 - x0) * 0.04f;
    c.Rect(x0 - t, y0 - t, x1 + t, y0, frame);
    c.Rect(x0 - t, y1, x1 + t, y1 + t * 1.6f, frame);
    c.Rect(x0 - t, y0, x0, y1, frame);
    c.Rect(x1, y0, x1 + t, y1, frame);
    c.Rect((x0 + x1) / 2 - t / 2, y0, (x0 + x1) / 2 + t / 2, y1, frame);
    c.Rect(x0, (y0 + y1) / 2 - t / 2, x1, (y0 + y1) / 2 + t / 2, frame);
}

void Shelf(Scene& s, float x0, float x1, float y, uint32_t colour)
{
    s.canvas.Rect(x0, y, x1, y + 6, s.Lit(colour));
    s.canvas.Rect(x0, y + 6, x1, y + 9, Scale(s.Lit(colour), 0.6f));
}

void TableTop(Scene& s, float x0, float x1, float y, float depth, uint32_t colour)
{
    Rgb wood = s.Lit(colour);
    // The top is a trapezoid whose back edge at y is narrowed by depth on each side. A 10 px front
    // face sits under it.
    s.canvas.Polygon({{x0 + depth, y}, {x1 - depth, y}, {x1, y + depth}, {x0, y + depth}}, Scale(wood, 1.1f));
    s.canvas.Rect(x0, y + depth, x1, y + depth + 10, Scale(wood, 0.7f));
}

void HangingLamp(Scene& s, float x, float y)
{
    Canvas& c = s.canvas;
    c.Line(x, 0, x, y - 12, 1.5f, s.Lit(0x222222));
    c.Polygon({{x - 20, y}, {x - 8, y - 14}, {x + 8, y - 14}, {x + 20, y}}, s.Lit(0x2f4a3a));
    c.Ellipse(x, y + 2, 8, 5, Hex(0xfff0c0));
    // At night the glow is larger and stronger.
    c.Glow(x, y + 30, s.night ? 220 : 120, Hex(0xffc870), s.night ? 0.5f : 0.22f);
}

void Lane(Scene& s, float vanishX, float vanishY, uint32_t wall, uint32_t ground)
{
    Canvas& c = s.canvas;
    Rgb stone = s.Lit(ground);
    // Cobbles: rows that shrink towards the vanishing point.
    c.Shade(0, vanishY, 640, 480, [&](float x, float y, Rgb& p) {
        // depth runs from 0 at vanishY to 1 at the bottom. The 0.02 keeps the log and the division
        // finite on the vanishing row.
        float depth = (y - vanishY) / (480 - vanishY);
        // Log spacing packs the rows tightly near the vanishing point. About 19 rows lie between
        // depth 0.1 (row ≈ -19.1) and depth 1 (row ≈ 0.18).
        float row = std::log(depth + 0.02f) * 9;
        // Dividing by depth narrows the cobbles with distance. At the front a cobble is about 43
        // px wide.
        float across = (x - vanishX) / (depth + 0.02f) / 42;
        // floor(row)·0.5 shifts alternate rows by half a cobble. edge is the distance to the
        // nearest joint: 0 on a joint, 0.5 mid-cobble.
        float edge = std::min(std::abs(std::fmod(row + 100, 1.0f) - 0.5f), std::abs(std::fmod(across + 100 + std::floor(row) * 0.5f, 1.0f) - 0.5f));
        // Joints darken the stone to 0.8. Beyond 0.1 from a joint it brightens by up to 0.25, more
        // at the front than far away.
        p = Scale(stone, 0.8f + 0.25f * Smooth(0.02f, 0.1f, edge) * (0.6f + 0.4f * depth));
    });
    // House fronts on either side, each a quad running to the vanishing point.
    static const uint32_t tints[] = {0xffffff, 0xe6ddd0, 0xd8e0e8, 0xf0e0d0};
    for (int side = -1; side <= 1; side += 2) {
        // Each side's five fronts run from its canvas edge toward vanishX.
        float edgeX = side < 0 ? 0 : 640;
        for (int i = 0; i < 5; ++i) {
            float t0 = i / 5.0f, t1 = (i + 1) / 5.0f;
            // The 0.45 power packs the fronts nearer the vanishing point into narrower strips.
            // They stop at 90% of the way there.
            auto fx = [&](float t) { return edgeX + (vanishX - edgeX) * (1 - std::pow(1 - t, 0.45f)) * 0.9f; };
            float xa = fx(t0), xb = fx(t1);
            // k is the fraction of the edge-to-vanish distance remaining: 1 at the edge and
            // smaller near the vanishing point. Tops sit 330·k above vanishY, and bottoms reach
            // 480 when k is 1.
            float ka = (xa - vanishX) / (edgeX - vanishX), kb = (xb - vanishX) / (edgeX - vanishX);
            float topA = vanishY - 330 * ka, topB = vanishY - 330 * kb;
            float bottomA = vanishY + (480 - vanishY) * ka, bottomB = vanishY + (480 - vanishY) * kb;
            // The tint index is shifted by one on the right, so facing fronts differ.
            Rgb front = Mix(s.Lit(wall), s.Lit(tints[(i + (side > 0)) % 4]), 0.35f);
            // Left fronts are lit at 0.92 and right fronts at 0.78.
            front = Scale(front, side < 0 ? 0.92f : 0.78f);
            c.Polygon({{xa, topA}, {xb, topB}, {xb, bottomB}, {xa, bottomA}}, front);
            c.Line(xb, topB, xb, bottomB, 1.5f, Scale(front, 0.7f));
            // A window and a door per front.
            auto lerp = [&](float u, float v) {
                // lerp maps (u, v) into the quad: u across the front, v from its top edge to its
                // bottom edge at that x.
                float x = xa + (xb - xa) * u;
                float top = topA + (topB - topA) * u, bottom = bottomA + (bottomB - bottomA) * u;
                return Point{x, top + (bottom - top) * v};
            };
            Point w0 = lerp(0.3f, 0.3f), w1 = lerp(0.7f, 0.3f), w2 = lerp(0.7f, 0.5f), w3 = lerp(0.3f, 0.5f);
            // At night the left side's second and fifth fronts and the right side's third have
            // dark windows, where (i + side) % 3 is 0.
            bool lit = !s.night || (i + side) % 3 != 0;
            c.Polygon({w0, w1, w2, w3}, lit ? s.Window() : s.Lit(0x3a4654));
            if (s.night && lit)
                c.Glow((w0.x + w2.x) / 2, (w0.y + w2.y) / 2, std::abs(xb - xa) * 0.9f, Hex(0xffc060), 0.3f);
            Point d0 = lerp(0.35f, 0.72f), d1 = lerp(0.65f, 0.72f), d2 = lerp(0.65f, 1), d3 = lerp(0.35f, 1);
            c.Polygon({d0, d1, d2, d3}, s.Lit(0x4a3020));
            // The roof line against the sky.
            c.Polygon({{xa, topA}, {xb, topB}, {xb, topB - 14 * kb}, {xa, topA - 14 * ka}}, s.Lit(0x5a4a48));
        }
    }
}

void Fog(Scene& s, float density, float fromY)
{
    Rgb mist = s.night ? Hex(0x5a6478) : s.Lit(0xe4e8ea);
    s.canvas.Shade(0, fromY, 640, 480, [&](float x, float y, Rgb& p) {
        float n = Clouds(x / 140 + 3, y / 45, s.seed + 41);
        // Mist fades in over the first 60 px below fromY. At full weight its amount is density
        // times 0.55 plus up to 0.6 of the noise.
        float amount = density * (0.55f + 0.6f * n) * Smooth(fromY, fromY + 60, y);
        // The cap of 0.92 keeps the scene showing through the thickest mist.
        p = Mix(p, mist, std::clamp(amount, 0.0f, 0.92f));
    });
}

void Rain(Scene& s, float density, uint32_t seed)
{
    Random random(seed);
    Rgb drop = s.night ? Hex(0x8090b0) : Hex(0xd8e0e8);
    // 260 streaks per unit of density, truncated: 0.7 gives 182.
    int count = static_cast<int>(260 * density);
    for (int i = 0; i < count; ++i) {
        // x runs from -40 to 660 and y from -20 so the slanted streaks also reach the edges.
        float x = random.Uniform(-40, 660), y = random.Uniform(-20, 480), length = random.Uniform(10, 24);
        s.canvas.Line(x, y, x - length * 0.25f, y + length, 0.9f, drop, 0.55f);
    }
    // After the streaks, the whole canvas is tinted toward the drop colour by 8% times density.
    s.canvas.ShadeAll([&](float, float, Rgb& p) { p = Mix(p, drop, 0.08f * density); });
}

void Lightning(Scene& s, float x, float y0, float y1, uint32_t seed)
{
    Random random(seed);
    float px = x, py = y0;
    // The glow goes down first, centred halfway between y0 and y1.
    s.canvas.Glow(x, (y0 + y1) / 2, (y1 - y0) * 0.8f, Hex(0xc8d8ff), 0.45f);
    // A random walk: each step goes 10 to 22 px down and up to 14 px sideways until it passes y1,
    // so the last segment can end below y1. A wide soft stroke is drawn under a thin white core.
    while (py < y1) {
        float nx = px + random.Uniform(-14, 14), ny = py + random.Uniform(10, 22);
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
        // 28 rays are evenly spaced and jittered by up to 0.05 rad. They start 0.3 of their length
        // from the centre and end in dots.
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
        // Offsets are normalised by 400 and 330. Where dx² + dy² ≤ 0.35 nothing changes. At a
        // corner the excess is about 0.82, so strength 0.5 leaves the corner at 0.59.
        float k = 1 - strength * std::clamp(dx * dx + dy * dy - 0.35f, 0.0f, 1.0f);
        p = Scale(p, k);
    });
}

// A stick held beside a figure: the old bell-ringer leans on one.
void Stick(Scene& s, float x, float footY, float height)
{
    // The stick reaches 55% of height and leans 4% of height to the right.
    s.canvas.Line(x, footY, x + height * 0.04f, footY - height * 0.55f, height * 0.03f, s.Lit(0x4a3020));
}

// Someone lying on the floor, head to the left.
void LyingFigure(Scene& s, float x, float y, float length, const FigureStyle& style)
{
    Canvas& c = s.canvas;
    // u is a tenth of the length. The head sits at x, and the legs stretch right to 9.5u.
    float u = length / 10;
    c.Line(x + u * 5, y - u * 0.4f, x + u * 9.5f, y - u * 0.1f, u * 0.8f, s.Lit(0x2a2624));
    c.Line(x + u * 5, y - u * 0.6f, x + u * 8.5f, y - u * 1.6f, u * 0.8f, s.Lit(0x2a2624));
    c.Ellipse(x + u * 3, y - u * 0.9f, u * 2.6f, u * 1.1f, s.Lit(style.coat));
    c.Circle(x - u * 0.3f, y - u * 1.1f, u * 0.95f, s.Lit(style.skin));
    c.Ellipse(x - u * 0.7f, y - u * 1.3f, u * 0.7f, u * 0.9f, s.Lit(style.hair));
}

// A wall of rough stone blocks, for the insides of the towers.
void StoneWall(Scene& s, float bottom, uint32_t colour)
{
    Rgb stone = s.Lit(colour);
    s.canvas.Shade(0, 0, 640, bottom, [&](float x, float y, Rgb& p) {
        float row = std::floor(y / 34);
        // Rows are 34 px tall. Shifting x by 29 per row, with 58 px blocks, offsets alternate rows
        // by half a block. Pixels within 2.5 px of a joint drop to 0.7.
        float gx = std::fmod(x + row * 29, 58.0f), gy = std::fmod(y, 34.0f);
        float joint = gx < 2.5f || gy < 2.5f ? 0.7f : 1.0f;
        // The brightness falls from 1 at the centre to 0.55 at both side edges, bending the wall
        // round.
        float curve = 1 - 0.45f * std::pow((x - 320) / 320, 2.0f);
        p = Scale(stone, joint * curve * (0.9f + 0.1f * ValueNoise(x / 58, y / 34, s.seed)));
    });
}

// A turning stair wound round a central column, seen from inside the tower.
void SpiralStair(Scene& s, float topY, float bottomY)
{
    Canvas& c = s.canvas;
    Rgb tread = s.Lit(0x9a8c78), riser = s.Lit(0x5e5446);
    int steps = 16;
    for (int i = 0; i < steps; ++i) {
        // Each step turns 0.55 rad further, and its cosine reaches up to ±250 px from the column.
        float a = i * 0.55f;
        float y = bottomY - (bottomY - topY) * i / steps;
        float reach = std::cos(a) * 250;
        // The inner end of each step starts 18 px from the centre, on the side the step reaches
        // toward.
        float x0 = 320 + (reach > 0 ? 18 : -18), x1 = 320 + reach;
        // Steps reaching less than 30 px are skipped as seen edge-on. Step 3, at 1.65 rad, reaches
        // about -20.
        if (std::abs(reach) < 30)
            continue;
        float lo = std::min(x0, x1), hi = std::max(x0, x1);
        c.Rect(lo, y - 10, hi, y, tread);
        c.Rect(lo, y, hi, y + 8, riser);
        c.Line(x1, y - 10, x1, y - 40, 2, s.Lit(0x2a2a2e));
    }
    // The column is drawn after the steps and covers their inner ends; its right strip is shaded.
    c.Rect(300, topY - 40, 340, bottomY + 20, s.Lit(0x7a6e5e));
    c.Rect(326, topY - 40, 340, bottomY + 20, s.Lit(0x5e5446));
}

// The great lens of the lamp room: rings of glass round a bright core, on a pedestal.
void Lens(Scene& s, float cx, float cy, float rx, float ry)
{
    Canvas& c = s.canvas;
    bool lit = s.Dark();
    // The lens counts as lit whenever the scene is dark.
    if (lit)
        c.Glow(cx, cy, rx * 3, Hex(0xfff0b0), 0.8f);
    // The pedestal is drawn before the glass rings.
    c.Rect(cx - rx * 0.5f, cy + ry * 0.9f, cx + rx * 0.5f, cy + ry * 1.5f, s.Lit(0x3a3c42));
    for (int ring = 0; ring < 6; ++ring) {
        // Six rings shrink from 1 to 0.25 of the size. Lit rings grade toward the warmer colour
        // inward; unlit rings alternate between two glass tones.
        float k = 1 - ring * 0.15f;
        Rgb glass = lit ? Mix(Hex(0xfff4c8), Hex(0xffd070), ring / 6.0f)
                        : Mix(s.Lit(0xcfe6ee), s.Lit(0x8fb8c8), ring % 2 * 0.8f);
        c.Ellipse(cx, cy, rx * k, ry * k, glass, 0.85f);
        c.Line(cx - rx * k, cy, cx + rx * k, cy, 1.5f, s.Lit(0x8a7a4a), 0.6f);
    }
    // A brass belt crosses the middle, and the core goes on top.
    c.Rect(cx - rx, cy - ry * 0.03f, cx + rx, cy + ry * 0.03f, s.Lit(0xa08838));
    c.Circle(cx, cy, rx * 0.18f, lit ? Hex(0xffffff) : s.Lit(0xfff6e0));
}

// The clockwork that turns the lens: gears, a winding handle and the weight chain.
void LensClockwork(Scene& s, float cx, float topY)
{
    Canvas& c = s.canvas;
    c.Rect(cx - 90, topY, cx + 90, topY + 70, s.Lit(0x3a3c42));
    Gear(s, cx - 45, topY + 35, 28, 14, s.Lit(0xc8a050), 0.2f);
    Gear(s, cx + 20, topY + 30, 20, 10, s.Lit(0xb08a40), 0.5f);
    Gear(s, cx + 60, topY + 45, 14, 8, s.Lit(0xc8a050), 0.1f);
    c.Line(cx + 90, topY + 30, cx + 120, topY + 30, 5, s.Lit(0x2a2a2e));
    c.Line(cx + 120, topY + 30, cx + 120, topY + 55, 5, s.Lit(0x2a2a2e));
    // The weight chain runs from the housing down to the bottom of the canvas.
    c.Line(cx - 70, topY + 70, cx - 70, 480, 3, s.Lit(0x5a5a60));
}

// A gallery railing across the foreground, for views from the top of the lighthouse.
void GalleryRail(Scene& s, float y)
{
    Canvas& c = s.canvas;
    Rgb iron = s.Lit(0x2a2e34);
    // The gallery floor fills everything below y + 60.
    c.Rect(0, y + 60, 640, 480, s.Lit(0x4a4e56));
    // Balusters stand every 28 px, with rails at y and y + 26.
    for (float x = 8; x < 640; x += 28)
        c.Rect(x, y, x + 4, y + 60, iron);
    c.Rect(0, y - 4, 640, y + 4, iron);
    c.Rect(0, y + 26, 640, y + 29, iron);
}

// The harbour bell hung in a wooden frame, its rope pulled by a figure.
void BellFrame(Scene& s, float x, float baseY, float height, float swing)
{
    Canvas& c = s.canvas;
    Rgb wood = s.Lit(0x5a4030);
    c.Rect(x - height * 0.35f, baseY - height, x - height * 0.3f, baseY, wood);
    c.Rect(x + height * 0.3f, baseY - height, x + height * 0.35f, baseY, wood);
    c.Rect(x - height * 0.42f, baseY - height - 6, x + height * 0.42f, baseY - height + 2, wood);
    // The bell's crown hangs 4 px below the top of the beam, and its size is 0.42 of the frame
    // height. The rope runs to the lower right.
    Bell(s, x, baseY - height + 4, height * 0.42f, swing);
    c.Line(x + height * 0.1f, baseY - height * 0.5f, x + height * 0.5f, baseY - height * 0.15f, 2, s.Lit(0xd8c8a0));
}

// Rocks breaking the surface.
void Rocks(Scene& s, float x, float y, float size)
{
    Rgb rock = s.Lit(0x3a3a36);
    s.canvas.Polygon({{x - size, y}, {x - size * 0.6f, y - size * 0.5f}, {x - size * 0.1f, y - size * 0.7f},
                      {x + size * 0.5f, y - size * 0.4f}, {x + size, y}},
                     rock);
    // The second polygon shades the right face of the rock.
    s.canvas.Polygon({{x - size * 0.1f, y - size * 0.7f}, {x + size * 0.5f, y - size * 0.4f}, {x + size, y},
                      {x + size * 0.2f, y}},
                     Scale(rock, 0.75f));
}

// White water thrown up where a wave breaks.
void Spray(Scene& s, float x, float y, float size, uint32_t seed)
{
    Random random(seed);
    // Nine blobs fall within size of x either way and up to size above y.
    for (int i = 0; i < 9; ++i)
        s.canvas.Circle(x + random.Uniform(-size, size), y - random.Uniform(0, size), size * random.Uniform(0.2f, 0.45f),
                        s.Lit(0xf4f8fa), 0.8f);
}

// The light's beam fanned out by hand, for the scenes that show it turning by twilight.
void Beam(Scene& s, float x, float y, float reach, float spread, float strength)
{
    // A single fan pointing left. Unlike Lighthouse's beam, it is drawn whatever the light.
    s.canvas.Polygon({{x, y - 3}, {x - reach, y - spread}, {x - reach, y + spread}}, Hex(0xfff3c0), strength);
    // The glow radius is fixed at 60 px, with alpha 2.5 times strength: 0.25 gives 0.625.
    s.canvas.Glow(x, y, 60, Hex(0xffe9a0), strength * 2.5f);
}

// The big station clock on its iron post.
void StationClock(Scene& s, float x, float baseY, float top, float r, float hours, float minutes)
{
    // The post runs from baseY up to the bottom of the clock face at top + r.
    s.canvas.Line(x, baseY, x, top + r, 6, s.Lit(0x2a2a2a));
    s.canvas.Rect(x - r * 0.3f, baseY - 10, x + r * 0.3f, baseY, s.Lit(0x2a2a2a));
    ClockFace(s, x, top, r, hours, minutes, 0x2a2a2a);
}

// A clock movement in its brass frame, with its pendulum at the given swing.
void Movement(Scene& s, float cx, float baseY, float size, float swing)
{
    Canvas& c = s.canvas;
    Rgb brass = s.Lit(0xc8a050);
    c.Rect(cx - size, baseY - size * 1.4f, cx - size * 0.9f, baseY, Scale(brass, 0.7f));
    c.Rect(cx + size * 0.9f, baseY - size * 1.4f, cx + size, baseY, Scale(brass, 0.7f));
    c.Rect(cx - size, baseY - size * 1.45f, cx + size, baseY - size * 1.35f, Scale(brass, 0.8f));
    Gear(s, cx - size * 0.35f, baseY - size * 0.9f, size * 0.45f, 20, brass, 0.1f);
    Gear(s, cx + size * 0.4f, baseY - size * 0.7f, size * 0.3f, 14, Scale(brass, 0.9f), 0.3f);
    Gear(s, cx + size * 0.2f, baseY - size * 1.15f, size * 0.2f, 10, brass, 0.0f);
    // The pivot is on the top bar. A swing of 0 hangs straight down to baseY + 0.2·size, and a
    // positive swing moves the bob right.
    float px = cx + std::sin(swing) * size * 1.6f, py = baseY - size * 1.4f + std::cos(swing) * size * 1.6f;
    c.Line(cx, baseY - size * 1.4f, px, py, size * 0.04f, Scale(brass, 0.8f));
    c.Circle(px, py, size * 0.16f, brass);
}

// A cart with two wheels carrying a crate.
void Handcart(Scene& s, float x, float baseY, float size)
{
    Canvas& c = s.canvas;
    c.Rect(x - size, baseY - size * 0.9f, x + size, baseY - size * 0.75f, s.Lit(0x7a5a3a));
    Crate(s, x - size * 0.8f, baseY - size * 0.9f, size * 1.6f, size * 0.8f);
    c.Line(x + size, baseY - size * 0.85f, x + size * 1.8f, baseY - size * 1.3f, size * 0.08f, s.Lit(0x5a4030));
    c.Circle(x - size * 0.5f, baseY - size * 0.4f, size * 0.4f, s.Lit(0x3a2a20));
    c.Circle(x - size * 0.5f, baseY - size * 0.4f, size * 0.28f, s.Lit(0x8a6a48));
    c.Circle(x + size * 0.5f, baseY - size * 0.4f, size * 0.4f, s.Lit(0x3a2a20));
    c.Circle(x + size * 0.5f, baseY - size * 0.4f, size * 0.28f, s.Lit(0x8a6a48));
}

// A lit shop window in a lane wall: the bakery.
void Bakery(Scene& s, float x0, float y0, float x1, float y1)
{
    Canvas& c = s.canvas;
    // The glow goes down first so the frame and window cover its centre. The window uses a fixed
    // colour that skips Lit, so the shop looks lit in any weather.
    c.Glow((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) * 1.4f, Hex(0xffb860), 0.5f);
    c.Rect(x0 - 5, y0 - 5, x1 + 5, y1 + 5, s.Lit(0x4a3020));
    c.Rect(x0, y0, x1, y1, Hex(0xffd27a));
    for (int i = 0; i < 3; ++i)
        c.Ellipse(x0 + (x1 - x0) * (0.25f + i * 0.25f), y1 - 12, (x1 - x0) * 0.1f, 7, Hex(0xb8742a));
    c.Rect(x0 - 8, y0 - 30, x1 + 8, y0 - 10, s.Lit(0x6a3a2a));
}

// Wet cobbles: soft light streaks on the ground.
void WetGround(Scene& s, float fromY, uint32_t seed)
{
    Random random(seed);
    for (int i = 0; i < 14; ++i) {
        // 14 streaks between x 120 and 520, from 20 px below fromY down to 470.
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
        // x starts 6 px right of x0 and y stops 16 px above y1, so each 14 px streak, slanting 3
        // px left, stays inside the rectangle.
        float x = random.Uniform(x0 + 6, x1), y = random.Uniform(y0, y1 - 16);
        s.canvas.Line(x, y, x - 3, y + 14, 0.8f, drop, 0.5f);
    }
}

// A fireplace with its fire, against an inside wall.
void Fireplace(Scene& s, float x, float floorY, float width)
{
    Canvas& c = s.canvas;
    float h = width * 0.8f;
    // The fireplace is 0.8 of its width tall. Its glow is stronger at night.
    c.Glow(x + width / 2, floorY - h * 0.3f, width * 2.2f, Hex(0xff9a40), s.night ? 0.6f : 0.35f);
    c.Rect(x - 12, floorY - h - 16, x + width + 12, floorY, s.Lit(0x9a8a78));
    c.Rect(x - 20, floorY - h - 26, x + width + 20, floorY - h - 14, s.Lit(0x5a3a26));
    // The opening is 70% of the width and 75% of the height. The fire ellipses use fixed colours
    // so they stay bright.
    c.Rect(x + width * 0.15f, floorY - h * 0.75f, x + width * 0.85f, floorY, Hex(0x1a1210));
    c.Ellipse(x + width / 2, floorY - h * 0.15f, width * 0.26f, h * 0.22f, Hex(0xff8a30));
    c.Ellipse(x + width / 2, floorY - h * 0.12f, width * 0.14f, h * 0.14f, Hex(0xffe080));
}

// The inn's sign: an anchor on a board.
void AnchorSign(Scene& s, float cx, float cy, float size)
{
    Canvas& c = s.canvas;
    Rgb iron = s.Lit(0x2a2e34);
    // The board is 2·size by 1.5·size. The shank, stock, ring and two flukes meeting at the bottom
    // make the anchor.
    c.Rect(cx - size, cy - size * 0.75f, cx + size, cy + size * 0.75f, s.Lit(0xe8d8b0));
    c.Line(cx, cy - size * 0.5f, cx, cy + size * 0.45f, size * 0.1f, iron);
    c.Line(cx - size * 0.3f, cy - size * 0.3f, cx + size * 0.3f, cy - size * 0.3f, size * 0.08f, iron);
    c.Circle(cx, cy - size * 0.58f, size * 0.1f, iron);
    c.Line(cx - size * 0.5f, cy + size * 0.15f, cx, cy + size * 0.48f, size * 0.08f, iron);
    c.Line(cx + size * 0.5f, cy + size * 0.15f, cx, cy + size * 0.48f, size * 0.08f, iron);
}

// A bank of fog rolling in from the left, thinning towards x1.
void FogBank(Scene& s, float x1, float density)
{
    Rgb mist = s.night ? Hex(0x5a6478) : s.Lit(0xe8ecee);
    s.canvas.ShadeAll([&](float x, float y, Rgb& p) {
        float n = Clouds(x / 120, y / 50, s.seed + 5);
        // The amount is 1.2 − x/x1 plus up to 0.3 of the noise. Setting noise aside, cover is full
        // left of 0.2·x1 and gone by 1.2·x1. It is capped at 0.95.
        float amount = density * std::clamp(1.2f - x / x1 + 0.3f * n, 0.0f, 1.0f);
        p = Mix(p, mist, std::clamp(amount, 0.0f, 0.95f));
    });
}

// Dry-stone walls standing along both edges of a path that climbs to (vanishX, vanishY).
void StoneWalls(Scene& s, float leftX, float rightX, float vanishX, float vanishY, float height)
{
    Rgb stone = s.Lit(0x8a8478);
    for (float baseX : {leftX, rightX}) {
        // A wall whose base lies left of vanishX gets side -1, otherwise +1. Its far end stops 4
        // px to that side of the vanishing point.
        float side = baseX < vanishX ? -1.0f : 1.0f;
        s.canvas.Polygon({{baseX, 480}, {vanishX + side * 4, vanishY}, {vanishX + side * 4, vanishY - 3},
                          {baseX, 480 - height}},
                         [&](float x, float y) {
                             float n = ValueNoise(x / 14, y / 8, s.seed + 3);
                             // The left wall is lit at 0.95 and the right at 0.8, each varied by
                             // noise.
                             return Scale(stone, (side < 0 ? 0.95f : 0.8f) * (0.75f + 0.3f * n));
                         });
        s.canvas.Line(baseX, 480 - height, vanishX + side * 4, vanishY - 3, 3, Scale(stone, 1.2f));
    }
}
