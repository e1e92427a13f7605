// Houses, the lighthouse and the bell tower, boats, the waterfront and the lanes.
#include "scenery.h"

#include <cmath>

#include "noise.h"
#include "scenery/shaping.h"

// Draws one gabled house whose wall spans x to x + width and rises height above baseY; the roof
// adds 0.45 × width on top, so a 40-wide house gets an 18-high roof overhanging 3.2 on each side.
void House(Scene& s, float x, float baseY, float width, float height, Rgb wall, Rgb roof, int windows, bool door)
{
    Canvas& c = s.canvas;
    float roofHeight = width * 0.45f;
    c.Rect(x, baseY - height, x + width, baseY, wall);
    // Darkens the left 12% of the wall as its shaded side, painted over the full wall.
    c.Rect(x, baseY - height, x + width * 0.12f, baseY, Scale(wall, 0.85f));
    c.Polygon({{x - width * 0.08f, baseY - height},
               {x + width / 2, baseY - height - roofHeight},
               {x + width * 1.08f, baseY - height}},
              roof);
    // The chimney sits between 68% and 80% of the width and runs from 30% to 85% of the roof's
    // height, so it rises out of the right roof slope.
    c.Rect(x + width * 0.68f, baseY - height - roofHeight * 0.85f, x + width * 0.8f, baseY - height - roofHeight * 0.3f,
           Scale(roof, 0.8f));
    Rgb glass = s.Window();
    // Seeding from the house's position plus the scene seed keeps the same windows dark each time
    // this house is painted in the same scene.
    Random random(static_cast<uint32_t>(x * 31 + baseY * 7) + s.seed);
    // Splits the width into 2 × windows + 1 equal slots so panes and gaps alternate; with width 50
    // and two windows, paneW is 10 and panes start at x + 10 and x + 30.
    float paneW = width / (windows * 2 + 1);
    for (int row = 0; row < 2; ++row) {
        // Row 0 starts 18% down the wall and row 1 at 58%; each pane is 22% tall. The door's top
        // is at that same 58%, so the lower row is dropped whenever there is a door.
        float wy = baseY - height + height * (0.18f + row * 0.4f);
        if (row == 1 && door)
            continue;
        for (int i = 0; i < windows; ++i) {
            float wx = x + paneW * (1 + i * 2);
            // By day every pane is glass; at night a pane is dark when Below(3) returns 0. Because
            // of the short-circuit, random is drawn only at night.
            bool lit = !s.night || random.Below(3) != 0;
            Rgb pane = lit ? glass : s.Lit(0x3a4654);
            c.Rect(wx, wy, wx + paneW, wy + height * 0.22f, pane);
            if (s.night && lit)
                c.Glow(wx + paneW / 2, wy + height * 0.11f, paneW * 2.2f, Hex(0xffc060), 0.25f);
            // A mullion covering the middle 8% of the pane, in a darker shade of the wall.
            c.Rect(wx + paneW * 0.46f, wy, wx + paneW * 0.54f, wy + height * 0.22f, Scale(wall, 0.6f));
        }
    }
    if (door) {
        // The door spans 40% to 62% of the width and the bottom 42% of the height.
        float dx = x + width * 0.4f;
        c.Rect(dx, baseY - height * 0.42f, dx + width * 0.22f, baseY, s.Lit(0x5a3a26));
    }
}

void Houses(Scene& s, float x0, float x1, float baseY, float minHeight, float maxHeight, uint32_t seed,
            float depthShade)
{
    static const uint32_t walls[] = {0xe8dcc4, 0xd9c3a0, 0xc7d2d6, 0xe3c9b8, 0xb9c4a8, 0xf0e6d6, 0xc9b39a};
    static const uint32_t roofs[] = {0x8c3b2e, 0x4a5a6a, 0x6b4a3a, 0x9a5a3a, 0x3e4c5c};
    Random random(seed);
    // Each colour is mixed towards the lit horizon colour of the sky, with depthShade as the Mix
    // weight; the default 0 is used for the front row.
    Rgb haze = s.Lit(SkyFor(s).horizon);
    // Each step is width + Uniform(-4, 6), at least 30 because width is at least 34, so the loop
    // ends. Houses may overlap by up to 4, and the last one can start just short of x1 and run up
    // to 58 past it.
    for (float x = x0; x < x1;) {
        float width = random.Uniform(34, 58);
        float height = random.Uniform(minHeight, maxHeight);
        // The arguments to Below match the sizes of the walls and roofs tables. Draws happen in a
        // fixed order, so one seed always yields the same row.
        Rgb wall = Mix(s.Lit(walls[random.Below(7)]), haze, depthShade);
        Rgb roof = Mix(s.Lit(roofs[random.Below(5)]), haze, depthShade);
        // Houses wider than 45 get two windows per row; about half get a door.
        House(s, x, baseY, width, height, wall, roof, width > 45 ? 2 : 1, random.Below(2) == 0);
        x += width + random.Uniform(-4, 6);
    }
}

void Lighthouse(Scene& s, float x, float baseY, float height, bool beam)
{
    Canvas& c = s.canvas;
    // Half-widths at the base and the top: for height 200 the tower is 64 wide at its foot and 40
    // at its gallery.
    float bottomHalf = height * 0.16f, topHalf = height * 0.1f;
    float topY = baseY - height;
    // The beams are painted before the tower so the tower covers their apex. Their reaches of 330
    // and 260 are fixed design units and do not scale with height.
    if (beam && s.Dark()) {
        // lampY lies 10% of the height above topY, inside the lamp room, which spans 2.5% to 13%
        // above topY.
        float lampY = topY - height * 0.1f;
        c.Polygon({{x, lampY - 3}, {x - 330, lampY - 60}, {x - 330, lampY + 25}}, Hex(0xfff3c0), 0.22f);
        c.Polygon({{x, lampY - 3}, {x + 260, lampY - 30}, {x + 260, lampY + 28}}, Hex(0xfff3c0), 0.16f);
        c.Glow(x, lampY, height * 0.7f, Hex(0xffe9a0), 0.7f);
    }
    // Tapered tower with red bands.
    const int bands = 5;
    // Each band runs linearly between the two half-widths; with height 200, band 0 narrows from 32
    // to 29.6.
    for (int i = 0; i < bands; ++i) {
        float t0 = static_cast<float>(i) / bands, t1 = static_cast<float>(i + 1) / bands;
        float y0 = baseY - height * t0, y1 = baseY - height * t1;
        float h0 = bottomHalf + (topHalf - bottomHalf) * t0, h1 = bottomHalf + (topHalf - bottomHalf) * t1;
        // Odd bands are red and even bands white, so the bottom and top bands (0 and 4) are white.
        Rgb colour = s.Lit(i % 2 ? 0xc23a30 : 0xf4f0e8);
        c.Polygon({{x - h0, y0}, {x + h0, y0}, {x + h1, y1}, {x - h1, y1}}, colour);
        // The right 65% of each band is darkened as its shaded side.
        c.Polygon({{x + h0 * 0.35f, y0}, {x + h0, y0}, {x + h1, y1}, {x + h1 * 0.35f, y1}}, Scale(colour, 0.82f));
    }
    // Gallery, lamp room and cap.
    c.Rect(x - topHalf * 1.5f, topY - height * 0.025f, x + topHalf * 1.5f, topY, s.Lit(0x2e3238));
    float roomTop = topY - height * 0.13f;
    // When dark, the lamp glass takes a raw colour rather than Lit, so it stays bright under any
    // light.
    Rgb lamp = s.Dark() ? Hex(0xfff1b0) : s.Lit(0xbcd6e0);
    c.Rect(x - topHalf * 0.85f, roomTop, x + topHalf * 0.85f, topY - height * 0.025f, lamp);
    c.Line(x, roomTop, x, topY - height * 0.025f, height * 0.012f, s.Lit(0x2e3238));
    c.Polygon({{x - topHalf * 1.1f, roomTop}, {x, roomTop - height * 0.08f}, {x + topHalf * 1.1f, roomTop}},
              s.Lit(0x2e3238));
    // The keeper's cottage at its foot.
    House(s, x + bottomHalf * 0.6f, baseY, height * 0.32f, height * 0.2f, s.Lit(0xf0ece2), s.Lit(0x55606c), 1);
}

void BellTower(Scene& s, float x, float baseY, float height)
{
    Canvas& c = s.canvas;
    // Every measure of the tower derives from half, which is 13% of the height.
    float half = height * 0.13f;
    Rgb stone = s.Lit(0xb8ab96);
    c.Rect(x - half, baseY - height, x + half, baseY, stone);
    c.Rect(x + half * 0.4f, baseY - height, x + half, baseY, Scale(stone, 0.85f));
    // Five mortar lines divide the shaft into six courses.
    for (int i = 1; i < 6; ++i)
        c.Line(x - half, baseY - height * i / 6, x + half, baseY - height * i / 6, height * 0.006f,
               Scale(stone, 0.78f));
    // Belfry arch with the bell inside, spire above.
    float archTop = baseY - height * 0.93f, archBottom = baseY - height * 0.68f;
    // A rectangle and an ellipse centred on its top edge together make a round-headed arch.
    c.Rect(x - half * 0.62f, archTop + half * 0.6f, x + half * 0.62f, archBottom, s.Lit(0x1e2228));
    c.Ellipse(x, archTop + half * 0.6f, half * 0.62f, half * 0.6f, s.Lit(0x1e2228));
    // The bell hangs from just below the arch's crown at 0.9 × half, so its body and clapper reach
    // about 1.05 × size and stay within the 0.25 × height opening.
    Bell(s, x, archTop + half * 0.45f, half * 0.9f);
    // The spire rises to 1.42 × height. The band painted next straddles the shaft's top edge and
    // covers the join, then the finial continues up to 1.52 × height.
    c.Polygon({{x - half * 1.2f, baseY - height}, {x, baseY - height * 1.42f}, {x + half * 1.2f, baseY - height}},
              s.Lit(0x4d6070));
    c.Rect(x - half * 1.25f, baseY - height - height * 0.02f, x + half * 1.25f, baseY - height + height * 0.02f,
           s.Lit(0x8d8170));
    c.Line(x, baseY - height * 1.42f, x, baseY - height * 1.52f, height * 0.012f, s.Lit(0x4d4a40));
    // A clock face on the tower.
    ClockFace(s, x, baseY - height * 0.52f, half * 0.6f, 10, 10, 0x3a3a3a);
    // At night a small lit window and a glow appear between 20% and 30% of the height.
    if (s.night) {
        c.Rect(x - half * 0.25f, baseY - height * 0.3f, x + half * 0.25f, baseY - height * 0.2f, s.Window());
        c.Glow(x, baseY - height * 0.25f, half * 1.4f, Hex(0xffc060), 0.3f);
    }
}

void Bell(Scene& s, float cx, float top, float size, float swing)
{
    Rgb bronze = s.Lit(0xb7883c), dark = s.Lit(0x6e4e1e), light = s.Lit(0xf0d08a);
    // at() rotates an offset by swing radians around (cx, top), then translates it, so the whole
    // bell pivots on its hanging point.
    float c = std::cos(swing), sn = std::sin(swing);
    auto at = [&](float dx, float dy) { return Point{cx + dx * c - dy * sn, top + dx * sn + dy * c}; };
    std::vector<Point> body;
    for (int i = 0; i <= 20; ++i) {
        float t = i / 20.0f;
        // The profile's half-width is size × (0.22 + 0.28t² + 0.1t⁶): 0.22 at the crown, about
        // 0.29 at mid-height and 0.6 at the mouth.
        float half = size * (0.22f + 0.28f * t * t + 0.1f * std::pow(t, 6.0f));
        body.push_back(at(half, size * t));
    }
    // Walks back up the other side, so the 42 points form one closed outline.
    for (int i = 20; i >= 0; --i) {
        float t = i / 20.0f;
        float half = size * (0.22f + 0.28f * t * t + 0.1f * std::pow(t, 6.0f));
        body.push_back(at(-half, size * t));
    }
    s.canvas.Polygon(body, bronze);
    Point crown = at(0, -size * 0.08f);
    s.canvas.Ellipse(crown.x, crown.y, size * 0.24f, size * 0.1f, dark);
    Point shine0 = at(-size * 0.12f, size * 0.15f), shine1 = at(-size * 0.3f, size * 0.85f);
    s.canvas.Line(shine0.x, shine0.y, shine1.x, shine1.y, size * 0.06f, light, 0.7f);
    // The rim line reaches ±0.58 at t = 0.97, a little beyond the body's 0.567 there, so it reads
    // as a lip.
    Point rim0 = at(-size * 0.58f, size * 0.97f), rim1 = at(size * 0.58f, size * 0.97f);
    s.canvas.Line(rim0.x, rim0.y, rim1.x, rim1.y, size * 0.07f, dark);
    Point clapper = at(0, size * 1.05f);
    s.canvas.Circle(clapper.x, clapper.y, size * 0.08f, dark);
}

void Boat(Scene& s, float x, float waterY, float size, uint32_t hull, bool sail, float tilt)
{
    Canvas& c = s.canvas;
    // Offsets are in units of size. tilt adds dx × size × tilt to y, a shear rather than a
    // rotation: with positive tilt the bow (positive dx) sits lower.
    auto at = [&](float dx, float dy) { return Point{x + dx * size, waterY + dy * size + dx * size * tilt}; };
    c.Polygon({at(-1, -0.35f), at(1.1f, -0.42f), at(0.8f, 0.12f), at(-0.75f, 0.12f)}, s.Lit(hull));
    c.Polygon({at(-1, -0.35f), at(1.1f, -0.42f), at(1.08f, -0.32f), at(-0.98f, -0.26f)}, s.Lit(0xeae4d6));
    // The cabin is an axis-aligned rectangle between two sheared corners, so it stays upright when
    // the hull tilts.
    c.Rect(at(-0.3f, -0.75f).x, at(-0.3f, -0.75f).y, at(0.25f, -0.38f).x, at(0.25f, -0.38f).y, s.Lit(0xf2efe8));
    Point mastTop = at(0.05f, -1.9f), mastBottom = at(0.05f, -0.4f);
    c.Line(mastBottom.x, mastBottom.y, mastTop.x, mastTop.y, size * 0.06f, s.Lit(0x4a3a2a));
    if (sail)
        c.Polygon({at(0.12f, -1.8f), at(0.95f, -0.55f), at(0.12f, -0.55f)}, s.Lit(0xf4ecd8));
    // At night a masthead light glows just below the mast's top.
    if (s.night) {
        Point light = at(0.05f, -1.85f);
        c.Glow(light.x, light.y, size * 0.8f, Hex(0xffe0a0), 0.6f);
    }
}

void Ferry(Scene& s, float x, float waterY, float size)
{
    Canvas& c = s.canvas;
    c.Polygon({{x - size * 1.6f, waterY - size * 0.45f},
               {x + size * 1.8f, waterY - size * 0.5f},
               {x + size * 1.45f, waterY + size * 0.12f},
               {x - size * 1.4f, waterY + size * 0.12f}},
              s.Lit(0x1e3a5c));
    c.Rect(x - size * 1.55f, waterY - size * 0.47f, x + size * 1.75f, waterY - size * 0.36f, s.Lit(0xb83228));
    c.Rect(x - size * 1.0f, waterY - size * 0.9f, x + size * 0.9f, waterY - size * 0.45f, s.Lit(0xf4f2ec));
    c.Rect(x - size * 0.6f, waterY - size * 1.2f, x + size * 0.4f, waterY - size * 0.88f, s.Lit(0xf4f2ec));
    // Seven windows 0.26 × size apart and 0.14 wide span -0.9 to 0.8, inside the cabin's -1.0 to
    // 0.9.
    for (int i = 0; i < 7; ++i) {
        float wx = x - size * 0.9f + i * size * 0.26f;
        c.Rect(wx, waterY - size * 0.78f, wx + size * 0.14f, waterY - size * 0.64f, s.Window());
    }
    // A yellow funnel, then a black cap painted over its top.
    c.Rect(x + size * 0.05f, waterY - size * 1.55f, x + size * 0.3f, waterY - size * 1.2f, s.Lit(0xd8a02a));
    c.Rect(x + size * 0.05f, waterY - size * 1.6f, x + size * 0.3f, waterY - size * 1.5f, s.Lit(0x222222));
    // Smoke appears only by day and out of a storm. Each puff sits further up and to the left, and
    // grows larger and fainter; the fourth has alpha 0.25.
    if (!s.night && s.weather != Weather::Storm)
        for (int i = 0; i < 4; ++i)
            c.Circle(x + size * (0.2f - i * 0.22f), waterY - size * (1.75f + i * 0.18f), size * (0.12f + i * 0.05f),
                     s.Lit(0xe8e8e8), 0.55f - i * 0.1f);
}

void Pier(Scene& s, float x0, float x1, float deckY, float thickness)
{
    Canvas& c = s.canvas;
    // Piles go every 34 units from x0 + 8 and hang four thicknesses below the deck. They are drawn
    // first so the deck covers their tops, and none are drawn if x1 is at most x0 + 8.
    for (float x = x0 + 8; x < x1; x += 34)
        c.Rect(x, deckY, x + thickness * 0.5f, deckY + thickness * 4, s.Lit(0x3e2e22));
    c.Rect(x0, deckY - thickness, x1, deckY, s.Lit(0x9a7a58));
    // A darker strip along the bottom 30% of the deck gives it an edge.
    c.Rect(x0, deckY - thickness * 0.3f, x1, deckY, s.Lit(0x6e5238));
}

void Quay(Scene& s, float topY, float bottom)
{
    Rgb stone = s.Lit(0xa59a88);
    // Covers the full 640 width from topY to bottom. Noise is sampled at x/26 and y/13, so the
    // texture is stretched twice as wide as tall; for noise between 0 and 1 the stone ranges from
    // 0.85 to 1.05 brightness.
    s.canvas.Shade(0, topY, 640, bottom, [&](float x, float y, Rgb& p) {
        float n = ValueNoise(x / 26, y / 13, s.seed + 21);
        p = Scale(stone, 0.85f + 0.2f * n);
    });
    // A 4-unit lighter lip along the quay's top edge.
    s.canvas.Rect(0, topY, 640, topY + 4, Scale(stone, 1.1f));
}

void Lane(Scene& s, float vanishX, float vanishY, uint32_t wall, uint32_t ground)
{
    Canvas& c = s.canvas;
    Rgb stone = s.Lit(ground);
    // Cobbles: rows that shrink towards the vanishing point.
    c.Shade(0, vanishY, 640, 480, [&](float x, float y, Rgb& p) {
        // depth is 0 on the vanishing line and 1 at the bottom edge.
        float depth = (y - vanishY) / (480 - vanishY);
        // Log spacing crowds courses towards the vanishing point, and the 0.02 keeps the log
        // finite at depth 0. Depth 1 gives row 0.18 and depth 0.5 gives about -5.9, so about six
        // courses fill the nearer half.
        float row = std::log(depth + 0.02f) * 9;
        // Dividing by depth narrows cobbles with distance; at the bottom edge one cobble is 42
        // units wide.
        float across = (x - vanishX) / (depth + 0.02f) / 42;
        // Adding floor(row) × 0.5 shifts alternate courses by half a cobble. edge is the smaller
        // of two distances: from the middle of a course and from the middle of a cobble.
        float edge = std::min(std::abs(std::fmod(row + 100, 1.0f) - 0.5f),
                              std::abs(std::fmod(across + 100 + std::floor(row) * 0.5f, 1.0f) - 0.5f));
        // Contrast scales with 0.6 + 0.4 × depth, so near cobbles show stronger relief than
        // distant ones.
        p = Scale(stone, 0.8f + 0.25f * Smooth(0.02f, 0.1f, edge) * (0.6f + 0.4f * depth));
    });
    // House fronts on either side, each a quad running to the vanishing point.
    static const uint32_t tints[] = {0xffffff, 0xe6ddd0, 0xd8e0e8, 0xf0e0d0};
    for (int side = -1; side <= 1; side += 2) {
        float edgeX = side < 0 ? 0 : 640;
        for (int i = 0; i < 5; ++i) {
            float t0 = i / 5.0f, t1 = (i + 1) / 5.0f;
            // fx runs from the picture edge at t = 0 to 90% of the way to vanishX at t = 1. For
            // the left side with vanishX 320, t = 0.2 gives 27.5 and t = 0.8 gives 148.
            auto fx = [&](float t) { return edgeX + (vanishX - edgeX) * (1 - std::pow(1 - t, 0.45f)) * 0.9f; };
            float xa = fx(t0), xb = fx(t1);
            // ka and kb give each edge's share of its distance from the vanishing point (1 at the
            // picture edge). Tops rise 330 × k above vanishY and bottoms fall towards 480, so
            // fronts shrink as they recede.
            float ka = (xa - vanishX) / (edgeX - vanishX), kb = (xb - vanishX) / (edgeX - vanishX);
            float topA = vanishY - 330 * ka, topB = vanishY - 330 * kb;
            float bottomA = vanishY + (480 - vanishY) * ka, bottomB = vanishY + (480 - vanishY) * kb;
            // Offsetting the tint index by one on the right keeps facing fronts from sharing a
            // tint. The right side is then shaded darker, 0.78 against 0.92.
            Rgb front = Mix(s.Lit(wall), s.Lit(tints[(i + (side > 0)) % 4]), 0.35f);
            front = Scale(front, side < 0 ? 0.92f : 0.78f);
            c.Polygon({{xa, topA}, {xb, topB}, {xb, bottomB}, {xa, bottomA}}, front);
            c.Line(xb, topB, xb, bottomB, 1.5f, Scale(front, 0.7f));
            // A window and a door per front.
            auto lerp = [&](float u, float v) {
                float x = xa + (xb - xa) * u;
                float top = topA + (topB - topA) * u, bottom = bottomA + (bottomB - bottomA) * u;
                return Point{x, top + (bottom - top) * v};
            };
            Point w0 = lerp(0.3f, 0.3f), w1 = lerp(0.7f, 0.3f), w2 = lerp(0.7f, 0.5f), w3 = lerp(0.3f, 0.5f);
            // At night, fronts where (i + side) % 3 is 0 are dark: i = 1 and 4 on the left and i =
            // 2 on the right. In C++, -1 % 3 is -1, so i = 0 on the left stays lit.
            bool lit = !s.night || (i + side) % 3 != 0;
            c.Polygon({w0, w1, w2, w3}, lit ? s.Window() : s.Lit(0x3a4654));
            if (s.night && lit)
                c.Glow((w0.x + w2.x) / 2, (w0.y + w2.y) / 2, std::abs(xb - xa) * 0.9f, Hex(0xffc060), 0.3f);
            // The door's bottom is at v = 1, on the front's ground line.
            Point d0 = lerp(0.35f, 0.72f), d1 = lerp(0.65f, 0.72f), d2 = lerp(0.65f, 1), d3 = lerp(0.35f, 1);
            c.Polygon({d0, d1, d2, d3}, s.Lit(0x4a3020));
            // The roof line against the sky.
            c.Polygon({{xa, topA}, {xb, topB}, {xb, topB - 14 * kb}, {xa, topA - 14 * ka}}, s.Lit(0x5a4a48));
        }
    }
}
