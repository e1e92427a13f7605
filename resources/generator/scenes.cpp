#include "scenes.h"

#include <cmath>

#include "noise.h"
#include "scenery.h"

namespace {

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

FigureStyle With(FigureStyle style, bool lantern, bool umbrella = false, float facing = 1)
{
    style.lantern = lantern;
    style.umbrella = umbrella;
    style.facing = facing;
    return style;
}

// A hillside town: rows of houses climbing away from the water, the far rows hazier.
void Town(Scene& s, float x0, float x1, float waterY, uint32_t seed)
{
    for (int row = 3; row >= 0; --row)
        Houses(s, x0 + row * 12, x1 - row * 10, waterY - row * 26, 34, 56, seed + row, row * 0.14f);
}

void Harbour(Scene& s, float horizon, float lighthouseX, float lighthouseHeight, float townFrom, float townTo)
{
    Sky(s, horizon);
    Stars(s, horizon, s.seed);
    Moon(s, 520, 70, 16);
    Sun(s, 140, 80, 18);
    Sea(s, horizon);
    if (lighthouseX >= 0) {
        Headland(s, lighthouseX - 90, lighthouseX + 90, horizon - lighthouseHeight * 0.35f, horizon + 10, 0x5e6650);
        Lighthouse(s, lighthouseX, horizon - lighthouseHeight * 0.3f, lighthouseHeight);
    }
    if (townTo > townFrom)
        Town(s, townFrom, townTo, horizon + 30, s.seed + 100);
}

void Interior(Scene& s, uint32_t wall, float floorY, float windowX0, float windowX1)
{
    WoodWall(s, floorY, wall);
    Floor(s, floorY, 0x8a6a4a);
    if (windowX1 > windowX0)
        WindowView(s, windowX0, 70, windowX1, 220);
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
        for (float x = 50; x < 600; x += random.Uniform(56, 80)) {
            float r = random.Uniform(16, 26);
            float hours = random.Uniform(0, 12) + hourOffset, minutes = random.Uniform(0, 60);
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
        for (int car = 0; car < 3; ++car) {
            float x = trainX + car * 190;
            c.Rect(x, 190, x + 180, 285, s.Lit(0x2d5a3a));
            c.Rect(x, 190, x + 180, 198, s.Lit(0x1e3a28));
            for (int w = 0; w < 5; ++w)
                c.Rect(x + 12 + w * 34, 212, x + 36 + w * 34, 240, s.Window());
        }
        c.Rect(trainX - 70, 205, trainX, 285, s.Lit(0x222428));
        c.Rect(trainX - 60, 170, trainX - 40, 205, s.Lit(0x222428));
        if (!s.night)
            for (int i = 0; i < 5; ++i)
                c.Circle(trainX - 50 - i * 26, 150 - i * 14, 14 + i * 6, s.Lit(0xf0f0f0), 0.7f - i * 0.1f);
    }
    c.Shade(0, 300, 640, 480, [&](float, float y, Rgb& p) { p = Scale(s.Lit(0xb0a898), 0.8f + 0.25f * (y - 300) / 180); });
    c.Rect(0, 300, 640, 306, s.Lit(0xe8d870));
    c.Polygon({{0, 0}, {640, 0}, {640, 40}, {0, 60}}, s.Lit(0x4a3a3a));
    for (float x = 60; x < 640; x += 160)
        c.Rect(x, 40, x + 8, 300, s.Lit(0x3a2e2e));
}

void Market(Scene& s, float horizon, uint32_t seed)
{
    Sky(s, horizon);
    Stars(s, horizon, seed);
    Moon(s, 560, 60, 14);
    Sea(s, horizon, 260);
    Quay(s, 260, 480);
    static const uint32_t stripes[][2] = {{0xd83a30, 0xf4efe4}, {0x2a6ab0, 0xf4efe4}, {0x3a9a5a, 0xf8e8b0}};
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
    for (int i = 0; i < 4; ++i)
        LanternString(s, 0, 60 + i * 40, 640, 70 + i * 40, 30 - i * 5, 9 - i, s.seed + i);
    if (crowd)
        for (int i = 0; i < 5; ++i) {
            FigureStyle style = i % 2 ? Apprentice : Granddaughter;
            style.coat = i % 3 == 0 ? 0x3a5a9a : i % 3 == 1 ? 0xc84a3a : 0x4a8a6a;
            Figure(s, 150 + i * 85, 330 + (i % 2) * 20, 80 + (i % 2) * 10, style);
        }
}

void Snow(Scene& s, uint32_t seed)
{
    Random random(seed);
    for (int i = 0; i < 140; ++i)
        s.canvas.Circle(random.Uniform(0, 640), random.Uniform(0, 480), random.Uniform(1.2f, 2.6f), Hex(0xf4f6fa), 0.85f);
}

void Letter(Scene& s, float x, float y, float angle)
{
    float c = std::cos(angle), sn = std::sin(angle);
    auto at = [&](float dx, float dy) { return Point{x + dx * c - dy * sn, y + dx * sn + dy * c}; };
    s.canvas.Polygon({at(-70, -45), at(70, -45), at(70, 45), at(-70, 45)}, s.Lit(0xf6f0e2));
    for (int i = 0; i < 6; ++i) {
        Point a = at(-55, -30 + i * 12), b = at(i == 5 ? 10 : 55, -30 + i * 12);
        s.canvas.Line(a.x, a.y, b.x, b.y, 1.6f, s.Lit(0x5a6a8a));
    }
}

void Title(Scene& s, const LetteringFonts& fonts)
{
    Canvas& c = s.canvas;
    Sky(s, 300);
    Stars(s, 300, 5);
    Moon(s, 560, 62, 15);
    Sun(s, 590, 165, 14);
    Sea(s, 300, 440);
    Headland(s, 300, 410, 262, 305, 0x5e6650);
    Lighthouse(s, 352, 285, 108);
    Town(s, 376, 430, 318, 77);
    Boat(s, 110, 418, 16, 0x2a5a8a, true);
    Gull(s, 90, 190, 9);
    Gull(s, 130, 170, 7);
    // The promenade under the speed line stays light by day and by night.
    Rgb stone = s.night ? Hex(0xd6cab0) : Hex(0xf1e9d6);
    c.Shade(0, 440, 640, 480, [&](float x, float, Rgb& p) { p = Scale(stone, 0.97f + 0.03f * ValueNoise(x / 40, 0, 9)); });
    c.Rect(0, 440, 640, 443, Scale(stone, 0.8f));
    if (s.night)
        c.Glow(540, 420, 200, Hex(0xffd890), 0.25f);
    Lettering title{"Marrowick", 318, 76, 92, 0, s.night ? Hex(0xfff2c8) : Hex(0xffffff), Hex(0x1c2a48), 4};
    fonts.Draw(c, title, true);
    Lettering subtitle{"港町マロウィックの六つの物語", 318, 132, 20, 0, Hex(0xffffff), Hex(0x1c2a48), 2.5f};
    fonts.Draw(c, subtitle);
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

}  // namespace

void PaintPicture(Canvas& canvas, const LetteringFonts& fonts, int picture, bool night)
{
    // Each episode has its own weather; a few scenes change it.
    Weather weather = Weather::Clear;
    if (picture >= 6 && picture <= 12)
        weather = Weather::Storm;
    else if (picture == 13 || picture == 16 || picture == 25 || picture == 48 || picture == 49 ||
             (picture >= 58 && picture <= 61))
        weather = Weather::Dawn;
    else if ((picture >= 29 && picture <= 35) || picture == 44 || picture == 45 || picture == 67)
        weather = Weather::Dusk;
    else if ((picture >= 36 && picture <= 43) || picture == 17 || picture == 24)
        weather = Weather::Fog;
    else if (picture == 2 || picture == 23 || picture == 28 || picture == 54 || (picture >= 62 && picture <= 66))
        weather = Weather::Cloudy;
    Scene s{canvas, night, weather, static_cast<uint32_t>(picture * 977 + 13)};
    Canvas& c = canvas;

    switch (picture) {
    case 0: Title(s, fonts); return;
    // The lighthouse keeper's granddaughter.
    case 1:
        Sky(s, 240);
        Stars(s, 240, 1);
        Sun(s, 120, 90, 18);
        Moon(s, 120, 80, 14);
        Sea(s, 240);
        Headland(s, 400, 700, 180, 250, 0x5e6650);
        Lighthouse(s, 540, 190, 150);
        // The causeway: wet stones running out of the sea to the cape.
        c.Polygon({{120, 480}, {360, 480}, {470, 250}, {440, 250}}, s.Lit(0x9a8a70));
        c.Polygon({{200, 480}, {290, 480}, {458, 250}, {450, 250}}, s.Lit(0xb8a688), 0.6f);
        c.Ellipse(90, 330, 80, 10, s.Lit(0xc8b898), 0.7f);
        c.Ellipse(560, 300, 70, 8, s.Lit(0xc8b898), 0.7f);
        Figure(s, 330, 340, 70, With(Granddaughter, false, false, 1));
        Gull(s, 300, 120, 10);
        break;
    case 2:
        Sky(s, 330);
        Sea(s, 330);
        Headland(s, -100, 760, 250, 340, 0x5e6650);
        Lighthouse(s, 110, 260, 220, false);
        House(s, 260, 350, 280, 150, s.Lit(0xf0ece2), s.Lit(0x55606c), 1, false);
        c.Rect(370, 250, 430, 350, s.Lit(0x2a2018));
        Figure(s, 400, 350, 100, With(Keeper, false, false, -1));
        Figure(s, 240, 400, 110, With(Granddaughter, false, false, 1));
        Gull(s, 200, 60, 12);
        break;
    case 3:
        StoneWall(s, 480, 0xb0a48e);
        c.Rect(470, 60, 490, 130, s.Window());
        SpiralStair(s, 40, 440);
        Figure(s, 420, 258, 90, With(Keeper, true, false, -1));
        Figure(s, 500, 332, 90, With(Granddaughter, false, false, -1));
        break;
    case 4:
        LampRoom(s);
        Figure(s, 520, 350, 150, With(Keeper, false, false, -1));
        break;
    case 5:
        Harbour(s, 250, -1, 0, 0, 380);
        for (int i = 0; i < 3; ++i) {
            float x = 260 + i * 110, y = 270 + i * 14;
            c.Line(x - 30, y + 4, x - 120, y + 26, 3, s.Lit(0xf4f8fa), 0.7f);
            Boat(s, x, y, 14 + i * 2, i == 1 ? 0xb8402a : 0x2a5a8a);
        }
        Gull(s, 180, 120, 12);
        GalleryRail(s, 330);
        Figure(s, 90, 420, 190, With(Keeper, false, false, 1));
        Figure(s, 560, 420, 150, With(Granddaughter, false, false, -1));
        break;
    case 6:
        Sky(s, 270);
        for (int i = 0; i < 9; ++i)
            c.Ellipse(40 + i * 45, 250 - i * 12 - (i % 3) * 10, 90 + (i % 3) * 30, 40 + (i % 2) * 20, s.Lit(0x1e2228), 0.45f);
        Sea(s, 270);
        GalleryRail(s, 320);
        Figure(s, 450, 420, 200, With(Keeper, false, false, -1));
        c.Line(420, 255, 350, 240, 8, s.Lit(0x3a3026));
        break;
    case 7:
        Sky(s, 300);
        Sea(s, 300);
        Headland(s, 200, 480, 260, 320, 0x3a4034);
        Lighthouse(s, 340, 280, 230);
        Spray(s, 260, 300, 50, 7);
        Spray(s, 430, 300, 44, 70);
        Lightning(s, 110, 0, 200, 7);
        Rain(s, 1, 7);
        break;
    case 8:
        StoneWall(s, 480, 0x8a8070);
        c.Rect(0, 330, 640, 480, s.Lit(0x5e5446));
        for (int i = 0; i < 6; ++i)
            c.Rect(380 + i * 40, 300 - i * 40, 640, 330 - i * 40, s.Lit(0x7a6e5e));
        c.Glow(240, 320, 260, Hex(0xffc060), s.Dark() ? 0.4f : 0.2f);
        LyingFigure(s, 170, 330, 190, Keeper);
        c.Ellipse(380, 334, 50, 8, s.Lit(0x2a2418), 0.8f);
        c.Rect(370, 316, 390, 334, s.Lit(0x8a7a5a));
        Figure(s, 300, 338, 110, With(Granddaughter, false, false, -1));
        break;
    case 9:
        LampRoom(s);
        RainIn(s, 30, 40, 610, 290, 120, 9);
        Figure(s, 480, 360, 130, With(Granddaughter, false, false, -1));
        c.Line(440, 330, 452, 320, 6, s.Lit(0xb8302a));
        break;
    case 10:
        Sky(s, 230);
        Sea(s, 230);
        Lighthouse(s, 60, 210, 110);
        Boat(s, 330, 280, 44, 0xb8402a, false, -0.3f);
        Rocks(s, 500, 310, 80);
        Rocks(s, 590, 300, 50);
        Spray(s, 470, 300, 36, 10);
        Lightning(s, 520, 0, 160, 10);
        Rain(s, 1, 10);
        break;
    case 11:
        Sky(s, 260);
        Sea(s, 260, 330);
        Houses(s, 0, 640, 250, 60, 90, 110);
        Quay(s, 330, 480);
        BellFrame(s, 160, 340, 170, 0.25f);
        Figure(s, 250, 350, 100, With(Fishmonger, false, false, -1));
        Boat(s, 440, 318, 40, 0xd86a20, false, 0.1f);
        for (int i = 0; i < 3; ++i)
            Figure(s, 410 + i * 34, 312, 36, Fishmonger);
        Rain(s, 0.9f, 11);
        break;
    case 12:
        Sky(s, 230);
        Sea(s, 230);
        Lighthouse(s, 620, 200, 90, false);
        c.Polygon({{610, 105}, {150, 190}, {150, 330}}, Hex(0xfff3c0), 0.3f);
        c.Glow(610, 105, 70, Hex(0xffe9a0), 0.7f);
        Rocks(s, 230, 310, 90);
        Boat(s, 260, 280, 40, 0xb8402a, false, -0.35f);
        Boat(s, 380, 300, 34, 0xd86a20, false, 0.1f);
        Figure(s, 370, 286, 30, Fishmonger);
        Rain(s, 0.8f, 12);
        break;
    case 13:
        Sky(s, 250);
        Sun(s, 420, 230, 26);
        Sea(s, 250);
        Rocks(s, 200, 280, 40);
        Boat(s, 210, 266, 18, 0xb8402a, false, -0.35f);
        Gull(s, 280, 100, 12);
        Gull(s, 330, 130, 9);
        GalleryRail(s, 330);
        Figure(s, 440, 420, 210, With(Keeper, false, false, -1));
        Figure(s, 540, 420, 160, With(Granddaughter, false, false, -1));
        break;
    // The clock-maker's shop, first half.
    case 14:
        Interior(s, 0x6a5038, 360, 0, 0);
        ClockWall(s, 14, 4, true);
        TableTop(s, 40, 600, 330, 30, 0x7a5430);
        c.Line(560, 0, 600, 340, 8, s.Lit(0x4a3420));
        c.Line(620, 0, 640, 340, 8, s.Lit(0x4a3420));
        c.ShadeAll([](float, float, Rgb& p) { p = Scale(p, 0.55f); });
        Figure(s, 520, 360, 130, With(Apprentice, false, false, -1));
        break;
    case 15:
        Interior(s, 0x8a6a4a, 360, 0, 0);
        ClockWall(s, 15, 0, true);
        HangingLamp(s, 320, 40);
        break;
    case 16:
        Sky(s, 240);
        Lane(s, 330, 250, 0xe0d4c0, 0x8a8478);
        Bakery(s, 40, 180, 130, 260);
        WetGround(s, 260, 16);
        Handcart(s, 330, 262, 12);
        Figure(s, 420, 400, 130, With(Apprentice, false, false, -1));
        break;
    case 17:
        Station(s, false, 0);
        StationClock(s, 420, 300, 120, 40, 2, 0);
        Fog(s, 0.55f, 150);
        break;
    case 18:
        Interior(s, 0x7a5a40, 380, 420, 600);
        c.Rect(200, 40, 320, 380, s.Lit(0x5a3418));
        c.Rect(215, 190, 305, 350, s.Lit(0x3a2010));
        c.Line(260, 190, 260, 300, 3, s.Lit(0xc8a040));
        c.Circle(260, 305, 16, s.Lit(0xd8b050));
        ClockFace(s, 260, 110, 46, 12, 0, 0x8a6a3a);
        Figure(s, 420, 400, 120, With(Apprentice, false, false, -1));
        break;
    case 19:
        Sky(s, 480);
        Quay(s, 420, 480);
        House(s, 60, 420, 520, 320, s.Lit(0xd8c8b0), s.Lit(0x6a3a2a), 0, false);
        c.Rect(120, 170, 520, 330, s.Window());
        for (int i = 0; i < 5; ++i)
            ClockFace(s, 160 + i * 80, 250 + (i % 2) * 30, 26, i * 2.5f, i * 11.0f, 0x8a6a3a);
        c.Rect(110, 160, 530, 170, s.Lit(0x4a3020));
        Figure(s, 560, 470, 150, With(Granddaughter, false, false, -1));
        break;
    case 20:
        Sky(s, 200);
        Stars(s, 120, 20);
        Lane(s, 300, 200, 0xd0c8b8, 0x9a9488);
        for (int i = 0; i < 6; ++i)
            c.Rect(150 + i * 12, 360 + i * 20, 470 - i * 12, 366 + i * 20, s.Lit(0x7a7468));
        Lamppost(s, 120, 330, 120);
        Figure(s, 330, 310, 70, Apprentice);
        break;
    case 21: Station(s, true, 260); break;
    case 22:
        Station(s, false, 0);
        c.Line(420, 300, 420, 130, 5, s.Lit(0x2a2a2a));
        ClockFace(s, 420, 110, 34, 4, 50, 0x2a2a2a);
        Figure(s, 300, 380, 130, With(Granddaughter, false, false, 1));
        break;
    case 23:
        Sky(s, 240);
        Lane(s, 330, 250, 0xd8ccb4, 0x7a7468);
        ClockFace(s, 90, 150, 30, 9, 30, 0x8a6a3a);
        Figure(s, 300, 370, 100, With(Apprentice, false, true));
        Rain(s, 1, 23);
        break;
    case 24:
        Station(s, false, 0);
        StationClock(s, 470, 300, 110, 40, 2, 0);
        Fog(s, 0.45f, 150);
        Figure(s, 230, 340, 170, With(Apprentice, false, false, 1));
        Figure(s, 360, 340, 180, StationMaster);
        c.Line(300, 255, 318, 255, 3, s.Lit(0xd8b050));
        c.Circle(298, 255, 5, s.Lit(0xd8b050));
        break;
    // The fish market and the festival.
    case 25:
        Sky(s, 180);
        Sea(s, 180, 260);
        Quay(s, 260, 480);
        c.Rect(0, 0, 640, 40, s.Lit(0x4a3a30));
        for (int i = 0; i < 4; ++i)
            HangingLamp(s, 90 + i * 150, 90);
        for (int i = 0; i < 8; ++i)
            Crate(s, 40 + i * 72, 330 - (i % 2) * 34, 64, 40);
        for (int i = 0; i < 6; ++i)
            Fish(s, 70 + i * 90, 290, 40, i % 2 ? 0x8aa0b8 : 0x9aa8a0);
        Figure(s, 250, 340, 110, Lina);
        Figure(s, 400, 340, 140, With(Fishmonger, false, false, -1));
        break;
    case 26:
        WoodWall(s, 300, 0x7a6a58);
        Floor(s, 300, 0x6a5a48);
        ClockFace(s, 320, 100, 70, 4, 58, 0x3a2a20);
        c.Rect(260, 220, 380, 300, s.Lit(0x5a3e28));
        Figure(s, 320, 230, 90, Fishmonger);
        FishTable(s, 330, 26);
        for (int i = 0; i < 5; ++i)
            Figure(s, 60 + i * 130, 360, 100, With(i % 2 ? Fishmonger : Apprentice, false, false, i < 2 ? 1.0f : -1.0f));
        break;
    case 27:
        Market(s, 160, 27);
        for (int i = 0; i < 6; ++i)
            Figure(s, 60 + i * 105, 380 + (i % 2) * 20, 110, i == 2 ? Lina : i % 2 ? Fishmonger : Apprentice);
        Gull(s, 200, 80, 10);
        break;
    case 28:
        Sky(s, 200);
        c.Rect(0, 200, 640, 480, s.Lit(0x8a8478));
        Stall(s, 60, 360, 520, 240, 0x6a3a2a, 0x8a5a3a);
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 9; ++i)
                Lantern(s, 90 + i * 58 + row * 14, 140 + row * 42, 14, i % 2 ? 0xd8342c : 0xf0a030);
        Figure(s, 210, 340, 120, Lina);
        Figure(s, 430, 340, 115, LanternMaker);
        Rain(s, 0.6f, 28);
        break;
    case 29:
        Sky(s, 220);
        Sun(s, 500, 170, 20);
        Sea(s, 220, 320);
        for (int i = 0; i < 5; ++i)
            Boat(s, 80 + i * 120, 300 - (i % 2) * 10, 26, i % 2 ? 0x2a5a8a : 0x3a7a5a, i % 3 == 0);
        Quay(s, 320, 480);
        Figure(s, 480, 380, 110, With(Fishmonger, false, false, -1));
        c.Polygon({{380, 380}, {450, 340}, {470, 380}}, s.Lit(0x6a7a5a), 0.8f);
        Gull(s, 250, 90, 12);
        Gull(s, 320, 70, 9);
        break;
    case 30:
        FestivalLane(s, false);
        for (int i = 0; i < 5; ++i) {
            FigureStyle style = i % 2 ? Apprentice : Lina;
            style.coat = i % 3 == 0 ? 0x3a5a9a : i % 3 == 1 ? 0xc84a3a : 0x4a8a6a;
            style.lantern = true;
            Figure(s, 150 + i * 85, 340 + (i % 2) * 20, 80 + (i % 2) * 10, style);
        }
        break;
    case 31:
        Sky(s, 230);
        Sea(s, 230, 300);
        Quay(s, 300, 480);
        for (int i = 0; i < 12; ++i)
            Lantern(s, 25 + i * 54, 296, 7, i % 2 ? 0xd8342c : 0xf0a030);
        for (int i = 0; i < 6; ++i) {
            FigureStyle style = i == 2 ? Lina : i == 3 ? Fishmonger : i % 2 ? LanternMaker : Apprentice;
            Figure(s, 70 + i * 100, 380 + (i % 2) * 14, 120, With(style, true, false, i < 3 ? 1.0f : -1.0f));
        }
        break;
    case 32:
        Sky(s, 220);
        Sea(s, 220, 360);
        c.Glow(300, 224, 40, Hex(0xffe0a0), 0.9f);
        c.Circle(300, 224, 3, Hex(0xfff4d0));
        Quay(s, 330, 480);
        for (int i = 0; i < 12; ++i)
            Lantern(s, 25 + i * 54, 326, 8, i % 2 ? 0xd8342c : 0xf0a030);
        BellFrame(s, 560, 320, 120, 0.3f);
        break;
    case 33:
        Sky(s, 200);
        Sea(s, 200, 480);
        Boat(s, 340, 300, 60, 0x6a5a3a, true);
        Pier(s, -10, 650, 340, 14);
        for (int i = 0; i < 6; ++i)
            Lantern(s, 50 + i * 110, 320, 8, i % 2 ? 0xd8342c : 0xf0a030);
        Figure(s, 160, 330, 120, With(Fishmonger, false, false, 1));
        Figure(s, 240, 330, 100, With(Lina, false, false, 1));
        Figure(s, 460, 300, 90, With(Apprentice, false, false, -1));
        break;
    case 34:
        Sky(s, 200);
        Sea(s, 200);
        for (int i = 0; i < 26; ++i) {
            float depth = (i % 7) / 7.0f;
            float y = 220 + depth * 120, x = 30 + (i * 83) % 600;
            Lantern(s, x, y, 3 + depth * 8, i % 2 ? 0xd8342c : 0xf0a030);
            c.Line(x, y + 6 + depth * 10, x, y + 16 + depth * 20, 2 + depth * 3, Hex(0xffc060), 0.3f);
        }
        c.Rect(0, 390, 640, 480, s.Lit(0x8a8070));
        break;
    case 35:
        Sky(s, 250);
        Sea(s, 250, 300);
        for (int i = 0; i < 8; ++i)
            Lantern(s, 80 + i * 70, 240 + (i % 3) * 4, 3, 0xf0a030);
        Houses(s, 400, 660, 300, 60, 90, 35);
        Quay(s, 300, 480);
        WetGround(s, 300, 35);
        Figure(s, 240, 360, 140, Fishmonger);
        Figure(s, 320, 360, 110, Lina);
        Figure(s, 400, 360, 135, Apprentice);
        break;
    // The fog and the bell tower.
    case 36:
        Sky(s, 240);
        Sea(s, 240, 320);
        Pier(s, 120, 640, 300, 12);
        Boat(s, 520, 286, 20, 0x2a5a8a);
        Houses(s, 420, 660, 240, 50, 80, 36);
        Quay(s, 320, 480);
        FogBank(s, 520, 1.0f);
        Figure(s, 540, 380, 120, With(Emma, false, false, -1));
        break;
    case 37:
        Sky(s, 220);
        Lane(s, 320, 230, 0xd0c8b8, 0x8a8478);
        Lamppost(s, 430, 360, 140);
        Fog(s, 0.6f, 0);
        Figure(s, 300, 340, 120, With(Emma, false, false, 1));
        break;
    case 38:
        Sky(s, 480);
        House(s, 120, 400, 400, 360, s.Lit(0xd8ccb4), s.Lit(0x4a5a6a), 2, false);
        c.Rect(260, 200, 380, 400, s.Lit(0x2a2018));
        Figure(s, 330, 360, 150, BellRinger);
        Stick(s, 290, 360, 150);
        Figure(s, 160, 400, 130, With(Emma, false, false, 1));
        Fog(s, 0.35f, 0);
        break;
    case 39:
        Sky(s, 220);
        Hills(s, 220, 60, 0x7a9a6a, 44);
        c.Polygon({{240, 480}, {400, 480}, {330, 210}, {318, 210}}, s.Lit(0xb8a888));
        StoneWalls(s, 240, 400, 324, 210, 130);
        Figure(s, 330, 320, 80, With(Emma, false, false, -1));
        Fog(s, 0.75f, 0);
        Rain(s, 0.3f, 39);
        break;
    case 40:
        Sky(s, 480);
        Hills(s, 360, 60, 0x5a7a4a, 40);
        Fog(s, 0.5f, 0);
        BellTower(s, 320, 340, 200);
        Fog(s, 0.3f, 0);
        Figure(s, 250, 350, 60, With(Emma, false, false, 1));
        break;
    case 41:
        StoneWall(s, 480, 0x6a6258);
        c.Rect(100, 60, 140, 120, s.Lit(0x5a4030));
        c.Line(300, 480, 340, 0, 6, s.Lit(0x6a5034));
        c.Line(380, 480, 420, 0, 6, s.Lit(0x6a5034));
        for (int i = 0; i < 12; ++i) {
            float y = 470 - i * 40;
            c.Line(300 + (480 - y) / 12, y, 380 + (480 - y) / 12, y, 5, s.Lit(0x7a5e3e));
        }
        // Only the lantern lights the inside of the tower.
        c.ShadeAll([](float x, float y, Rgb& p) {
            p = Scale(p, std::clamp(1.3f - std::hypot(x - 380, y - 220) / 260, 0.2f, 1.0f));
        });
        c.Glow(380, 215, 220, Hex(0xffc060), 0.3f);
        Figure(s, 352, 250, 90, With(Emma, true, false, 1));
        break;
    case 42:
        Sky(s, 480);
        c.Rect(0, 0, 640, 60, s.Lit(0x5a4a3a));
        c.Rect(0, 60, 60, 420, s.Lit(0x7a6e5e));
        c.Rect(580, 60, 640, 420, s.Lit(0x7a6e5e));
        c.Rect(0, 380, 640, 480, s.Lit(0x6a5a48));
        Bell(s, 320, 70, 240, 0);
        c.Line(320, 330, 330, 480, 4, s.Lit(0xc8b890));
        Fog(s, 0.35f, 0);
        break;
    case 43:
        Sky(s, 480);
        Fog(s, 0.9f, 0);
        c.Rect(0, 0, 640, 40, s.Lit(0x5a4a3a));
        c.Rect(0, 40, 40, 480, s.Lit(0x7a6e5e));
        c.Rect(600, 40, 640, 480, s.Lit(0x7a6e5e));
        c.Rect(0, 360, 640, 480, s.Lit(0x6a5a48));
        Bell(s, 300, 50, 180, 0.3f);
        c.Line(270, 240, 380, 250, 4, s.Lit(0xc8b890));
        Figure(s, 400, 360, 130, With(Emma, false, false, -1));
        Rain(s, 0.3f, 43);
        break;
    case 44:
        Sky(s, 200);
        Sea(s, 200);
        Headland(s, -120, 200, 120, 205, 0x5a7a4a);
        Headland(s, 460, 780, 130, 205, 0x5a7a4a);
        Fog(s, 0.45f, 180);
        for (int i = 0; i < 6; ++i) {
            float x = 180 + i * 50, y = 230 + i * 14;
            c.Glow(x, y, 20, Hex(0xffd890), 0.9f);
            c.Circle(x, y, 2.2f, Hex(0xfff4d0));
        }
        Hills(s, 420, 90, 0x4a6a3a, 43);
        Fog(s, 0.25f, 0);
        break;
    case 45:
        Sky(s, 220);
        Sea(s, 220, 320);
        Boat(s, 120, 300, 30, 0x2a5a8a);
        Boat(s, 280, 304, 26, 0x3a7a5a);
        Boat(s, 520, 300, 30, 0xb8402a);
        Quay(s, 320, 480);
        for (int i = 0; i < 4; ++i)
            Figure(s, 60 + i * 180, 390, 100, With(i % 2 ? LanternMaker : Fishmonger, true));
        Figure(s, 340, 360, 170, With(Fishmonger, false, false, -1));
        Figure(s, 270, 360, 120, With(Emma, false, false, 1));
        break;
    // The clock-maker's shop, second half.
    case 46:
        Interior(s, 0x6a5038, 300, 0, 0);
        ClockWall(s, 46, 4, true);
        Workbench(s, 270, 46);
        c.ShadeAll([](float, float, Rgb& p) { p = Scale(p, 0.6f); });
        Movement(s, 320, 280, 80, 0);
        c.Glow(480, 250, 200, Hex(0xffc870), 0.45f);
        c.Rect(470, 240, 490, 272, Hex(0xffe0a0));
        Figure(s, 150, 380, 180, With(Apprentice, false, false, 1));
        break;
    case 47:
        Interior(s, 0x8a6a4a, 360, 0, 0);
        ClockWall(s, 47, 0, false);
        HangingLamp(s, 320, 40);
        Figure(s, 320, 400, 160, Apprentice);
        break;
    case 48:
        Interior(s, 0x6a5038, 300, 440, 600);
        Workbench(s, 270, 48);
        Movement(s, 280, 280, 110, 0.35f);
        for (int i = 0; i < 3; ++i)
            c.Line(260 + i * 20, 320 - i * 3, 280 + i * 20, 322 - i * 3, 2, s.Lit(0xf0e0a0), 0.5f);
        break;
    case 49:
        Sky(s, 240);
        Lane(s, 300, 250, 0xd8c4a8, 0x8a7e70);
        Bakery(s, 40, 180, 130, 260);
        Figure(s, 85, 240, 60, With(Landlady, false, false, 1));
        Handcart(s, 330, 330, 60);
        Figure(s, 450, 340, 120, With(Apprentice, false, false, -1));
        break;
    case 50:
        StoneWall(s, 480, 0x8a8070);
        c.Circle(320, 170, 150, s.Lit(0xf0e8d0), 0.85f);
        c.Glow(320, 170, 180, Hex(0xfff0c0), 0.3f);
        c.Circle(320, 170, 6, s.Lit(0x2a2622));
        Movement(s, 320, 360, 90, 0.12f);
        Figure(s, 130, 360, 170, With(Apprentice, false, false, 1));
        Figure(s, 520, 360, 180, StationMaster);
        break;
    case 51:
        Station(s, true, 300);
        StationClock(s, 120, 300, 110, 36, 7, 5);
        Figure(s, 380, 330, 130, Master);
        Figure(s, 210, 340, 120, With(Apprentice, false, false, 1));
        break;
    case 52:
        Interior(s, 0x7a5a40, 220, 0, 0);
        TableTop(s, -20, 660, 220, 60, 0x8a6238);
        Letter(s, 280, 380, -0.12f);
        ClockFace(s, 500, 220, 50, 11, 55, 0x8a6a3a);
        break;
    case 53:
        Interior(s, 0x8a6a4a, 380, 0, 0);
        ClockWall(s, 53, 0, false);
        for (int i = 0; i < 6; ++i)
            c.Line(320, 440, 320 + std::cos(i * 0.6f + 3.5f) * 300, 440 + std::sin(i * 0.6f + 3.5f) * 300, 3,
                   Hex(0xfff0c0), 0.5f);
        break;
    case 54:
        Sky(s, 240);
        Lane(s, 320, 250, 0xe0d8cc, 0xd0d0d4);
        Lamppost(s, 150, 330, 120);
        Figure(s, 360, 340, 80, With(Apprentice, false, true));
        Snow(s, 54);
        break;
    case 55:
        Station(s, true, 520);
        Figure(s, 260, 400, 150, With(Granddaughter, false, false, 1));
        Figure(s, 360, 400, 160, With(Apprentice, false, false, -1));
        break;
    case 56:
        Sky(s, 480);
        Quay(s, 430, 480);
        House(s, 80, 430, 480, 300, s.Lit(0xe8d8b8), s.Lit(0x6a3a2a), 0, false);
        c.Rect(130, 190, 510, 320, s.Window());
        ClockFace(s, 320, 120, 34, 2, 0, 0x8a6a3a);
        for (int i = 0; i < 4; ++i)
            Figure(s, 120 + i * 130, 470, 130, i % 2 ? Apprentice : Granddaughter);
        break;
    case 57:
        Station(s, true, 520);
        StationClock(s, 320, 300, 100, 40, 7, 10);
        Figure(s, 220, 360, 190, With(Master, false, false, 1));
        c.Circle(250, 270, 7, s.Lit(0xd8b050));
        Figure(s, 430, 360, 170, With(Apprentice, false, false, -1));
        break;
    // Arrival.
    case 58:
        Sky(s, 280);
        Stars(s, 200, 58);
        Sea(s, 280);
        c.Polygon({{0, 340}, {640, 300}, {640, 480}, {0, 480}}, s.Lit(0x9a7a58));
        for (int i = 0; i < 8; ++i)
            c.Line(0, 360 + i * 16, 640, 320 + i * 22, 1.5f, s.Lit(0x6e5238));
        for (float x = 10; x < 640; x += 30)
            c.Line(x, 340 - x / 16, x, 290 - x / 16, 3, s.Lit(0xf4f2ec));
        c.Line(0, 290, 640, 250, 5, s.Lit(0xf4f2ec));
        Figure(s, 300, 360, 170, With(Traveller, false, false, 1));
        break;
    case 59:
        Sky(s, 300);
        Sun(s, 560, 250, 22);
        Sea(s, 300);
        Hills(s, 300, 90, 0x6a7a5a, 59);
        Town(s, 100, 560, 320, 600);
        BellTower(s, 330, 230, 110);
        for (float x = 10; x < 640; x += 30)
            c.Line(x, 480, x, 420, 3, s.Lit(0xf4f2ec));
        c.Line(0, 420, 640, 420, 5, s.Lit(0xf4f2ec));
        Gull(s, 200, 120, 12);
        Gull(s, 260, 90, 9);
        break;
    case 60:
        Sky(s, 300);
        Stars(s, 160, 60);
        Sea(s, 300);
        Headland(s, 260, 640, 190, 320, 0x5e6650);
        Lighthouse(s, 420, 220, 150, false);
        Beam(s, 420, 55, 360, 40, 0.25f);
        c.Line(0, 420, 640, 420, 5, s.Lit(0xf4f2ec));
        break;
    case 61:
        Sky(s, 220);
        Sea(s, 220);
        Houses(s, 0, 300, 220, 50, 80, 61);
        Ferry(s, 450, 260, 46);
        Pier(s, -10, 400, 330, 14);
        BellFrame(s, 180, 320, 150, 0.3f);
        Figure(s, 270, 320, 100, With(Fishmonger, false, false, -1));
        break;
    case 62:
        Sky(s, 200);
        Sea(s, 200);
        Ferry(s, 520, 250, 60);
        Pier(s, -10, 650, 360, 16);
        Figure(s, 260, 345, 150, Traveller);
        Rain(s, 0.7f, 62);
        break;
    case 63:
        Sky(s, 180);
        Lane(s, 320, 160, 0xd8ccb8, 0x7a7468);
        Bakery(s, 520, 200, 600, 270);
        AnchorSign(s, 90, 150, 26);
        c.Line(250, 480, 320, 170, 3, Hex(0xe8eef4), 0.35f);
        c.Line(390, 480, 322, 170, 3, Hex(0xe8eef4), 0.35f);
        Figure(s, 320, 340, 140, With(Traveller, false, false, -1));
        Rain(s, 1, 63);
        break;
    case 64:
        Interior(s, 0xa88a68, 340, 60, 200);
        RainIn(s, 60, 70, 200, 220, 30, 64);
        AnchorSign(s, 320, 70, 30);
        Fireplace(s, 380, 340, 160);
        Figure(s, 330, 370, 150, Landlady);
        Figure(s, 160, 380, 140, With(Traveller, false, false, 1));
        break;
    case 65:
        Interior(s, 0xa88a68, 340, 0, 0);
        Fireplace(s, 420, 340, 180);
        c.Rect(60, 250, 300, 340, s.Lit(0x6a3a2a));
        Figure(s, 180, 330, 140, With(Traveller, false, false, 1));
        Letter(s, 260, 250, -0.15f);
        Figure(s, 380, 380, 150, Landlady);
        break;
    case 66:
        WoodWall(s, 480, 0xb89a78);
        WindowView(s, 120, 40, 520, 300);
        Lighthouse(s, 430, 210, 70, false);
        RainIn(s, 120, 40, 520, 300, 90, 66);
        c.Rect(80, 330, 300, 400, s.Lit(0xe8e0d0));
        c.Rect(60, 300, 80, 420, s.Lit(0x7a5a3a));
        Figure(s, 420, 400, 150, With(Traveller, false, false, -1));
        break;
    case 67:
        WoodWall(s, 480, 0x8a6a4a);
        c.ShadeAll([](float, float, Rgb& p) { p = Scale(p, 0.5f); });
        WindowView(s, 70, 40, 570, 320);
        Lighthouse(s, 330, 230, 90, false);
        Beam(s, 330, 131, 250, 34, 0.35f);
        c.Rect(40, 340, 600, 370, s.Lit(0x6a4a30));
        break;
    default: break;
    }
    if (s.night)
        Vignette(s, 0.3f);
}

std::vector<Lettering> SoundWords(int picture, bool night)
{
    struct Word {
        const char* text;
        float x, y, size, angle;
        uint32_t fill;
    };
    static const Word words[PictureCount] = {
        {"ザザーン", 250, 400, 34, 8, 0xffffff},
        {"ザザーン", 180, 300, 50, 8, 0xffffff},         {"ヒューッ", 130, 90, 48, -6, 0xd8f0ff},
        {"コツコツ", 180, 110, 50, -6, 0xffffff},        {"カチコチ", 160, 90, 52, -6, 0xfff060},
        {"ミャーミャー", 440, 110, 44, 6, 0xffffff},       {"ゴゴゴ", 200, 100, 64, -6, 0xb8c8e0},
        {"ザバーン", 500, 130, 64, 10, 0xffffff},        {"ドサッ", 480, 110, 64, 8, 0xffffff},
        {"ギリギリ", 170, 110, 54, -8, 0xfff060},        {"ザバーン", 200, 110, 64, -8, 0xffffff},
        {"カンカン", 330, 90, 60, -6, 0xffd060},         {"ザバーン", 480, 300, 56, 8, 0xffffff},
        {"キラキラ", 200, 110, 54, -6, 0xfff6a0},        {"シーン", 320, 150, 56, 0, 0xd8e0f0},
        {"シーン", 320, 300, 60, 0, 0xd8e0f0},          {"タッタッ", 470, 160, 50, -8, 0xffffff},
        {"シーン", 200, 120, 56, 0, 0xd8e0f0},          {"ボーン", 470, 100, 64, -8, 0xffd060},
        {"ジーッ", 330, 100, 50, 4, 0xffffff},          {"コツコツ", 470, 200, 50, -6, 0xffffff},
        {"シュッシュッ", 360, 110, 48, 6, 0xffffff},       {"カチコチ", 180, 150, 50, -6, 0xfff060},
        {"ザーッ", 480, 120, 60, 10, 0xd8f0ff},         {"チャリン", 200, 120, 56, -6, 0xfff060},
        {"ワイワイ", 420, 80, 54, 6, 0xffd060},          {"カチコチ", 120, 110, 54, -6, 0xfff060},
        {"イラッシャイ", 320, 70, 44, 4, 0xffd060},        {"ザーッ", 560, 80, 56, 10, 0xd8f0ff},
        {"ミャーミャー", 330, 190, 44, 6, 0xffffff},       {"ワイワイ", 320, 120, 54, 4, 0xffd060},
        {"ドキドキ", 320, 110, 54, -4, 0xff7080},        {"カンカン", 420, 120, 60, 6, 0xffd060},
        {"ギシギシ", 500, 120, 50, 8, 0xffffff},         {"ユラユラ", 320, 110, 52, 6, 0xfff6a0},
        {"コツコツ", 480, 160, 48, 6, 0xffffff},         {"シーン", 200, 120, 56, 0, 0xd8e0f0},
        {"タッタッ", 470, 200, 50, -8, 0xffffff},        {"コツコツ", 500, 120, 48, 8, 0xffffff},
        {"サクサク", 480, 120, 48, -6, 0xffffff},        {"ギイッ", 480, 110, 60, 8, 0xffffff},
        {"ギシギシ", 170, 200, 50, -8, 0xffffff},        {"シーン", 480, 300, 52, 0, 0xd8e0f0},
        {"ゴーン", 120, 250, 68, 10, 0xffd060},         {"ボーッ", 480, 140, 60, 8, 0xffffff},
        {"ワイワイ", 480, 110, 54, 6, 0xffd060},         {"チク…タク", 470, 110, 44, -6, 0xfff060},
        {"カチコチ", 170, 180, 52, -6, 0xfff060},        {"チクタク", 500, 100, 50, 8, 0xfff060},
        {"ガラガラ", 520, 120, 50, 8, 0xffffff},         {"カチコチ", 320, 80, 52, -4, 0xfff060},
        {"ポーッ", 500, 110, 60, 8, 0xffffff},          {"ドキドキ", 470, 120, 52, -8, 0xff7080},
        {"リンリン", 320, 300, 64, 6, 0xfff060},         {"シンシン", 470, 130, 50, 6, 0xffffff},
        {"ドキドキ", 320, 110, 52, -4, 0xff7080},        {"カランコロン", 320, 80, 44, 4, 0xffd060},
        {"カチコチ", 520, 160, 48, -8, 0xfff060},        {"ザザーン", 180, 110, 52, -6, 0xffffff},
        {"ボーッ", 180, 150, 56, -6, 0xffffff},         {"ドクン", 180, 150, 60, -6, 0xff7080},
        {"カランカラン", 320, 70, 44, 4, 0xffd060},        {"ポツポツ", 180, 110, 52, -6, 0xd8f0ff},
        {"ザーッ", 520, 120, 60, 10, 0xd8f0ff},         {"パチパチ", 470, 160, 50, -6, 0xffd060},
        {"パチパチ", 510, 160, 50, -6, 0xffd060},        {"シトシト", 170, 330, 46, -6, 0xd8f0ff},
        {"ザザーン", 330, 290, 52, -4, 0xffffff},
    };
    const Word& w = words[picture];
    std::vector<Lettering> result{{w.text, w.x, w.y, w.size, w.angle, Hex(w.fill), Hex(0x1a1a2a), w.size / 9}};
    // Some scenes sound twice: the bell rung by hand, the shop's clocks ticking together.
    if (picture == 43 || picture == 47)
        result.push_back({w.text, 500, picture == 43 ? 100.0f : 200.0f, w.size * 0.8f, -w.angle, Hex(w.fill),
                          Hex(0x1a1a2a), w.size / 11});
    if (night)
        for (Lettering& l : result)
            l.outline = Hex(0x000000);
    return result;
}
