// Interiors: walls, floors, windows and furniture; the towers' insides, the lamp room and
// the shop.
#include "scenery.h"

#include <cmath>

#include "noise.h"
#include "scenery/shaping.h"

void WoodWall(Scene& s, float floorY, uint32_t colour)
{
    Rgb wood = s.Lit(colour);
    s.canvas.Shade(0, 0, 640, floorY, [&](float x, float y, Rgb& p) {
        // Plank seams fall every 46 pixels; the first 1.6 pixels of each plank are darkened by
        // 0.2.
        float plank = std::fmod(x, 46.0f);
        // The noise is squeezed across so there are about three grain cells per plank width and
        // one per 60 pixels down.
        float grain = ValueNoise(x / 46 * 3, y / 60, s.seed + 31);
        p = Scale(wood, 0.86f + 0.16f * grain - (plank < 1.6f ? 0.2f : 0));
    });
}

void Floor(Scene& s, float floorY, uint32_t colour)
{
    Rgb wood = s.Lit(colour);
    s.canvas.Shade(0, floorY, 640, 480, [&](float, float y, Rgb& p) {
        // t runs from 0 at floorY to 1 at the bottom, so the floor brightens toward the viewer
        // from 0.7 to 1.05 of the colour; floorY must stay below 480.
        float t = (y - floorY) / (480 - floorY);
        p = Scale(wood, 0.7f + 0.35f * t);
    });
    // The dark skirting strip is drawn after the shading so it covers the join between wall and
    // floor.
    s.canvas.Rect(0, floorY - 4, 640, floorY + 2, Scale(wood, 0.55f));
}

void WindowView(Scene& s, float x0, float y0, float x1, float y1, bool sea)
{
    Canvas& c = s.canvas;
    // The sea's horizon sits 60% of the way down the pane.
    float horizon = y0 + (y1 - y0) * 0.6f;
    SkyColours sky = SkyFor(s);
    c.Shade(x0, y0, x1, y1, [&](float, float y, Rgb& p) {
        // Above the horizon, or when sea is false, the pane shows the sky gradient; the +1 in each
        // denominator keeps a zero-height span from dividing by zero.
        p = y < horizon || !sea ? Mix(sky.top, sky.horizon, (y - y0) / (horizon - y0 + 1))
                                : Mix(s.night ? Hex(0x1c2a4a) : Hex(0x7fb2d6), s.night ? Hex(0x0a1224) : Hex(0x2d6a9c),
                                      (y - horizon) / (y1 - horizon + 1));
    });
    // No moon behind storm or rain clouds.
    if (s.night && s.weather != Weather::Storm && s.weather != Weather::Cloudy)
        c.Circle(x0 + (x1 - x0) * 0.75f, y0 + (y1 - y0) * 0.2f, (x1 - x0) * 0.06f, Hex(0xfdf3d0));
    Rgb frame = s.Lit(0xe8e0d0);
    // The frame bars are 4% of the pane width thick: a 200-wide window gets 8-pixel bars, with a
    // bottom sill 1.6 times that.
    float t = (x1 - x0) * 0.04f;
    // Four outer bars come first, then a vertical and a horizontal glazing bar crossing at the
    // centre.
    c.Rect(x0 - t, y0 - t, x1 + t, y0, frame);
    c.Rect(x0 - t, y1, x1 + t, y1 + t * 1.6f, frame);
    c.Rect(x0 - t, y0, x0, y1, frame);
    c.Rect(x1, y0, x1 + t, y1, frame);
    c.Rect((x0 + x1) / 2 - t / 2, y0, (x0 + x1) / 2 + t / 2, y1, frame);
    c.Rect(x0, (y0 + y1) / 2 - t / 2, x1, (y0 + y1) / 2 + t / 2, frame);
}

void Shelf(Scene& s, float x0, float x1, float y, uint32_t colour)
{
    s.canvas.Rect(x0, y, x1, y + 6, s.Lit(colour));
    // A darker strip under the shelf's front edge gives it thickness.
    s.canvas.Rect(x0, y + 6, x1, y + 9, Scale(s.Lit(colour), 0.6f));
}

void TableTop(Scene& s, float x0, float x1, float y, float depth, uint32_t colour)
{
    Rgb wood = s.Lit(colour);
    // The top is a trapezoid inset by depth at the back, lit at 1.1, with a darker 10-pixel front
    // edge below it.
    s.canvas.Polygon({{x0 + depth, y}, {x1 - depth, y}, {x1, y + depth}, {x0, y + depth}}, Scale(wood, 1.1f));
    s.canvas.Rect(x0, y + depth, x1, y + depth + 10, Scale(wood, 0.7f));
}

void HangingLamp(Scene& s, float x, float y)
{
    Canvas& c = s.canvas;
    c.Line(x, 0, x, y - 12, 1.5f, s.Lit(0x222222));
    c.Polygon({{x - 20, y}, {x - 8, y - 14}, {x + 8, y - 14}, {x + 20, y}}, s.Lit(0x2f4a3a));
    c.Ellipse(x, y + 2, 8, 5, Hex(0xfff0c0));
    // The glow sits 30 pixels below the shade and is larger and stronger at night.
    c.Glow(x, y + 30, s.night ? 220 : 120, Hex(0xffc870), s.night ? 0.5f : 0.22f);
}

// A wall of rough stone blocks, for the insides of the towers.
void StoneWall(Scene& s, float bottom, uint32_t colour)
{
    Rgb stone = s.Lit(colour);
    s.canvas.Shade(0, 0, 640, bottom, [&](float x, float y, Rgb& p) {
        // Rows of stone are 34 pixels tall and each row shifts by 29, half a 58-pixel block, so
        // the joints stagger: odd rows are offset and even rows line up again.
        float row = std::floor(y / 34);
        float gx = std::fmod(x + row * 29, 58.0f), gy = std::fmod(y, 34.0f);
        float joint = gx < 2.5f || gy < 2.5f ? 0.7f : 1.0f;
        // Brightness falls off toward the sides: 1 at x = 320 and 0.55 at x = 0 or 640, giving a
        // curved wall.
        float curve = 1 - 0.45f * std::pow((x - 320) / 320, 2.0f);
        p = Scale(stone, joint * curve * (0.9f + 0.1f * ValueNoise(x / 58, y / 34, s.seed)));
    });
}

// A turning stair wound round a central column, seen from inside the tower.
void SpiralStair(Scene& s, float topY, float bottomY)
{
    Canvas& c = s.canvas;
    Rgb tread = s.Lit(0x9a8c78), riser = s.Lit(0x5e5446);
    int steps = 16;
    for (int i = 0; i < steps; ++i) {
        // Each step turns 0.55 radians and reaches cos(a) × 250 to the left or right of the
        // column; at i = 3, a = 1.65 gives a reach of about -20, so that step is skipped.
        float a = i * 0.55f;
        // y climbs from bottomY at i = 0 to one step short of topY at i = 15.
        float y = bottomY - (bottomY - topY) * i / steps;
        float reach = std::cos(a) * 250;
        // The tread starts at the column's edge on the same side as the reach.
        float x0 = 320 + (reach > 0 ? 18 : -18), x1 = 320 + reach;
        if (std::abs(reach) < 30)
            continue;
        // Sorting the ends gives Rect ordered corners whichever side the step points to.
        float lo = std::min(x0, x1), hi = std::max(x0, x1);
        c.Rect(lo, y - 10, hi, y, tread);
        c.Rect(lo, y, hi, y + 8, riser);
        c.Line(x1, y - 10, x1, y - 40, 2, s.Lit(0x2a2a2e));
    }
    // The column is drawn after the steps so it hides their inner ends; its right 14 pixels are
    // darker.
    c.Rect(300, topY - 40, 340, bottomY + 20, s.Lit(0x7a6e5e));
    c.Rect(326, topY - 40, 340, bottomY + 20, s.Lit(0x5e5446));
}

// The great lens of the lamp room: rings of glass round a bright core, on a pedestal.
void Lens(Scene& s, float cx, float cy, float rx, float ry)
{
    Canvas& c = s.canvas;
    bool lit = s.Dark();
    if (lit)
        c.Glow(cx, cy, rx * 3, Hex(0xfff0b0), 0.8f);
    c.Rect(cx - rx * 0.5f, cy + ry * 0.9f, cx + rx * 0.5f, cy + ry * 1.5f, s.Lit(0x3a3c42));
    for (int ring = 0; ring < 6; ++ring) {
        // Each ring is 15% smaller than the last, from 1 down to 0.25, and is drawn largest first
        // so the smaller rings sit on top.
        float k = 1 - ring * 0.15f;
        Rgb glass = lit ? Mix(Hex(0xfff4c8), Hex(0xffd070), ring / 6.0f)
                        : Mix(s.Lit(0xcfe6ee), s.Lit(0x8fb8c8), ring % 2 * 0.8f);
        c.Ellipse(cx, cy, rx * k, ry * k, glass, 0.85f);
        c.Line(cx - rx * k, cy, cx + rx * k, cy, 1.5f, s.Lit(0x8a7a4a), 0.6f);
    }
    c.Rect(cx - rx, cy - ry * 0.03f, cx + rx, cy + ry * 0.03f, s.Lit(0xa08838));
    c.Circle(cx, cy, rx * 0.18f, lit ? Hex(0xffffff) : s.Lit(0xfff6e0));
}

// The clockwork that turns the lens: gears, a winding handle and the weight chain.
void LensClockwork(Scene& s, float cx, float topY)
{
    Canvas& c = s.canvas;
    c.Rect(cx - 90, topY, cx + 90, topY + 70, s.Lit(0x3a3c42));
    Gear(s, cx - 45, topY + 35, 28, 14, s.Lit(0xc8a050), 0.2f);
    Gear(s, cx + 20, topY + 30, 20, 10, s.Lit(0xb08a40), 0.5f);
    Gear(s, cx + 60, topY + 45, 14, 8, s.Lit(0xc8a050), 0.1f);
    c.Line(cx + 90, topY + 30, cx + 120, topY + 30, 5, s.Lit(0x2a2a2e));
    c.Line(cx + 120, topY + 30, cx + 120, topY + 55, 5, s.Lit(0x2a2a2e));
    // The weight chain drops from the box to the picture's bottom edge.
    c.Line(cx - 70, topY + 70, cx - 70, 480, 3, s.Lit(0x5a5a60));
}

// A gallery railing across the foreground, for views from the top of the lighthouse.
void GalleryRail(Scene& s, float y)
{
    Canvas& c = s.canvas;
    Rgb iron = s.Lit(0x2a2e34);
    c.Rect(0, y + 60, 640, 480, s.Lit(0x4a4e56));
    // Balusters stand every 28 pixels from x = 8, each 4 pixels wide, under a top rail and a
    // middle rail.
    for (float x = 8; x < 640; x += 28)
        c.Rect(x, y, x + 4, y + 60, iron);
    c.Rect(0, y - 4, 640, y + 4, iron);
    c.Rect(0, y + 26, 640, y + 29, iron);
}

// A clock movement in its brass frame, with its pendulum at the given swing.
void Movement(Scene& s, float cx, float baseY, float size, float swing)
{
    Canvas& c = s.canvas;
    Rgb brass = s.Lit(0xc8a050);
    c.Rect(cx - size, baseY - size * 1.4f, cx - size * 0.9f, baseY, Scale(brass, 0.7f));
    c.Rect(cx + size * 0.9f, baseY - size * 1.4f, cx + size, baseY, Scale(brass, 0.7f));
    c.Rect(cx - size, baseY - size * 1.45f, cx + size, baseY - size * 1.35f, Scale(brass, 0.8f));
    Gear(s, cx - size * 0.35f, baseY - size * 0.9f, size * 0.45f, 20, brass, 0.1f);
    Gear(s, cx + size * 0.4f, baseY - size * 0.7f, size * 0.3f, 14, Scale(brass, 0.9f), 0.3f);
    Gear(s, cx + size * 0.2f, baseY - size * 1.15f, size * 0.2f, 10, brass, 0.0f);
    // The pendulum hangs from the top bar and is 1.6 size long; a swing of 0 points straight down,
    // and positive swing moves the bob right.
    float px = cx + std::sin(swing) * size * 1.6f, py = baseY - size * 1.4f + std::cos(swing) * size * 1.6f;
    c.Line(cx, baseY - size * 1.4f, px, py, size * 0.04f, Scale(brass, 0.8f));
    c.Circle(px, py, size * 0.16f, brass);
}

// A fireplace with its fire, against an inside wall.
void Fireplace(Scene& s, float x, float floorY, float width)
{
    Canvas& c = s.canvas;
    float h = width * 0.8f;
    // The glow is drawn first so the mantel and fire paint over it; it is stronger at night.
    c.Glow(x + width / 2, floorY - h * 0.3f, width * 2.2f, Hex(0xff9a40), s.night ? 0.6f : 0.35f);
    c.Rect(x - 12, floorY - h - 16, x + width + 12, floorY, s.Lit(0x9a8a78));
    c.Rect(x - 20, floorY - h - 26, x + width + 20, floorY - h - 14, s.Lit(0x5a3a26));
    // A dark firebox opening comes first, then an orange outer flame and a yellow inner one.
    c.Rect(x + width * 0.15f, floorY - h * 0.75f, x + width * 0.85f, floorY, Hex(0x1a1210));
    c.Ellipse(x + width / 2, floorY - h * 0.15f, width * 0.26f, h * 0.22f, Hex(0xff8a30));
    c.Ellipse(x + width / 2, floorY - h * 0.12f, width * 0.14f, h * 0.14f, Hex(0xffe080));
}
