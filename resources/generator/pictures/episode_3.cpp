// The pictures of episode 3, 36 to 45, in order: each with its weather, its sound word and
// its painter.
#include <cmath>

#include "scenes.h"

#include "places.h"

const PictureEntry Episode3Pictures[] = {
    // The fog and the bell tower.
    // 36: the harbour disappearing into a bank of fog
    {Weather::Fog,
     {"シーン", 200, 120, 56, 0, 0xd8e0f0},
     [](Scene& s, const LetteringFonts&) {
         Sky(s, 240);
         Sea(s, 240, 320);
         Pier(s, 120, 640, 300, 12);
         Boat(s, 520, 286, 20, 0x2a5a8a);
         Houses(s, 420, 660, 240, 50, 80, 36);
         Quay(s, 320, 480);
         FogBank(s, 520, 1.0f);
         Figure(s, 540, 380, 120, With(Emma, false, false, -1));
     }},
    // 37: a lane of the town lost in fog, Emma running
    {Weather::Fog,
     {"タッタッ", 470, 200, 50, -8, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Sky(s, 220);
         Lane(s, 320, 230, 0xd0c8b8, 0x8a8478);
         Lamppost(s, 430, 360, 140);
         Fog(s, 0.6f, 0);
         Figure(s, 300, 340, 120, With(Emma, false, false, 1));
     }},
    // 38: old Gideon at his door, leaning on his stick
    {Weather::Fog,
     {"コツコツ", 500, 120, 48, 8, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Sky(s, 480);
         House(s, 120, 400, 400, 360, s.Lit(0xd8ccb4), s.Lit(0x4a5a6a), 2, false);
         c.Rect(260, 200, 380, 400, s.Lit(0x2a2018));
         Figure(s, 330, 360, 150, BellRinger);
         Stick(s, 290, 360, 150);
         Figure(s, 160, 400, 130, With(Emma, false, false, 1));
         Fog(s, 0.35f, 0);
     }},
    // 39: the path up the hill between stone walls, in thick fog
    {Weather::Fog,
     {"サクサク", 480, 120, 48, -6, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Sky(s, 220);
         Hills(s, 220, 60, 0x7a9a6a, 44);
         c.Polygon({{240, 480}, {400, 480}, {330, 210}, {318, 210}}, s.Lit(0xb8a888));
         StoneWalls(s, 240, 400, 324, 210, 130);
         Figure(s, 330, 320, 80, With(Emma, false, false, -1));
         Fog(s, 0.75f, 0);
         Rain(s, 0.3f, 39);
     }},
    // 40: the bell tower looming out of the fog on the hilltop
    {Weather::Fog,
     {"ギイッ", 480, 110, 60, 8, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Sky(s, 480);
         Hills(s, 360, 60, 0x5a7a4a, 40);
         Fog(s, 0.5f, 0);
         BellTower(s, 320, 340, 200);
         Fog(s, 0.3f, 0);
         Figure(s, 250, 350, 60, With(Emma, false, false, 1));
     }},
    // 41: inside the tower, an old ladder climbing into the dark
    {Weather::Fog,
     {"ギシギシ", 170, 200, 50, -8, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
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
     }},
    // 42: the great bronze bell in the belfry, its rope hanging
    {Weather::Fog,
     {"シーン", 480, 300, 52, 0, 0xd8e0f0},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Sky(s, 480);
         c.Rect(0, 0, 640, 60, s.Lit(0x5a4a3a));
         c.Rect(0, 60, 60, 420, s.Lit(0x7a6e5e));
         c.Rect(580, 60, 640, 420, s.Lit(0x7a6e5e));
         c.Rect(0, 380, 640, 480, s.Lit(0x6a5a48));
         Bell(s, 320, 70, 240, 0);
         c.Line(320, 330, 330, 480, 4, s.Lit(0xc8b890));
         Fog(s, 0.35f, 0);
     }},
    // 43: Emma hanging on the rope, the bell swinging above the fog
    // It sounds twice: the bell rung by hand.
    {Weather::Fog,
     {"ゴーン", 120, 250, 68, 10, 0xffd060, 100},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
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
     }},
    // 44: the hills coming out of the fog at dusk, lights on the sea
    {Weather::Dusk,
     {"ボーッ", 480, 140, 60, 8, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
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
     }},
    // 45: the harbour at evening, the boats home and Emma with her father
    {Weather::Dusk,
     {"ワイワイ", 480, 110, 54, 6, 0xffd060},
     [](Scene& s, const LetteringFonts&) {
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
     }},
};

static_assert(std::size(Episode3Pictures) == PicturesIn(3));
