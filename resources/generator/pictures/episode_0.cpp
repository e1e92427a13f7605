// The pictures of episode 0, 1 to 13, in order: each with its weather, its sound word and
// its painter.
#include <cmath>

#include "scenes.h"

#include "places.h"

const PictureEntry Episode0Pictures[] = {
    // The lighthouse keeper's granddaughter.
    // 1: the causeway to the cape at low tide, the lighthouse beyond
    {Weather::Clear,
     {"ザザーン", 180, 300, 50, 8, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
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
     }},
    // 2: the keeper's cottage, the grandfather in its doorway
    {Weather::Cloudy,
     {"ヒューッ", 130, 90, 48, -6, 0xd8f0ff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Sky(s, 330);
         Sea(s, 330);
         Headland(s, -100, 760, 250, 340, 0x5e6650);
         Lighthouse(s, 110, 260, 220, false);
         House(s, 260, 350, 280, 150, s.Lit(0xf0ece2), s.Lit(0x55606c), 1, false);
         c.Rect(370, 250, 430, 350, s.Lit(0x2a2018));
         Figure(s, 400, 350, 100, With(Keeper, false, false, -1));
         Figure(s, 240, 400, 110, With(Granddaughter, false, false, 1));
         Gull(s, 200, 60, 12);
     }},
    // 3: the spiral stair inside the tower
    {Weather::Clear,
     {"コツコツ", 180, 110, 50, -6, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         StoneWall(s, 480, 0xb0a48e);
         c.Rect(470, 60, 490, 130, s.Window());
         SpiralStair(s, 40, 440);
         Figure(s, 420, 258, 90, With(Keeper, true, false, -1));
         Figure(s, 500, 332, 90, With(Granddaughter, false, false, -1));
     }},
    // 4: the lamp room, the great lens and the clockwork beneath it
    {Weather::Clear,
     {"カチコチ", 160, 90, 52, -6, 0xfff060},
     [](Scene& s, const LetteringFonts&) {
         LampRoom(s);
         Figure(s, 520, 350, 150, With(Keeper, false, false, -1));
     }},
    // 5: the harbour seen from the lighthouse gallery, boats going out
    {Weather::Clear,
     {"ミャーミャー", 440, 110, 44, 6, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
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
     }},
    // 6: evening, black clouds rising over a grey sea
    {Weather::Storm,
     {"ゴゴゴ", 200, 100, 64, -6, 0xb8c8e0},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Sky(s, 270);
         for (int i = 0; i < 9; ++i)
             c.Ellipse(40 + i * 45, 250 - i * 12 - (i % 3) * 10, 90 + (i % 3) * 30, 40 + (i % 2) * 20, s.Lit(0x1e2228),
                       0.45f);
         Sea(s, 270);
         GalleryRail(s, 320);
         Figure(s, 450, 420, 200, With(Keeper, false, false, -1));
         c.Line(420, 255, 350, 240, 8, s.Lit(0x3a3026));
     }},
    // 7: the storm night, waves breaking against the tower
    {Weather::Storm,
     {"ザバーン", 500, 130, 64, 10, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Sky(s, 300);
         Sea(s, 300);
         Headland(s, 200, 480, 260, 320, 0x3a4034);
         Lighthouse(s, 340, 280, 230);
         Spray(s, 260, 300, 50, 7);
         Spray(s, 430, 300, 44, 70);
         Lightning(s, 110, 0, 200, 7);
         Rain(s, 1, 7);
     }},
    // 8: the grandfather fallen on the stair landing
    {Weather::Storm,
     {"ドサッ", 480, 110, 64, 8, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         StoneWall(s, 480, 0x8a8070);
         c.Rect(0, 330, 640, 480, s.Lit(0x5e5446));
         for (int i = 0; i < 6; ++i)
             c.Rect(380 + i * 40, 300 - i * 40, 640, 330 - i * 40, s.Lit(0x7a6e5e));
         c.Glow(240, 320, 260, Hex(0xffc060), s.Dark() ? 0.4f : 0.2f);
         LyingFigure(s, 170, 330, 190, Keeper);
         c.Ellipse(380, 334, 50, 8, s.Lit(0x2a2418), 0.8f);
         c.Rect(370, 316, 390, 334, s.Lit(0x8a7a5a));
         Figure(s, 300, 338, 110, With(Granddaughter, false, false, -1));
     }},
    // 9: Nell alone in the lamp room, hands on the winding handle
    {Weather::Storm,
     {"ギリギリ", 170, 110, 54, -8, 0xfff060},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         LampRoom(s);
         RainIn(s, 30, 40, 610, 290, 120, 9);
         Figure(s, 480, 360, 130, With(Granddaughter, false, false, -1));
         c.Line(440, 330, 452, 320, 6, s.Lit(0xb8302a));
     }},
    // 10: the red-hulled boat adrift in the storm, near the rocks
    {Weather::Storm,
     {"ザバーン", 200, 110, 64, -8, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Sky(s, 230);
         Sea(s, 230);
         Lighthouse(s, 60, 210, 110);
         Boat(s, 330, 280, 44, 0xb8402a, false, -0.3f);
         Rocks(s, 500, 310, 80);
         Rocks(s, 590, 300, 50);
         Spray(s, 470, 300, 36, 10);
         Lightning(s, 520, 0, 160, 10);
         Rain(s, 1, 10);
     }},
    // 11: the harbour bell rung in the storm, the lifeboat launched
    {Weather::Storm,
     {"カンカン", 330, 90, 60, -6, 0xffd060},
     [](Scene& s, const LetteringFonts&) {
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
     }},
    // 12: the lifeboat reaching the boat in the lighthouse beam
    {Weather::Storm,
     {"ザバーン", 480, 300, 56, 8, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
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
     }},
    // 13: dawn after the storm, Nell and her grandfather on the gallery
    {Weather::Dawn,
     {"キラキラ", 200, 110, 54, -6, 0xfff6a0},
     [](Scene& s, const LetteringFonts&) {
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
     }},
};

static_assert(std::size(Episode0Pictures) == PicturesIn(0));
