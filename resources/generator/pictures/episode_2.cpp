// The pictures of episode 2, 25 to 35, in order: each with its weather, its sound word and
// its painter.
#include <cmath>

#include "scenes.h"

#include "places.h"

// Holds episode 2's pictures as a constant array in story order. Each entry has a weather value, a
// lettering block and a captureless lambda that paints onto the Scene's canvas. Most lambdas build
// their crowds, lanterns or boats with short loops, where the index sets position, alternating
// colour and which FigureStyle preset is used. A preset can be passed directly, wrapped in With,
// or copied to a local and edited. The length is checked against PicturesIn(2) when compiling.
const PictureEntry Episode2Pictures[] = {
    // The fish market and the festival.
    // 25: the fish market before dawn
    {Weather::Dawn,
     {"ワイワイ", 420, 80, 54, 6, 0xffd060},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Sky(s, 180);
         Sea(s, 180, 260);
         Quay(s, 260, 480);
         // This dark band across the top 40 rows acts as a ceiling, and the four lamps hang from
         // it. They sit at x 90, 240, 390 and 540.
         c.Rect(0, 0, 640, 40, s.Lit(0x4a3a30));
         for (int i = 0; i < 4; ++i)
             HangingLamp(s, 90 + i * 150, 90);
         // The eight crates step by 72 from x 40 to 544. Odd crates sit 34 higher (y 296 against
         // 330), so the row looks staggered.
         for (int i = 0; i < 8; ++i)
             Crate(s, 40 + i * 72, 330 - (i % 2) * 34, 64, 40);
         // The fish alternate between two colours by index parity, from x 70 to 520.
         for (int i = 0; i < 6; ++i)
             Fish(s, 70 + i * 90, 290, 40, i % 2 ? 0x8aa0b8 : 0x9aa8a0);
         Figure(s, 250, 340, 110, Lina);
         Figure(s, 400, 340, 140, With(Fishmonger, false, false, -1));
     }},
    // 26: the auction hall under its big clock
    {Weather::Clear,
     {"カチコチ", 120, 110, 54, -6, 0xfff060},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         WoodWall(s, 300, 0x7a6a58);
         Floor(s, 300, 0x6a5a48);
         ClockFace(s, 320, 100, 70, 4, 58, 0x3a2a20);
         c.Rect(260, 220, 380, 300, s.Lit(0x5a3e28));
         Figure(s, 320, 230, 90, Fishmonger);
         FishTable(s, 330, 26);
         // The five figures sit at x 60, 190, 320, 450 and 580. Even indices use Apprentice and
         // odd ones Fishmonger. The last With argument is 1.0 for the first two and -1.0 for the
         // other three.
         for (int i = 0; i < 5; ++i)
             Figure(s, 60 + i * 130, 360, 100,
                    With(i % 2 ? Fishmonger : Apprentice, false, false, i < 2 ? 1.0f : -1.0f));
     }},
    // 27: the market stalls in the morning crowd
    {Weather::Clear,
     {"イラッシャイ", 320, 70, 44, 4, 0xffd060},
     [](Scene& s, const LetteringFonts&) {
         Market(s, 160, 27);
         // Index 2 is Lina, and the others alternate by parity. The line-up reads Apprentice,
         // Fishmonger, Lina, Fishmonger, Apprentice, Fishmonger, with y alternating 380 and 400.
         for (int i = 0; i < 6; ++i)
             Figure(s, 60 + i * 105, 380 + (i % 2) * 20, 110, i == 2 ? Lina : i % 2 ? Fishmonger : Apprentice);
         Gull(s, 200, 80, 10);
     }},
    // 28: the lantern-maker's stall hung with paper lanterns
    {Weather::Cloudy,
     {"ザーッ", 560, 80, 56, 10, 0xd8f0ff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Sky(s, 200);
         c.Rect(0, 200, 640, 480, s.Lit(0x8a8478));
         Stall(s, 60, 360, 520, 240, 0x6a3a2a, 0x8a5a3a);
         // There are three rows of nine lanterns. Each row shifts 14 right and 42 down, so row 2
         // starts at (118, 224).
         for (int row = 0; row < 3; ++row)
             for (int i = 0; i < 9; ++i)
                 Lantern(s, 90 + i * 58 + row * 14, 140 + row * 42, 14, i % 2 ? 0xd8342c : 0xf0a030);
         Figure(s, 210, 340, 120, Lina);
         Figure(s, 430, 340, 115, LanternMaker);
         Rain(s, 0.6f, 28);
     }},
    // 29: the harbour in the late afternoon with the boats back in
    {Weather::Dusk,
     {"ミャーミャー", 330, 190, 44, 6, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Sky(s, 220);
         Sun(s, 500, 170, 20);
         Sea(s, 220, 320);
         // The boats step 120 apart (80 … 560), and odd ones sit 10 higher. The sixth argument is
         // true only for i = 0 and 3, because those are the indices divisible by 3.
         for (int i = 0; i < 5; ++i)
             Boat(s, 80 + i * 120, 300 - (i % 2) * 10, 26, i % 2 ? 0x2a5a8a : 0x3a7a5a, i % 3 == 0);
         Quay(s, 320, 480);
         Figure(s, 480, 380, 110, With(Fishmonger, false, false, -1));
         c.Polygon({{380, 380}, {450, 340}, {470, 380}}, s.Lit(0x6a7a5a), 0.8f);
         Gull(s, 250, 90, 12);
         Gull(s, 320, 70, 9);
     }},
    // 30: the lane of lanterns at dusk
    {Weather::Dusk,
     {"ワイワイ", 320, 120, 54, 4, 0xffd060},
     [](Scene& s, const LetteringFonts&) {
         FestivalLane(s, false);
         for (int i = 0; i < 5; ++i) {
             // The local FigureStyle is initialised from a preset. The two edits below change only
             // this local, so Lina and Apprentice stay as they are for later pictures.
             FigureStyle style = i % 2 ? Apprentice : Lina;
             // The coat cycles through three colours by i % 3, so figures 0 and 3 share one. The
             // lantern flag is set on all five figures.
             style.coat = i % 3 == 0 ? 0x3a5a9a : i % 3 == 1 ? 0xc84a3a : 0x4a8a6a;
             style.lantern = true;
             Figure(s, 150 + i * 85, 340 + (i % 2) * 20, 80 + (i % 2) * 10, style);
         }
     }},
    // 31: the quay at night, the crowd with their lanterns waiting
    {Weather::Dusk,
     {"ドキドキ", 320, 110, 54, -4, 0xff7080},
     [](Scene& s, const LetteringFonts&) {
         Sky(s, 230);
         Sea(s, 230, 300);
         Quay(s, 300, 480);
         for (int i = 0; i < 12; ++i)
             Lantern(s, 25 + i * 54, 296, 7, i % 2 ? 0xd8342c : 0xf0a030);
         for (int i = 0; i < 6; ++i) {
             // Index 2 is Lina and index 3 is Fishmonger. The other odd indices (1, 5) use
             // LanternMaker and the even ones (0, 4) use Apprentice.
             FigureStyle style = i == 2 ? Lina : i == 3 ? Fishmonger : i % 2 ? LanternMaker : Apprentice;
             Figure(s, 70 + i * 100, 380 + (i % 2) * 14, 120, With(style, true, false, i < 3 ? 1.0f : -1.0f));
         }
     }},
    // 32: a single light far out on the dark sea
    {Weather::Dusk,
     {"カンカン", 420, 120, 60, 6, 0xffd060},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Sky(s, 220);
         Sea(s, 220, 360);
         // The glow and its bright centre sit at y 224, just below the sea top at 220.
         c.Glow(300, 224, 40, Hex(0xffe0a0), 0.9f);
         c.Circle(300, 224, 3, Hex(0xfff4d0));
         Quay(s, 330, 480);
         for (int i = 0; i < 12; ++i)
             Lantern(s, 25 + i * 54, 326, 8, i % 2 ? 0xd8342c : 0xf0a030);
         BellFrame(s, 560, 320, 120, 0.3f);
     }},
    // 33: the old boat alongside the pier
    {Weather::Dusk,
     {"ギシギシ", 500, 120, 50, 8, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Sky(s, 200);
         Sea(s, 200, 480);
         Boat(s, 340, 300, 60, 0x6a5a3a, true);
         Pier(s, -10, 650, 340, 14);
         for (int i = 0; i < 6; ++i)
             Lantern(s, 50 + i * 110, 320, 8, i % 2 ? 0xd8342c : 0xf0a030);
         Figure(s, 160, 330, 120, With(Fishmonger, false, false, 1));
         Figure(s, 240, 330, 100, With(Lina, false, false, 1));
         Figure(s, 460, 300, 90, With(Apprentice, false, false, -1));
     }},
    // 34: lanterns floating out on the water
    {Weather::Dusk,
     {"ユラユラ", 320, 110, 52, 6, 0xfff6a0},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Sky(s, 200);
         Sea(s, 200);
         for (int i = 0; i < 26; ++i) {
             // depth takes seven steps from 0 to 6/7. It moves each lantern lower (y 220 to about
             // 323) and makes it bigger (3 to about 9.9), along with its reflection streak.
             float depth = (i % 7) / 7.0f;
             // Multiplying by 83 modulo 600 scatters x across the width. For example, i = 8 gives
             // 664 % 600 = 64, so x is 94.
             float y = 220 + depth * 120, x = 30 + (i * 83) % 600;
             Lantern(s, x, y, 3 + depth * 8, i % 2 ? 0xd8342c : 0xf0a030);
             c.Line(x, y + 6 + depth * 10, x, y + 16 + depth * 20, 2 + depth * 3, Hex(0xffc060), 0.3f);
         }
         // This strip is painted after all the lanterns, so it hides anything that falls below y
         // 390.
         c.Rect(0, 390, 640, 480, s.Lit(0x8a8070));
     }},
    // 35: the quay at night as the festival ends
    {Weather::Dusk,
     {"コツコツ", 480, 160, 48, 6, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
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
     }},
};

// This check breaks the build if the array length and PicturesIn(2) disagree.
static_assert(std::size(Episode2Pictures) == PicturesIn(2));
