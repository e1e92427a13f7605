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

void ClockWall(Scene& s, uint32_t seed, float hourOffset)
{
    static const uint32_t frames[] = {0x6a4a2a, 0x8a6a3a, 0x3a2a20, 0xa08040};
    Random random(seed);
    for (int shelf = 0; shelf < 3; ++shelf) {
        float y = 110 + shelf * 80;
        Shelf(s, 20, 620, y, 0x5a3e28);
        for (float x = 50; x < 600; x += random.Uniform(56, 80)) {
            float r = random.Uniform(16, 26);
            ClockFace(s, x, y - r - 2, r, random.Uniform(0, 12) + hourOffset, random.Uniform(0, 60),
                      frames[random.Below(4)]);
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

void FoggyTown(Scene& s, float towerX, float towerHeight, float fog)
{
    Sky(s, 280);
    Stars(s, 200, s.seed);
    Moon(s, 500, 80, 14);
    Sea(s, 300);
    Town(s, 0, 640, 320, s.seed + 7);
    if (towerHeight > 0)
        BellTower(s, towerX, 300, towerHeight);
    Fog(s, fog, 120);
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

}  // namespace

void PaintPicture(Canvas& canvas, const LetteringFonts& fonts, int picture, bool night)
{
    // Each episode has its own weather; a few scenes change it.
    Weather weather = Weather::Clear;
    if (picture >= 4 && picture <= 12)
        weather = Weather::Storm;
    else if (picture == 13 || (picture >= 58 && picture <= 62))
        weather = Weather::Dawn;
    else if ((picture >= 31 && picture <= 35) || picture == 47 || picture == 66)
        weather = Weather::Dusk;
    else if (picture >= 36 && picture <= 44)
        weather = Weather::Fog;
    else if (picture == 2 || picture == 23 || picture == 48 || picture == 54)
        weather = Weather::Cloudy;
    Scene s{canvas, night, weather, static_cast<uint32_t>(picture * 977 + 13)};
    Canvas& c = canvas;

    switch (picture) {
    case 0: Title(s, fonts); return;
    // The lighthouse keeper's granddaughter.
    case 1:
        Harbour(s, 250, 470, 170, 20, 300);
        Boat(s, 330, 330, 22, 0x2a5a8a, true);
        Boat(s, 220, 380, 28, 0xb8402a);
        Gull(s, 300, 120, 10);
        break;
    case 2:
        Harbour(s, 310, 420, 300, 0, 0);
        Headland(s, -80, 290, 272, 332, 0x4e5a44);
        Figure(s, 225, 294, 80, Granddaughter);
        Gull(s, 170, 130, 12);
        break;
    case 3:
        Interior(s, 0x9a7a58, 330, 380, 580);
        HangingLamp(s, 260, 90);
        TableTop(s, 90, 420, 300, 24, 0x7a5434);
        Figure(s, 160, 360, 170, Keeper);
        Figure(s, 330, 360, 130, With(Granddaughter, false, false, -1));
        break;
    case 4:
        Harbour(s, 280, 120, 150, 380, 640);
        Gull(s, 400, 110, 9);
        break;
    case 5:
        Harbour(s, 220, -1, 0, 0, 640);
        Quay(s, 330, 480);
        Boat(s, 180, 320, 30, 0x2a5a8a);
        Boat(s, 430, 318, 26, 0xb8402a);
        Rain(s, 1, 5);
        break;
    case 6:
        Harbour(s, 300, 330, 260, 0, 0);
        Lightning(s, 140, 0, 220, 6);
        Rain(s, 0.8f, 6);
        break;
    case 7:
        Sky(s, 200);
        Sea(s, 200);
        Boat(s, 330, 250, 40, 0xb8402a, false, -0.25f);
        Headland(s, 560, 700, 150, 210, 0x4a5040);
        Lighthouse(s, 600, 160, 110);
        Rain(s, 1, 7);
        break;
    case 8:
        Harbour(s, 300, -1, 0, 0, 0);
        Headland(s, -60, 330, 250, 340, 0x4a5040);
        Figure(s, 200, 262, 150, With(Granddaughter, true));
        Boat(s, 520, 300, 10, 0xb8402a);
        Rain(s, 0.6f, 8);
        break;
    case 9:
        Harbour(s, 210, 560, 120, 0, 0);
        Pier(s, 0, 640, 330, 14);
        Figure(s, 300, 318, 110, With(Granddaughter, true, false, -1));
        Rain(s, 1, 9);
        break;
    case 10:
        Harbour(s, 230, 110, 140, 0, 0);
        Boat(s, 330, 320, 46, 0x7a5a3a);
        Figure(s, 300, 300, 60, With(Keeper, false));
        Figure(s, 360, 300, 50, With(Granddaughter, true, false, -1));
        Rain(s, 0.8f, 10);
        break;
    case 11:
        Harbour(s, 260, -1, 0, 0, 0);
        Headland(s, 420, 720, 180, 290, 0x3a4034);
        Boat(s, 220, 300, 36, 0xb8402a, false, 0.15f);
        Boat(s, 470, 280, 24, 0x7a5a3a);
        c.Line(250, 270, 460, 262, 2, s.Lit(0xd8c8a0));
        Rain(s, 0.7f, 11);
        break;
    case 12:
        Harbour(s, 200, 560, 110, 0, 0);
        Quay(s, 300, 480);
        for (int i = 0; i < 4; ++i)
            Figure(s, 150 + i * 110, 330 + (i % 2) * 12, 100, With(i == 1 ? Granddaughter : Keeper, true, false, i % 2 ? -1.0f : 1.0f));
        Rain(s, 0.3f, 12);
        break;
    case 13:
        Harbour(s, 260, 500, 190, 10, 250);
        Boat(s, 330, 320, 26, 0xb8402a, true);
        Gull(s, 280, 100, 12);
        Gull(s, 330, 130, 9);
        break;
    // The clock-maker's shop, first half.
    case 14:
        Sky(s, 240);
        Stars(s, 100, 14);
        Lane(s, 330, 250, 0xe0d4c0, 0x8a8478);
        ClockFace(s, 90, 150, 30, 3, 0, 0x8a6a3a);
        c.Line(90, 110, 90, 120, 3, s.Lit(0x2a2222));
        Figure(s, 380, 380, 110, Apprentice);
        break;
    case 15:
        Interior(s, 0x8a6a4a, 360, 0, 0);
        ClockWall(s, 15, 0);
        HangingLamp(s, 320, 40);
        break;
    case 16:
        Interior(s, 0x6a4e36, 160, 0, 0);
        TableTop(s, -20, 660, 170, 60, 0x8a6238);
        Gear(s, 230, 300, 90, 24, s.Lit(0xd0a848), 0.1f);
        Gear(s, 380, 240, 55, 16, s.Lit(0xb88a3a), 0.3f);
        Gear(s, 470, 330, 70, 20, s.Lit(0xc89a48), 0.0f);
        c.Circle(520, 180, 40, s.Lit(0xd8e4ec), 0.6f);
        c.Line(540, 215, 600, 280, 8, s.Lit(0x3a2a20));
        break;
    case 17:
        Interior(s, 0x8a6a4a, 330, 60, 250);
        Workbench(s, 250, 17);
        HangingLamp(s, 420, 110);
        Figure(s, 470, 380, 180, ClockMaker);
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
        c.ShadeAll([&](float x, float y, Rgb& p) { p = Scale(s.Lit(0x4a2a4a), 0.8f + 0.3f * ValueNoise(x / 80, y / 60, 24)); });
        c.Circle(320, 210, 120, s.Lit(0xd8b050));
        ClockFace(s, 320, 210, 108, 7, 15, 0xb08838);
        c.Circle(320, 80, 16, s.Lit(0xd8b050));
        c.Line(320, 60, 500, 0, 5, s.Lit(0xc8a040));
        break;
    // The fish market and the festival.
    case 25:
        Market(s, 180, 25);
        for (int i = 0; i < 6; ++i)
            Figure(s, 60 + i * 105, 410 + (i % 2) * 20, 90, i % 2 ? Fishmonger : Granddaughter);
        Gull(s, 200, 80, 10);
        break;
    case 26:
        Market(s, 120, 26);
        FishTable(s, 300, 26);
        break;
    case 27:
        Market(s, 160, 27);
        Figure(s, 320, 330, 170, Fishmonger);
        FishTable(s, 330, 27);
        break;
    case 28:
        Sky(s, 200);
        Sea(s, 200, 300);
        Boat(s, 200, 290, 40, 0x2a5a8a);
        Boat(s, 470, 280, 34, 0xd8a030);
        Quay(s, 300, 480);
        for (int i = 0; i < 4; ++i)
            Crate(s, 330 + i * 46, 380 - (i % 2) * 30, 40, 32);
        Figure(s, 260, 380, 110, Fishmonger);
        break;
    case 29:
        Sky(s, 250);
        Sea(s, 250, 320);
        Quay(s, 320, 480);
        for (int i = 0; i < 7; ++i)
            Crate(s, 60 + i * 70, 400 - (i % 3) * 26, 60, 44);
        for (int i = 0; i < 5; ++i)
            Gull(s, 120 + i * 100, 80 + (i % 2) * 50, 14 - i);
        break;
    case 30:
        FestivalLane(s, false);
        Figure(s, 200, 380, 120, Apprentice);
        c.Line(230, 340, 260, 300, 4, s.Lit(0x5a3a2a));
        break;
    case 31: FestivalLane(s, true); break;
    case 32:
        FestivalLane(s, false);
        c.Ellipse(320, 330, 110, 90, s.Lit(0x8a3a20));
        c.Ellipse(320, 330, 88, 72, s.Lit(0xf0e0c0));
        c.Line(200, 200, 250, 260, 8, s.Lit(0x6a4020));
        c.Line(440, 200, 390, 260, 8, s.Lit(0x6a4020));
        break;
    case 33:
        Sky(s, 200);
        Stars(s, 200, 33);
        Sea(s, 200);
        Town(s, 0, 640, 220, 330);
        for (int i = 0; i < 9; ++i) {
            float x = 60 + i * 65, y = 300 + (i % 3) * 40;
            c.Rect(x - 14, y, x + 14, y + 6, s.Lit(0x5a3a22));
            Lantern(s, x, y - 10, 9, i % 2 ? 0xd8342c : 0xf0a030);
        }
        break;
    case 34:
        Harbour(s, 300, 560, 120, 0, 380);
        Firework(s, 220, 110, 70, 0xff6a5a, 34);
        Firework(s, 420, 80, 55, 0x8ad0ff, 35);
        Firework(s, 330, 170, 40, 0xffd060, 36);
        break;
    case 35:
        Harbour(s, 260, 520, 150, 0, 0);
        Quay(s, 330, 480);
        Lamppost(s, 320, 340, 120);
        Figure(s, 260, 345, 100, Granddaughter);
        Figure(s, 380, 345, 110, With(Apprentice, false, false, -1));
        break;
    // The fog and the bell tower.
    case 36: FoggyTown(s, 420, 180, 0.75f); break;
    case 37:
        Sky(s, 220);
        Lane(s, 320, 230, 0xd0c8b8, 0x8a8478);
        Lamppost(s, 430, 360, 140);
        Figure(s, 300, 330, 80, With(Keeper, true));
        Fog(s, 0.7f, 0);
        break;
    case 38: FoggyTown(s, 320, 230, 0.55f); break;
    case 39:
        WoodWall(s, 480, 0x6a5a4a);
        for (int i = 0; i < 7; ++i)
            c.Rect(140 + i * 40, 440 - i * 60, 260 + i * 40, 454 - i * 60, s.Lit(0x8a6a48));
        c.Line(120, 480, 500, 0, 10, s.Lit(0x4a3a2a));
        c.Rect(500, 40, 580, 200, s.Window());
        Figure(s, 300, 320, 120, With(Keeper, true));
        break;
    case 40:
        Sky(s, 480);
        c.Rect(0, 0, 640, 60, s.Lit(0x5a4a3a));
        c.Rect(0, 420, 640, 480, s.Lit(0x6a5a48));
        Bell(s, 320, 70, 300, 0.08f);
        Fog(s, 0.35f, 0);
        break;
    case 41:
        Sky(s, 220);
        Sea(s, 220);
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i < 6; ++i)
                c.Polygon({{i * 120.0f + row * 30, 300 + row * 50.0f}, {i * 120.0f + row * 30 + 50, 260 + row * 50.0f},
                           {i * 120.0f + row * 30 + 100, 300 + row * 50.0f}},
                          s.Lit(row % 2 ? 0x8c3b2e : 0x4a5a6a));
        c.Rect(0, 400, 640, 480, s.Lit(0xb8ab96));
        c.Rect(0, 392, 640, 400, s.Lit(0x8d8170));
        Fog(s, 0.65f, 200);
        break;
    case 42:
        Sky(s, 200);
        Hills(s, 250, 80, 0x6a8a5a, 42);
        Hills(s, 330, 60, 0x5a7a4a, 43);
        Town(s, 100, 500, 420, 420);
        Fog(s, 0.8f, 300);
        break;
    case 43:
        Sky(s, 200);
        Hills(s, 240, 60, 0x7a9a6a, 44);
        Hills(s, 320, 80, 0x5a7a4a, 45);
        c.Polygon({{280, 480}, {360, 480}, {330, 260}, {318, 260}}, s.Lit(0xb8a888));
        Figure(s, 328, 350, 110, With(Granddaughter, true, false, -1));
        Fog(s, 0.45f, 150);
        break;
    case 44:
        WoodWall(s, 480, 0x5a4a3a);
        HangingLamp(s, 130, 150);
        Bell(s, 320, 20, 200, -0.15f);
        c.Line(350, 230, 360, 480, 3, s.Lit(0xd8c8a0));
        Figure(s, 390, 470, 180, With(Keeper, false, false, -1));
        break;
    case 45: FoggyTown(s, 470, 200, 0.2f); break;
    // The clock-maker's shop, second half.
    case 46:
        Station(s, true, 420);
        Figure(s, 220, 400, 130, With(Granddaughter, false, false, 1));
        break;
    case 47:
        Sky(s, 240);
        Lane(s, 300, 250, 0xd8c4a8, 0x8a7e70);
        Lamppost(s, 140, 330, 120);
        Lamppost(s, 480, 320, 110);
        Figure(s, 320, 320, 70, Apprentice);
        break;
    case 48:
        Interior(s, 0x6a5038, 360, 0, 0);
        ClockWall(s, 48, 5);
        c.ShadeAll([](float, float, Rgb& p) { p = Scale(p, 0.8f); });
        break;
    case 49:
        Interior(s, 0x5a4030, 140, 0, 0);
        TableTop(s, -20, 660, 150, 60, 0x7a5430);
        Gear(s, 180, 290, 70, 18, s.Lit(0xc89a48), 0.2f);
        Gear(s, 300, 230, 45, 12, s.Lit(0xb88a3a), 0.0f);
        Gear(s, 420, 300, 90, 24, s.Lit(0xd0a848), 0.4f);
        Gear(s, 540, 220, 35, 10, s.Lit(0xa87a30), 0.1f);
        break;
    case 50:
        Interior(s, 0x8a6a4a, 330, 230, 410);
        Workbench(s, 250, 50);
        HangingLamp(s, 320, 100);
        Figure(s, 120, 390, 170, With(ClockMaker, false, false, 1));
        Figure(s, 520, 390, 150, With(Apprentice, false, false, -1));
        break;
    case 51:
        Sky(s, 260);
        Stars(s, 200, 51);
        Moon(s, 120, 70, 14);
        Lane(s, 320, 300, 0xd8ccb8, 0x8a8478);
        BellTower(s, 320, 300, 170);
        break;
    case 52:
        Interior(s, 0x7a5a40, 220, 0, 0);
        TableTop(s, -20, 660, 220, 60, 0x8a6238);
        Letter(s, 280, 380, -0.12f);
        ClockFace(s, 500, 220, 50, 11, 55, 0x8a6a3a);
        break;
    case 53:
        Interior(s, 0x8a6a4a, 380, 0, 0);
        ClockWall(s, 53, 0);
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
        c.ShadeAll([&](float x, float y, Rgb& p) { p = Mix(s.Lit(0x3a4a7a), s.Lit(0xf0b088), std::clamp((y + x * 0.2f) / 520, 0.0f, 1.0f)); });
        ClockFace(s, 320, 200, 170, 5, 58, 0x6a4a2a);
        break;
    // Arrival.
    case 58:
        Harbour(s, 280, -1, 0, 0, 0);
        Sun(s, 320, 270, 26);
        Ferry(s, 420, 290, 22);
        break;
    case 59:
        Harbour(s, 250, 470, 90, 330, 600);
        c.Rect(0, 330, 640, 480, s.Lit(0xe8e4dc));
        c.Rect(0, 300, 640, 310, s.Lit(0xf4f2ec));
        for (int x = 10; x < 640; x += 40)
            c.Rect(static_cast<float>(x), 300, x + 5.0f, 330, s.Lit(0xf4f2ec));
        Figure(s, 200, 420, 190, With(Traveller, false, false, 1));
        break;
    case 60:
        Sky(s, 300);
        Stars(s, 300, 60);
        Moon(s, 100, 70, 14);
        Sea(s, 300);
        Town(s, 80, 560, 320, 600);
        BellTower(s, 330, 220, 120);
        Headland(s, 480, 640, 240, 320, 0x5e6650);
        Lighthouse(s, 560, 250, 120);
        Gull(s, 200, 120, 12);
        Gull(s, 260, 90, 9);
        break;
    case 61:
        Harbour(s, 220, -1, 0, 0, 640);
        Pier(s, 0, 420, 300, 12);
        Ferry(s, 460, 300, 48);
        break;
    case 62:
        Harbour(s, 200, -1, 0, 0, 0);
        Pier(s, -10, 650, 360, 16);
        Ferry(s, 520, 250, 70);
        Figure(s, 260, 345, 150, Traveller);
        break;
    case 63:
        Sky(s, 150);
        Houses(s, -10, 650, 330, 130, 180, 630);
        Quay(s, 330, 480);
        for (int i = 0; i < 4; ++i)
            Figure(s, 90 + i * 150, 400 + (i % 2) * 20, 100, i == 2 ? Traveller : i % 2 ? Fishmonger : Apprentice);
        break;
    case 64:
        Sky(s, 480);
        Quay(s, 440, 480);
        House(s, 100, 440, 440, 300, s.Lit(0xf0e2c8), s.Lit(0x3e4c5c), 3);
        c.Rect(230, 120, 410, 160, s.Lit(0x4a3020));
        c.Rect(236, 126, 404, 154, s.Lit(0xd8b050));
        Lamppost(s, 70, 440, 140);
        Figure(s, 520, 450, 130, With(Traveller, false, false, -1));
        break;
    case 65:
        Interior(s, 0xc8b090, 340, 330, 560);
        c.Rect(40, 280, 300, 380, s.Lit(0xf4f0e8));
        c.Rect(40, 240, 70, 380, s.Lit(0x7a5a3a));
        HangingLamp(s, 200, 80);
        Figure(s, 230, 390, 150, With(Traveller, false, false, 1));
        break;
    case 66:
        WoodWall(s, 480, 0xb89a78);
        WindowView(s, 70, 40, 570, 340);
        Lighthouse(s, 460, 244, 90, true);
        c.Rect(40, 350, 600, 380, s.Lit(0x8a6a48));
        break;
    case 67:
        Harbour(s, 300, 500, 120, 0, 0);
        c.Rect(0, 330, 640, 345, s.Lit(0x6a4a30));
        for (int x = 0; x < 640; x += 26)
            c.Rect(static_cast<float>(x), 345, x + 7.0f, 420, s.Lit(0x6a4a30));
        c.Rect(0, 420, 640, 480, s.Lit(0x8a6a48));
        Figure(s, 240, 440, 200, With(Traveller, false, false, 1));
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
        {"ザザーン", 180, 300, 50, 8, 0xffffff},      {"ヒューッ", 130, 90, 48, -6, 0xd8f0ff},
        {"パチパチ", 480, 290, 40, 10, 0xffd060},     {"ゴゴゴ", 300, 90, 64, -4, 0xb8c8e0},
        {"ザーッ", 470, 110, 64, -10, 0xd8f0ff},      {"ピカッ", 480, 90, 70, 12, 0xfff060},
        {"ザバーン", 200, 130, 64, -8, 0xffffff},     {"ドキドキ", 450, 130, 52, 10, 0xff7080},
        {"タッタッ", 460, 200, 50, -8, 0xffffff},     {"ザザーン", 480, 130, 52, 6, 0xffffff},
        {"グイッ", 330, 150, 60, -10, 0xfff060},      {"ワイワイ", 320, 100, 52, 4, 0xffd060},
        {"キラキラ", 200, 110, 54, -6, 0xfff6a0},     {"コツコツ", 480, 120, 50, 8, 0xffffff},
        {"カチコチ", 320, 300, 60, -5, 0xfff060},     {"カチッ", 140, 110, 64, -10, 0xfff060},
        {"カチコチ", 230, 100, 54, 6, 0xfff060},      {"ボーン", 470, 100, 64, -8, 0xffd060},
        {"ジーッ", 330, 100, 50, 4, 0xffffff},        {"コツコツ", 470, 200, 50, -6, 0xffffff},
        {"シュッシュッ", 360, 110, 48, 6, 0xffffff},  {"カチコチ", 180, 150, 50, -6, 0xfff060},
        {"ザーッ", 480, 120, 60, 10, 0xd8f0ff},       {"ドキドキ", 480, 360, 48, -8, 0xff7080},
        {"ワイワイ", 420, 80, 54, 6, 0xffd060},       {"ピチピチ", 320, 230, 56, -6, 0xd8f0ff},
        {"イラッシャイ", 320, 70, 44, 4, 0xffd060},   {"ザザーン", 420, 110, 52, -6, 0xffffff},
        {"ミャーミャー", 330, 190, 44, 6, 0xffffff},  {"トントン", 430, 300, 52, -8, 0xffd060},
        {"ワッショイ", 320, 230, 56, 4, 0xffd060},    {"ドンドン", 320, 170, 64, -4, 0xff8060},
        {"ユラユラ", 320, 110, 52, 6, 0xfff6a0},      {"ドーン", 520, 210, 64, 10, 0xffd060},
        {"ザザーン", 180, 120, 48, -6, 0xffffff},     {"ボーッ", 180, 110, 60, -6, 0xffffff},
        {"コツコツ", 160, 160, 50, 8, 0xffffff},      {"ゴーン", 480, 110, 70, 8, 0xffd060},
        {"ギシギシ", 470, 300, 50, -8, 0xffffff},     {"ゴーン", 500, 300, 72, -10, 0xffd060},
        {"ヒューッ", 320, 100, 52, 6, 0xd8f0ff},      {"サワサワ", 460, 110, 48, -6, 0xd8ffd0},
        {"コツコツ", 170, 230, 48, -8, 0xffffff},     {"ゴーン", 150, 120, 68, 10, 0xffd060},
        {"キラキラ", 200, 110, 54, -6, 0xfff6a0},     {"ポーッ", 480, 120, 62, 8, 0xffffff},
        {"コツコツ", 470, 180, 48, -6, 0xffffff},     {"シーン", 320, 400, 52, 0, 0xd8e0f0},
        {"カチッ", 520, 110, 62, 8, 0xfff060},        {"カチコチ", 330, 90, 52, -4, 0xfff060},
        {"ゴーン", 500, 110, 64, 8, 0xffd060},        {"ドキドキ", 470, 120, 52, -8, 0xff7080},
        {"リンリン", 320, 300, 64, 6, 0xfff060},      {"シンシン", 470, 130, 50, 6, 0xffffff},
        {"ドキドキ", 320, 110, 52, -4, 0xff7080},     {"カランコロン", 320, 80, 44, 4, 0xffd060},
        {"カチコチ", 500, 410, 48, -8, 0xfff060},     {"ボーッ", 200, 120, 60, -6, 0xffffff},
        {"ザザーン", 480, 190, 50, 8, 0xffffff},      {"ミャーミャー", 230, 60, 40, -4, 0xffffff},
        {"ボーッ", 200, 110, 60, -6, 0xffffff},       {"コツコツ", 460, 330, 46, 6, 0xffffff},
        {"ワイワイ", 320, 80, 54, 4, 0xffd060},       {"カランコロン", 470, 290, 40, -6, 0xffd060},
        {"ホッ", 460, 280, 64, 8, 0xffffff},          {"ザザーン", 320, 400, 52, -4, 0xffffff},
        {"ドキドキ", 460, 120, 52, 8, 0xff7080},
    };
    const Word& w = words[picture];
    std::vector<Lettering> result{{w.text, w.x, w.y, w.size, w.angle, Hex(w.fill), Hex(0x1a1a2a), w.size / 9}};
    // Some scenes sound twice: the bell rung by hand, the clocks striking together.
    if (picture == 44 || picture == 53)
        result.push_back({w.text, 470, 200, w.size * 0.8f, -w.angle, Hex(w.fill), Hex(0x1a1a2a), w.size / 11});
    if (night)
        for (Lettering& l : result)
            l.outline = Hex(0x000000);
    return result;
}
