// People, clocks, lanterns, the market's stalls and fish, gulls and lampposts.
#include "scenery.h"

#include <cmath>

#include "noise.h"
#include "scenery/shaping.h"

// The figure is built in units of a tenth of its height above footY; style.facing multiplies the
// offsets of the shaded coat side, one arm, the hair, eye, lantern and suitcase, so a negative
// value mirrors them.
void Figure(Scene& s, float x, float footY, float height, const FigureStyle& style)
{
    Canvas& c = s.canvas;
    float u = height / 10;  // head is about one unit across
    Rgb coat = s.Lit(style.coat), skin = s.Lit(style.skin), hair = s.Lit(style.hair), dark = s.Lit(0x2a2624);
    // The umbrella is painted before the body, so the head and coat cover it where they overlap.
    if (style.umbrella) {
        c.Polygon({{x - u * 3.2f, footY - u * 8.2f}, {x, footY - u * 10.6f}, {x + u * 3.2f, footY - u * 8.2f}},
                  s.Lit(0xb03040));
        c.Line(x + u * 0.2f, footY - u * 10.4f, x + u * 0.2f, footY - u * 6, u * 0.15f, dark);
    }
    // Legs, coat, arms, head.
    c.Line(x - u * 0.5f, footY - u * 3.5f, x - u * 0.6f, footY, u * 0.6f, dark);
    // The legs go down before the coat so the coat hides their tops.
    c.Line(x + u * 0.5f, footY - u * 3.5f, x + u * 0.7f, footY, u * 0.6f, dark);
    // A skirt hangs lower (3u rather than 3.6u above the feet) and flares wider (2.2u against
    // 1.6u).
    float hem = style.skirt ? u * 3.0f : u * 3.6f, flare = style.skirt ? 2.2f : 1.6f;
    c.Polygon({{x - u * 1.1f, footY - u * 8},
               {x + u * 1.1f, footY - u * 8},
               {x + u * flare, footY - hem},
               {x - u * flare, footY - hem}},
              coat);
    // This darker strip shades the coat's side toward facing.
    c.Polygon({{x + u * 0.2f * style.facing, footY - u * 8},
               {x + u * 1.1f * style.facing, footY - u * 8},
               {x + u * flare * style.facing, footY - hem},
               {x + u * 0.5f * style.facing, footY - hem}},
              Scale(coat, 0.8f));
    c.Line(x - u * 1.1f, footY - u * 7.7f, x - u * 1.5f, footY - u * 4.8f, u * 0.55f, Scale(coat, 0.9f));
    // Only this arm's end follows facing; the other arm always hangs to the left.
    c.Line(x + u * 1.1f, footY - u * 7.7f, x + u * 1.6f * style.facing, footY - u * 4.8f, u * 0.55f, Scale(coat, 0.9f));
    c.Rect(x - u * 0.3f, footY - u * 8.5f, x + u * 0.3f, footY - u * 7.9f, skin);
    c.Circle(x, footY - u * 9.1f, u * 0.95f, skin);
    // The hair sits behind the face, opposite facing; with a skirt a second lock hangs at the back
    // of the head.
    c.Ellipse(x - u * 0.15f * style.facing, footY - u * 9.55f, u * 1.0f, u * 0.6f, hair);
    if (style.skirt)
        c.Ellipse(x - u * 0.75f * style.facing, footY - u * 8.6f, u * 0.45f, u * 0.9f, hair);
    c.Circle(x + u * 0.45f * style.facing, footY - u * 9.1f, u * 0.12f, dark);
    if (style.hat) {
        c.Rect(x - u * 1.3f, footY - u * 9.9f, x + u * 1.3f, footY - u * 9.65f, dark);
        c.Rect(x - u * 0.8f, footY - u * 10.9f, x + u * 0.8f, footY - u * 9.75f, dark);
    }
    if (style.lantern) {
        float lx = x + u * 1.8f * style.facing, ly = footY - u * 4.2f;
        c.Line(lx, ly - u * 0.9f, lx, ly - u * 0.3f, u * 0.1f, dark);
        c.Rect(lx - u * 0.45f, ly - u * 0.3f, lx + u * 0.45f, ly + u * 0.8f, Hex(0xffd98a));
        // The lantern's glow is larger and stronger when the scene is dark.
        c.Glow(lx, ly + u * 0.25f, u * (s.Dark() ? 6 : 2.5f), Hex(0xffc868), s.Dark() ? 0.55f : 0.25f);
    }
    if (style.suitcase)
        c.Rect(x - u * 2.5f * style.facing - u * 0.9f, footY - u * 3.6f, x - u * 2.5f * style.facing + u * 0.9f,
               footY - u * 2.1f, s.Lit(0x7a4a2a));
}

void ClockFace(Scene& s, float cx, float cy, float r, float hours, float minutes, uint32_t frame)
{
    Canvas& c = s.canvas;
    c.Circle(cx, cy, r, s.Lit(frame));
    c.Circle(cx, cy, r * 0.86f, s.Lit(0xf6f0e0));
    Rgb ink = s.Lit(0x2a2622);
    for (int i = 0; i < 12; ++i) {
        float a = i * Pi / 6;
        // Ticks come every 30 degrees; each third one, the quarter hours, starts further in and is
        // twice as thick.
        float inner = i % 3 == 0 ? 0.62f : 0.7f;
        // x uses sin and y uses minus cos, so angle 0 points up and angles run clockwise on
        // screen.
        c.Line(cx + std::sin(a) * r * inner, cy - std::cos(a) * r * inner, cx + std::sin(a) * r * 0.8f,
               cy - std::cos(a) * r * 0.8f, r * (i % 3 == 0 ? 0.07f : 0.035f), ink);
    }
    // The hour hand moves with the minutes: hours 15 and minutes 30 give (3 + 0.5) × π/6 ≈ 1.83
    // rad, between 3 and 4; minutes 30 give π, straight down.
    float hourAngle = (std::fmod(hours, 12.0f) + minutes / 60) * Pi / 6, minuteAngle = minutes * Pi / 30;
    c.Line(cx, cy, cx + std::sin(hourAngle) * r * 0.45f, cy - std::cos(hourAngle) * r * 0.45f, r * 0.08f, ink);
    c.Line(cx, cy, cx + std::sin(minuteAngle) * r * 0.7f, cy - std::cos(minuteAngle) * r * 0.7f, r * 0.05f, ink);
    c.Circle(cx, cy, r * 0.06f, ink);
}

void Gear(Scene& s, float cx, float cy, float r, int teeth, Rgb colour, float turn)
{
    std::vector<Point> outline;
    // Each tooth takes four outline points, two at full radius and two at 0.84r, so 14 teeth make
    // a 56-point outline with flat tips and roots.
    for (int i = 0; i < teeth * 4; ++i) {
        float a = turn + i * Pi * 2 / (teeth * 4);
        float radius = (i % 4 < 2) ? r : r * 0.84f;
        outline.push_back({cx + std::cos(a) * radius, cy + std::sin(a) * radius});
    }
    s.canvas.Polygon(outline, colour);
    s.canvas.Circle(cx, cy, r * 0.55f, Scale(colour, 0.75f));
    s.canvas.Circle(cx, cy, r * 0.45f, colour);
    for (int i = 0; i < 4; ++i) {
        // Four holes sit 45 degrees off the axes and turn with the gear.
        float a = turn + i * Pi / 2 + Pi / 4;
        s.canvas.Circle(cx + std::cos(a) * r * 0.25f, cy + std::sin(a) * r * 0.25f, r * 0.1f, Scale(colour, 0.6f));
    }
    s.canvas.Circle(cx, cy, r * 0.08f, Scale(colour, 0.5f));
}

void Lantern(Scene& s, float x, float y, float r, uint32_t colour)
{
    Canvas& c = s.canvas;
    // At night the body is mixed toward warm light instead of dimmed through Lit, so lanterns stay
    // bright in the dark.
    Rgb body = s.night ? Mix(Hex(colour), Hex(0xffd070), 0.35f) : s.Lit(colour);
    if (s.night)
        c.Glow(x, y, r * 4, Hex(0xff9a40), 0.45f);
    c.Ellipse(x, y, r, r * 1.25f, body);
    c.Ellipse(x - r * 0.3f, y - r * 0.3f, r * 0.35f, r * 0.6f, Mix(body, Hex(0xffffff), 0.3f), 0.6f);
    c.Rect(x - r * 0.55f, y - r * 1.35f, x + r * 0.55f, y - r * 1.1f, s.Lit(0x2a2222));
    c.Rect(x - r * 0.55f, y + r * 1.1f, x + r * 0.55f, y + r * 1.35f, s.Lit(0x2a2222));
}

void LanternString(Scene& s, float x0, float y0, float x1, float y1, float sag, int count, uint32_t seed)
{
    static const uint32_t colours[] = {0xd8342c, 0xf0a030, 0xe85a3a, 0xf5d050};
    // The string sags in a parabola: 4t(1 - t) is 0 at both ends and 1 at t = 0.5, where the drop
    // equals sag.
    auto at = [&](float t) { return Point{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)}; };
    // The string itself is drawn as 24 straight pieces along the curve.
    for (int i = 0; i < 24; ++i) {
        Point a = at(i / 24.0f), b = at((i + 1) / 24.0f);
        s.canvas.Line(a.x, a.y, b.x, b.y, 1.2f, s.Lit(0x3a3028));
    }
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // Lanterns sit at the middles of count equal slices: count 4 puts them at t = 0.125,
        // 0.375, 0.625 and 0.875, and count 0 draws none.
        Point p = at((i + 0.5f) / count);
        // Each lantern hangs 10 pixels below the string, its colour chosen by random.Below(4) from
        // the four above.
        Lantern(s, p.x, p.y + 10, 7.5f, colours[random.Below(4)]);
    }
}

void Stall(Scene& s, float x, float baseY, float width, float height, uint32_t stripeA, uint32_t stripeB)
{
    Canvas& c = s.canvas;
    Rgb wood = s.Lit(0x7a5a3a);
    c.Rect(x + 3, baseY - height, x + 7, baseY, wood);
    c.Rect(x + width - 7, baseY - height, x + width - 3, baseY, wood);
    c.Rect(x, baseY - height * 0.45f, x + width, baseY - height * 0.35f, s.Lit(0x9a7a52));
    c.Rect(x, baseY - height * 0.35f, x + width, baseY, s.Lit(0x5e4630));
    int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        // The awning runs 6 pixels past each side in six stripes of alternating colour: width 100
        // gives stripes about 18.7 wide, each a slanted quad with a scalloped lower edge.
        float sx = x - 6 + (width + 12) * i / stripes, sw = (width + 12) / stripes;
        c.Polygon({{sx + 6, baseY - height - 16},
                   {sx + sw + 6, baseY - height - 16},
                   {sx + sw, baseY - height + 4},
                   {sx, baseY - height + 4}},
                  s.Lit(i % 2 ? stripeA : stripeB));
        c.Ellipse(sx + sw / 2, baseY - height + 4, sw / 2, 5, s.Lit(i % 2 ? stripeA : stripeB));
    }
}

void Fish(Scene& s, float cx, float cy, float length, uint32_t colour, float angle)
{
    float c = std::cos(angle), sn = std::sin(angle);
    // at() rotates local coordinates by angle and scales them by length, so the body spans -0.4 to
    // 0.4 fish lengths.
    auto at = [&](float dx, float dy) {
        return Point{cx + (dx * c - dy * sn) * length, cy + (dx * sn + dy * c) * length};
    };
    Rgb body = s.Lit(colour);
    std::vector<Point> outline;
    // The upper edge runs tail to head and the lower edge back again, closing a 34-point outline;
    // the back bulges 0.16 and the belly 0.13.
    for (int i = 0; i <= 16; ++i) {
        float t = i / 16.0f;
        outline.push_back(at(-0.4f + 0.8f * t, -0.16f * std::sin(t * Pi)));
    }
    for (int i = 16; i >= 0; --i) {
        float t = i / 16.0f;
        outline.push_back(at(-0.4f + 0.8f * t, 0.13f * std::sin(t * Pi)));
    }
    s.canvas.Polygon(outline, body);
    // The tail triangle sits past the -0.4 end, so the head points along local +x, where the eye
    // goes.
    s.canvas.Polygon({at(-0.36f, 0), at(-0.55f, -0.14f), at(-0.55f, 0.14f)}, Scale(body, 0.8f));
    Point belly0 = at(-0.3f, 0.05f), belly1 = at(0.3f, 0.05f);
    s.canvas.Line(belly0.x, belly0.y, belly1.x, belly1.y, length * 0.06f, Mix(body, Hex(0xffffff), 0.5f), 0.7f);
    Point eye = at(0.28f, -0.03f);
    s.canvas.Circle(eye.x, eye.y, length * 0.03f, s.Lit(0x111111));
}

void Crate(Scene& s, float x, float baseY, float w, float h)
{
    Rgb wood = s.Lit(0xb08850);
    s.canvas.Rect(x, baseY - h, x + w, baseY, wood);
    // Two plank lines divide the crate's face into thirds.
    for (int i = 1; i < 3; ++i)
        s.canvas.Line(x, baseY - h * i / 3, x + w, baseY - h * i / 3, 1.2f, Scale(wood, 0.7f));
    s.canvas.Rect(x, baseY - h, x + w, baseY - h + 2, Scale(wood, 1.15f));
}

void Gull(Scene& s, float x, float y, float span)
{
    // At night gulls use a fixed grey-blue instead of a Lit white, so they stay visible.
    Rgb colour = s.night ? Hex(0x9aa4b8) : s.Lit(0xfafafa);
    Rgb edge = s.Lit(0x555a60);
    // The dark wing edges go first and the thinner light strokes on top, leaving an outline.
    s.canvas.Line(x - span, y - span * 0.3f, x, y, span * 0.14f, edge);
    s.canvas.Line(x, y, x + span, y - span * 0.3f, span * 0.14f, edge);
    s.canvas.Line(x - span * 0.95f, y - span * 0.33f, x - span * 0.05f, y - span * 0.05f, span * 0.08f, colour);
    s.canvas.Line(x + span * 0.05f, y - span * 0.05f, x + span * 0.95f, y - span * 0.33f, span * 0.08f, colour);
}

void Lamppost(Scene& s, float x, float baseY, float height)
{
    Canvas& c = s.canvas;
    Rgb iron = s.Lit(0x2a2e32);
    c.Line(x, baseY, x, baseY - height, height * 0.035f, iron);
    c.Rect(x - height * 0.07f, baseY - height * 1.1f, x + height * 0.07f, baseY - height * 0.96f,
           s.night || s.weather == Weather::Fog ? Hex(0xffe2a0) : s.Lit(0xd8e0e0));
    c.Polygon({{x - height * 0.1f, baseY - height * 1.1f},
               {x, baseY - height * 1.18f},
               {x + height * 0.1f, baseY - height * 1.1f}},
              iron);
    if (s.night || s.weather == Weather::Fog || s.weather == Weather::Storm)
        c.Glow(x, baseY - height * 1.03f, height * 0.9f, Hex(0xffc870), s.night ? 0.6f : 0.35f);
}
