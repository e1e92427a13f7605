// The pictures of episode 4, 46 to 57, in order: each with its weather, its sound word and
// its painter.
#include <cmath>

#include "scenes.h"

#include "places.h"

// Holds episode 4's pictures as a constant array in story order. Each entry pairs a weather value
// and lettering block with a captureless lambda that paints onto the Scene's canvas. Several
// pictures pass their own picture number to helpers such as ClockWall and Workbench. A shading
// pass, where one is used, comes before the parts meant to stay bright. Picture 47 carries a
// seventh lettering value that the others in this file leave out. The length is checked against
// PicturesIn(4) at compile time.
const PictureEntry Episode4Pictures[] = {
    // The clock-maker's shop, second half.
    // 46: the workshop at night, the station clock's movement on the bench
    {Weather::Clear,
     {"チク…タク", 470, 110, 44, -6, 0xfff060},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Interior(s, 0x6a5038, 300, 0, 0);
         ClockWall(s, 46, 4, true);
         Workbench(s, 270, 46);
         // Scaling by 0.6 darkens the wall, the clock wall and the workbench, which are already
         // drawn. The movement, lamp glow, lamp body and apprentice come after this call and are
         // not dimmed.
         c.ShadeAll([](float, float, Rgb& p) { p = Scale(p, 0.6f); });
         Movement(s, 320, 280, 80, 0);
         c.Glow(480, 250, 200, Hex(0xffc870), 0.45f);
         // This small rectangle sits at the centre of the glow at (480, 250), where the brightest
         // spot falls.
         c.Rect(470, 240, 490, 272, Hex(0xffe0a0));
         Figure(s, 150, 380, 180, With(Apprentice, false, false, 1));
     }},
    // 47: the wall of clocks ticking again by lamplight
    // It sounds twice: the shop's clocks ticking together.
    {Weather::Clear,
     {"カチコチ", 170, 180, 52, -6, 0xfff060, 200},
     [](Scene& s, const LetteringFonts&) {
         Interior(s, 0x8a6a4a, 360, 0, 0);
         // ClockWall gets the picture number, 47, like 14, 15, 46 and 53. Its third argument is
         // false here, where 14, 15 and 46 pass true.
         ClockWall(s, 47, 0, false);
         HangingLamp(s, 320, 40);
         Figure(s, 320, 400, 160, Apprentice);
     }},
    // 48: the movement's pendulum swinging on the bench at dawn
    {Weather::Dawn,
     {"チクタク", 500, 100, 50, 8, 0xfff060},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Interior(s, 0x6a5038, 300, 440, 600);
         // The picture number, 48, is passed just as 46 passes 46.
         Workbench(s, 270, 48);
         Movement(s, 280, 280, 110, 0.35f);
         for (int i = 0; i < 3; ++i)
             c.Line(260 + i * 20, 320 - i * 3, 280 + i * 20, 322 - i * 3, 2, s.Lit(0xf0e0a0), 0.5f);
     }},
    // 49: the lanes in the early morning, a handcart on the cobbles
    {Weather::Dawn,
     {"ガラガラ", 520, 120, 50, 8, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Sky(s, 240);
         Lane(s, 300, 250, 0xd8c4a8, 0x8a7e70);
         Bakery(s, 40, 180, 130, 260);
         Figure(s, 85, 240, 60, With(Landlady, false, false, 1));
         Handcart(s, 330, 330, 60);
         Figure(s, 450, 340, 120, With(Apprentice, false, false, -1));
     }},
    // 50: inside the station clock tower
    {Weather::Clear,
     {"カチコチ", 320, 80, 52, -4, 0xfff060},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         StoneWall(s, 480, 0x8a8070);
         // This face is a disc of radius 150 at (320, 170) at 0.85 opacity. A glow of radius 180
         // goes over it, and a dark hub of radius 6 sits at its centre.
         c.Circle(320, 170, 150, s.Lit(0xf0e8d0), 0.85f);
         c.Glow(320, 170, 180, Hex(0xfff0c0), 0.3f);
         c.Circle(320, 170, 6, s.Lit(0x2a2622));
         Movement(s, 320, 360, 90, 0.12f);
         Figure(s, 130, 360, 170, With(Apprentice, false, false, 1));
         Figure(s, 520, 360, 180, StationMaster);
     }},
    // 51: the platform as the morning train comes in
    {Weather::Clear,
     {"ポーッ", 500, 110, 60, 8, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Station(s, true, 300);
         // The last two StationClock arguments are 7 and 5 here and 7 and 10 in picture 57.
         // Episode 1 passes 2 and 0.
         StationClock(s, 120, 300, 110, 36, 7, 5);
         Figure(s, 380, 330, 130, Master);
         Figure(s, 210, 340, 120, With(Apprentice, false, false, 1));
     }},
    // 52
    {Weather::Clear,
     {"ドキドキ", 470, 120, 52, -8, 0xff7080},
     [](Scene& s, const LetteringFonts&) {
         Interior(s, 0x7a5a40, 220, 0, 0);
         TableTop(s, -20, 660, 220, 60, 0x8a6238);
         Letter(s, 280, 380, -0.12f);
         ClockFace(s, 500, 220, 50, 11, 55, 0x8a6a3a);
     }},
    // 53
    {Weather::Clear,
     {"リンリン", 320, 300, 64, 6, 0xfff060},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Interior(s, 0x8a6a4a, 380, 0, 0);
         ClockWall(s, 53, 0, false);
         for (int i = 0; i < 6; ++i)
             c.Line(320, 440, 320 + std::cos(i * 0.6f + 3.5f) * 300, 440 + std::sin(i * 0.6f + 3.5f) * 300, 3,
                    Hex(0xfff0c0), 0.5f);
     }},
    // 54
    {Weather::Cloudy,
     {"シンシン", 470, 130, 50, 6, 0xffffff},
     [](Scene& s, const LetteringFonts&) {
         Sky(s, 240);
         Lane(s, 320, 250, 0xe0d8cc, 0xd0d0d4);
         Lamppost(s, 150, 330, 120);
         Figure(s, 360, 340, 80, With(Apprentice, false, true));
         // Snow is called after the figure, so the flakes are applied on top of it.
         Snow(s, 54);
     }},
    // 55
    {Weather::Clear,
     {"ドキドキ", 320, 110, 52, -4, 0xff7080},
     [](Scene& s, const LetteringFonts&) {
         Station(s, true, 520);
         Figure(s, 260, 400, 150, With(Granddaughter, false, false, 1));
         Figure(s, 360, 400, 160, With(Apprentice, false, false, -1));
     }},
    // 56
    {Weather::Clear,
     {"カランコロン", 320, 80, 44, 4, 0xffd060},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Sky(s, 480);
         Quay(s, 430, 480);
         House(s, 80, 430, 480, 300, s.Lit(0xe8d8b8), s.Lit(0x6a3a2a), 0, false);
         c.Rect(130, 190, 510, 320, s.Window());
         ClockFace(s, 320, 120, 34, 2, 0, 0x8a6a3a);
         for (int i = 0; i < 4; ++i)
             Figure(s, 120 + i * 130, 470, 130, i % 2 ? Apprentice : Granddaughter);
     }},
    // 57
    {Weather::Clear,
     {"カチコチ", 520, 160, 48, -8, 0xfff060},
     [](Scene& s, const LetteringFonts&) {
         Canvas& c = s.canvas;
         Station(s, true, 520);
         StationClock(s, 320, 300, 100, 40, 7, 10);
         Figure(s, 220, 360, 190, With(Master, false, false, 1));
         // This small disc at (250, 270) is drawn after the Master figure standing at x 220, so it
         // is painted on top of it.
         c.Circle(250, 270, 7, s.Lit(0xd8b050));
         Figure(s, 430, 360, 170, With(Apprentice, false, false, -1));
     }},
};

// Adding or removing a picture here without changing PicturesIn(4) stops the build.
static_assert(std::size(Episode4Pictures) == PicturesIn(4));
