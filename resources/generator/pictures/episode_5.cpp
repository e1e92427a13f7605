// The pictures of episode 5, 58 to 67, in order: each with its weather, its sound word and
// its painter.
#include <cmath>

#include "scenes.h"

#include "places.h"

const PictureEntry Episode5Pictures[] = {
    // Arrival.
    // 58: the ferry's deck before dawn
    {Weather::Dawn,
     {"ザザーン", 180, 110, 52, -6, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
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
     }},
    // 59: the town seen from the sea at dawn
    {Weather::Dawn,
     {"ボーッ", 180, 150, 56, -6, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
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
     }},
    // 60: the lighthouse on the cape, its light still turning
    {Weather::Dawn,
     {"ドクン", 180, 150, 60, -6, 0xff7080},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Sky(s, 300);
         Stars(s, 160, 60);
         Sea(s, 300);
         Headland(s, 260, 640, 190, 320, 0x5e6650);
         Lighthouse(s, 420, 220, 150, false);
         Beam(s, 420, 55, 360, 40, 0.25f);
         c.Line(0, 420, 640, 420, 5, s.Lit(0xf4f2ec));
     }},
    // 61: the bell on the pier rung as the ferry comes in
    {Weather::Dawn,
     {"カランカラン", 320, 70, 44, 4, 0xffd060},
     [](Scene& s, const LetteringFonts&) {
         Sky(s, 220);
         Sea(s, 220);
         Houses(s, 0, 300, 220, 50, 80, 61);
         Ferry(s, 450, 260, 46);
         Pier(s, -10, 400, 330, 14);
         BellFrame(s, 180, 320, 150, 0.3f);
         Figure(s, 270, 320, 100, With(Fishmonger, false, false, -1));
     }},
    // 62: the pier in the first rain, no one waiting
    {Weather::Cloudy,
     {"ポツポツ", 180, 110, 52, -6, 0xd8f0ff},
     [](Scene& s, const LetteringFonts&) {
         Sky(s, 200);
         Sea(s, 200);
         Ferry(s, 520, 250, 60);
         Pier(s, -10, 650, 360, 16);
         Figure(s, 260, 345, 150, Traveller);
         Rain(s, 0.7f, 62);
     }},
    // 63: the steep lane up from the harbour in the rain
    {Weather::Cloudy,
     {"ザーッ", 520, 120, 60, 10, 0xd8f0ff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Sky(s, 180);
         Lane(s, 320, 160, 0xd8ccb8, 0x7a7468);
         Bakery(s, 520, 200, 600, 270);
         AnchorSign(s, 90, 150, 26);
         c.Line(250, 480, 320, 170, 3, Hex(0xe8eef4), 0.35f);
         c.Line(390, 480, 322, 170, 3, Hex(0xe8eef4), 0.35f);
         Figure(s, 320, 340, 140, With(Traveller, false, false, -1));
         Rain(s, 1, 63);
     }},
    // 64: the inn with the anchor sign, its landlady by the fire
    {Weather::Cloudy,
     {"パチパチ", 470, 160, 50, -6, 0xffd060},
     [](Scene& s, const LetteringFonts&) {
         Interior(s, 0xa88a68, 340, 60, 200);
         RainIn(s, 60, 70, 200, 220, 30, 64);
         AnchorSign(s, 320, 70, 30);
         Fireplace(s, 380, 340, 160);
         Figure(s, 330, 370, 150, Landlady);
         Figure(s, 160, 380, 140, With(Traveller, false, false, 1));
     }},
    // 65: the grandfather's letter in Nell's hands at the fireside
    {Weather::Cloudy,
     {"パチパチ", 510, 160, 50, -6, 0xffd060},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Interior(s, 0xa88a68, 340, 0, 0);
         Fireplace(s, 420, 340, 180);
         c.Rect(60, 250, 300, 340, s.Lit(0x6a3a2a));
         Figure(s, 180, 330, 140, With(Traveller, false, false, 1));
         Letter(s, 260, 250, -0.15f);
         Figure(s, 380, 380, 150, Landlady);
     }},
    // 66: the small room upstairs, its window on the harbour
    {Weather::Cloudy,
     {"シトシト", 170, 330, 46, -6, 0xd8f0ff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         WoodWall(s, 480, 0xb89a78);
         WindowView(s, 120, 40, 520, 300);
         Lighthouse(s, 430, 210, 70, false);
         RainIn(s, 120, 40, 520, 300, 90, 66);
         c.Rect(80, 330, 300, 400, s.Lit(0xe8e0d0));
         c.Rect(60, 300, 80, 420, s.Lit(0x7a5a3a));
         Figure(s, 420, 400, 150, With(Traveller, false, false, -1));
     }},
    // 67: night from the window, the lighthouse beam over the sea
    {Weather::Dusk,
     {"ザザーン", 330, 290, 52, -4, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         WoodWall(s, 480, 0x8a6a4a);
         c.ShadeAll([](float, float, Rgb& p) { p = Scale(p, 0.5f); });
         WindowView(s, 70, 40, 570, 320);
         Lighthouse(s, 330, 230, 90, false);
         Beam(s, 330, 131, 250, 34, 0.35f);
         c.Rect(40, 340, 600, 370, s.Lit(0x6a4a30));
     }},
};

static_assert(std::size(Episode5Pictures) == PicturesIn(5));
