// People's things and the harbour's fittings.
#include "scenery.h"

#include <cmath>

#include "noise.h"
#include "scenery/shaping.h"

// A stick held beside a figure: the old bell-ringer leans on one.
void Stick(Scene& s, float x, float footY, float height)
{
    s.canvas.Line(x, footY, x + height * 0.04f, footY - height * 0.55f, height * 0.03f, s.Lit(0x4a3020));
}

// Someone lying on the floor, head to the left.
void LyingFigure(Scene& s, float x, float y, float length, const FigureStyle& style)
{
    Canvas& c = s.canvas;
    float u = length / 10;
    c.Line(x + u * 5, y - u * 0.4f, x + u * 9.5f, y - u * 0.1f, u * 0.8f, s.Lit(0x2a2624));
    c.Line(x + u * 5, y - u * 0.6f, x + u * 8.5f, y - u * 1.6f, u * 0.8f, s.Lit(0x2a2624));
    c.Ellipse(x + u * 3, y - u * 0.9f, u * 2.6f, u * 1.1f, s.Lit(style.coat));
    c.Circle(x - u * 0.3f, y - u * 1.1f, u * 0.95f, s.Lit(style.skin));
    c.Ellipse(x - u * 0.7f, y - u * 1.3f, u * 0.7f, u * 0.9f, s.Lit(style.hair));
}

// The harbour bell hung in a wooden frame, its rope pulled by a figure.
void BellFrame(Scene& s, float x, float baseY, float height, float swing)
{
    Canvas& c = s.canvas;
    Rgb wood = s.Lit(0x5a4030);
    c.Rect(x - height * 0.35f, baseY - height, x - height * 0.3f, baseY, wood);
    c.Rect(x + height * 0.3f, baseY - height, x + height * 0.35f, baseY, wood);
    c.Rect(x - height * 0.42f, baseY - height - 6, x + height * 0.42f, baseY - height + 2, wood);
    Bell(s, x, baseY - height + 4, height * 0.42f, swing);
    c.Line(x + height * 0.1f, baseY - height * 0.5f, x + height * 0.5f, baseY - height * 0.15f, 2, s.Lit(0xd8c8a0));
}

// The big station clock on its iron post.
void StationClock(Scene& s, float x, float baseY, float top, float r, float hours, float minutes)
{
    s.canvas.Line(x, baseY, x, top + r, 6, s.Lit(0x2a2a2a));
    s.canvas.Rect(x - r * 0.3f, baseY - 10, x + r * 0.3f, baseY, s.Lit(0x2a2a2a));
    ClockFace(s, x, top, r, hours, minutes, 0x2a2a2a);
}

// A cart with two wheels carrying a crate.
void Handcart(Scene& s, float x, float baseY, float size)
{
    Canvas& c = s.canvas;
    c.Rect(x - size, baseY - size * 0.9f, x + size, baseY - size * 0.75f, s.Lit(0x7a5a3a));
    Crate(s, x - size * 0.8f, baseY - size * 0.9f, size * 1.6f, size * 0.8f);
    c.Line(x + size, baseY - size * 0.85f, x + size * 1.8f, baseY - size * 1.3f, size * 0.08f, s.Lit(0x5a4030));
    c.Circle(x - size * 0.5f, baseY - size * 0.4f, size * 0.4f, s.Lit(0x3a2a20));
    c.Circle(x - size * 0.5f, baseY - size * 0.4f, size * 0.28f, s.Lit(0x8a6a48));
    c.Circle(x + size * 0.5f, baseY - size * 0.4f, size * 0.4f, s.Lit(0x3a2a20));
    c.Circle(x + size * 0.5f, baseY - size * 0.4f, size * 0.28f, s.Lit(0x8a6a48));
}

// A lit shop window in a lane wall: the bakery.
void Bakery(Scene& s, float x0, float y0, float x1, float y1)
{
    Canvas& c = s.canvas;
    c.Glow((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) * 1.4f, Hex(0xffb860), 0.5f);
    c.Rect(x0 - 5, y0 - 5, x1 + 5, y1 + 5, s.Lit(0x4a3020));
    c.Rect(x0, y0, x1, y1, Hex(0xffd27a));
    for (int i = 0; i < 3; ++i)
        c.Ellipse(x0 + (x1 - x0) * (0.25f + i * 0.25f), y1 - 12, (x1 - x0) * 0.1f, 7, Hex(0xb8742a));
    c.Rect(x0 - 8, y0 - 30, x1 + 8, y0 - 10, s.Lit(0x6a3a2a));
}

// The inn's sign: an anchor on a board.
void AnchorSign(Scene& s, float cx, float cy, float size)
{
    Canvas& c = s.canvas;
    Rgb iron = s.Lit(0x2a2e34);
    c.Rect(cx - size, cy - size * 0.75f, cx + size, cy + size * 0.75f, s.Lit(0xe8d8b0));
    c.Line(cx, cy - size * 0.5f, cx, cy + size * 0.45f, size * 0.1f, iron);
    c.Line(cx - size * 0.3f, cy - size * 0.3f, cx + size * 0.3f, cy - size * 0.3f, size * 0.08f, iron);
    c.Circle(cx, cy - size * 0.58f, size * 0.1f, iron);
    c.Line(cx - size * 0.5f, cy + size * 0.15f, cx, cy + size * 0.48f, size * 0.08f, iron);
    c.Line(cx + size * 0.5f, cy + size * 0.15f, cx, cy + size * 0.48f, size * 0.08f, iron);
}
