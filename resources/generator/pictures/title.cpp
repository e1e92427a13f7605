// The title picture: the harbour, the lighthouse and the town under the program's name.
#include "scenes.h"

#include "noise.h"
#include "places.h"

namespace {

void PaintTitle(Scene& s, const LetteringFonts& fonts)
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
    c.Shade(0, 440, 640, 480,
            [&](float x, float, Rgb& p) { p = Scale(stone, 0.97f + 0.03f * ValueNoise(x / 40, 0, 9)); });
    c.Rect(0, 440, 640, 443, Scale(stone, 0.8f));
    if (s.night)
        c.Glow(540, 420, 200, Hex(0xffd890), 0.25f);
    Lettering title{"Marrowick", 318, 76, 92, 0, s.night ? Hex(0xfff2c8) : Hex(0xffffff), Hex(0x1c2a48), 4};
    fonts.Draw(c, title, true);
    Lettering subtitle{"港町マロウィックの六つの物語", 318, 132, 20, 0, Hex(0xffffff), Hex(0x1c2a48), 2.5f};
    fonts.Draw(c, subtitle);
}

}  // namespace

const PictureEntry TitleEntry = {Weather::Clear, {"ザザーン", 250, 400, 34, 8, 0xffffff}, PaintTitle};
