// The recurring people and places of the story, shared by the pictures of several episodes.
#include "places.h"

#include <cmath>

#include "noise.h"

// The recurring people of the story.
const FigureStyle Granddaughter{.coat = 0xb8302a, .hair = 0x4a2c1c, .skirt = true};
const FigureStyle Keeper{.coat = 0x27364a, .hair = 0xc8c8c8, .hat = true};
const FigureStyle ClockMaker{.coat = 0x5a4636, .hair = 0xd0d0d0, .facing = -1};
const FigureStyle Apprentice{.coat = 0x3a6a5a, .hair = 0x2a1c14};
const FigureStyle Traveller{.coat = 0x6a4a8a, .hair = 0x2a1a12, .skirt = true, .suitcase = true};
const FigureStyle Fishmonger{.coat = 0x2d5a8a, .hair = 0x1a1a1a, .hat = true};
const FigureStyle Emma{.coat = 0x4a7a9a, .hair = 0x8a5a2a, .skirt = true};
const FigureStyle BellRinger{.coat = 0x5a5448, .hair = 0xe0e0e0, .hat = true, .facing = -1};
const FigureStyle StationMaster{.coat = 0x1e2c48, .hair = 0x888888, .hat = true, .facing = -1};
const FigureStyle Master{.coat = 0x7a7a7e, .hair = 0xe0e0e0, .hat = true, .suitcase = true, .facing = 1};
const FigureStyle Lina{.coat = 0xc8782a, .hair = 0x3a2418, .skirt = true};
const FigureStyle LanternMaker{.coat = 0x6a3a5a, .hair = 0xd8d8d8, .skirt = true, .facing = -1};
const FigureStyle Landlady{.coat = 0x8a4a3a, .hair = 0x9a8a7a, .skirt = true, .facing = -1};

// Returns a copy of the base style with lantern, umbrella and facing replaced. Facing is set even
// when the caller gives only the lantern. A base style's own facing, such as ClockMaker's -1,
// therefore becomes 1 unless it is passed again.
FigureStyle With(FigureStyle style, bool lantern, bool umbrella, float facing)
{
    style.lantern = lantern;
    style.umbrella = umbrella;
    style.facing = facing;
    return style;
}

// A hillside town: rows of houses climbing away from the water, the far rows hazier.
void Town(Scene& s, float x0, float x1, float waterY, uint32_t seed)
{
    // Rows are painted from the back (row 3) to the front (row 0) so nearer houses cover farther
    // ones. Row 3 is inset 36 px on the left and 30 px on the right, stands 78 px above waterY and
    // is mixed 0.42 toward the haze.
    for (int row = 3; row >= 0; --row)
        Houses(s, x0 + row * 12, x1 - row * 10, waterY - row * 26, 34, 56, seed + row, row * 0.14f);
}

void Harbour(Scene& s, float horizon, float lighthouseX, float lighthouseHeight, float townFrom, float townTo)
{
    // A negative lighthouseX leaves out the headland and the lighthouse. A townTo that is not
    // above townFrom leaves out the town.
    Sky(s, horizon);
    Stars(s, horizon, s.seed);
    Moon(s, 520, 70, 16);
    Sun(s, 140, 80, 18);
    Sea(s, horizon);
    if (lighthouseX >= 0) {
        // The headland spans 180 px centred on the lighthouse and peaks 0.35 of the lighthouse
        // height above the horizon. The tower's base, at 0.3 of that height, stands just inside
        // the crest.
        Headland(s, lighthouseX - 90, lighthouseX + 90, horizon - lighthouseHeight * 0.35f, horizon + 10, 0x5e6650);
        Lighthouse(s, lighthouseX, horizon - lighthouseHeight * 0.3f, lighthouseHeight);
    }
    // The town sits 30 px below the horizon. Its seed is the scene seed plus 100, so its houses
    // vary independently of the other scene-seeded pieces.
    if (townTo > townFrom)
        Town(s, townFrom, townTo, horizon + 30, s.seed + 100);
}

void Interior(Scene& s, uint32_t wall, float floorY, float windowX0, float windowX1)
{
    WoodWall(s, floorY, wall);
    Floor(s, floorY, 0x8a6a4a);
    // Equal window edges, such as 0 and 0, skip the window. Otherwise the window runs from y 70 to
    // 220.
    if (windowX1 > windowX0)
        WindowView(s, windowX0, 70, windowX1, 220);
    // The night darkening covers only what has been painted so far. Anything a picture adds
    // afterwards keeps its own lighting.
    if (s.night)
        s.canvas.ShadeAll([](float, float, Rgb& p) { p = Scale(p, 0.9f); });
}

// A wall of shelved clocks; stopped ones all show ten past four.
void ClockWall(Scene& s, uint32_t seed, float hourOffset, bool stopped)
{
    static const uint32_t frames[] = {0x6a4a2a, 0x8a6a3a, 0x3a2a20, 0xa08040};
    Random random(seed);
    for (int shelf = 0; shelf < 3; ++shelf) {
        float y = 110 + shelf * 80;
        Shelf(s, 20, 620, y, 0x5a3e28);
        // x advances by a random 56 to 80 px, so the number of clocks on a shelf depends on the
        // seed.
        for (float x = 50; x < 600; x += random.Uniform(56, 80)) {
            float r = random.Uniform(16, 26);
            // Hours and minutes are drawn from the generator even for stopped clocks. A stopped
            // wall and a running one with the same seed therefore share sizes, spacing and frames.
            float hours = random.Uniform(0, 12) + hourOffset, minutes = random.Uniform(0, 60);
            // hourOffset is added before ClockFace wraps the hours modulo 12.
            ClockFace(s, x, y - r - 2, r, stopped ? 4 : hours, stopped ? 10 : minutes, frames[random.Below(4)]);
        }
    }
}

void Workbench(Scene& s, float y, uint32_t seed)
{
    TableTop(s, 40, 600, y, 30, 0x8a6238);
    Random random(seed);
    for (int i = 0; i < 5; ++i)
        Gear(s, random.Uniform(80, 560), y + random.Uniform(8, 24), random.Uniform(6, 14), 10 + random.Below(8),
             s.Lit(0xc8a050), random.Uniform(0, 1));
}

void Station(Scene& s, bool train, float trainX)
{
    Canvas& c = s.canvas;
    Sky(s, 260);
    Stars(s, 200, s.seed);
    Moon(s, 110, 60, 14);
    Sun(s, 520, 70, 16);
    Hills(s, 262, 70, 0x5a7a50, s.seed + 3);
    // Rails, platform, canopy.
    c.Rect(0, 262, 640, 300, s.Lit(0x6a6660));
    c.Rect(0, 282, 640, 285, s.Lit(0x8a8a90));
    c.Rect(0, 294, 640, 297, s.Lit(0x8a8a90));
    if (train) {
        // Three coaches run right from trainX, 190 px apart and 180 px wide each. The engine and
        // its chimney are drawn in the 70 px to the left of trainX.
        for (int car = 0; car < 3; ++car) {
            float x = trainX + car * 190;
            c.Rect(x, 190, x + 180, 285, s.Lit(0x2d5a3a));
            c.Rect(x, 190, x + 180, 198, s.Lit(0x1e3a28));
            for (int w = 0; w < 5; ++w)
                c.Rect(x + 12 + w * 34, 212, x + 36 + w * 34, 240, s.Window());
        }
        c.Rect(trainX - 70, 205, trainX, 285, s.Lit(0x222428));
        c.Rect(trainX - 60, 170, trainX - 40, 205, s.Lit(0x222428));
        // Smoke appears by day only. Five puffs rise to the left, growing larger, with alpha
        // falling from 0.7 to 0.3.
        if (!s.night)
            for (int i = 0; i < 5; ++i)
                c.Circle(trainX - 50 - i * 26, 150 - i * 14, 14 + i * 6, s.Lit(0xf0f0f0), 0.7f - i * 0.1f);
    }
    // The platform brightens with y, from 0.8 of its lit colour at y 300 to 1.05 at the bottom.
    c.Shade(0, 300, 640, 480,
            [&](float, float y, Rgb& p) { p = Scale(s.Lit(0xb0a898), 0.8f + 0.25f * (y - 300) / 180); });
    c.Rect(0, 300, 640, 306, s.Lit(0xe8d870));
    c.Polygon({{0, 0}, {640, 0}, {640, 40}, {0, 60}}, s.Lit(0x4a3a3a));
    // Canopy pillars stand at x 60, 220, 380 and 540.
    for (float x = 60; x < 640; x += 160)
        c.Rect(x, 40, x + 8, 300, s.Lit(0x3a2e2e));
}

void Market(Scene& s, float horizon, uint32_t seed)
{
    Sky(s, horizon);
    Stars(s, horizon, seed);
    Moon(s, 560, 60, 14);
    // The sea stops at y 260, where the quay takes over.
    Sea(s, horizon, 260);
    Quay(s, 260, 480);
    static const uint32_t stripes[][2] = {{0xd83a30, 0xf4efe4}, {0x2a6ab0, 0xf4efe4}, {0x3a9a5a, 0xf8e8b0}};
    // Four stalls stand 160 px apart. The stripe pair cycles with (i + seed) % 3, so seed 1 starts
    // from the second pair.
    for (int i = 0; i < 4; ++i)
        Stall(s, 20 + i * 160, 330, 130, 80, stripes[(i + seed) % 3][0], stripes[(i + seed) % 3][1]);
}

void FishTable(Scene& s, float y, uint32_t seed)
{
    static const uint32_t colours[] = {0x8aa0b8, 0xc86a5a, 0x9aa8a0, 0xd8a040};
    Canvas& c = s.canvas;
    c.Rect(0, y, 640, 480, s.Lit(0x6a4a30));
    c.Rect(20, y - 10, 620, y + 70, s.Lit(0xdfeef4));
    Random random(seed);
    // Three rows of seven fish, each row shifted 14 px right and 22 px down. The colour index (i +
    // row) % 4 runs the colours diagonally.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 7; ++i)
            Fish(s, 70 + i * 82 + row * 14, y + 6 + row * 22, random.Uniform(60, 80), colours[(i + row) % 4],
                 random.Uniform(-0.15f, 0.15f));
}

void FestivalLane(Scene& s, bool crowd)
{
    Sky(s, 230);
    Stars(s, 120, s.seed);
    Lane(s, 320, 240, 0xd8c8b0, 0x8a8478);
    // Each string hangs 40 px lower than the last, with less sag (30 down to 15) and fewer
    // lanterns (9 down to 6).
    for (int i = 0; i < 4; ++i)
        LanternString(s, 0, 60 + i * 40, 640, 70 + i * 40, 30 - i * 5, 9 - i, s.seed + i);
    if (crowd)
        for (int i = 0; i < 5; ++i) {
            // Odd-numbered figures use Apprentice and stand 20 px lower and 10 px taller. The coat
            // colour is then overridden by i % 3.
            FigureStyle style = i % 2 ? Apprentice : Granddaughter;
            style.coat = i % 3 == 0 ? 0x3a5a9a : i % 3 == 1 ? 0xc84a3a : 0x4a8a6a;
            Figure(s, 150 + i * 85, 330 + (i % 2) * 20, 80 + (i % 2) * 10, style);
        }
}

void Snow(Scene& s, uint32_t seed)
{
    Random random(seed);
    // 140 flakes are scattered over the whole canvas, on top of everything drawn before.
    for (int i = 0; i < 140; ++i)
        s.canvas.Circle(random.Uniform(0, 640), random.Uniform(0, 480), random.Uniform(1.2f, 2.6f), Hex(0xf4f6fa),
                        0.85f);
}

void Letter(Scene& s, float x, float y, float angle)
{
    float c = std::cos(angle), sn = std::sin(angle);
    // at rotates an offset about (x, y) by angle, so the 140 by 90 sheet turns around its centre.
    auto at = [&](float dx, float dy) { return Point{x + dx * c - dy * sn, y + dx * sn + dy * c}; };
    s.canvas.Polygon({at(-70, -45), at(70, -45), at(70, 45), at(-70, 45)}, s.Lit(0xf6f0e2));
    for (int i = 0; i < 6; ++i) {
        Point a = at(-55, -30 + i * 12), b = at(i == 5 ? 10 : 55, -30 + i * 12);
        s.canvas.Line(a.x, a.y, b.x, b.y, 1.6f, s.Lit(0x5a6a8a));
    }
}

// The glazed lamp room: three tall windows on the sea, the lens and its clockwork.
void LampRoom(Scene& s)
{
    Canvas& c = s.canvas;
    c.Rect(0, 0, 640, 480, s.Lit(0x4a4e56));
    for (int i = 0; i < 3; ++i)
        WindowView(s, 30 + i * 200.0f, 40, 210 + i * 200.0f, 290);
    Floor(s, 300, 0x6a6258);
    Lens(s, 320, 170, 80, 110);
    LensClockwork(s, 320, 300);
}
