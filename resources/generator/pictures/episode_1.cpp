// The pictures of episode 1, 14 to 24, in order: each with its weather, its sound word and
// its painter.
#include <cmath>

#include "scenes.h"

#include "places.h"

// Holds episode 1's pictures as a constant array in story order. Each entry has a weather value, a
// lettering block (the sound word, four numbers and a hex colour) and a captureless lambda that
// paints onto the Scene's canvas. Each lambda makes its drawing calls in sequence, settings and
// walls first, with figures, fog or rain near the end. None of the lambdas reads its
// LetteringFonts argument. The compile-time check after the array ties its length to
// PicturesIn(1).
const PictureEntry Episode1Pictures[] = {
    // The clock-maker's shop, first half.
    // 14: the workshop before dawn
    {Weather::Clear,
     {"シーン", 320, 150, 56, 0, 0xd8e0f0},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Interior(s, 0x6a5038, 360, 0, 0);
         ClockWall(s, 14, 4, true);
         TableTop(s, 40, 600, 330, 30, 0x7a5430);
         c.Line(560, 0, 600, 340, 8, s.Lit(0x4a3420));
         c.Line(620, 0, 640, 340, 8, s.Lit(0x4a3420));
         // ShadeAll runs over every pixel painted so far and scales it by 0.55, which darkens the
         // room, clocks, table and posts together. The apprentice is drawn after this call, so the
         // figure keeps its full brightness against the dim room.
         c.ShadeAll([](float, float, Rgb& p) { p = Scale(p, 0.55f); });
         Figure(s, 520, 360, 130, With(Apprentice, false, false, -1));
     }},
    // 15: the wall of clocks, every hand at ten past four
    {Weather::Clear,
     {"シーン", 320, 300, 60, 0, 0xd8e0f0},
     [](Scene& s, const LetteringFonts&) {
         Interior(s, 0x8a6a4a, 360, 0, 0);
         // The first ClockWall argument is the picture number, as it is in 14, 46, 47 and 53. Each
         // picture therefore passes its own value.
         ClockWall(s, 15, 0, true);
         HangingLamp(s, 320, 40);
     }},
    // 16: the lanes at dawn, wet cobbles, a bakery window lit
    {Weather::Dawn,
     {"タッタッ", 470, 160, 50, -8, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Sky(s, 240);
         Lane(s, 330, 250, 0xe0d4c0, 0x8a8478);
         Bakery(s, 40, 180, 130, 260);
         // The last argument, 16, is the picture number. The same pattern appears in Rain in 23
         // and in Snow in 54.
         WetGround(s, 260, 16);
         Handcart(s, 330, 262, 12);
         Figure(s, 420, 400, 130, With(Apprentice, false, false, -1));
     }},
    // 17: the empty station platform under the stopped station clock
    {Weather::Fog,
     {"シーン", 200, 120, 56, 0, 0xd8e0f0},
     [](Scene& s, const LetteringFonts&) {
         Station(s, false, 0);
         StationClock(s, 420, 300, 120, 40, 2, 0);
         // Fog is called after the station and its clock, so it is applied on top of both.
         Fog(s, 0.55f, 150);
     }},
    // 18
    {Weather::Clear,
     {"ボーン", 470, 100, 64, -8, 0xffd060},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Interior(s, 0x7a5a40, 380, 420, 600);
         c.Rect(200, 40, 320, 380, s.Lit(0x5a3418));
         c.Rect(215, 190, 305, 350, s.Lit(0x3a2010));
         c.Line(260, 190, 260, 300, 3, s.Lit(0xc8a040));
         c.Circle(260, 305, 16, s.Lit(0xd8b050));
         // The face at y 110 with radius 46 sits in the upper part of the case, which runs from y
         // 40 to 380. The rod from y 190 to 300 ends in a bob at y 305, inside the inner panel
         // (190 to 350).
         ClockFace(s, 260, 110, 46, 12, 0, 0x8a6a3a);
         Figure(s, 420, 400, 120, With(Apprentice, false, false, -1));
     }},
    // 19
    {Weather::Clear,
     {"ジーッ", 330, 100, 50, 4, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Sky(s, 480);
         Quay(s, 420, 480);
         House(s, 60, 420, 520, 320, s.Lit(0xd8c8b0), s.Lit(0x6a3a2a), 0, false);
         c.Rect(120, 170, 520, 330, s.Window());
         // The five faces step right by 80 (160, 240 … 480) and alternate between y 250 and 280.
         // Their fifth and sixth arguments grow with i: 0, 2.5, 5, 7.5, 10 and 0, 11, 22, 33, 44.
         // As a result, no two faces are drawn alike.
         for (int i = 0; i < 5; ++i)
             ClockFace(s, 160 + i * 80, 250 + (i % 2) * 30, 26, i * 2.5f, i * 11.0f, 0x8a6a3a);
         c.Rect(110, 160, 530, 170, s.Lit(0x4a3020));
         Figure(s, 560, 470, 150, With(Granddaughter, false, false, -1));
     }},
    // 20
    {Weather::Clear,
     {"コツコツ", 470, 200, 50, -6, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Sky(s, 200);
         Stars(s, 120, 20);
         Lane(s, 300, 200, 0xd0c8b8, 0x9a9488);
         // Each step narrows by 12 a side and drops by 20. Step 0 spans x 150 to 470 at y 360.
         // Step 5 spans 210 to 410 at y 460 to 466.
         for (int i = 0; i < 6; ++i)
             c.Rect(150 + i * 12, 360 + i * 20, 470 - i * 12, 366 + i * 20, s.Lit(0x7a7468));
         Lamppost(s, 120, 330, 120);
         Figure(s, 330, 310, 70, Apprentice);
     }},
    // 21
    {Weather::Clear,
     {"シュッシュッ", 360, 110, 48, 6, 0xffffff},
     [](Scene& s, const LetteringFonts&) { Station(s, true, 260); }},
    // 22
    {Weather::Clear,
     {"カチコチ", 180, 150, 50, -6, 0xfff060},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Station(s, false, 0);
         // The post rises from y 300 to 130. The face drawn next, centred at y 110 with radius 34,
         // reaches down to y 144, so it covers the post's top.
         c.Line(420, 300, 420, 130, 5, s.Lit(0x2a2a2a));
         ClockFace(s, 420, 110, 34, 4, 50, 0x2a2a2a);
         Figure(s, 300, 380, 130, With(Granddaughter, false, false, 1));
     }},
    // 23
    {Weather::Cloudy,
     {"ザーッ", 480, 120, 60, 10, 0xd8f0ff},
     [](Scene& s, const LetteringFonts&) {
         Sky(s, 240);
         Lane(s, 330, 250, 0xd8ccb4, 0x7a7468);
         ClockFace(s, 90, 150, 30, 9, 30, 0x8a6a3a);
         Figure(s, 300, 370, 100, With(Apprentice, false, true));
         Rain(s, 1, 23);
     }},
    // 24
    {Weather::Fog,
     {"チャリン", 200, 120, 56, -6, 0xfff060},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Station(s, false, 0);
         StationClock(s, 470, 300, 110, 40, 2, 0);
         Fog(s, 0.45f, 150);
         Figure(s, 230, 340, 170, With(Apprentice, false, false, 1));
         Figure(s, 360, 340, 180, StationMaster);
         // The small bar and disc sit at y 255, between the apprentice at x 230 and the station
         // master at x 360. They are drawn after both figures.
         c.Line(300, 255, 318, 255, 3, s.Lit(0xd8b050));
         c.Circle(298, 255, 5, s.Lit(0xd8b050));
     }},
};

// The build fails if an entry is added or removed without PicturesIn(1) changing to match.
static_assert(std::size(Episode1Pictures) == PicturesIn(1));
